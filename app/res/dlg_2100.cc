// Dialog 2100, the reminder window: the reminder's text with Close, Snooze and the linked phone book entry.
#include "events/reminder_ids.h"
#include "pm_win.h"
#include "res_format.h"

namespace {

// This style is shared by the three buttons; Close adds the group start and the default flag.
const ULONG kButton = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// The text area is 60 high and wraps words; it starts empty and is filled through its ID. Close
// uses DID_OK. The buttons start 80 apart, at 8, 88 and 168, and the last ends at 232, 8 units
// inside the 240-wide frame.
const TkDlgItem kItems[] = {
    {WC_STATIC, "", WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP | DT_WORDBREAK, REMINDER_TEXT_ID, 8, 30, 224, 60},
    {WC_BUTTON, "Close", kButton | WS_GROUP | BS_DEFAULT, DID_OK, 8, 8, 64, 14},
    {WC_BUTTON, "Snooze", kButton, REMINDER_SNOOZE_ID, 88, 8, 64, 14},
    {WC_BUTTON, "Phone book...", kButton, REMINDER_PHONE_ID, 168, 8, 64, 14},
};

}  // namespace

// The frame is visible as soon as it is created.
extern "C" const TkDlgTemplate TkDialog2100 = {"Tockley Reminder",
                                               FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER,
                                               WS_VISIBLE,
                                               0,
                                               0,
                                               240,
                                               100,
                                               nullptr,
                                               sizeof kItems / sizeof kItems[0],
                                               kItems};
