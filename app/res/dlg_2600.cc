// Dialog 2600, a new event: time, date, kind, repetition and the systems it is for.
#include "dlg_styles.h"
#include "events/new_event_ids.h"

namespace {

using namespace dlg;

// Rows from the top: time with A.M./P.M., date, the three choices, the keys, the buttons.
const TkDlgItem kItems[] = {
    {WC_STATIC, "Hour:", kLabel, 0, 8, 127, 36, 10},
    {WC_ENTRYFIELD, "", kField, EVENT_HOUR_ID, 46, 126, 18, 12},
    {WC_STATIC, "Minute:", kLabel, 0, 72, 127, 36, 10},
    {WC_ENTRYFIELD, "", kField, EVENT_MINUTE_ID, 110, 126, 18, 12},
    {WC_STATIC, "", kGroupBox, EVENT_AMPM_GROUP_ID, 136, 120, 112, 24},
    {WC_BUTTON, "A.M.", kFirstRadio, EVENT_AM_ID, 144, 126, 46, 10},
    {WC_BUTTON, "P.M.", kRadio, EVENT_PM_ID, 196, 126, 46, 10},
    {WC_STATIC, "Month:", kLabel | WS_GROUP, 0, 8, 103, 36, 10},
    {WC_ENTRYFIELD, "", kField, EVENT_MONTH_ID, 46, 102, 18, 12},
    {WC_STATIC, "Day:", kLabel, 0, 72, 103, 36, 10},
    {WC_ENTRYFIELD, "", kField, EVENT_DAY_ID, 110, 102, 18, 12},
    {WC_STATIC, "Year:", kLabel, 0, 136, 103, 24, 10},
    {WC_ENTRYFIELD, "", kField, EVENT_YEAR_ID, 162, 102, 28, 12},
    {WC_STATIC, "Kind", kGroupBox, 0, 8, 42, 76, 52},
    {WC_BUTTON, "Reminder", kFirstRadio, EVENT_REMINDER_KIND_ID, 14, 68, 66, 10},
    {WC_BUTTON, "Program", kRadio, EVENT_PROGRAM_KIND_ID, 14, 52, 66, 10},
    {WC_STATIC, "Repeat", kGroupBox, 0, 90, 42, 76, 52},
    {WC_BUTTON, "Once", kFirstRadio, EVENT_ONCE_ID, 96, 68, 66, 10},
    {WC_BUTTON, "Repeating...", kRadio, EVENT_REPEATING_ID, 96, 52, 66, 10},
    {WC_STATIC, "For", kGroupBox, 0, 172, 42, 76, 52},
    {WC_BUTTON, "This system", kFirstRadio, EVENT_THIS_SYSTEM_ID, 178, 68, 66, 10},
    {WC_BUTTON, "All systems", kRadio, EVENT_ALL_SYSTEMS_ID, 178, 52, 66, 10},
    {WC_STATIC, "Ctrl+D: today's date.  Ctrl+P: a reminder for today.", kLabel | WS_GROUP, 0, 8, 28, 240, 10},
    {WC_BUTTON, "OK", kDefault, DID_OK, 8, 8, 56, 14},
    {WC_BUTTON, "Cancel", kButton, DID_CANCEL, 70, 8, 56, 14},
    {WC_BUTTON, "Help", kHelp, NEW_EVENT_HELP_ID, 192, 8, 56, 14},
};

}  // namespace

extern "C" const TkDlgTemplate TkDialog2600 = {"New Event", kFrame,  FS_DLGBORDER,     0, 0, 256,
                                               150,         nullptr, DLG_ITEMS(kItems)};
