// Dialog 1200, the phone book list: every name in the book, to choose (or, for the phone book, delete) one.
#include "phone/phone_list_ids.h"
#include "pm_win.h"
#include "res_format.h"

namespace {

const ULONG kButton = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

const TkDlgItem kItems[] = {
    {WC_STATIC, "Names:", WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, 0, 8, 150, 120, 10},
    {WC_LISTBOX, "", WS_VISIBLE | WS_TABSTOP | WS_GROUP, PHONE_LIST_NAMES_ID, 8, 30, 184, 118},
    {WC_BUTTON, "~Choose", kButton | WS_GROUP | BS_DEFAULT, PHONE_LIST_CHOOSE_ID, 8, 8, 56, 14},
    {WC_BUTTON, "~Delete", kButton, PHONE_LIST_DELETE_ID, 72, 8, 56, 14},
    {WC_BUTTON, "Cancel", kButton, PHONE_LIST_CANCEL_ID, 136, 8, 56, 14},
};

}  // namespace

extern "C" const TkDlgTemplate TkDialog1200 = {
    "Phone Book List", FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER, FS_DLGBORDER, 0, 0, 200, 166,
    nullptr,           sizeof kItems / sizeof kItems[0],           kItems,
};
