// Dialog 1800, the alarm queue view: today's alarms still to come, one line each.
#include "events/queue_view_ids.h"
#include "pm_win.h"
#include "res_format.h"

namespace {

const TkDlgItem kItems[] = {
    {WC_MLE, "", WS_VISIBLE | WS_TABSTOP | MLS_BORDER | MLS_VSCROLL | MLS_HSCROLL | MLS_READONLY, QUEUE_VIEW_TEXT_ID, 8,
     30, 264, 110},
    {WC_BUTTON, "OK", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON | BS_DEFAULT, DID_OK, 8, 8, 56, 14},
    {WC_BUTTON, "Cancel", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, DID_CANCEL, 72, 8, 56, 14},
};

}  // namespace

extern "C" const TkDlgTemplate TkDialog1800 = {
    "Today's Alarms", FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER, WS_VISIBLE, 0, 0, 280, 148,
    nullptr,          sizeof kItems / sizeof kItems[0],           kItems};
