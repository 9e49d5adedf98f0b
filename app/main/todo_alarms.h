// A to-do item's alarm as a one-time reminder in an event file, the to-do jobs and the to-do commands.
#pragma once
#include "pmdef.h"
#include "todo/todo_item.h"

// Adds item's alarm: a one-time reminder at its date and time with its note, in search file 1-3 or
// the browsed file (allfiles), for all systems when allfiles > 0. A range error (5005, 5006) or a
// moment already past (5103; the current minute is accepted) is reported and nothing is added.
// Due today in a search file, it is queued too (5621 when the queue is full). Returns 0 when the
// attempt ran (item->notify is the event's record on success), 1 when refused or failed. The current
// event file is the same afterwards. Main thread.
int AddTodoNotification(TODOITEM *item);

// Removes item's alarm: deletes the event only while it is still a live one-time reminder with the
// item's date and note (the scheduler deletes it once fired, and the record may since hold another
// event); unqueues it when due today. The caller clears item->notify. 0, or 1 after a reported
// failure. Main thread.
int RemoveTodoNotification(TODOITEM *item);

// Installs the alarm procedures of the to-do window and the to-do jobs 3-5 of the progress dialog.
void InstallTodoLinks(void);

// Commands 117 (the to-do window for today), 118 (the date prompt) and 119 (the to-do calendar,
// where a picked day opens its to-do window); while a to-do job runs, its progress dialog comes
// forward instead, so the window never works on files the job is rewriting.
void OpenTodo(HWND hwndClient, USHORT command);
