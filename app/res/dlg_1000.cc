// Dialog 1000, the phone book: one entry's fields and note, with Save, Undo, New, Find, Open and Close.
#include "phone/phone_book_ids.h"
#include "pm_win.h"
#include "res_format.h"

namespace {

// Labels are static text, left-aligned and centred in their 10-unit height.
const ULONG kLabel = WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER;
// The fields take tab stops and are editable, unlike the entry view's fields, which add
// ES_READONLY.
const ULONG kField = WS_VISIBLE | WS_TABSTOP | ES_LEFT | ES_MARGIN | ES_AUTOSCROLL;
// The "~" in a button text marks its mnemonic letter.
const ULONG kButton = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// Rows from the top: the file, the nine fields (state and zip share a row), the note, the buttons.
// Each field follows its label, which names it.
const TkDlgItem kItems[] = {
    {WC_STATIC, "Phone book:", kLabel, 0, 8, 222, 56, 10},
    {WC_STATIC, "", kLabel, PHONE_FILE_ID, 66, 222, 250, 10},
    {WC_STATIC, "Name:", kLabel, 0, 8, 204, 56, 10},
    {WC_ENTRYFIELD, "", kField | WS_GROUP, PHONE_NAME_ID, 66, 204, 150, 10},
    {WC_STATIC, "Contact:", kLabel, 0, 8, 190, 56, 10},
    {WC_ENTRYFIELD, "", kField, PHONE_CONTACT_ID, 66, 190, 150, 10},
    {WC_STATIC, "Address:", kLabel, 0, 8, 176, 56, 10},
    {WC_ENTRYFIELD, "", kField, PHONE_ADD1_ID, 66, 176, 150, 10},
    {WC_STATIC, "Address 2:", kLabel, 0, 8, 162, 56, 10},
    {WC_ENTRYFIELD, "", kField, PHONE_ADD2_ID, 66, 162, 150, 10},
    {WC_STATIC, "City:", kLabel, 0, 8, 148, 56, 10},
    {WC_ENTRYFIELD, "", kField, PHONE_CITY_ID, 66, 148, 150, 10},
    {WC_STATIC, "State:", kLabel, 0, 8, 134, 56, 10},
    {WC_ENTRYFIELD, "", kField, PHONE_STATE_ID, 66, 134, 20, 10},
    {WC_STATIC, "Zip:", kLabel, 0, 96, 134, 20, 10},
    {WC_ENTRYFIELD, "", kField, PHONE_ZIP_ID, 118, 134, 50, 10},
    {WC_STATIC, "Phone:", kLabel, 0, 8, 120, 56, 10},
    {WC_ENTRYFIELD, "", kField, PHONE_PHN1_ID, 66, 120, 80, 10},
    {WC_STATIC, "Phone 2:", kLabel, 0, 8, 106, 56, 10},
    {WC_ENTRYFIELD, "", kField, PHONE_PHN2_ID, 66, 106, 80, 10},
    {WC_STATIC, "Note:", kLabel, 0, 8, 92, 56, 10},
    {WC_MLE, "", WS_VISIBLE | WS_TABSTOP | MLS_BORDER | MLS_VSCROLL | MLS_WORDWRAP, PHONE_NOTE_ID, 8, 30, 308, 60},
    {WC_BUTTON, "Sa~ve", kButton | WS_GROUP | BS_DEFAULT, PHONE_SAVE_ID, 8, 8, 48, 14},
    {WC_BUTTON, "~Undo", kButton, PHONE_UNDO_ID, 60, 8, 48, 14},
    {WC_BUTTON, "Ne~w", kButton, PHONE_NEW_ID, 112, 8, 48, 14},
    {WC_BUTTON, "~Find...", kButton, PHONE_FIND_ID, 164, 8, 48, 14},
    {WC_BUTTON, "Op~en...", kButton, PHONE_OPEN_ID, 216, 8, 48, 14},
    {WC_BUTTON, "C~lose", kButton, PHONE_CLOSE_ID, 268, 8, 48, 14},
};

}  // namespace

// Coordinates run up from the bottom-left: the file row is at y 222, near the top of the 240-unit
// height, and the buttons sit at y 8. The six buttons are 48 wide on a 52 pitch, so the last spans
// x 268 to 316, leaving 8 units to the 324-unit width. The item count comes from the array's size,
// so adding an item needs no count change. WS_GROUP on the name field and on Save starts the field
// group and the button group.
extern "C" const TkDlgTemplate TkDialog1000 = {
    "Phone Book", FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER, FS_DLGBORDER, 0, 0, 324, 240,
    nullptr,      sizeof kItems / sizeof kItems[0],           kItems,
};
