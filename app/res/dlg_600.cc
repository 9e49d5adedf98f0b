// Dialog 600, how often a repeating event comes: every year, every month, or on weekdays.
#include "dlg_styles.h"
#include "events/repeat_ids.h"

namespace {

using namespace dlg;

// There is no OK button: each of the three wide buttons is a choice in itself. The buttons span x
// 8 to 172 in the 180-wide frame.
const TkDlgItem kItems[] = {
    {WC_STATIC, "How often does the event come?", kLabel, 0, 8, 86, 164, 10},
    {WC_BUTTON, "Every year, on the date given", kButton | WS_GROUP, REPEAT_YEARLY_ID, 8, 66, 164, 14},
    {WC_BUTTON, "Every month, on a day...", kButton, REPEAT_MONTHLY_ID, 8, 48, 164, 14},
    {WC_BUTTON, "Every week, on weekdays...", kButton, REPEAT_WEEKLY_ID, 8, 30, 164, 14},
    {WC_BUTTON, "Cancel", kButton | WS_GROUP, DID_CANCEL, 8, 8, 56, 14},
    {WC_BUTTON, "Help", kHelp, REPEAT_HELP_ID, 116, 8, 56, 14},
};

}  // namespace

// The frame is 180 by 104.
extern "C" const TkDlgTemplate TkDialog600 = {"Repeating Event", kFrame,           FS_DLGBORDER, 0, 0, 180, 104,
                                              nullptr,           DLG_ITEMS(kItems)};
