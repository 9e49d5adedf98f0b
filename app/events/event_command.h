// Events added and listed by a process other than the running program (the command-line options).
#pragma once
#include <stdio.h>

#include "events/event_store.h"

// Adds *event to the current event file as AddEvent does (answering its record number, or -1 after
// reporting), creating the file first when it is missing and may be created (MayCreateEventFile).
// While the running program exists, its alarm queue mutex is held for the change (2000 ms, then
// the change goes on without it), so the program never reads the file in the middle of it.
LONG AddEventFromOutside(const EVENTREC *event, LONG *dateNumber);

// Tells the running program, if there is one, that events were added: it queues those due today.
void TellRunningCopy(void);

// Writes the events of the search files falling due on the date number `date` that are for this
// system to out, one line each in time order (events of one minute in file order):
// "HH:MM  repetition  text", a program's line giving its path and parameters.
void PrintDayEvents(LONG date, FILE *out);
