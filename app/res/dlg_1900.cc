// Dialog 1900: the database error dialog (the message, the file name, OK).
#include "main/dberror_ids.h"
#include "pm_win.h"
#include "res_format.h"

// `static` gives the array internal linkage, as an anonymous namespace would. The message and the
// file name start empty and are filled in through their IDs. OK is centred, since 116 + 24 = 140,
// half of 280.
static const TkDlgItem kItems[] = {
    {WC_STATIC, "", WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP | DT_WORDBREAK, DBERROR_TEXT_ID, 8, 44, 264, 28},
    {WC_STATIC, "File:", WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, DBERROR_FILE_LABEL_ID, 8, 28, 24, 10},
    {WC_STATIC, "", WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, DBERROR_FILE_ID, 34, 28, 238, 10},
    {WC_BUTTON, "OK", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON | BS_DEFAULT, DID_OK, 116, 6, 48, 14},
};

// Unlike the other templates, this one starts at 100,100 rather than 0,0, and its style adds
// FS_DLGBORDER to the frame's dialog border.
extern "C" const TkDlgTemplate TkDialog1900 = {
    "Database Error",
    FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER,
    WS_VISIBLE | FS_DLGBORDER,
    100,
    100,
    280,
    80,
    nullptr,
    sizeof kItems / sizeof kItems[0],
    kItems,
};
