// The question whether to go through the missed events (dialog 2800).
#pragma once
#include "pmdef.h"

// Modal dialog procedure: Show ends it with 1, Not now and Cancel with 0.
MRESULT MissedEventsDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
