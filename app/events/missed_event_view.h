// The missed-event view: dialog 1500, which shows one missed event in the event form.
#pragma once
#include "pm_win.h"

// Dialog procedure of the view. Creation parameter: a pointer to the EVENTREC shown; the file name
// shown is the current event file name (ListMissedEvents sets it to the event's file). Any command
// closes the view with 1. Main thread.
MRESULT MissedEventViewProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
