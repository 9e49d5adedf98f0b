// Dialog 1040 "Forms Designer": a form's name with Save and Cancel.
#include "pm_win.h"
#include "print_ids.h"
#include "res_format.h"

namespace {

// Save carries DID_OK and Cancel DID_CANCEL. The Name label at x 107 sits left of the entry field
// at x 145, both at y 10.
const TkDlgItem kItems[] = {
    {WC_BUTTON, "~Save", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, DID_OK, 7, 7, 40, 14},
    {WC_BUTTON, "~Cancel", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, DID_CANCEL, 55, 7, 40, 14},
    {WC_ENTRYFIELD, "", WS_VISIBLE | WS_TABSTOP | ES_MARGIN | ES_AUTOSCROLL, DESIGN_NAME, 145, 10, 95, 8},
    {WC_STATIC, "Name", WS_VISIBLE | SS_TEXT, DESIGN_NAME_LABEL, 107, 10, 26, 8},
};

}  // namespace

// Unlike dialog 1004, this frame can be sized, minimized and maximized. Its item count, 4, comes
// from the array.
extern "C" const TkDlgTemplate TkDialog1040 = {
    "Forms Designer",
    FCF_TITLEBAR | FCF_SYSMENU | FCF_MINBUTTON | FCF_MAXBUTTON | FCF_SIZEBORDER,
    WS_VISIBLE | FS_SCREENALIGN | WS_SAVEBITS,
    49,
    14,
    305,
    192,
    nullptr,
    sizeof kItems / sizeof kItems[0],
    kItems};
