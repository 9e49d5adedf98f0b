// Dialog 1600, the day of the month a monthly event comes on.
#include "dlg_styles.h"
#include "events/month_day_ids.h"

namespace {

using namespace dlg;

// The entry field sits one unit lower than its label and is 12 high against 10, so both have their
// middle at 44 (39 + 5 and 38 + 6).
const TkDlgItem kItems[] = {
    {WC_STATIC, "Day of the month (1-31):", kLabel, 0, 8, 39, 100, 10},
    {WC_ENTRYFIELD, "", kField, MONTH_DAY_FIELD_ID, 110, 38, 20, 12},
    {WC_BUTTON, "OK", kDefault, DID_OK, 8, 8, 50, 14},
    {WC_BUTTON, "Cancel", kButton, DID_CANCEL, 64, 8, 50, 14},
    {WC_BUTTON, "Help", kHelp, MONTH_DAY_HELP_ID, 122, 8, 50, 14},
};

}  // namespace

// `extern` gives this const template outside linkage, which a namespace-scope const object
// otherwise lacks, and `"C"` keeps the symbol name unmangled.
extern "C" const TkDlgTemplate TkDialog1600 = {"Every Month", kFrame,           FS_DLGBORDER, 0, 0, 180, 60,
                                               nullptr,       DLG_ITEMS(kItems)};
