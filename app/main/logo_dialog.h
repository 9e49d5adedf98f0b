// The logo shown at start-up (dialog 1700), closed by the one-second tick or by the user.
#pragma once
#include "pmdef.h"

// Modeless dialog procedure of the logo: sets LogoOpen and HwndLogo while it is up, clears
// HwndLogo when destroyed; any command or UM_STARTUP (the tick's countdown) closes and destroys it.
MRESULT LogoDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
