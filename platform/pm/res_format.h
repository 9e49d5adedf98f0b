// Layout of the data in a resource module: each resource is one exported data symbol of the module.
#pragma once
#include "pmdef.h"

// Symbol names, looked up with DosQueryProcAddr on the module handle:
//   TkStringTable      the string table, an array of TkStringEntry ended by id 0
//   TkDialog<id>       a dialog template, e.g. TkDialog1900
//   TkMenu<id>, TkAccel<id>, TkHelpTable<id>, TkHelpPanel<id>, TkPointer<id>, TkIcon<id>
// Every symbol is declared extern "C" so its name is exactly the one above.

// One entry of the string table: texts are UTF-8.
typedef struct TkStringEntry {
  USHORT id;         // string id; 0 ends the table
  const char *text;  // the text
} TkStringEntry;

// A control of a dialog template. Position and size are dialog units (a quarter of the dialog
// font's average character width across, an eighth of its height up), origin the lower left
// corner of the dialog, y up. Items are listed in tab and z order; WS_GROUP starts a group.
typedef struct TkDlgItem {
  const char *windowClass;  // WC_BUTTON, WC_STATIC, WC_ENTRYFIELD, ... or a registered class
  const char *text;         // initial text (UTF-8); "" for none; "#<id>" on SS_ICON: pointer id
  ULONG style;              // WS_* | the class's own style bits (BS_*, SS_*|DT_*, ES_*, LS_*, ...)
  USHORT id;                // control id (WinWindowFromID)
  SHORT x, y, cx, cy;       // dialog units
} TkDlgItem;

// A dialog template: symbol TkDialog<id>.
typedef struct TkDlgTemplate {
  const char *title;   // title bar text (UTF-8)
  ULONG frameFlags;    // FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER ...
  ULONG style;         // WS_VISIBLE shows it at WinLoadDlg; FS_* bits
  SHORT x, y, cx, cy;  // dialog units, relative to the lower left of the screen
  const char *font;    // "<points>.<family>", e.g. "9.Sans"; NULL for the desktop font
  USHORT itemCount;    // entries in items
  const TkDlgItem *items;
} TkDlgTemplate;

// A menu: symbol TkMenu<id>, an array of items ended by one with style 0.
typedef struct TkMenuTemplate {
  USHORT style;                          // MIS_TEXT, MIS_SEPARATOR, MIS_SUBMENU (with submenu) ...; 0 ends
  USHORT attribute;                      // MIA_DISABLED, MIA_CHECKED
  USHORT id;                             // command id sent with WM_COMMAND (pull-downs: their own id)
  const char *text;                      // "~" marks the mnemonic letter; "\t" starts the shortcut text
  const struct TkMenuTemplate *submenu;  // the pull-down of a MIS_SUBMENU item
} TkMenuTemplate;

// An accelerator table: symbol TkAccel<id>, an array ended by cmd 0.
typedef struct TkAccelEntry {
  USHORT fs;   // AF_CHAR or AF_VIRTUALKEY, with AF_SHIFT, AF_CONTROL, AF_ALT, AF_SYSCOMMAND
  USHORT key;  // the character (AF_CHAR, case-blind) or the VK_* key
  USHORT cmd;  // command id posted as WM_COMMAND (WM_SYSCOMMAND with AF_SYSCOMMAND)
} TkAccelEntry;

// A help table: symbol TkHelpTable<id>, an array ended by window id 0; which panel belongs to
// which window (dialog template id, or the main window's resource id).
typedef struct TkHelpTableEntry {
  USHORT windowId;       // 0 ends the table
  USHORT extendedPanel;  // panel shown for HM_EXT_HELP and WM_HELP in that window
} TkHelpTableEntry;

// A help panel: symbol TkHelpPanel<id>.
typedef struct TkHelpPanel {
  const char *title;  // panel title (UTF-8)
  const char *html;   // the panel's text as HTML (rich-text subset)
} TkHelpPanel;

// A pointer or icon: symbol TkPointer<id> (TkIcon<id> the same layout). The image is `height`
// rows of `width` characters each, top row first: '0'-'9', 'A'-'F' pick one of the 16 default
// colours by index: 0 white, 1 blue, 2 red, 3 pink, 4 green, 5 cyan, 6 yellow, 7 black, 8 dark grey,
// 9 dark blue, A dark red, B dark pink, C dark green, D dark cyan, E brown, F pale grey;
// '.' is transparent, '~' inverts the screen (drawn as transparent on Linux).
typedef struct TkPointerData {
  USHORT width;      // pixels
  USHORT height;     // pixels
  USHORT hotX;       // hot spot, from the left
  USHORT hotY;       // hot spot, from the top
  const char *rows;  // width * height characters, row after row
} TkPointerData;
