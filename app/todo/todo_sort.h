// The three orders of the day's list: by priority, by date, by time.
#pragma once
#include "todo/todo_item.h"

// Three-way comparisons of two items (negative, 0, positive) for a sort of all slots.
// Priority: C, H, M, L, any other letter, then empty. Date: ascending, empty dates last.
// Time: ascending; an item without a time after every timed one, and among those without a time
// a noted item before an empty slot.
int CompareByPriority(const TODOITEM *a, const TODOITEM *b);
int CompareByDate(const TODOITEM *a, const TODOITEM *b);
int CompareByTime(const TODOITEM *a, const TODOITEM *b);

// Sorts all TODO_SLOTS slots of TodoDayList with one of the comparisons.
void SortTodoDay(int (*compare)(const TODOITEM *, const TODOITEM *));
