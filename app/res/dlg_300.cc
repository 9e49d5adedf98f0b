// Dialog 300, the text a new reminder shows.
#include "dlg_styles.h"
#include "events/reminder_text_ids.h"

namespace {

using namespace dlg;

// The label (y 39, 10 high) and the field (38, 12) both have their middle at 44. The Phone book
// button sits between Cancel and Help.
const TkDlgItem kItems[] = {
    {WC_STATIC, "Reminder text:", kLabel, 0, 8, 39, 60, 10},
    {WC_ENTRYFIELD, "", kField, REMINDER_TEXT_FIELD_ID, 70, 38, 202, 12},
    {WC_BUTTON, "OK", kDefault, DID_OK, 8, 8, 56, 14},
    {WC_BUTTON, "Cancel", kButton, DID_CANCEL, 70, 8, 56, 14},
    {WC_BUTTON, "Phone book...", kButton, REMINDER_TEXT_PHONE_ID, 132, 8, 64, 14},
    {WC_BUTTON, "Help", kHelp, REMINDER_TEXT_HELP_ID, 216, 8, 56, 14},
};

}  // namespace

// The frame is 280 by 62, and Help ends at 272.
extern "C" const TkDlgTemplate TkDialog300 = {"Reminder Text", kFrame,           FS_DLGBORDER, 0, 0, 280, 62,
                                              nullptr,         DLG_ITEMS(kItems)};
