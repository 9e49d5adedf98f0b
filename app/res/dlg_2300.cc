// Dialog 2300, the date and time: a time area and a date area, each with a small scroll bar, OK and Cancel.
#include "datetime/date_time_area.h"
#include "datetime/date_time_ids.h"
#include "dlg_styles.h"

namespace {

using namespace dlg;

// The areas take the focus; the dialog draws their fields over them.
const ULONG kArea = WS_VISIBLE | WS_TABSTOP | WS_GROUP;
const ULONG kScroll = WS_VISIBLE | WS_GROUP | SBS_VERT;

const TkDlgItem kItems[] = {
    {WC_STATIC, "Time:", kLabel, 0, 16, 56, 28, 10},
    {DATE_TIME_AREA_CLASS, "", kArea, DATE_TIME_TIME_AREA_ID, 46, 52, 70, 18},
    {WC_SCROLLBAR, "", kScroll, DATE_TIME_TIME_SCROLL_ID, 118, 52, 9, 18},
    {WC_STATIC, "Date:", kLabel, 0, 16, 32, 28, 10},
    {DATE_TIME_AREA_CLASS, "", kArea, DATE_TIME_DATE_AREA_ID, 46, 28, 70, 18},
    {WC_SCROLLBAR, "", kScroll, DATE_TIME_DATE_SCROLL_ID, 118, 28, 9, 18},
    {WC_BUTTON, "OK", kDefault, DID_OK, 16, 8, 56, 14},
    {WC_BUTTON, "Cancel", kButton, DID_CANCEL, 78, 8, 56, 14},
};

}  // namespace

extern "C" const TkDlgTemplate TkDialog2300 = {"Date and Time", kFrame,           FS_DLGBORDER, 0, 0, 150, 78,
                                               nullptr,         DLG_ITEMS(kItems)};
