// A small resource module for the window services' tests: strings, a dialog, a menu, an
// accelerator table, a help table with panels and a pointer, as exported data symbols.
#include "pm_win.h"
#include "res_format.h"

// The table ends with an entry of id 0 and a null text. Id 11 gives the tests text that is not
// ASCII.
extern "C" const TkStringEntry TkStringTable[] = {
    {10, "Tockley"},
    {11, "Grüße aus Köln"},
    {12, ""},
    {0, nullptr},
};

static const TkDlgItem kItems[] = {
    {WC_STATIC, "Name:", WS_VISIBLE | SS_TEXT | DT_LEFT, 301, 4, 24, 30, 8},
    {WC_ENTRYFIELD, "", WS_VISIBLE | WS_TABSTOP | WS_GROUP | ES_MARGIN, 302, 36, 24, 60, 8},
    {WC_BUTTON, "OK", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON | BS_DEFAULT, 1, 4, 4, 40, 12},
};
// The 3 just before kItems matches the three entries of kItems.
extern "C" const TkDlgTemplate TkDialog300 = {
    "Module dialog", FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER, WS_VISIBLE, 10, 10, 100, 40, nullptr, 3, kItems};

// A zero-filled row ends each menu level. TkMenu99 uses kFile and kHelp as its submenus.
static const TkMenuTemplate kHelp[] = {
    {MIS_TEXT, 0, 9100, "~Help index", nullptr},
    {MIS_TEXT, MIA_DISABLED, 9200, "~General help", nullptr},
    {0, 0, 0, nullptr, nullptr},
};
static const TkMenuTemplate kFile[] = {
    {MIS_TEXT, 0, 103, "~New...\tCtrl+N", nullptr},
    {MIS_SEPARATOR, 0, 0, "", nullptr},
    {MIS_TEXT, 0, 115, "E~xit", nullptr},
    {0, 0, 0, nullptr, nullptr},
};
extern "C" const TkMenuTemplate TkMenu99[] = {
    {MIS_SUBMENU | MIS_TEXT, 0, 110, "~File", kFile},
    {MIS_SUBMENU | MIS_TEXT, 0, 9000, "~Help", kHelp},
    {0, 0, 0, nullptr, nullptr},
};

// Ctrl+n gives command 103, the New item of kFile, and F3 gives 115, its Exit item.
extern "C" const TkAccelEntry TkAccel99[] = {
    {AF_CHAR | AF_CONTROL, 'n', 103},
    {AF_VIRTUALKEY, VK_F3, 115},
    {0, 0, 0},
};

// Window 99 and dialog 300 lead to the panels 8026 and 8100. Panel 8319 is exported but has no
// entry in this table.
extern "C" const TkHelpTableEntry TkHelpTable99[] = {{99, 8026}, {300, 8100}, {0, 0}};
extern "C" const TkHelpPanel TkHelpPanel8026 = {"Main window", "<p>The clock.</p>"};
extern "C" const TkHelpPanel TkHelpPanel8100 = {"Module dialog", "<p>Type a <b>name</b>.</p>"};
extern "C" const TkHelpPanel TkHelpPanel8319 = {"Keys", "<p>F3 ends.</p>"};

extern "C" const TkPointerData TkPointer99 = {4, 2, 1, 1, "7..7.77."};
