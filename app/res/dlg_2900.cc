// Dialog 2900, the event-file choice: one of the three search files, or another event file.
#include "pm_win.h"
#include "res_format.h"
#include "todo/event_choice_ids.h"

namespace {

// With automatic radio buttons the system checks the one clicked and unchecks the others of its
// group.
const ULONG kChoice = WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON;
// The number marks use this style too.
const ULONG kLabel = WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER;
// This style is shared by the three buttons.
const ULONG kButton = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// The three choices start empty and get their file names at run time. Their IDs are
// EVENT_CHOICE_FIRST_ID + 0 to 2, so the index of a choice is its ID minus the first. The WS_GROUP
// on mark "1" closes the choices' group, so the automatic unchecking stays within the three. Each
// mark sits at x 8 on the same row (70, 56 or 42) as its choice.
const TkDlgItem kItems[] = {
    {WC_STATIC, "Put the alarm in this event file:", kLabel, 0, 8, 86, 220, 10},
    {WC_BUTTON, "", kChoice | WS_GROUP, EVENT_CHOICE_FIRST_ID, 30, 70, 200, 10},
    {WC_BUTTON, "", kChoice, EVENT_CHOICE_FIRST_ID + 1, 30, 56, 200, 10},
    {WC_BUTTON, "", kChoice, EVENT_CHOICE_FIRST_ID + 2, 30, 42, 200, 10},
    {WC_STATIC, "1", kLabel | WS_GROUP, EVENT_CHOICE_MARK1_ID, 8, 70, 18, 10},
    {WC_STATIC, "2", kLabel, EVENT_CHOICE_MARK2_ID, 8, 56, 18, 10},
    {WC_STATIC, "3", kLabel, EVENT_CHOICE_MARK3_ID, 8, 42, 18, 10},
    {WC_BUTTON, "OK", kButton | WS_GROUP | BS_DEFAULT, DID_OK, 8, 8, 56, 14},
    {WC_BUTTON, "Other file...", kButton, EVENT_CHOICE_BROWSE_ID, 88, 8, 64, 14},
    {WC_BUTTON, "Cancel", kButton, DID_CANCEL, 176, 8, 56, 14},
};

}  // namespace

// The frame is 240 by 104, and Cancel ends at 232.
extern "C" const TkDlgTemplate TkDialog2900 = {"Event file of the alarm",
                                               FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER,
                                               FS_DLGBORDER,
                                               0,
                                               0,
                                               240,
                                               104,
                                               nullptr,
                                               sizeof kItems / sizeof kItems[0],
                                               kItems};
