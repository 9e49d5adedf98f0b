// The event files dialog (800): the three search files and this system's name, written to the profile on accept.
#pragma once
#include "events/event_files_ids.h"
#include "pmdef.h"

// Dialog procedure, modal, opened by a menu command (no creation data). The fields show the
// search files and the system name; Browse puts a chosen event file into its field only. Accept
// takes the fields (an empty search file 1 is EVENT.EVD of the data directory, an empty 2 or 3
// is none; names get the extension .EVD, the system name is cut to the 12 characters an event
// holds, in upper case), sets them under the queue mutex, writes them to the profile, warns about
// a search file other users may change (its programs will not be started), rebuilds the day's
// alarm queue and ends with 1. Cancel changes nothing and ends with 0. Main thread.
MRESULT EventFilesDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
