// The date and time dialog: shows the clock in six fields and sets the system clock on OK.
#pragma once
#include "pmdef.h"

MRESULT DateTimeDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// Runs dialog 2300 owned by hwndOwner until it ends (after the clock was set or refused).
ULONG DateTimeDialog(HWND hwndOwner);
