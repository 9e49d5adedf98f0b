// Dialog 3100, the progress window of a background job (packing a database, archiving to-do items).
#include "main/progress_ids.h"
#include "pm_win.h"
#include "res_format.h"

namespace {

const TkDlgItem kItems[] = {
    {WC_STATIC, "", WS_VISIBLE | SS_TEXT | DT_CENTER | DT_VCENTER, PROGRESS_TEXT_ID, 8, 24, 184, 12},
    {WC_STATIC, "Please wait; this window closes by itself.", WS_VISIBLE | SS_TEXT | DT_CENTER | DT_VCENTER, 0, 8, 8,
     184, 10},
};

}  // namespace

extern "C" const TkDlgTemplate TkDialog3100 = {"Tockley", FCF_TITLEBAR | FCF_DLGBORDER,     WS_VISIBLE, 0, 0, 200, 48,
                                               nullptr,   sizeof kItems / sizeof kItems[0], kItems};
