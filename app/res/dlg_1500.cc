// Dialog 1500, the missed-event view: the event form, read only, with one button to go on.
#include "events/missed_event_view_ids.h"
#include "pm_win.h"
#include "res_format.h"

namespace {

// Labels are static text, left-aligned and vertically centred.
const ULONG kLabel = WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER;
// The fields lack WS_TABSTOP and are read only, so tabbing skips them and reaches only the Next
// button.
const ULONG kField = WS_VISIBLE | ES_LEFT | ES_MARGIN | ES_READONLY;
// BS_CHECKBOX and BS_RADIOBUTTON are not the auto styles, so a click does not change their state,
// and only the code sets them.
const ULONG kDay = WS_VISIBLE | BS_CHECKBOX;

// Rows from the top: file, time, date, kind and repetition, weekdays, the three texts, the button.
const TkDlgItem kItems[] = {
    {WC_STATIC, "Event file:", kLabel, 0, 8, 178, 60, 10},
    {WC_STATIC, "", kLabel, EVENT_FILE_NAME_ID, 70, 178, 226, 10},
    {WC_STATIC, "Time:", kLabel, 0, 8, 160, 60, 10},
    {WC_ENTRYFIELD, "", kField, EVENT_HOUR_ID, 70, 160, 20, 10},
    {WC_STATIC, ":", kLabel, 0, 92, 160, 6, 10},
    {WC_ENTRYFIELD, "", kField, EVENT_MINUTE_ID, 100, 160, 20, 10},
    {WC_STATIC, "", WS_VISIBLE | SS_GROUPBOX, EVENT_AMPM_GROUP_ID, 130, 152, 90, 22},
    {WC_BUTTON, "A.M.", WS_VISIBLE | WS_GROUP | BS_RADIOBUTTON, EVENT_AM_ID, 136, 155, 38, 10},
    {WC_BUTTON, "P.M.", WS_VISIBLE | BS_RADIOBUTTON, EVENT_PM_ID, 178, 155, 38, 10},
    {WC_STATIC, "Date (M/D/Y):", kLabel, 0, 8, 136, 60, 10},
    {WC_ENTRYFIELD, "", kField, EVENT_MONTH_ID, 70, 136, 20, 10},
    {WC_ENTRYFIELD, "", kField, EVENT_DAY_ID, 94, 136, 20, 10},
    {WC_ENTRYFIELD, "", kField, EVENT_YEAR_ID, 118, 136, 32, 10},
    {WC_STATIC, "Kind:", kLabel, 0, 8, 120, 60, 10},
    {WC_STATIC, "", kLabel, EVENT_KIND_TEXT_ID, 70, 120, 80, 10},
    {WC_STATIC, "Repeats:", kLabel, 0, 156, 120, 40, 10},
    {WC_STATIC, "", kLabel, EVENT_REPEAT_TEXT_ID, 198, 120, 98, 10},
    {WC_BUTTON, "Sun", kDay | WS_GROUP, EVENT_SUNDAY_ID + 0, 8, 104, 40, 10},
    {WC_BUTTON, "Mon", kDay, EVENT_SUNDAY_ID + 1, 50, 104, 40, 10},
    {WC_BUTTON, "Tue", kDay, EVENT_SUNDAY_ID + 2, 92, 104, 40, 10},
    {WC_BUTTON, "Wed", kDay, EVENT_SUNDAY_ID + 3, 134, 104, 40, 10},
    {WC_BUTTON, "Thu", kDay, EVENT_SUNDAY_ID + 4, 176, 104, 40, 10},
    {WC_BUTTON, "Fri", kDay, EVENT_SUNDAY_ID + 5, 218, 104, 40, 10},
    {WC_BUTTON, "Sat", kDay, EVENT_SUNDAY_ID + 6, 260, 104, 40, 10},
    {WC_STATIC, "Text or program:", kLabel, 0, 8, 84, 96, 10},
    {WC_ENTRYFIELD, "", kField, EVENT_TEXT1_ID, 106, 84, 190, 10},
    {WC_STATIC, "Parameters:", kLabel, 0, 8, 68, 96, 10},
    {WC_ENTRYFIELD, "", kField, EVENT_TEXT2_ID, 106, 68, 190, 10},
    {WC_STATIC, "Folder or phone book:", kLabel, 0, 8, 52, 96, 10},
    {WC_ENTRYFIELD, "", kField, EVENT_TEXT3_ID, 106, 52, 190, 10},
    {WC_STATIC, "This event was due while the clock was not watching.", kLabel | DT_WORDBREAK, 0, 8, 30, 288, 16},
    {WC_BUTTON, "Next", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON | BS_DEFAULT, DID_OK, 124, 8, 56, 14},
};

}  // namespace

// The weekday boxes take EVENT_SUNDAY_ID plus 0 to 6, Sunday first, so a day number added to that
// id names its box. They are 40 wide on a 42 pitch, so Saturday ends at x 300 within the 304-unit
// width. Next has the id DID_OK, the only push button, and at x 124 with width 56 it is centred:
// 124 + 28 = 152, half of 304. The time and date fields hold hour, minute, month, day and year
// apart.
extern "C" const TkDlgTemplate TkDialog1500 = {
    "Missed event", FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER, FS_DLGBORDER, 0, 0, 304, 196,
    nullptr,        sizeof kItems / sizeof kItems[0],           kItems,
};
