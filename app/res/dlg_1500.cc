// Dialog 1500, the missed-event view: the event form, read only, with one button to go on.
#include "pm_win.h"
#include "res_format.h"

namespace {

const ULONG kLabel = WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER;
const ULONG kField = WS_VISIBLE | ES_LEFT | ES_MARGIN | ES_READONLY;
const ULONG kDay = WS_VISIBLE | BS_CHECKBOX;

// Rows from the top: file, time, date, kind and repetition, weekdays, the three texts, the button.
const TkDlgItem kItems[] = {
    {WC_STATIC, "Event file:", kLabel, 0, 8, 178, 60, 10},
    {WC_STATIC, "", kLabel, 709, 70, 178, 226, 10},
    {WC_STATIC, "Time:", kLabel, 0, 8, 160, 60, 10},
    {WC_ENTRYFIELD, "", kField, 2601, 70, 160, 20, 10},
    {WC_STATIC, ":", kLabel, 0, 92, 160, 6, 10},
    {WC_ENTRYFIELD, "", kField, 2602, 100, 160, 20, 10},
    {WC_STATIC, "", WS_VISIBLE | SS_GROUPBOX, 701, 130, 152, 90, 22},
    {WC_BUTTON, "A.M.", WS_VISIBLE | WS_GROUP | BS_RADIOBUTTON, 2606, 136, 155, 38, 10},
    {WC_BUTTON, "P.M.", WS_VISIBLE | BS_RADIOBUTTON, 2607, 178, 155, 38, 10},
    {WC_STATIC, "Date (M/D/Y):", kLabel, 0, 8, 136, 60, 10},
    {WC_ENTRYFIELD, "", kField, 2603, 70, 136, 20, 10},
    {WC_ENTRYFIELD, "", kField, 2604, 94, 136, 20, 10},
    {WC_ENTRYFIELD, "", kField, 2605, 118, 136, 32, 10},
    {WC_STATIC, "Kind:", kLabel, 0, 8, 120, 60, 10},
    {WC_STATIC, "", kLabel, 706, 70, 120, 80, 10},
    {WC_STATIC, "Repeats:", kLabel, 0, 156, 120, 40, 10},
    {WC_STATIC, "", kLabel, 707, 198, 120, 98, 10},
    {WC_BUTTON, "Sun", kDay | WS_GROUP, 401, 8, 104, 40, 10},
    {WC_BUTTON, "Mon", kDay, 402, 50, 104, 40, 10},
    {WC_BUTTON, "Tue", kDay, 403, 92, 104, 40, 10},
    {WC_BUTTON, "Wed", kDay, 404, 134, 104, 40, 10},
    {WC_BUTTON, "Thu", kDay, 405, 176, 104, 40, 10},
    {WC_BUTTON, "Fri", kDay, 406, 218, 104, 40, 10},
    {WC_BUTTON, "Sat", kDay, 407, 260, 104, 40, 10},
    {WC_STATIC, "Text or program:", kLabel, 0, 8, 84, 96, 10},
    {WC_ENTRYFIELD, "", kField, 2701, 106, 84, 190, 10},
    {WC_STATIC, "Parameters:", kLabel, 0, 8, 68, 96, 10},
    {WC_ENTRYFIELD, "", kField, 2702, 106, 68, 190, 10},
    {WC_STATIC, "Folder or phone book:", kLabel, 0, 8, 52, 96, 10},
    {WC_ENTRYFIELD, "", kField, 2703, 106, 52, 190, 10},
    {WC_STATIC, "This event was due while the clock was not watching.", kLabel | DT_WORDBREAK, 0, 8, 30, 288, 16},
    {WC_BUTTON, "Next", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON | BS_DEFAULT, DID_OK, 124, 8, 56, 14},
};

}  // namespace

extern "C" const TkDlgTemplate TkDialog1500 = {
    "Missed event", FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER, FS_DLGBORDER, 0, 0, 304, 196, nullptr,
    sizeof kItems / sizeof kItems[0], kItems,
};
