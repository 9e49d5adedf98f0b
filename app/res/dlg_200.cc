// Dialog 200, the display settings: the five colours with their swatches, clock kind, hours, date style, font.
#include "dlg_styles.h"
#include "main/display_settings_ids.h"

namespace {

using namespace dlg;

// Owner-drawn: the dialog paints each in its colour index; the accessible name is the colour's.
const ULONG kSwatch = WS_VISIBLE | WS_TABSTOP | BS_USERBUTTON;

// Left the colour being edited, right the sixteen swatches; below them the clock kind, the hours,
// the date style and the font; the buttons at the bottom.
const TkDlgItem kItems[] = {
    {WC_STATIC, "Colour", kGroupBox, 0, 8, 116, 108, 74},
    {WC_BUTTON, "Background", kFirstRadio, DISPLAY_EDIT_BACKGROUND_ID, 14, 168, 100, 10},
    {WC_BUTTON, "Clock face", kRadio, DISPLAY_EDIT_FACE_ID, 14, 156, 100, 10},
    {WC_BUTTON, "Hour hand and text", kRadio, DISPLAY_EDIT_HOUR_HAND_ID, 14, 144, 100, 10},
    {WC_BUTTON, "Minute hand", kRadio, DISPLAY_EDIT_MINUTE_HAND_ID, 14, 132, 100, 10},
    {WC_BUTTON, "Hour marks", kRadio, DISPLAY_EDIT_MARKS_ID, 14, 120, 100, 10},
    {WC_STATIC, "Palette", kGroupBox, 0, 120, 136, 170, 54},
    {WC_BUTTON, "", kSwatch, DISPLAY_SWATCH_FIRST_ID + 0, 126, 158, 18, 12},
    {WC_BUTTON, "", kSwatch, DISPLAY_SWATCH_FIRST_ID + 1, 146, 158, 18, 12},
    {WC_BUTTON, "", kSwatch, DISPLAY_SWATCH_FIRST_ID + 2, 166, 158, 18, 12},
    {WC_BUTTON, "", kSwatch, DISPLAY_SWATCH_FIRST_ID + 3, 186, 158, 18, 12},
    {WC_BUTTON, "", kSwatch, DISPLAY_SWATCH_FIRST_ID + 4, 206, 158, 18, 12},
    {WC_BUTTON, "", kSwatch, DISPLAY_SWATCH_FIRST_ID + 5, 226, 158, 18, 12},
    {WC_BUTTON, "", kSwatch, DISPLAY_SWATCH_FIRST_ID + 6, 246, 158, 18, 12},
    {WC_BUTTON, "", kSwatch, DISPLAY_SWATCH_FIRST_ID + 7, 266, 158, 18, 12},
    {WC_BUTTON, "", kSwatch, DISPLAY_SWATCH_FIRST_ID + 8, 126, 142, 18, 12},
    {WC_BUTTON, "", kSwatch, DISPLAY_SWATCH_FIRST_ID + 9, 146, 142, 18, 12},
    {WC_BUTTON, "", kSwatch, DISPLAY_SWATCH_FIRST_ID + 10, 166, 142, 18, 12},
    {WC_BUTTON, "", kSwatch, DISPLAY_SWATCH_FIRST_ID + 11, 186, 142, 18, 12},
    {WC_BUTTON, "", kSwatch, DISPLAY_SWATCH_FIRST_ID + 12, 206, 142, 18, 12},
    {WC_BUTTON, "", kSwatch, DISPLAY_SWATCH_FIRST_ID + 13, 226, 142, 18, 12},
    {WC_BUTTON, "", kSwatch, DISPLAY_SWATCH_FIRST_ID + 14, 246, 142, 18, 12},
    {WC_BUTTON, "", kSwatch, DISPLAY_SWATCH_FIRST_ID + 15, 266, 142, 18, 12},
    {WC_STATIC, "Clock", kGroupBox, 0, 120, 96, 82, 36},
    {WC_BUTTON, "Digital", kFirstRadio, DISPLAY_DIGITAL_ID, 126, 112, 70, 10},
    {WC_BUTTON, "Analog", kRadio, DISPLAY_ANALOG_ID, 126, 100, 70, 10},
    {WC_STATIC, "Hours", kGroupBox, 0, 208, 96, 82, 36},
    {WC_BUTTON, "12 hours", kFirstRadio, DISPLAY_12_HOUR_ID, 214, 112, 70, 10},
    {WC_BUTTON, "24 hours", kRadio, DISPLAY_24_HOUR_ID, 214, 100, 70, 10},
    {WC_STATIC, "Date", kGroupBox, 0, 8, 30, 282, 64},
    {WC_BUTTON, "Thursday December 10, 2026", kFirstRadio, DISPLAY_DATE_STYLE_ID, 14, 74, 136, 10},
    {WC_BUTTON, "Thursday 12/10/26", kRadio, DISPLAY_DATE_STYLE_ID + 1, 14, 62, 136, 10},
    {WC_BUTTON, "Thursday 10/12/26", kRadio, DISPLAY_DATE_STYLE_ID + 2, 14, 50, 136, 10},
    {WC_BUTTON, "Thursday 26/12/10", kRadio, DISPLAY_DATE_STYLE_ID + 3, 14, 38, 136, 10},
    {WC_BUTTON, "Thursday 10 December 2026", kRadio, DISPLAY_DATE_STYLE_ID + 4, 152, 74, 134, 10},
    {WC_BUTTON, "OK", kDefault, DID_OK, 8, 8, 56, 14},
    {WC_BUTTON, "Cancel", kButton, DID_CANCEL, 70, 8, 56, 14},
    {WC_BUTTON, "Digital font...", kButton, DISPLAY_FONT_ID, 210, 8, 80, 14},
};

}  // namespace

// The 38 items sit in a 298 by 188 frame; the font button ends at 290, 8 units in from the right
// edge. Swatch n sits at x = 126 + 20 × (n mod 8), with swatches 0 to 7 on the row at y 158 and 8
// to 15 on the row at 142. For example, swatch 10 sits at 166,142. The swatch IDs and the five
// date-style IDs are consecutive offsets from one base, so the dialog code can turn a control ID
// back into an index by subtraction. Each date style is shown as one fixed sample date written in
// that layout.
extern "C" const TkDlgTemplate TkDialog200 = {"Display Settings", kFrame, FS_DLGBORDER, 0, 0, 298, 188, nullptr,
                                              DLG_ITEMS(kItems)};
