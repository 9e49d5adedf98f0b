// The product information dialog (template 1700, the logo's), opened from the menus.
#pragma once
#include "pmdef.h"

// Shows the dialog modal, owned by the frame (commands 108 and 9600).
void ShowProductInformation(HWND hwndFrame);

// Its procedure: OK or Cancel closes it with 1.
MRESULT ProductInfoDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
