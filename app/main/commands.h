// The main window's menu command dispatch.
#pragma once
#include "pmdef.h"

// Runs menu command `command` of the client window hwndClient (WM_COMMAND; mp2 as received).
// Commands whose dialogs are not part of this program yet, and unknown commands, do nothing.
// Main thread only.
void DispatchCommand(HWND hwndClient, USHORT command, MPARAM mp2);

// Connects the subsystems to the parts below them that reach them through hookups and job
// tables: the phone book's pack job and its dialogs for the event and to-do dialogs, the to-do
// alarms and jobs (InstallTodoLinks). Start-up,
// before the first window of the program opens.
void ConnectSubsystems(void);

// Opens the progress dialog that runs background job `jobType` (1-5), owned by hwndOwner.
void StartProgressJob(HWND hwndOwner, SHORT jobType);
