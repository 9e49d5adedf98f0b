// Control styles the dialog templates share: labels beside fields, fields, buttons and groups.
#pragma once
#include "pm_win.h"
#include "res_format.h"

namespace dlg {

const ULONG kLabel = WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER;    // the static text before a field names it
const ULONG kField = WS_VISIBLE | WS_TABSTOP | ES_LEFT | ES_MARGIN;  // entry field
const ULONG kButton = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
const ULONG kDefault = kButton | WS_GROUP | BS_DEFAULT;     // OK: first of the bottom row
const ULONG kHelp = kButton | BS_HELP | BS_NOPOINTERFOCUS;  // posts WM_HELP, never a command
const ULONG kGroupBox = WS_VISIBLE | WS_GROUP | SS_GROUPBOX;
const ULONG kFirstRadio = WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON;
const ULONG kRadio = WS_VISIBLE | BS_AUTORADIOBUTTON;
const ULONG kCheck = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
const ULONG kFrame = FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER;

}  // namespace dlg

#define DLG_ITEMS(items) sizeof items / sizeof items[0], items
