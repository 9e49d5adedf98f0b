// What the to-do window uses from the rest of the program, installed by it at start (0 while not
// installed: the window then refuses that action), and the event file chosen by browsing. The
// file dialog and the phone book's dialogs are reached through common/file_dialog.h and
// common/phone_hookup.h.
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

// Starts a progress job (5: move past items to the archive) owned by the main client window; while
// a job runs, brings its dialog forward instead.
typedef void (*PFNSTARTJOB)(SHORT jobType);
extern PFNSTARTJOB StartTodoJob;
