// How the to-do window reaches the event files: the alarm procedures the program installs at start,
// and the event file chosen by browsing for items whose alarm goes to a file of their own.
#pragma once
#include "common/preferences.h"
#include "todo/todo_item.h"

// Places item's alarm in the event file its allfiles chooses (AddTodoNotification): 0 when the
// attempt ran (item->notify >= 0 when the event was added), 1 when it was refused or failed.
// Removes it (RemoveTodoNotification): 0, or 1 after a reported failure. 0 until installed.
typedef int (*PFNTODOALARM)(TODOITEM *item);
extern PFNTODOALARM AddTodoAlarm;
extern PFNTODOALARM RemoveTodoAlarm;

// The event pair chosen by browsing in the event-file choice (allfiles 4); kept until the program
// ends. Main thread only.
extern CHAR BrowsedEventFile[PATH_SIZE];
extern CHAR BrowsedEventIndex[PATH_SIZE];
