// Dialog 1700, product information: the logo at start-up and the About box of the menus.
#include "main/logo_ids.h"
#include "pm_win.h"
#include "res_format.h"

namespace {

// Every text of this dialog shares this style, so each line is centred both ways within its
// 184-wide box.
const ULONG kCentred = WS_VISIBLE | SS_TEXT | DT_CENTER | DT_VCENTER;

// The texts run from x 8 to 192 and leave an 8-unit margin on each side of the 200-wide frame. The
// OK button is centred, since 76 + 48 / 2 = 100.
const TkDlgItem kItems[] = {
    {WC_STATIC, "Tockley", kCentred, 0, 8, 92, 184, 16},
    {WC_STATIC, "Desktop alarm clock and personal organiser", kCentred, 0, 8, 76, 184, 10},
    {WC_STATIC, "Reminders and programs on time, a to-do list and a phone book.", kCentred | DT_WORDBREAK, 0, 8, 52,
     184, 20},
    {WC_STATIC, "Version 1.0", kCentred, 0, 8, 38, 184, 10},
    {WC_BUTTON, "OK", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON | BS_DEFAULT, DID_OK, 76, 8, 48, 14},
};

}  // namespace

// The item count comes from the array itself (here 5 / 1 = 5), so adding a line to kItems needs no
// change here. The frame gets a title bar, a system menu and a dialog border.
extern "C" const TkDlgTemplate TkDialog1700 = {"Product Information",
                                               FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER,
                                               WS_VISIBLE,
                                               0,
                                               0,
                                               200,
                                               116,
                                               nullptr,
                                               sizeof kItems / sizeof kItems[0],
                                               kItems};
