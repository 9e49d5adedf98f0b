// Dialog 2600, a new event: time, date, kind, repetition and the systems it is for.
#include "dlg_styles.h"
#include "event_form_rows.h"
#include "events/new_event_ids.h"

namespace {

using namespace dlg;

// Rows from the top: time with A.M./P.M., date, the three choices, the keys, the buttons.
const TkDlgItem kItems[] = {
    EVENT_TIME_DATE_ROWS(126),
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
