// Dialog 1000 "Select Printers": the print queues, OK, Cancel, Job Properties and Help.
#include "pm_win.h"
#include "print_ids.h"
#include "res_format.h"

namespace {

const TkDlgItem kItems[] = {
    {WC_LISTBOX, "", WS_VISIBLE | WS_TABSTOP, PRINTERS_LIST, 13, 31, 208, 89},
    {WC_BUTTON, "OK", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, DID_OK, 14, 7, 40, 14},
    {WC_BUTTON, "Cancel", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, DID_CANCEL, 57, 7, 40, 14},
    {WC_BUTTON, "Job Properties", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, PRINTERS_JOBPROPS, 100, 7, 74, 14},
    {WC_BUTTON, "Help", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP, PRINTERS_HELP, 177, 7, 40, 14},
};

}  // namespace

extern "C" const TkDlgTemplate TkDialog1000 = {"Select Printers",
                                               FCF_TITLEBAR | FCF_DLGBORDER,
                                               FS_SCREENALIGN | WS_SAVEBITS,
                                               53,
                                               46,
                                               239,
                                               132,
                                               nullptr,
                                               sizeof kItems / sizeof kItems[0],
                                               kItems};
