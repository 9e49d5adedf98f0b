// Reading the profile into the main window at creation, and saving the settings back.
#pragma once
#include "pmdef.h"
#include "res/command_ids.h"

// The main window's initialisation, run from the client's WM_CREATE: national settings, frame
// controls and menu bar, drawing resources, position, Preferences, file names, digital font, lock
// settings, frame-control mode, minimized start, show, clock time, title, and the one-second timer
// (started on the next whole second). Missing profile entries give the defaults; nothing is
// reported. Main thread.
void InitialiseMainWindow(HWND hwndClient);

// Writes the file names, the system name and the three records to the profile (command 102 and
// the end of the desktop session); the file names only when the data directory was entered. The position is the
// frame's, keeping the last normal size while it is minimized or maximized. Main thread.
void SaveSettings(HWND hwndFrame);

// Loads the profile's data entries (file names, system name, Preferences, digital font, lock)
// into the process-wide state, each record's values clamped to what they can mean (the window
// position to the desktop's work area); FALSE when there was no Preferences record (first start:
// the defaults are in place, with the given colours and the current directory). Without the
// data directory (NoDataDirectory) every file name is left empty and a first start takes DataHome
// as its data directory. Main thread.
BOOL32 LoadProfile(const LONG defaultColours[5]);

// The part of LoadProfile that needs no display: the Preferences as stored (not clamped to a
// screen), the data file names and the system name. The command-line options use it alone.
BOOL32 LoadDataProfile(const LONG defaultColours[5]);
