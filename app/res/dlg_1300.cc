// Dialog 1300, the phone book listing: every entry as text, filled while the dialog is up.
#include "phone/listing_ids.h"
#include "pm_win.h"
#include "res_format.h"

namespace {

// The read-only MLE has both scroll bars, since listing lines are padded to 30 places before their
// second item.
const TkDlgItem kItems[] = {
    {WC_STATIC, "Entries:", WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, 0, 8, 202, 120, 10},
    {WC_MLE, "", WS_VISIBLE | WS_TABSTOP | MLS_BORDER | MLS_VSCROLL | MLS_HSCROLL | MLS_READONLY, LISTING_TEXT_ID, 8,
     30, 364, 170},
    {WC_BUTTON, "Close", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON | BS_DEFAULT, LISTING_CLOSE_ID, 8, 8, 56,
     14},
    {WC_BUTTON, "~Print...", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, LISTING_PRINT_ID, 68, 8, 56, 14},
};

}  // namespace

// The listing is 380 by 218 units, the widest of these dialogs.
extern "C" const TkDlgTemplate TkDialog1300 = {
    "Phone Book Listing",
    FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER,
    FS_DLGBORDER,
    0,
    0,
    380,
    218,
    nullptr,
    sizeof kItems / sizeof kItems[0],
    kItems,
};
