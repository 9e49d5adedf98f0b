// Dialog 700, the event list: one event of the current event file at a time, to step through, change or delete.
#include "dlg_styles.h"
#include "event_form_rows.h"
#include "events/event_browser_ids.h"

namespace {

using namespace dlg;

// These texts have no tab stop, so focus passes over them.
const ULONG kValue = WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER;  // a text the list fills in
// Each day box starts its own group, unlike the weekday dialog, where only Sunday does.
const ULONG kDay = kCheck | WS_GROUP;

// Rows from the top: the file, time, date, what the event is, weekdays, the texts, the position
// with the keys, the buttons.
const TkDlgItem kItems[] = {
    {WC_STATIC, "Event file:", kLabel, 0, 8, 206, 52, 10},
    {WC_STATIC, "", kValue, EVENT_FILE_NAME_ID, 62, 206, 258, 10},
    EVENT_TIME_DATE_ROWS(184),
    {WC_STATIC, "Kind:", kLabel, 0, 8, 144, 36, 10},
    {WC_STATIC, "", kValue, EVENT_KIND_TEXT_ID, 46, 144, 60, 10},
    {WC_STATIC, "Repeats:", kLabel, 0, 110, 144, 40, 10},
    {WC_STATIC, "", kValue, EVENT_REPEAT_TEXT_ID, 152, 144, 70, 10},
    {WC_STATIC, "System:", kLabel, 0, 226, 144, 36, 10},
    {WC_STATIC, "", kValue, EVENT_SYSNAME_ID, 264, 144, 56, 10},
    {WC_BUTTON, "Sun", kDay, EVENT_SUNDAY_ID, 8, 126, 40, 10},
    {WC_BUTTON, "Mon", kDay, EVENT_SUNDAY_ID + 1, 52, 126, 40, 10},
    {WC_BUTTON, "Tue", kDay, EVENT_SUNDAY_ID + 2, 96, 126, 40, 10},
    {WC_BUTTON, "Wed", kDay, EVENT_SUNDAY_ID + 3, 140, 126, 40, 10},
    {WC_BUTTON, "Thu", kDay, EVENT_SUNDAY_ID + 4, 184, 126, 40, 10},
    {WC_BUTTON, "Fri", kDay, EVENT_SUNDAY_ID + 5, 228, 126, 40, 10},
    {WC_BUTTON, "Sat", kDay, EVENT_SATURDAY_ID, 272, 126, 40, 10},
    {WC_STATIC, "Text or program:", kLabel | WS_GROUP, 0, 8, 105, 96, 10},
    {WC_ENTRYFIELD, "", kField, EVENT_TEXT1_ID, 106, 104, 214, 12},
    {WC_STATIC, "Parameters:", kLabel, 0, 8, 89, 96, 10},
    {WC_ENTRYFIELD, "", kField, EVENT_TEXT2_ID, 106, 88, 214, 12},
    {WC_STATIC, "Folder or phone book:", kLabel, 0, 8, 73, 96, 10},
    {WC_ENTRYFIELD, "", kField, EVENT_TEXT3_ID, 106, 72, 214, 12},
    {WC_STATIC, "Event:", kLabel, 0, 8, 52, 30, 10},
    {WC_STATIC, "", kValue, EVENT_POSITION_ID, 40, 52, 60, 10},
    {WC_STATIC, "Page Down: next event.  Page Up: the event before.", kLabel, 0, 104, 52, 216, 10},
    {WC_BUTTON, "< ~Previous", kButton | WS_GROUP, BROWSER_PREVIOUS_ID, 8, 28, 56, 14},
    {WC_BUTTON, "~Next >", kButton, BROWSER_NEXT_ID, 68, 28, 56, 14},
    {WC_BUTTON, "~Save", kButton, BROWSER_SAVE_ID, 140, 28, 56, 14},
    {WC_BUTTON, "~Delete", kButton, BROWSER_DELETE_ID, 200, 28, 56, 14},
    {WC_BUTTON, "~Open file...", kButton, BROWSER_OPEN_ID, 264, 28, 56, 14},
    {WC_BUTTON, "~Close", kDefault, DID_OK, 8, 8, 56, 14},
    {WC_BUTTON, "Help", kHelp, BROWSER_HELP_ID, 264, 8, 56, 14},
};

}  // namespace

// The texts use the same three IDs as the program dialog's fields. A tilde marks the mnemonic
// letter of each button. Close is the default and uses DID_OK. The middle button row runs from 8
// to 320 (Open file ends at 264 + 56), 8 units inside the 328-wide frame, and the Help button
// lines up under Open file.
extern "C" const TkDlgTemplate TkDialog700 = {"Event List", kFrame,  FS_DLGBORDER,     0, 0, 328,
                                              222,          nullptr, DLG_ITEMS(kItems)};
