// Dialog 2300, the date and time: a time area and a date area, each with a small scroll bar, OK and Cancel.
#include "datetime/date_time_ids.h"
#include "dlg_styles.h"

namespace {

using namespace dlg;

// The areas take the focus and show their fields as text, the selected one in brackets; the
// texts here are the widest the dialog writes.
const ULONG kArea = WS_VISIBLE | WS_TABSTOP | WS_GROUP | SS_TEXT | DT_CENTER | DT_VCENTER;
const ULONG kScroll = WS_VISIBLE | WS_GROUP | SBS_VERT;

const TkDlgItem kItems[] = {
    {WC_STATIC, "Time:", kLabel, 0, 8, 53, 28, 10},
    {WC_STATIC, "[00]:00:00 AM", kArea, DATE_TIME_TIME_AREA_ID, 38, 51, 84, 14},
    {WC_SCROLLBAR, "", kScroll, DATE_TIME_TIME_SCROLL_ID, 124, 51, 9, 14},
    {WC_STATIC, "Date:", kLabel, 0, 8, 31, 28, 10},
    {WC_STATIC, "[00]/00/00", kArea, DATE_TIME_DATE_AREA_ID, 38, 29, 84, 14},
    {WC_SCROLLBAR, "", kScroll, DATE_TIME_DATE_SCROLL_ID, 124, 29, 9, 14},
    {WC_BUTTON, "OK", kDefault, DID_OK, 8, 8, 56, 14},
    {WC_BUTTON, "Cancel", kButton, DID_CANCEL, 70, 8, 56, 14},
};

}  // namespace

extern "C" const TkDlgTemplate TkDialog2300 = {"Date and Time", kFrame,           FS_DLGBORDER, 0, 0, 142, 74,
                                               nullptr,         DLG_ITEMS(kItems)};
