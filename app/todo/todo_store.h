// Loading and saving one day of to-do items between a to-do pair and the day's list.
#pragma once
#include "todo/todo_item.h"

// Fills TodoDayList with the live items of date (eight digits) from the pair, in index order: by
// date, then as the index returns equal keys. When date is today, unfinished items of earlier days
// come with it (carried forward, earlier days first). At most TODO_SLOTS items. A missing record
// file is created empty. Returns 0, or 1 after a reported failure (the list is then empty).
int LoadTodoDay(const CHAR *recordFile, const CHAR *indexFile, const CHAR *date);

// Writes every item of TodoDayList whose note is not empty into the pair. Returns 0, or 1 after a
// reported failure (items written before it stay written).
int SaveTodoDay(const CHAR *recordFile, const CHAR *indexFile);

// Reads record `record` (deleted or not) into item and sets item->record. Returns 0 or the engine's code.
SHORT ReadTodoItem(SHORT db, LONG record, TODOITEM *item);

// Writes item as one record write: a new record and its key when item->record is -1 (or its
// record was deleted meanwhile), else the record in place when anything changed; when the date
// changed, the key moves with it. Returns 0 or the engine's code of the first failure.
SHORT WriteTodoItem(SHORT db, SHORT ndx, TODOITEM *item);

// The date number YYYYMMDD an eight-digit text spells; 0 for an empty or non-numeric text.
LONG TodoDateNumber(const CHAR *date);
