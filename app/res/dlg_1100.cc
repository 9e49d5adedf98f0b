// Dialog 1100, the phone book entry view: one entry's fields and note, read only, with OK.
#include "phone/phone_book_ids.h"
#include "pm_win.h"
#include "res_format.h"

namespace {

// Labels match the phone book dialog's, and the field ids are the same, so both dialogs are filled
// by id alike.
const ULONG kLabel = WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER;
// ES_READONLY makes EM_QUERYREADONLY answer nonzero, which the views test checks on the name
// field.
const ULONG kField = WS_VISIBLE | WS_TABSTOP | ES_LEFT | ES_MARGIN | ES_AUTOSCROLL | ES_READONLY;

// The phone book dialog's rows without the file name; each field follows the label that names it.
const TkDlgItem kItems[] = {
    {WC_STATIC, "Name:", kLabel, 0, 8, 196, 56, 10},
    {WC_ENTRYFIELD, "", kField | WS_GROUP, PHONE_NAME_ID, 66, 196, 150, 10},
    {WC_STATIC, "Contact:", kLabel, 0, 8, 182, 56, 10},
    {WC_ENTRYFIELD, "", kField, PHONE_CONTACT_ID, 66, 182, 150, 10},
    {WC_STATIC, "Address:", kLabel, 0, 8, 168, 56, 10},
    {WC_ENTRYFIELD, "", kField, PHONE_ADD1_ID, 66, 168, 150, 10},
    {WC_STATIC, "Address 2:", kLabel, 0, 8, 154, 56, 10},
    {WC_ENTRYFIELD, "", kField, PHONE_ADD2_ID, 66, 154, 150, 10},
    {WC_STATIC, "City:", kLabel, 0, 8, 140, 56, 10},
    {WC_ENTRYFIELD, "", kField, PHONE_CITY_ID, 66, 140, 150, 10},
    {WC_STATIC, "State:", kLabel, 0, 8, 126, 56, 10},
    {WC_ENTRYFIELD, "", kField, PHONE_STATE_ID, 66, 126, 20, 10},
    {WC_STATIC, "Zip:", kLabel, 0, 96, 126, 20, 10},
    {WC_ENTRYFIELD, "", kField, PHONE_ZIP_ID, 118, 126, 50, 10},
    {WC_STATIC, "Phone:", kLabel, 0, 8, 112, 56, 10},
    {WC_ENTRYFIELD, "", kField, PHONE_PHN1_ID, 66, 112, 80, 10},
    {WC_STATIC, "Phone 2:", kLabel, 0, 8, 98, 56, 10},
    {WC_ENTRYFIELD, "", kField, PHONE_PHN2_ID, 66, 98, 80, 10},
    {WC_STATIC, "Note:", kLabel, 0, 8, 84, 56, 10},
    {WC_MLE, "", WS_VISIBLE | WS_TABSTOP | MLS_BORDER | MLS_VSCROLL | MLS_WORDWRAP | MLS_READONLY, PHONE_NOTE_ID, 8, 30,
     308, 52},
    {WC_BUTTON, "OK", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON | BS_DEFAULT, DID_OK, 138, 8, 48, 14},
};

}  // namespace

// Without the file row, every row sits 8 units lower than in the phone book dialog (name at 196,
// not 204), and the height is 214, not 240. The note MLE is read only too and 8 units shorter. The
// single OK button, 48 wide at x 138, is centred: 138 + 24 = 162, half of 324.
extern "C" const TkDlgTemplate TkDialog1100 = {
    "Phone Book Entry",
    FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER,
    FS_DLGBORDER,
    0,
    0,
    324,
    214,
    nullptr,
    sizeof kItems / sizeof kItems[0],
    kItems,
};
