// What the to-do window uses from the rest of the program, and the browsed event file.
#include "todo/todo_links.h"

PFNTODOALARM AddTodoAlarm;
PFNTODOALARM RemoveTodoAlarm;
CHAR BrowsedEventFile[PATH_SIZE];
CHAR BrowsedEventIndex[PATH_SIZE];
PFNSTARTJOB StartTodoJob;
