// Dialog 1900: the database error dialog (message 1901, file name 1902, OK).
#include "pm_win.h"
#include "res_format.h"

static const TkDlgItem kItems[] = {
    {WC_STATIC, "", WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP | DT_WORDBREAK, 1901, 8, 44, 264, 28},
    {WC_STATIC, "File:", WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, 1903, 8, 28, 24, 10},
    {WC_STATIC, "", WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, 1902, 34, 28, 238, 10},
    {WC_BUTTON, "OK", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON | BS_DEFAULT, 1, 116, 6, 48, 14},
};

extern "C" const TkDlgTemplate TkDialog1900 = {
    "Database Error",
    FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER,
    WS_VISIBLE | FS_DLGBORDER,
    100, 100, 280, 80,
    nullptr,
    sizeof kItems / sizeof kItems[0],
    kItems,
};
