// The event-file choice (dialog 2900): which event file an item's alarm for all systems goes to.
#pragma once
#include "pmdef.h"

// Ends with 1-3 (search file 1-3), 4 (a file chosen by browsing, kept in BrowsedEventFile) or 0.
MRESULT EventChoiceDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
