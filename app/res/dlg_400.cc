// Dialog 400, the weekdays a weekly event comes on.
#include "dlg_styles.h"
#include "events/weekday_ids.h"

namespace {

using namespace dlg;

// The check boxes stand three to a row, at x 8, 70 and 132 and at y 60, 46 and 32, with Saturday
// alone on the third row. Only Sunday starts a group, so the seven days form one group. Help ends
// at 192, 8 units inside the frame.
const TkDlgItem kItems[] = {
    {WC_STATIC, "The event comes every week on:", kLabel, 0, 8, 76, 184, 10},
    {WC_BUTTON, "Sunday", kCheck | WS_GROUP, EVENT_SUNDAY_ID, 8, 60, 58, 10},
    {WC_BUTTON, "Monday", kCheck, EVENT_SUNDAY_ID + 1, 70, 60, 58, 10},
    {WC_BUTTON, "Tuesday", kCheck, EVENT_SUNDAY_ID + 2, 132, 60, 58, 10},
    {WC_BUTTON, "Wednesday", kCheck, EVENT_SUNDAY_ID + 3, 8, 46, 58, 10},
    {WC_BUTTON, "Thursday", kCheck, EVENT_SUNDAY_ID + 4, 70, 46, 58, 10},
    {WC_BUTTON, "Friday", kCheck, EVENT_SUNDAY_ID + 5, 132, 46, 58, 10},
    {WC_BUTTON, "Saturday", kCheck, EVENT_SATURDAY_ID, 8, 32, 58, 10},
    {WC_BUTTON, "OK", kDefault, DID_OK, 8, 8, 56, 14},
    {WC_BUTTON, "Cancel", kButton, DID_CANCEL, 70, 8, 56, 14},
    {WC_BUTTON, "Help", kHelp, WEEKDAY_HELP_ID, 136, 8, 56, 14},
};

}  // namespace

// The frame is 200 by 92.
extern "C" const TkDlgTemplate TkDialog400 = {"Every Week", kFrame,  FS_DLGBORDER,     0, 0, 200,
                                              92,           nullptr, DLG_ITEMS(kItems)};
