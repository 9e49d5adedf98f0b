// The to-do date prompt (dialog 2000): opens the to-do window for a typed date.
#pragma once
#include "pmdef.h"

// OK opens the to-do window for year * 10000 + month * 100 + day and ends with 1; Cancel ends with 0.
MRESULT DatePromptDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
