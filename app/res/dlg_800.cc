// Dialog 800, the event files: the three files searched for due events and the name of this system.
#include "dlg_styles.h"
#include "events/event_files_ids.h"

namespace {

using namespace dlg;

// Rows from the top: a line on what the files are, the three files with their Browse buttons,
// the system name, the buttons.
const TkDlgItem kItems[] = {
    {WC_STATIC, "Tockley looks for due events in these files. Files 2 and 3 may stay empty.", kLabel | DT_WORDBREAK, 0,
     8, 118, 296, 16},
    {WC_STATIC, "Search file 1:", kLabel | WS_GROUP, 0, 8, 99, 58, 10},
    {WC_ENTRYFIELD, "", kField, FILES_SEARCH1_ID, 68, 98, 176, 12},
    {WC_BUTTON, "Browse...", kButton, FILES_BROWSE1_ID, 250, 97, 54, 14},
    {WC_STATIC, "Search file 2:", kLabel | WS_GROUP, 0, 8, 81, 58, 10},
    {WC_ENTRYFIELD, "", kField, FILES_SEARCH2_ID, 68, 80, 176, 12},
    {WC_BUTTON, "Browse...", kButton, FILES_BROWSE2_ID, 250, 79, 54, 14},
    {WC_STATIC, "Search file 3:", kLabel | WS_GROUP, 0, 8, 63, 58, 10},
    {WC_ENTRYFIELD, "", kField, FILES_SEARCH3_ID, 68, 62, 176, 12},
    {WC_BUTTON, "Browse...", kButton, FILES_BROWSE3_ID, 250, 61, 54, 14},
    {WC_STATIC, "System name:", kLabel | WS_GROUP, 0, 8, 41, 58, 10},
    {WC_ENTRYFIELD, "", kField, FILES_SYSTEM_ID, 68, 40, 64, 12},
    {WC_STATIC, "Up to 12 characters, or none.", kLabel, 0, 138, 41, 166, 10},
    {WC_BUTTON, "OK", kDefault, FILES_ACCEPT_ID, 8, 8, 56, 14},
    {WC_BUTTON, "Cancel", kButton, FILES_CANCEL_ID, 70, 8, 56, 14},
    {WC_BUTTON, "Help", kHelp, FILES_HELP_ID, 248, 8, 56, 14},
};

}  // namespace

extern "C" const TkDlgTemplate TkDialog800 = {"Event Files", kFrame,  FS_DLGBORDER,     0, 0, 312,
                                              140,           nullptr, DLG_ITEMS(kItems)};
