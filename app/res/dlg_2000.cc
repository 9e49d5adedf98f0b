// Dialog 2000, the to-do date prompt: month, day and year of the day to open.
#include "pm_win.h"
#include "res_format.h"
#include "todo/date_prompt_ids.h"

namespace {

// Labels are left-aligned and vertically centred, so the 10-high label and field on the row at y
// 54 line up.
const ULONG kLabel = WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER;
// ES_MARGIN gives each field its border. Each field is also a tab stop.
const ULONG kField = WS_VISIBLE | WS_TABSTOP | ES_LEFT | ES_MARGIN;
// OK and Cancel add their own flags to this base style.
const ULONG kButton = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// The month field starts a group that the day and year fields join, and OK's WS_GROUP ends it.
// BS_DEFAULT makes Enter press OK from any field.
const TkDlgItem kItems[] = {
    {WC_STATIC, "Month:", kLabel, 0, 8, 54, 30, 10},
    {WC_ENTRYFIELD, "", kField | WS_GROUP, DATE_PROMPT_MONTH_ID, 40, 54, 20, 10},
    {WC_STATIC, "Day:", kLabel, 0, 66, 54, 20, 10},
    {WC_ENTRYFIELD, "", kField, DATE_PROMPT_DAY_ID, 88, 54, 20, 10},
    {WC_STATIC, "Year:", kLabel, 0, 114, 54, 22, 10},
    {WC_ENTRYFIELD, "", kField, DATE_PROMPT_YEAR_ID, 138, 54, 30, 10},
    {WC_BUTTON, "OK", kButton | WS_GROUP | BS_DEFAULT, DID_OK, 40, 8, 50, 14},
    {WC_BUTTON, "Cancel", kButton, DID_CANCEL, 100, 8, 50, 14},
};

}  // namespace

// The frame is 180 by 76, and the Cancel button ends at 150, inside the right edge.
extern "C" const TkDlgTemplate TkDialog2000 = {"To-do list for a date",
                                               FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER,
                                               FS_DLGBORDER,
                                               0,
                                               0,
                                               180,
                                               76,
                                               nullptr,
                                               sizeof kItems / sizeof kItems[0],
                                               kItems};
