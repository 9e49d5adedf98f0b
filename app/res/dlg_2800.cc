// Dialog 2800, the question whether to go through the missed events (at start-up, or after the clock jumped).
#include "main/missed_events_ids.h"
#include "pm_win.h"
#include "res_format.h"

namespace {

// This style is shared by the three buttons.
const ULONG kButton = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// Only the first text has an ID, so its reason can be replaced at run time while the second keeps
// its wording. The buttons are 60 wide and 72 apart, and the last ends at 212, 8 units inside the
// frame. Show is the default.
const TkDlgItem kItems[] = {
    {WC_STATIC, "Some events fell due while Tockley was not running.", WS_VISIBLE | SS_TEXT | DT_LEFT | DT_WORDBREAK,
     MISSED_EVENTS_REASON_ID, 8, 62, 204, 20},
    {WC_STATIC,
     "Show them one by one now? Once-only events that were missed are then removed and repeating "
     "ones move on to their next date.",
     WS_VISIBLE | SS_TEXT | DT_LEFT | DT_WORDBREAK, 0, 8, 30, 204, 28},
    {WC_BUTTON, "Show", kButton | WS_GROUP | BS_DEFAULT, MISSED_EVENTS_SHOW_ID, 8, 8, 60, 14},
    {WC_BUTTON, "Not now", kButton, MISSED_EVENTS_NOT_NOW_ID, 80, 8, 60, 14},
    {WC_BUTTON, "Cancel", kButton, DID_CANCEL, 152, 8, 60, 14},
};

}  // namespace

// The frame is 220 by 92 and has a system menu, so it can be closed from there as well.
extern "C" const TkDlgTemplate TkDialog2800 = {
    "Missed Events", FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER, WS_VISIBLE, 0, 0, 220, 92,
    nullptr,         sizeof kItems / sizeof kItems[0],           kItems};
