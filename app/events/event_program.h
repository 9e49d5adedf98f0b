// Starting the program of a program event in a session of its own.
#pragma once
#include "events/event_store.h"

// How a program event is started: what is run, with which parameter text, where.
typedef struct _PROGRAMSTART {
  CHAR program[EVENT_TEXT_LENGTH + 1];  // the file run: TEXT1, or "/bin/sh" for a script
  // Parameter text, split into words with shell-like quoting. Holds a quoted script name whole
  // (each ' of it takes four characters), a blank and TEXT2.
  CHAR parameters[5 * EVENT_TEXT_LENGTH + 4];
  CHAR directory[EVENT_TEXT_LENGTH + 1];  // working directory of the started program; empty: ours
} PROGRAMSTART;

// Works out the start of a program event. File names keep their case. A name ending in ".CMD",
// ".BAT" or ".SH" (any case) is a script run by "/bin/sh" with the script as a file argument (quoted,
// so a name with blanks stays one word) followed by TEXT2; any other name is run directly with TEXT2
// as its parameters. TEXT3 is the working directory; a leading drive letter and colon ("D:", "D:\WORK")
// is dropped, since file systems here have no drives.
void PlanEventProgram(const EVENTREC *event, PROGRAMSTART *start);

// Starts the program of an event of event file `file` as StartEventProgram does, but only when
// the file is this user's own and no one else may write it (TkFileIsUsersOwn): the program runs
// as this user, so an event file others can change would let them run programs as this user, the
// way a scheduler trusts only a command table the user alone may change. From any other file
// nothing is started, and error 5107 naming the file is posted. Scheduler thread (any thread).
void StartEventProgramFrom(const CHAR *file, EVENTREC event);

// Starts the program of a program event in a new background session (DosStartSession) in the event's
// working directory, without changing this program's own directory and without waiting for it.
// When the start fails, error STR_PROGRAM_NOT_STARTED is posted to the main window. Scheduler
// thread (any thread).
void StartEventProgram(EVENTREC event);
