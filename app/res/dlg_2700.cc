// Dialog 2700, the program a new event starts: its path, parameters and working folder.
#include "dlg_styles.h"
#include "events/program_ids.h"

namespace {

using namespace dlg;

// The label (y 75, 10 high), the field (74, 12) and Browse (73, 14) all have their middle at 80.
// The three fields use the same text IDs as the three text fields of the event list.
const TkDlgItem kItems[] = {
    {WC_STATIC, "Program:", kLabel, 0, 8, 75, 56, 10},
    {WC_ENTRYFIELD, "", kField, EVENT_TEXT1_ID, 66, 74, 150, 12},
    {WC_BUTTON, "Browse...", kButton, PROGRAM_BROWSE_ID, 222, 73, 50, 14},
    {WC_STATIC, "Parameters:", kLabel, 0, 8, 57, 56, 10},
    {WC_ENTRYFIELD, "", kField, EVENT_TEXT2_ID, 66, 56, 206, 12},
    {WC_STATIC, "Working folder:", kLabel, 0, 8, 39, 56, 10},
    {WC_ENTRYFIELD, "", kField, EVENT_TEXT3_ID, 66, 38, 206, 12},
    {WC_BUTTON, "OK", kDefault, DID_OK, 8, 8, 56, 14},
    {WC_BUTTON, "Cancel", kButton, DID_CANCEL, 70, 8, 56, 14},
    {WC_BUTTON, "Help", kHelp, PROGRAM_HELP_ID, 216, 8, 56, 14},
};

}  // namespace

// The Help button ends at 272, 8 units inside the 280-wide frame.
extern "C" const TkDlgTemplate TkDialog2700 = {"Program to Start", kFrame, FS_DLGBORDER, 0, 0, 280, 96, nullptr,
                                               DLG_ITEMS(kItems)};
