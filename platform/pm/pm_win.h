// The window services the system calls: queues, messages, windows, dialogs, controls, menus,
// timers, message boxes, pointers, switch list, help and the file dialog (no Qt in this header).
#pragma once
#include "dos_module.h"
#include "pm_gpi.h"
#include "pmdef.h"

#ifdef __cplusplus
extern "C" {
#endif

// Threads: every window lives on the main thread (the one that called WinInitialize first and
// made the Qt application); only WinPostMsg, WinPostQueueMsg, WinSendMsg, WinInitialize,
// WinCreateMsgQueue, WinGetMsg (on the thread's own queue), WinDestroyMsgQueue and WinTerminate
// may be called from other threads. Functions answering BOOL return FALSE for an unknown handle.

typedef ULONG ERRORID;

// ---- Window messages. The numbers are the layer's own; the program's start at WM_USER. ----
#define WM_NULL 0x0000
#define WM_CREATE 0x0001  // mp1 control data, mp2 PCREATESTRUCT; answer TRUE to fail
#define WM_DESTROY 0x0002
#define WM_ENABLE 0x0004  // mp1 TRUE when enabled
#define WM_SHOW 0x0005    // mp1 TRUE when shown
#define WM_MOVE 0x0006
#define WM_SIZE 0x0007  // mp1 old (cx, cy), mp2 new (cx, cy)
#define WM_ADJUSTWINDOWPOS 0x0008
#define WM_CALCVALIDRECTS 0x0009
#define WM_SETWINDOWPARAMS 0x000A
#define WM_QUERYWINDOWPARAMS 0x000B
#define WM_HITTEST 0x000C
#define WM_ACTIVATE 0x000D  // mp1 TRUE when becoming active, mp2 the frame
#define WM_SETFOCUS 0x000F  // mp1 the other window, mp2 TRUE when receiving the focus
#define WM_SETSELECTION 0x0010
#define WM_PPAINT 0x0011
#define WM_PSETFOCUS 0x0012
#define WM_PSYSCOLORCHANGE 0x0013
#define WM_PSIZE 0x0014
#define WM_PACTIVATE 0x0015
#define WM_PCONTROL 0x0016
#define WM_COMMAND 0x0020     // mp1 command id (low 16 bits), mp2 (source CMDSRC_*, pointer flag)
#define WM_SYSCOMMAND 0x0021  // mp1 SC_* id
#define WM_HELP 0x0022        // mp1 help id
#define WM_PAINT 0x0023
#define WM_TIMER 0x0024  // mp1 timer id
#define WM_SEM1 0x0025
#define WM_SEM2 0x0026
#define WM_SEM3 0x0027
#define WM_SEM4 0x0028
#define WM_CLOSE 0x0029
#define WM_QUIT 0x002A
#define WM_SYSCOLORCHANGE 0x002B
#define WM_SYSVALUECHANGED 0x002D
#define WM_APPTERMINATENOTIFY 0x002E
#define WM_PRESPARAMCHANGED 0x002F  // mp1 the PP_* attribute
#define WM_CONTROL 0x0030           // mp1 (control id, notification code), mp2 control data
#define WM_VSCROLL 0x0031           // mp1 scroll bar id, mp2 (slider position, SB_* command)
#define WM_HSCROLL 0x0032
#define WM_INITMENU 0x0033  // mp1 menu id, mp2 menu window
#define WM_MENUSELECT 0x0034
#define WM_MENUEND 0x0035
#define WM_DRAWITEM 0x0036
#define WM_MEASUREITEM 0x0037
#define WM_CONTROLPOINTER 0x0038  // mp1 control id, mp2 the pointer; answer the pointer to show
#define WM_QUERYDLGCODE 0x003A
#define WM_INITDLG 0x003B  // mp1 window to get the focus, mp2 creation parameter
#define WM_SUBSTITUTESTRING 0x003C
#define WM_MATCHMNEMONIC 0x003D
#define WM_SAVEAPPLICATION 0x003E  // the desktop session is ending
#define WM_FLASHWINDOW 0x0040
#define WM_FORMATFRAME 0x0041
#define WM_UPDATEFRAME 0x0042  // mp1 the FCF_* controls that changed
#define WM_FOCUSCHANGE 0x0043
#define WM_SETBORDERSIZE 0x0044
#define WM_TRACKFRAME 0x0045   // mp1 TF_* flags
#define WM_MINMAXFRAME 0x0046  // mp1 PSWP of the new state
#define WM_SETICON 0x0047
#define WM_QUERYICON 0x0048
#define WM_SETACCELTABLE 0x0049
#define WM_QUERYACCELTABLE 0x004A
#define WM_TRANSLATEACCEL 0x004B  // mp1 PQMSG
#define WM_QUERYTRACKINFO 0x004C
#define WM_QUERYBORDERSIZE 0x004D
#define WM_NEXTMENU 0x004E
#define WM_ERASEBACKGROUND 0x004F  // mp1 HPS, mp2 PRECTL; answer TRUE to have it filled
#define WM_QUERYFRAMEINFO 0x0050
#define WM_QUERYFOCUSCHAIN 0x0051
#define WM_OWNERPOSCHANGE 0x0052
#define WM_CALCFRAMERECT 0x0053
#define WM_WINDOWPOSCHANGED 0x0055
#define WM_ADJUSTFRAMEPOS 0x0056
#define WM_QUERYFRAMECTLCOUNT 0x0059
#define WM_QUERYHELPINFO 0x005B
#define WM_SETHELPINFO 0x005C
#define WM_ERROR 0x005D
#define WM_REALIZEPALETTE 0x005E
#define WM_MOUSEFIRST 0x0070
#define WM_MOUSEMOVE 0x0070  // mouse messages: mp1 (x, y) in window, mp2 (hit test, KC_* flags)
#define WM_BUTTON1DOWN 0x0071
#define WM_BUTTON1UP 0x0072
#define WM_BUTTON1DBLCLK 0x0073
#define WM_BUTTON2DOWN 0x0074
#define WM_BUTTON2UP 0x0075
#define WM_BUTTON2DBLCLK 0x0076
#define WM_BUTTON3DOWN 0x0077
#define WM_BUTTON3UP 0x0078
#define WM_BUTTON3DBLCLK 0x0079
#define WM_MOUSELAST 0x0079
#define WM_CHAR 0x007A  // mp1 (KC_* flags, repeat, scan code), mp2 (character, VK_* key)
#define WM_VIOCHAR 0x007B
#define WM_CONTEXTMENU 0x007C
#define WM_USER 0x1000

// Help manager messages (0x0230 is the keys-help query the program answers).
#define HM_MSG_BASE 0x0220
#define HM_DISMISS_WINDOW 0x0221
#define HM_DISPLAY_HELP 0x0222  // mp1 panel id (or 0: the help of the active window), mp2 HM_RESOURCEID
#define HM_EXT_HELP 0x0223
#define HM_SET_ACTIVE_WINDOW 0x0224
#define HM_LOAD_HELP_TABLE 0x0225
#define HM_CREATE_HELP_TABLE 0x0226
#define HM_SET_HELP_WINDOW_TITLE 0x0227
#define HM_SET_SHOW_PANEL_ID 0x0228
#define HM_REPLACE_HELP_FOR_HELP 0x0229
#define HM_HELP_INDEX 0x022A
#define HM_HELP_CONTENTS 0x022B
#define HM_KEYS_HELP 0x022C
#define HM_SET_HELP_LIBRARY_NAME 0x022D
#define HM_ERROR 0x022E
#define HM_HELPSUBITEM_NOT_FOUND 0x022F
#define HM_QUERY_KEYS_HELP 0x0230  // answer the panel id of the keys help
#define HM_RESOURCEID 0
#define HM_PANELNAME 1

// Command sources (low 16 bits of mp2 of WM_COMMAND).
#define CMDSRC_PUSHBUTTON 1
#define CMDSRC_MENU 2
#define CMDSRC_ACCELERATOR 3
#define CMDSRC_FONTDLG 4
#define CMDSRC_FILEDLG 5
#define CMDSRC_OTHER 0

// ---- Window styles (WS_*) and frame styles (FS_*), class styles (CS_*). ----
#define WS_VISIBLE 0x80000000UL
#define WS_DISABLED 0x40000000UL
#define WS_CLIPCHILDREN 0x20000000UL
#define WS_CLIPSIBLINGS 0x10000000UL
#define WS_PARENTCLIP 0x08000000UL
#define WS_SAVEBITS 0x04000000UL
#define WS_SYNCPAINT 0x02000000UL
#define WS_MINIMIZED 0x01000000UL
#define WS_MAXIMIZED 0x00800000UL
#define WS_ANIMATE 0x00400000UL
#define WS_GROUP 0x00010000UL    // first control of a group (radio buttons, arrow-key moves)
#define WS_TABSTOP 0x00020000UL  // Tab stops here
#define WS_MULTISELECT 0x00040000UL

#define FS_ICON 0x00000001UL
#define FS_ACCELTABLE 0x00000002UL
#define FS_SHELLPOSITION 0x00000004UL
#define FS_TASKLIST 0x00000008UL
#define FS_NOBYTEALIGN 0x00000010UL
#define FS_NOMOVEWITHOWNER 0x00000020UL
#define FS_SYSMODAL 0x00000040UL
#define FS_DLGBORDER 0x00000080UL
#define FS_BORDER 0x00000100UL
#define FS_SCREENALIGN 0x00000200UL
#define FS_MOUSEALIGN 0x00000400UL
#define FS_SIZEBORDER 0x00000800UL

#define CS_MOVENOTIFY 0x00000001UL
#define CS_SIZEREDRAW 0x00000004UL  // repaint the whole window after each size change
#define CS_HITTEST 0x00000008UL
#define CS_PUBLIC 0x00000010UL
#define CS_FRAME 0x00000020UL
#define CS_CLIPCHILDREN 0x20000000UL
#define CS_CLIPSIBLINGS 0x10000000UL
#define CS_PARENTCLIP 0x08000000UL
#define CS_SAVEBITS 0x04000000UL
#define CS_SYNCPAINT 0x02000000UL

// Frame creation flags (the values the system's code combines, e.g. 0x803B and 0x37).
#define FCF_TITLEBAR 0x00000001UL
#define FCF_SYSMENU 0x00000002UL
#define FCF_MENU 0x00000004UL
#define FCF_SIZEBORDER 0x00000008UL
#define FCF_MINBUTTON 0x00000010UL
#define FCF_MAXBUTTON 0x00000020UL
#define FCF_MINMAX 0x00000030UL
#define FCF_VERTSCROLL 0x00000040UL
#define FCF_HORZSCROLL 0x00000080UL
#define FCF_DLGBORDER 0x00000100UL
#define FCF_BORDER 0x00000200UL
#define FCF_SHELLPOSITION 0x00000400UL
#define FCF_TASKLIST 0x00000800UL
#define FCF_NOBYTEALIGN 0x00001000UL
#define FCF_NOMOVEWITHOWNER 0x00002000UL
#define FCF_ICON 0x00004000UL
#define FCF_ACCELTABLE 0x00008000UL
#define FCF_SYSMODAL 0x00010000UL
#define FCF_SCREENALIGN 0x00020000UL
#define FCF_MOUSEALIGN 0x00040000UL
#define FCF_STANDARD 0x0000CC3FUL

// Frame control ids (WinWindowFromID on a frame).
#define FID_SYSMENU 0x8002
#define FID_TITLEBAR 0x8003
#define FID_MINMAX 0x8004
#define FID_MENU 0x8005
#define FID_VERTSCROLL 0x8006
#define FID_HORZSCROLL 0x8007
#define FID_CLIENT 0x8008

// WM_TRACKFRAME flags: which edges follow the pointer.
#define TF_LEFT 0x0001
#define TF_TOP 0x0002
#define TF_RIGHT 0x0004
#define TF_BOTTOM 0x0008
#define TF_MOVE 0x000F
#define TF_SETPOINTERPOS 0x0010

// System commands (WM_SYSCOMMAND mp1, system menu item ids).
#define SC_SIZE 0x8000
#define SC_MOVE 0x8001
#define SC_MINIMIZE 0x8002
#define SC_MAXIMIZE 0x8003
#define SC_CLOSE 0x8004
#define SC_NEXT 0x8005
#define SC_APPMENU 0x8006
#define SC_SYSMENU 0x8007
#define SC_RESTORE 0x8008
#define SC_TASKMANAGER 0x8011
#define SC_HIDE 0x8015

// ---- Window positions. ----
#define SWP_SIZE 0x0001
#define SWP_MOVE 0x0002
#define SWP_ZORDER 0x0004
#define SWP_SHOW 0x0008
#define SWP_HIDE 0x0010
#define SWP_NOREDRAW 0x0020
#define SWP_NOADJUST 0x0040
#define SWP_ACTIVATE 0x0080
#define SWP_DEACTIVATE 0x0100
#define SWP_EXTSTATECHANGE 0x0200
#define SWP_MINIMIZE 0x0400
#define SWP_MAXIMIZE 0x0800
#define SWP_RESTORE 0x1000
#define SWP_FOCUSACTIVATE 0x2000
#define SWP_FOCUSDEACTIVATE 0x4000
#define SWP_NOAUTOCLOSE 0x8000

// A window position: position and size in pixels, origin the lower left of the parent
// (of the screen for top-level windows), y up.
typedef struct _SWP {
  ULONG fl;               // SWP_* flags; when queried, SWP_MINIMIZE/SWP_MAXIMIZE give the state
  LONG cy;                // height
  LONG cx;                // width
  LONG y;                 // bottom edge
  LONG x;                 // left edge
  HWND hwndInsertBehind;  // HWND_TOP or HWND_BOTTOM with SWP_ZORDER
  HWND hwnd;              // the window (WinSetMultWindowPos)
  ULONG ulReserved1;
  ULONG ulReserved2;
} SWP, *PSWP;

// WinQueryWindow relations.
#define QW_NEXT 0
#define QW_PREV 1
#define QW_TOP 2
#define QW_BOTTOM 3
#define QW_OWNER 4
#define QW_PARENT 5
#define QW_NEXTTOP 6
#define QW_PREVTOP 7
#define QW_FRAMEOWNER 8

// Window words.
#define QWL_USER 0
#define QWS_ID (-1)
#define QWL_STYLE (-2)
#define QWP_PFNWP (-3)
#define QWL_HMQ (-4)

// System values.
#define SV_CXSCREEN 20
#define SV_CYSCREEN 21
#define SV_CXPOINTER 22
#define SV_CYPOINTER 23
#define SV_CXBORDER 4
#define SV_CYBORDER 5
#define SV_CYTITLEBAR 30
#define SV_CYMENU 31
#define SV_CXICON 38
#define SV_CYICON 39
#define SV_CXDBLCLK 7
#define SV_DBLCLKTIME 10
#define SV_CMOUSEBUTTONS 43

// Creation record handed to WM_CREATE in mp2.
typedef struct _CREATESTRUCT {
  PVOID pPresParams;
  PVOID pCtlData;
  ULONG id;
  HWND hwndInsertBehind;
  HWND hwndOwner;
  LONG cy;
  LONG cx;
  LONG y;
  LONG x;
  ULONG flStyle;
  PCSZ pszText;
  PCSZ pszClass;
  HWND hwndParent;
} CREATESTRUCT, *PCREATESTRUCT;

// ---- Keys (WM_CHAR). ----
#define KC_NONE 0x0000
#define KC_CHAR 0x0001
#define KC_VIRTUALKEY 0x0002
#define KC_SCANCODE 0x0004
#define KC_SHIFT 0x0008
#define KC_CTRL 0x0010
#define KC_ALT 0x0020
#define KC_KEYUP 0x0040
#define KC_PREVDOWN 0x0080
#define KC_LONEKEY 0x0100
#define KC_DEADKEY 0x0200
#define KC_COMPOSITE 0x0400
#define KC_INVALIDCOMP 0x0800
#define KC_TOGGLE 0x1000
#define KC_INVALIDCHAR 0x2000

#define VK_BUTTON1 0x01
#define VK_BUTTON2 0x02
#define VK_BUTTON3 0x03
#define VK_BREAK 0x04
#define VK_BACKSPACE 0x05
#define VK_TAB 0x06
#define VK_BACKTAB 0x07
#define VK_NEWLINE 0x08  // the main Enter key
#define VK_SHIFT 0x09
#define VK_CTRL 0x0A
#define VK_ALT 0x0B
#define VK_ALTGRAF 0x0C
#define VK_PAUSE 0x0D
#define VK_CAPSLOCK 0x0E
#define VK_ESC 0x0F
#define VK_SPACE 0x10
#define VK_PAGEUP 0x11
#define VK_PAGEDOWN 0x12
#define VK_END 0x13
#define VK_HOME 0x14
#define VK_LEFT 0x15
#define VK_UP 0x16
#define VK_RIGHT 0x17
#define VK_DOWN 0x18
#define VK_PRINTSCRN 0x19
#define VK_INSERT 0x1A
#define VK_DELETE 0x1B
#define VK_SCRLLOCK 0x1C
#define VK_NUMLOCK 0x1D
#define VK_ENTER 0x1E  // Enter on the number pad
#define VK_SYSRQ 0x1F
#define VK_F1 0x20
#define VK_F2 0x21
#define VK_F3 0x22
#define VK_F4 0x23
#define VK_F5 0x24
#define VK_F6 0x25
#define VK_F7 0x26
#define VK_F8 0x27
#define VK_F9 0x28
#define VK_F10 0x29
#define VK_F11 0x2A
#define VK_F12 0x2B

// ---- Window classes of the controls. ----
#define WC_FRAME "TkFrame"
#define WC_BUTTON "TkButton"
#define WC_STATIC "TkStatic"
#define WC_ENTRYFIELD "TkEntryField"
#define WC_LISTBOX "TkListBox"
#define WC_MLE "TkMle"
#define WC_SCROLLBAR "TkScrollBar"
#define WC_COMBOBOX "TkComboBox"
#define WC_MENU "TkMenu"
#define WC_TITLEBAR "TkTitleBar"

// Button styles, messages, notifications.
#define BS_PUSHBUTTON 0L
#define BS_CHECKBOX 1L
#define BS_AUTOCHECKBOX 2L
#define BS_RADIOBUTTON 3L
#define BS_AUTORADIOBUTTON 4L
#define BS_3STATE 5L
#define BS_AUTO3STATE 6L
#define BS_USERBUTTON 7L  // owner-drawn: the owner paints it on BN_PAINT
#define BS_PRIMARYSTYLES 0x000FL
#define BS_HELP 0x0100L
#define BS_SYSCOMMAND 0x0200L
#define BS_DEFAULT 0x0400L
#define BS_NOPOINTERFOCUS 0x0800L
#define BS_NOBORDER 0x1000L
#define BS_NOCURSORSELECT 0x2000L

#define BM_CLICK 0x0120            // mp1 TRUE: press without release notification
#define BM_QUERYCHECKINDEX 0x0121  // answer the index of the checked radio button of the group, or -1
#define BM_QUERYHILITE 0x0122
#define BM_SETHILITE 0x0123
#define BM_QUERYCHECK 0x0124  // answer 0, 1 or 2
#define BM_SETCHECK 0x0125    // mp1 0, 1 or 2; answers the previous state
#define BM_SETDEFAULT 0x0126

#define BN_CLICKED 1
#define BN_DBLCLICKED 2
#define BN_PAINT 3  // mp2 PUSERBUTTON

#define BDS_HILITED 0x0100
#define BDS_DISABLED 0x0200
#define BDS_DEFAULT 0x0400

// Control data of BN_PAINT: paint the button on hps (its size is the button's rectangle).
typedef struct _USERBUTTON {
  HWND hwnd;
  HPS hps;
  ULONG fsState;  // BDS_* now (BDS_HILITED also while it is checked)
  ULONG fsStateOld;
} USERBUTTON, *PUSERBUTTON;

// Static styles.
#define SS_TEXT 0x0001L
#define SS_GROUPBOX 0x0002L
#define SS_ICON 0x0003L
#define SS_BITMAP 0x0004L
#define SS_FGNDRECT 0x0005L
#define SS_HALFTONERECT 0x0006L
#define SS_BKGNDRECT 0x0007L
#define SS_FGNDFRAME 0x0008L
#define SS_HALFTONEFRAME 0x0009L
#define SS_BKGNDFRAME 0x000AL
#define SS_SYSICON 0x000BL
#define SS_AUTOSIZE 0x0040L
// Text alignment bits of static text are the drawing services' DT_* values (pm_gpi.h).

// Entry field styles, messages, notifications.
#define ES_LEFT 0x00000000L
#define ES_CENTER 0x00000001L
#define ES_RIGHT 0x00000002L
#define ES_AUTOSCROLL 0x00000004L
#define ES_MARGIN 0x00000008L
#define ES_AUTOTAB 0x00000010L
#define ES_READONLY 0x00000020L
#define ES_COMMAND 0x00000040L
#define ES_UNREADABLE 0x00000080L
#define ES_AUTOSIZE 0x00000200L

#define EM_QUERYCHANGED 0x0140  // answers TRUE when changed since the last query, and clears it
#define EM_QUERYSEL 0x0141      // answers (first, after-last) character
#define EM_SETSEL 0x0142        // mp1 (first, after-last)
#define EM_SETTEXTLIMIT 0x0143  // mp1 most characters (until set: 32767)
#define EM_CUT 0x0144
#define EM_COPY 0x0145
#define EM_CLEAR 0x0146
#define EM_PASTE 0x0147
#define EM_QUERYFIRSTCHAR 0x0148
#define EM_SETFIRSTCHAR 0x0149
#define EM_QUERYREADONLY 0x014A
#define EM_SETREADONLY 0x014B
#define EM_SETINSERTMODE 0x014C

#define EN_SETFOCUS 0x0001
#define EN_KILLFOCUS 0x0002
#define EN_CHANGE 0x0004
#define EN_SCROLL 0x0008
#define EN_MEMERROR 0x0010
#define EN_OVERFLOW 0x0020
#define EN_INSERTMODETOGGLE 0x0040

// List box styles, messages, notifications.
#define LS_MULTIPLESEL 0x00000001L
#define LS_OWNERDRAW 0x00000002L
#define LS_NOADJUSTPOS 0x00000004L
#define LS_HORZSCROLL 0x00000008L
#define LS_EXTENDEDSEL 0x00000010L

#define LIT_CURSOR (-4)
#define LIT_ERROR (-3)
#define LIT_MEMERROR (-2)
#define LIT_NONE (-1)
#define LIT_FIRST (-1)
#define LIT_END (-1)
#define LIT_SORTASCENDING (-2)
#define LIT_SORTDESCENDING (-3)

#define LM_QUERYITEMCOUNT 0x0160
#define LM_INSERTITEM 0x0161  // mp1 index or LIT_END/LIT_SORT*, mp2 text; answers the index
#define LM_SETTOPINDEX 0x0162
#define LM_DELETEITEM 0x0163      // mp1 index; answers the items left
#define LM_SELECTITEM 0x0164      // mp1 index (LIT_NONE: deselect all), mp2 TRUE to select
#define LM_QUERYSELECTION 0x0165  // mp1 LIT_FIRST or the index to search after; answers index or LIT_NONE
#define LM_SETITEMTEXT 0x0166
#define LM_QUERYITEMTEXTLENGTH 0x0167
#define LM_QUERYITEMTEXT 0x0168  // mp1 (index, buffer size), mp2 buffer; answers the length
#define LM_SETITEMHANDLE 0x0169
#define LM_QUERYITEMHANDLE 0x016A
#define LM_SEARCHSTRING 0x016B
#define LM_SETITEMHEIGHT 0x016C
#define LM_QUERYTOPINDEX 0x016D
#define LM_DELETEALL 0x016E
#define LM_INSERTMULTITEMS 0x016F

#define LN_SELECT 1
#define LN_SETFOCUS 2
#define LN_KILLFOCUS 3
#define LN_SCROLL 4
#define LN_ENTER 5  // double click or Enter on an item

// Combination box styles and notifications (it also answers LM_* and EM_* messages).
#define CBS_SIMPLE 0x0001L
#define CBS_DROPDOWN 0x0002L      // editable
#define CBS_DROPDOWNLIST 0x0004L  // choose from the list only
#define CBM_SHOWLIST 0x0170
#define CBM_HILITE 0x0171
#define CBM_ISLISTSHOWING 0x0172
#define CBN_EFCHANGE 1
#define CBN_EFSCROLL 2
#define CBN_MEMERROR 3
#define CBN_LBSELECT 4
#define CBN_LBSCROLL 5
#define CBN_SHOWLIST 6
#define CBN_ENTER 7

// Multi-line edit styles, messages, formats, notifications.
#define MLS_WORDWRAP 0x00000001L
#define MLS_BORDER 0x00000002L
#define MLS_VSCROLL 0x00000004L
#define MLS_HSCROLL 0x00000008L
#define MLS_READONLY 0x00000010L
#define MLS_IGNORETAB 0x00000020L

typedef LONG IPT;  // insertion point: a character offset in the text
typedef IPT *PIPT;

#define MLFIE_CFTEXT 0   // import and export with CR LF line ends
#define MLFIE_NOTRANS 1  // the bytes as they are: line ends LF
#define MLFIE_WINFMT 2   // CR LF on export; imports either

#define MLM_SETTEXTLIMIT 0x01B0
#define MLM_QUERYTEXTLIMIT 0x01B1
#define MLM_SETFORMATRECT 0x01B2
#define MLM_QUERYFORMATRECT 0x01B3
#define MLM_SETWRAP 0x01B4
#define MLM_QUERYWRAP 0x01B5
#define MLM_SETTABSTOP 0x01B6
#define MLM_QUERYTABSTOP 0x01B7
#define MLM_SETREADONLY 0x01B8
#define MLM_QUERYREADONLY 0x01B9
#define MLM_QUERYCHANGED 0x01BA
#define MLM_SETCHANGED 0x01BB  // mp1 TRUE or FALSE; answers the previous flag
#define MLM_QUERYLINECOUNT 0x01BC
#define MLM_CHARFROMLINE 0x01BD
#define MLM_LINEFROMCHAR 0x01BE
#define MLM_QUERYLINELENGTH 0x01BF
#define MLM_QUERYTEXTLENGTH 0x01C0  // bytes of the whole text as MLM_EXPORT writes it in the current format
#define MLM_FORMAT 0x01C1           // mp1 MLFIE_*
#define MLM_SETIMPORTEXPORT 0x01C2  // mp1 buffer, mp2 its size in bytes
#define MLM_IMPORT 0x01C3           // mp1 PIPT where to insert (advanced), mp2 bytes; answers bytes taken
#define MLM_EXPORT 0x01C4           // mp1 PIPT first character (advanced), mp2 PULONG bytes in/out
#define MLM_DELETE 0x01C6           // mp1 first character, mp2 how many (cut to the text); answers how many went
#define MLM_QUERYFORMATLINELENGTH 0x01C7
#define MLM_QUERYFORMATTEXTLENGTH 0x01C8
#define MLM_INSERT 0x01C9  // mp1 text to put over the selection
#define MLM_SETSEL 0x01CA
#define MLM_QUERYSEL 0x01CB
#define MLM_QUERYSELTEXT 0x01CC
#define MLM_DISABLEREFRESH 0x01D8
#define MLM_ENABLEREFRESH 0x01D9
#define MLM_RESETUNDO 0x01DD

#define MLN_OVERFLOW 0x0001
#define MLN_PIXHORZOVERFLOW 0x0002
#define MLN_PIXVERTOVERFLOW 0x0003
#define MLN_TEXTOVERFLOW 0x0004
#define MLN_VSCROLL 0x0005
#define MLN_HSCROLL 0x0006
#define MLN_CHANGE 0x0007
#define MLN_SETFOCUS 0x0008
#define MLN_KILLFOCUS 0x0009

// Scroll bar styles, messages and WM_VSCROLL/WM_HSCROLL commands.
#define SBS_HORZ 0L
#define SBS_VERT 1L
#define SBS_THUMBSIZE 2L
#define SBS_AUTOTRACK 4L

#define SBM_SETSCROLLBAR 0x01A0  // mp1 position, mp2 (first, last)
#define SBM_SETPOS 0x01A1
#define SBM_QUERYPOS 0x01A2
#define SBM_QUERYRANGE 0x01A3    // answers (first, last)
#define SBM_SETTHUMBSIZE 0x01A6  // mp1 (visible, total)

#define SB_LINEUP 1
#define SB_LINEDOWN 2
#define SB_LINELEFT 1
#define SB_LINERIGHT 2
#define SB_PAGEUP 3
#define SB_PAGEDOWN 4
#define SB_PAGELEFT 3
#define SB_PAGERIGHT 4
#define SB_SLIDERTRACK 5
#define SB_SLIDERPOSITION 6
#define SB_ENDSCROLL 7

// Presentation parameters of controls.
#define PP_FOREGROUNDCOLOR 1L
#define PP_FOREGROUNDCOLORINDEX 2L  // value: a 4-byte colour index of the 16 default colours
#define PP_BACKGROUNDCOLOR 3L
#define PP_BACKGROUNDCOLORINDEX 4L
#define PP_FONTNAMESIZE 15L  // value: "points.Family"

// ---- Dialogs. ----
#define DID_OK 1
#define DID_CANCEL 2
#define DID_ERROR 0xFFFF

// ---- Menus. ----
#define MIT_END (-1)
#define MIT_NONE (-1)
#define MIT_MEMERROR (-1)
#define MIT_ERROR (-1)
#define MIT_FIRST (-2)
#define MIT_LAST (-3)

#define MIS_TEXT 0x0001
#define MIS_BITMAP 0x0002
#define MIS_SEPARATOR 0x0004
#define MIS_OWNERDRAW 0x0008
#define MIS_SUBMENU 0x0010
#define MIS_MULTMENU 0x0020
#define MIS_SYSCOMMAND 0x0040
#define MIS_HELP 0x0080
#define MIS_STATIC 0x0100
#define MIS_BUTTONSEPARATOR 0x0200
#define MIS_BREAK 0x0400
#define MIS_BREAKSEPARATOR 0x0800

#define MIA_NODISMISS 0x0020
#define MIA_FRAMED 0x1000
#define MIA_CHECKED 0x2000
#define MIA_DISABLED 0x4000
#define MIA_HILITED 0x8000

#define MM_INSERTITEM 0x0180  // mp1 PMENUITEM, mp2 text; answers the position or MIT_ERROR
#define MM_DELETEITEM 0x0181  // mp1 (id, search submenus)
#define MM_QUERYITEM 0x0182   // mp1 (id, search submenus), mp2 PMENUITEM to fill
#define MM_SETITEM 0x0183
#define MM_QUERYITEMCOUNT 0x0184
#define MM_STARTMENUMODE 0x0185
#define MM_ENDMENUMODE 0x0186
#define MM_REMOVEITEM 0x0188
#define MM_SELECTITEM 0x0189  // mp1 (id, search submenus): open its pull-down / choose it
#define MM_QUERYSELITEMID 0x018A
#define MM_QUERYITEMTEXT 0x018B
#define MM_QUERYITEMTEXTLENGTH 0x018C
#define MM_SETITEMHANDLE 0x018D
#define MM_SETITEMTEXT 0x018E  // mp1 id, mp2 text
#define MM_ITEMPOSITIONFROMID 0x018F
#define MM_ITEMIDFROMPOSITION 0x0190
#define MM_QUERYITEMATTR 0x0191  // mp1 (id, search submenus), mp2 mask
#define MM_SETITEMATTR 0x0192    // mp1 (id, search submenus), mp2 (mask, values)
#define MM_ISITEMVALID 0x0193

// A menu item as MM_INSERTITEM and MM_QUERYITEM see it.
typedef struct _MENUITEM {
  SHORT iPosition;     // MIT_END to append
  USHORT afStyle;      // MIS_*
  USHORT afAttribute;  // MIA_*
  USHORT id;
  HWND hwndSubMenu;  // the pull-down of a MIS_SUBMENU item
  ULONG hItem;
} MENUITEM, *PMENUITEM;

// Accelerator flags (accelerator tables of the resource module).
#define AF_CHAR 0x0001
#define AF_VIRTUALKEY 0x0002
#define AF_SCANCODE 0x0004
#define AF_SHIFT 0x0008
#define AF_CONTROL 0x0010
#define AF_ALT 0x0020
#define AF_LONEKEY 0x0040
#define AF_SYSCOMMAND 0x0100
#define AF_HELP 0x0200

// ---- Message boxes (styles and answers keep their long-standing values). ----
#define MB_OK 0x0000
#define MB_OKCANCEL 0x0001
#define MB_RETRYCANCEL 0x0002
#define MB_ABORTRETRYIGNORE 0x0003
#define MB_YESNO 0x0004
#define MB_YESNOCANCEL 0x0005
#define MB_CANCEL 0x0006
#define MB_ENTER 0x0007
#define MB_ENTERCANCEL 0x0008
#define MB_NOICON 0x0000
#define MB_CUANOTIFICATION 0x0000
#define MB_ICONQUESTION 0x0010
#define MB_ICONEXCLAMATION 0x0020
#define MB_CUAWARNING 0x0020
#define MB_ICONASTERISK 0x0030
#define MB_ICONHAND 0x0040
#define MB_CUACRITICAL 0x0040
#define MB_QUERY MB_ICONQUESTION
#define MB_WARNING MB_CUAWARNING
#define MB_INFORMATION MB_ICONASTERISK
#define MB_CRITICAL MB_CUACRITICAL
#define MB_ERROR MB_CRITICAL
#define MB_DEFBUTTON1 0x0000
#define MB_DEFBUTTON2 0x0100
#define MB_DEFBUTTON3 0x0200
#define MB_APPLMODAL 0x0000
#define MB_SYSTEMMODAL 0x1000
#define MB_HELP 0x2000
#define MB_MOVEABLE 0x4000

#define MBID_OK 1
#define MBID_CANCEL 2
#define MBID_ABORT 3
#define MBID_RETRY 4
#define MBID_IGNORE 5
#define MBID_YES 6
#define MBID_NO 7
#define MBID_HELP 8
#define MBID_ENTER 9
#define MBID_ERROR 0xFFFF

// WinAlarm tones.
#define WA_WARNING 0
#define WA_NOTE 1
#define WA_ERROR 2

// System pointers (WinQuerySysPointer).
#define SPTR_ARROW 1
#define SPTR_TEXT 2
#define SPTR_WAIT 3
#define SPTR_SIZE 4
#define SPTR_MOVE 5
#define SPTR_SIZENWSE 6
#define SPTR_SIZENESW 7
#define SPTR_SIZEWE 8
#define SPTR_SIZENS 9
#define SPTR_APPICON 10
#define SPTR_ICONINFORMATION 11
#define SPTR_ICONQUESTION 12
#define SPTR_ICONERROR 13
#define SPTR_ICONWARNING 14
#define SPTR_ILLEGAL 18

// ---- Anchor block and message queue. ----
// Makes the Qt application on the first call (that thread becomes the main thread); later calls
// from other threads only hand out an anchor block. Answers 0 when no display can be opened.
HAB WinInitialize(ULONG flOptions);
// Ends the thread's use of the services; on the main thread after the last window is gone.
BOOL WinTerminate(HAB hab);
// The thread's message queue: the main thread's is Qt's event loop, another thread's a plain
// queue WinGetMsg reads. cmsg is ignored (queues grow). Answers 0 when the thread has one already.
HMQ WinCreateMsgQueue(HAB hab, LONG cmsg);
BOOL WinDestroyMsgQueue(HMQ hmq);
// Waits for the next posted message of the thread's queue, running Qt's event loop meanwhile.
// Answers FALSE for WM_QUIT. Filters other than 0, 0 are not supported.
BOOL WinGetMsg(HAB hab, PQMSG pqmsg, HWND hwndFilter, ULONG msgFilterFirst, ULONG msgFilterLast);
// Peeks (PM_REMOVE takes it) without waiting.
#define PM_REMOVE 0x0001
#define PM_NOREMOVE 0x0000
BOOL WinPeekMsg(HAB hab, PQMSG pqmsg, HWND hwndFilter, ULONG msgFilterFirst, ULONG msgFilterLast, ULONG fl);
// Calls the message's window procedure; answers its result.
MRESULT WinDispatchMsg(HAB hab, PQMSG pqmsg);
// Posts to a window: safe from any thread; the procedure runs later on the main thread, messages
// of one poster in the order posted. FALSE for an unknown window.
BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// Posts a message with no window to a queue (WinGetMsg answers it with hwnd 0).
BOOL WinPostQueueMsg(HMQ hmq, ULONG msg, MPARAM mp1, MPARAM mp2);
// Calls the window procedure now; from another thread, waits until the main thread has run it.
// Answers 0 for an unknown window.
MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
BOOL WinInSendMsg(HAB hab);
ULONG WinGetLastError(HAB hab);
HAB WinQueryAnchorBlock(HWND hwnd);

// ---- Classes and windows. ----
BOOL WinRegisterClass(HAB hab, PCSZ pszClassName, PFNWP pfnWndProc, ULONG flStyle, ULONG cbWindowData);
// Creates a window of a registered class or a control class (WC_*); position in pixels relative
// to the parent's lower left. Sends WM_CREATE; answers 0 when the class is unknown or WM_CREATE
// answers TRUE.
HWND WinCreateWindow(HWND hwndParent, PCSZ pszClass, PCSZ pszName, ULONG flStyle, LONG x, LONG y, LONG cx, LONG cy,
                     HWND hwndOwner, HWND hwndInsertBehind, ULONG id, PVOID pCtlData, PVOID pPresParams);
// A frame (top-level window with the FCF_* controls) and its client of class pszClientClass
// (none when NULL or empty). Menu (FCF_MENU), accelerators (FCF_ACCELTABLE) and icon (FCF_ICON)
// are resources idResources of module hmod. WS_VISIBLE in flStyle shows it.
HWND WinCreateStdWindow(HWND hwndParent, ULONG flStyle, PULONG pflCreateFlags, PCSZ pszClientClass, PCSZ pszTitle,
                        ULONG flStyleClient, HMODULE hmod, ULONG idResources, PHWND phwndClient);
// Sends WM_DESTROY to the window and then to its children, and frees them all.
BOOL WinDestroyWindow(HWND hwnd);
MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// Replaces the window procedure; answers the previous one, to which the new one chains.
PFNWP WinSubclassWindow(HWND hwnd, PFNWP pfnwp);
BOOL WinIsWindow(HAB hab, HWND hwnd);
BOOL WinSetWindowText(HWND hwnd, PCSZ pszText);
// Copies at most cchBufferMax - 1 bytes of UTF-8 and a terminator; answers the bytes copied.
LONG WinQueryWindowText(HWND hwnd, LONG cchBufferMax, PCHAR pchBuffer);
LONG WinQueryWindowTextLength(HWND hwnd);
BOOL WinSetWindowPos(HWND hwnd, HWND hwndInsertBehind, LONG x, LONG y, LONG cx, LONG cy, ULONG fl);
BOOL WinSetMultWindowPos(HAB hab, PSWP pswp, ULONG cswp);
BOOL WinQueryWindowPos(HWND hwnd, PSWP pswp);
// The window's own rectangle: (0, 0) to (width, height).
BOOL WinQueryWindowRect(HWND hwnd, PRECTL prcl);
// Converts points between two windows' coordinates (HWND_DESKTOP: the screen).
BOOL WinMapWindowPoints(HWND hwndFrom, HWND hwndTo, PPOINTL prgptl, LONG cwpt);
BOOL WinShowWindow(HWND hwnd, BOOL fShow);
BOOL WinIsWindowVisible(HWND hwnd);
BOOL WinIsWindowShowing(HWND hwnd);
BOOL WinEnableWindow(HWND hwnd, BOOL fEnable);
BOOL WinIsWindowEnabled(HWND hwnd);
BOOL WinSetFocus(HWND hwndDesktop, HWND hwndFocus);
HWND WinQueryFocus(HWND hwndDesktop);
HWND WinQueryActiveWindow(HWND hwndDesktop);
BOOL WinSetActiveWindow(HWND hwndDesktop, HWND hwnd);
HWND WinQueryWindow(HWND hwnd, LONG cmd);
BOOL WinSetParent(HWND hwnd, HWND hwndNewParent, BOOL fRedraw);
BOOL WinSetOwner(HWND hwnd, HWND hwndNewOwner);
BOOL WinIsChild(HWND hwnd, HWND hwndParent);
HWND WinWindowFromID(HWND hwndParent, ULONG id);
// Fills prghwnd[id - idFirst] with the child of each id idFirst..idLast (0 where there is none);
// answers how many were found.
LONG WinMultWindowFromIDs(HWND hwndParent, PHWND prghwnd, ULONG idFirst, ULONG idLast);
ULONG WinQueryWindowULong(HWND hwnd, LONG index);
BOOL WinSetWindowULong(HWND hwnd, LONG index, ULONG ul);
USHORT WinQueryWindowUShort(HWND hwnd, LONG index);
PVOID WinQueryWindowPtr(HWND hwnd, LONG index);
BOOL WinSetWindowPtr(HWND hwnd, LONG index, PVOID p);
LONG WinQuerySysValue(HWND hwndDesktop, LONG iSysValue);
// The part of the screen that windows may take (the screen without panels and docks the desktop
// keeps for itself), in screen coordinates with the origin lower left.
BOOL WinQueryDesktopWorkArea(HWND hwndDesktop, PRECTL prcl);
BOOL WinQueryClassName(HWND hwnd, LONG cchMax, PCHAR pch);
BOOL WinQueryWindowProcess(HWND hwnd, PULONG ppid, PULONG ptid);
BOOL WinUpdateWindow(HWND hwnd);
BOOL WinInvalidateRect(HWND hwnd, const RECTL *prcl, BOOL fIncludeChildren);
BOOL WinSetPresParam(HWND hwnd, ULONG id, ULONG cbParam, PVOID pbParam);
ULONG WinQueryPresParam(HWND hwnd, ULONG id1, ULONG id2, PULONG pulId, ULONG cbBuf, PVOID pbBuf, ULONG fs);
// Window enumeration (children of hwndParent in z-order, top first).
typedef LHANDLE HENUM;
HENUM WinBeginEnumWindows(HWND hwndParent);
HWND WinGetNextWindow(HENUM henum);
BOOL WinEndEnumWindows(HENUM henum);

// ---- Painting. ----
// Starts painting the window's backing image (hps must be 0); prclPaint gets the area to paint.
// The image reaches the screen when WinEndPaint releases the presentation space.
HPS WinBeginPaint(HWND hwnd, HPS hps, PRECTL prclPaint);
BOOL WinEndPaint(HPS hps);
// A presentation space on the window's backing image outside WM_PAINT; shown when released.
HPS WinGetPS(HWND hwnd);
BOOL WinReleasePS(HPS hps);
// A device context on the window's backing image for GpiCreatePS (drawing shows at once).
HDC WinOpenWindowDC(HWND hwnd);

// ---- Dialogs. ----
// Creates the dialog of template idDlg of module hmod (0: the tables registered by tests), sends
// WM_INITDLG with pCreateParams and shows it when the template says WS_VISIBLE. 0 on failure.
HWND WinLoadDlg(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, ULONG idDlg, PVOID pCreateParams);
// Shows the dialog and runs a nested event loop until WinDismissDlg; answers its result.
ULONG WinProcessDlg(HWND hwndDlg);
// WinLoadDlg, WinProcessDlg and WinDestroyWindow; DID_ERROR when the template cannot be loaded.
ULONG WinDlgBox(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, ULONG idDlg, PVOID pCreateParams);
// Hides the dialog and ends WinProcessDlg with usResult (a modeless dialog is only hidden).
BOOL WinDismissDlg(HWND hwndDlg, ULONG usResult);
// Default dialog procedure: WM_COMMAND dismisses with the command id, WM_CLOSE and Escape with
// DID_CANCEL, Enter presses the default push button, Tab and arrows move the focus.
MRESULT WinDefDlgProc(HWND hwndDlg, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT WinSendDlgItemMsg(HWND hwndDlg, ULONG idItem, ULONG msg, MPARAM mp1, MPARAM mp2);
BOOL WinSetDlgItemText(HWND hwndDlg, ULONG idItem, PCSZ pszText);
ULONG WinQueryDlgItemText(HWND hwndDlg, ULONG idItem, LONG cchBufferMax, PSZ pchBuffer);
LONG WinQueryDlgItemTextLength(HWND hwndDlg, ULONG idItem);
BOOL WinSetDlgItemShort(HWND hwndDlg, ULONG idItem, USHORT usValue, BOOL fSigned);
// FALSE when the text is not a whole number in range.
BOOL WinQueryDlgItemShort(HWND hwndDlg, ULONG idItem, PSHORT pResult, BOOL fSigned);
// Converts points between dialog units (of the dialog's font) and pixels.
BOOL WinMapDlgPoints(HWND hwndDlg, PPOINTL prgwptl, ULONG cwpt, BOOL fCalcWindowCoords);
HWND WinEnumDlgItem(HWND hwndDlg, HWND hwnd, ULONG code);
#define EDI_FIRSTTABITEM 0
#define EDI_LASTTABITEM 1
#define EDI_NEXTTABITEM 2
#define EDI_PREVTABITEM 3
#define EDI_FIRSTGROUPITEM 4
#define EDI_LASTGROUPITEM 5
#define EDI_NEXTGROUPITEM 6
#define EDI_PREVGROUPITEM 7
// Short forms.
#define WinCheckButton(hwndDlg, id, usCheckState) \
  ((ULONG)(uintptr_t)WinSendDlgItemMsg(hwndDlg, id, BM_SETCHECK, MPFROMSHORT(usCheckState), (MPARAM)0))
#define WinQueryButtonCheckstate(hwndDlg, id) \
  ((ULONG)(uintptr_t)WinSendDlgItemMsg(hwndDlg, id, BM_QUERYCHECK, (MPARAM)0, (MPARAM)0))
#define WinEnableControl(hwndDlg, id, fEnable) WinEnableWindow(WinWindowFromID(hwndDlg, id), fEnable)

// ---- Menus, accelerators, pointers, strings. ----
// A menu bar (or pull-down, when hwndFrame is 0) from menu resource idMenu; on a frame it becomes
// its FID_MENU. 0 when the resource is missing.
HWND WinLoadMenu(HWND hwndFrame, HMODULE hmod, ULONG idMenu);
HACCEL WinLoadAccelTable(HAB hab, HMODULE hmod, ULONG idAccelTable);
BOOL WinSetAccelTable(HAB hab, HACCEL haccel, HWND hwndFrame);
BOOL WinDestroyAccelTable(HACCEL haccel);
// Copies string id of module hmod (UTF-8, at most cchMax - 1 bytes); answers its length, 0 if missing.
LONG WinLoadString(HAB hab, HMODULE hmod, ULONG id, LONG cchMax, PSZ pchBuffer);
HPOINTER WinLoadPointer(HWND hwndDesktop, HMODULE hmod, ULONG idres);
BOOL WinDestroyPointer(HPOINTER hptr);
HPOINTER WinQuerySysPointer(HWND hwndDesktop, LONG iptr, BOOL fCopy);
// Sets the pointer shown over the window under the pointer (and the active window).
BOOL WinSetPointer(HWND hwndDesktop, HPOINTER hptrNew);
HPOINTER WinQueryPointer(HWND hwndDesktop);
BOOL WinSetPointerPos(HWND hwndDesktop, LONG x, LONG y);
BOOL WinQueryPointerPos(HWND hwndDesktop, PPOINTL pptl);
HWND WinQueryCapture(HWND hwndDesktop);
BOOL WinSetCapture(HWND hwndDesktop, HWND hwnd);

// ---- Timers, message boxes, alarms. ----
// Posts WM_TIMER (mp1 idTimer) to hwnd every dtTimeout ms (a QTimer on the main thread); a
// second start of the same id restarts it. Answers idTimer, 0 on failure.
ULONG WinStartTimer(HAB hab, HWND hwnd, ULONG idTimer, ULONG dtTimeout);
BOOL WinStopTimer(HAB hab, HWND hwnd, ULONG idTimer);
// A modal message box; answers the MBID_* of the button pressed (MBID_ERROR on failure).
ULONG WinMessageBox(HWND hwndParent, HWND hwndOwner, PCSZ pszText, PCSZ pszCaption, ULONG idWindow, ULONG flStyle);
// Sounds the tone of rgfType (WA_*) through the tone service.
BOOL WinAlarm(HWND hwndDesktop, ULONG rgfType);
BOOL WinSetSysModalWindow(HWND hwndDesktop, HWND hwnd);
// Shows the frame over every screen (override-redirect, on top, following screen changes) and
// grabs keyboard and pointer for it, retrying for about two seconds; FALSE, with the frame
// hidden again, when either grab cannot be had. Main thread.
BOOL WinCoverScreens(HWND hwndFrame);
// Releases the grabs of WinCoverScreens (destroying the frame does too).
void WinUncoverScreens(void);
// Asks the login manager to lock this session with the desktop's own locker (logind
// LockSession on the system bus); FALSE when there is no such service or it refused.
BOOL WinLockSession(void);
// How this session's screen can be locked (WinQueryLockKind).
#define LOCKKIND_CURTAIN 0  // a window of ours over every screen; the input hook sees the desktop's input
#define LOCKKIND_SESSION 1  // only the session's own locker: no program sees other programs' input (Wayland)
ULONG WinQueryLockKind(void);
// Watches logind for the machine going to sleep and holds a sleep delay meanwhile (a "delay"
// inhibitor, taken again after each wake-up), so the program can act before the machine sleeps:
// msg is posted to hwnd with mp1 TRUE as a sleep begins and FALSE after the wake-up. Signals only
// from the owner of logind's name count. FALSE when there is no system bus; without logind
// nothing is posted and no delay is held. Main thread.
BOOL WinWatchSleep(HWND hwnd, ULONG msg);
// Lets a sleep that has begun go on (closes the delay); nothing when no sleep is under way.
void WinAllowSleep(void);
// Stops watching and gives up the delay.
void WinStopSleepWatch(void);

// Results of WinSetSystemClock, posted as mp1.
#define CLOCKSET_DONE 0
#define CLOCKSET_NOT_PERMITTED 1  // no right to set the clock (refused, or authorisation cancelled)
#define CLOCKSET_AUTOMATIC 2      // automatic time synchronisation is on
#define CLOCKSET_INVALID 3        // the time was refused as invalid
#define CLOCKSET_FAILED 4         // anything else
// Sets the system clock to utcMicroseconds since 1970 (UTC): systemd-timedated SetTime on the
// system bus (DBUS_SYSTEM_BUS_ADDRESS when set) with interactive authorisation, so the desktop's
// polkit agent may ask; clock_settime only when no timedated answers. Returns at once and posts
// msg to hwndNotify with mp1 one of CLOCKSET_*. Main thread. FALSE when nothing could be started.
BOOL WinSetSystemClock(HWND hwndNotify, ULONG msg, int64_t utcMicroseconds);

// ---- Hooks. ----
#define HK_INPUT 1
// An input hook: called with each key and mouse-button message of the desktop; answering TRUE
// would swallow the message, which this system cannot do (the answer is ignored).
typedef BOOL (*PFNINPUTHOOK)(HAB hab, PQMSG pqmsg, ULONG fs);
// HK_INPUT with hmq 0 watches the whole X display (XInput2 raw events, on a thread of the
// layer, which calls pfnHook there); without an X display, the input of this program only (on
// the main thread). FALSE for other hook kinds, a null procedure or a second install of the same.
BOOL WinSetHook(HAB hab, HMQ hmq, LONG iHook, PFN pfnHook, HMODULE hmod);
BOOL WinReleaseHook(HAB hab, HMQ hmq, LONG iHook, PFN pfnHook, HMODULE hmod);

// ---- Switch list (the main window's taskbar entry). ----
typedef LHANDLE HPROGRAM;
#define MAXNAMEL 60
#define SWL_INVISIBLE 0x01
#define SWL_GRAYED 0x02
#define SWL_VISIBLE 0x04
#define SWL_NOTJUMPABLE 0x01
#define SWL_JUMPABLE 0x02
typedef struct _SWCNTRL {
  HWND hwnd;
  HWND hwndIcon;
  HPROGRAM hprog;
  ULONG idProcess;
  ULONG idSession;
  ULONG uchVisibility;
  ULONG fbJump;
  CHAR szSwtitle[MAXNAMEL + 4];
  ULONG bProgType;
} SWCNTRL, *PSWCNTRL;
HSWITCH WinAddSwitchEntry(PSWCNTRL pswctl);
ULONG WinRemoveSwitchEntry(HSWITCH hsw);
ULONG WinSwitchToProgram(HSWITCH hsw);
HSWITCH WinQuerySwitchHandle(HWND hwnd, ULONG pid);

// ---- Help manager. ----
#define CMIC_HIDE_PANEL_ID 0x0000
#define CMIC_SHOW_PANEL_ID 0x0001
#define CMIC_TOGGLE 0x0002
typedef struct _HELPINIT {
  ULONG cb;
  ULONG ulReturnCode;  // 0 when the instance was made
  PSZ pszTutorialName;
  PVOID phtHelpTable;  // help table: MAKEHELPTABLE(id) of module hmodHelpTableModule
  HMODULE hmodHelpTableModule;
  HMODULE hmodAccelActionBarModule;
  ULONG idAccelTable;
  ULONG idActionBar;
  PSZ pszHelpWindowTitle;
  ULONG fShowPanelId;
  PSZ pszHelpLibraryName;  // kept for its name; panels come from the resource module
} HELPINIT, *PHELPINIT;
#define MAKEHELPTABLE(id) ((PVOID)(uintptr_t)(0xFFFF0000UL | (USHORT)(id)))
HWND WinCreateHelpInstance(HAB hab, PHELPINIT phinitHMInitStructure);
BOOL WinDestroyHelpInstance(HWND hwndHelpInstance);
BOOL WinAssociateHelpInstance(HWND hwndHelpInstance, HWND hwndApp);
HWND WinQueryHelpInstance(HWND hwndApp);

// ---- Standard file dialog. ----
#define CCHMAXPATH 260
#define FDS_CENTER 0x00000001UL
#define FDS_CUSTOM 0x00000002UL
#define FDS_FILTERUNION 0x00000004UL
#define FDS_HELPBUTTON 0x00000008UL
#define FDS_APPLYBUTTON 0x00000010UL
#define FDS_PRELOAD_VOLINFO 0x00000020UL
#define FDS_MODELESS 0x00000040UL
#define FDS_INCLUDE_EAS 0x00000080UL
#define FDS_OPEN_DIALOG 0x00000100UL
#define FDS_SAVEAS_DIALOG 0x00000200UL
#define FDS_MULTIPLESEL 0x00000400UL
#define FDS_ENABLEFILELB 0x00000800UL
typedef PSZ APSZ[1];
typedef APSZ *PAPSZ;
typedef struct _FILEDLG {
  ULONG cbSize;  // sizeof(FILEDLG)
  ULONG fl;      // FDS_*
  ULONG ulUser;
  LONG lReturn;  // DID_OK or DID_CANCEL when it ends
  LONG lSRC;
  PSZ pszTitle;
  PSZ pszOKButton;
  PFNWP pfnDlgProc;
  PSZ pszIType;
  PAPSZ papszITypeList;
  PSZ pszIDrive;
  PAPSZ papszIDriveList;
  HMODULE hMod;
  CHAR szFullFile[CCHMAXPATH];  // in: initial folder and pattern ("dir/*.EVD"); out: the file chosen
  PAPSZ papszFQFName;
  ULONG ulFQFCount;
  USHORT usDlgId;
  SHORT x;
  SHORT y;
  SHORT sEAType;
} FILEDLG, *PFILEDLG;
// A QFileDialog; answers the dialog window (non-zero) when it ran, 0 on bad arguments.
HWND WinFileDlg(HWND hwndParent, HWND hwndOwner, PFILEDLG pfild);

// ---- Accessibility (the layer's own). ----
// The name assistive technology reads for a control that shows no label of its own (a list, a
// combination box, a box beside a drawn label). FALSE for an unknown window.
BOOL WinSetAccessibleName(HWND hwnd, PCSZ pszName);

#ifdef __cplusplus
}
#endif
