// Dialog 1004 "Fonts": family and size, the five style boxes (labels drawn by the dialog), the sample, OK, Cancel and
// Help.
#include "pm_win.h"
#include "print_ids.h"
#include "res_format.h"

namespace {

// The five style boxes share these styles. As auto-check boxes they flip their own check state on
// a click, and the procedure only reads that state. Their texts are empty because the painting
// code draws each label beside its box.
const ULONG kStyleBox = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;

// Positions are x, y, cx, cy. The size box is a drop-down with an entry field, so a size can be
// typed, while the face box only offers its list. The sample group box carries an id so its
// rectangle can be found for painting.
const TkDlgItem kItems[] = {
    {WC_COMBOBOX, "", WS_VISIBLE | WS_TABSTOP | WS_GROUP | CBS_DROPDOWNLIST, FONTS_FACE, 11, 91, 145, 59},
    {WC_COMBOBOX, "", WS_VISIBLE | WS_TABSTOP | WS_GROUP | CBS_DROPDOWN, FONTS_SIZE, 167, 90, 48, 60},
    {WC_STATIC, "Styles", WS_VISIBLE | WS_GROUP | SS_GROUPBOX, PRINT_NO_ID, 10, 43, 104, 87},
    {WC_BUTTON, "", kStyleBox | WS_GROUP, FONTS_BOLD, 16, 111, 14, 10},
    {WC_BUTTON, "", kStyleBox, FONTS_ITALIC, 16, 95, 14, 10},
    {WC_BUTTON, "", kStyleBox, FONTS_UNDERSCORE, 16, 78, 14, 12},
    {WC_BUTTON, "", kStyleBox, FONTS_STRIKEOUT, 16, 63, 14, 10},
    {WC_BUTTON, "", kStyleBox, FONTS_OUTLINE, 16, 48, 14, 10},
    {WC_BUTTON, "OK", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, DID_OK, 175, 108, 40, 14},
    {WC_BUTTON, "Cancel", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, DID_CANCEL, 175, 87, 40, 14},
    {WC_BUTTON, "Help", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_HELP, FONTS_HELP, 175, 65, 40, 14},
    {WC_STATIC, "Sample", WS_VISIBLE | WS_GROUP | SS_GROUPBOX, FONTS_SAMPLE, 11, 4, 205, 35},
    {WC_STATIC, "Family Name", WS_VISIBLE | WS_GROUP | SS_TEXT, PRINT_NO_ID, 11, 152, 57, 8},
    {WC_STATIC, "Point Size", WS_VISIBLE | WS_GROUP | SS_TEXT, PRINT_NO_ID, 167, 152, 45, 8},
};

}  // namespace

// The item count is taken from the array itself, 14 here, so it follows any item added or removed.
extern "C" const TkDlgTemplate TkDialog1004 = {"Fonts", FCF_TITLEBAR | FCF_DLGBORDER,     WS_SAVEBITS, 81, 11, 228, 165,
                                               nullptr, sizeof kItems / sizeof kItems[0], kItems};
