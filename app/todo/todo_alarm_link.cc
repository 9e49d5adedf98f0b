// The alarm procedures of the to-do window and the browsed event file.
#include "todo/todo_alarm_link.h"

PFNTODOALARM AddTodoAlarm;
PFNTODOALARM RemoveTodoAlarm;
CHAR BrowsedEventFile[PATH_SIZE];
CHAR BrowsedEventIndex[PATH_SIZE];
