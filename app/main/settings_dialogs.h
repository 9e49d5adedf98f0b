// The settings dialogs: display (200) and alarm and lock (3000), opened by commands 114 and 140.
#pragma once
#include "pmdef.h"

// Dialog 3000: the chime, data directory, snooze and screen lock. OK checks every field before
// anything changes (a refused OK leaves the records as they were); it posts UM_HOOKON or
// UM_HOOKOFF to the owner when the lock is switched on or off.
MRESULT AlarmSettingsDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// Dialog 200: the five colours, analog or digital, 12 or 24 hours, date style, the digital font.
MRESULT DisplaySettingsDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
