// The forms designer: DESIGNFORMS opens a "Forms Designer" frame with a client of class "DESIGN"; DESIGNDLGPROC serves
// that client and dialog 1040.
#include <string.h>

#include "print_ids.h"
#include "print_module.h"

#define DESIGN_CLASS "DESIGN"

// One for the library: the system's move pointer, shown over control 200.
static HPOINTER MovePointer;

static BOOL IsDesignerWindow(HWND hwnd) {
  CHAR name[16] = "";
  return WinQueryClassName(hwnd, sizeof name, name) && strcmp(name, DESIGN_CLASS) == 0;
}

// Dialog 1040 ends with 1 whichever way it is left; the designer window (not a dialog) closes,
// and the program it belongs to goes on.
static void EndDesigner(HWND hwnd) {
  if (IsDesignerWindow(hwnd))
    WinDestroyWindow(WinQueryWindow(hwnd, QW_PARENT));
  else
    WinDismissDlg(hwnd, 1);
}

MRESULT DESIGNDLGPROC(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      MovePointer = WinQuerySysPointer(HWND_DESKTOP, SPTR_MOVE, FALSE);
      WinSetAccessibleName(WinWindowFromID(hwnd, DESIGN_NAME), "Name");
      return 0;
    case WM_CONTROLPOINTER:
      if (SHORT1FROMMP(mp1) != DESIGN_MOVE_CONTROL) break;
      if (!MovePointer) MovePointer = WinQuerySysPointer(HWND_DESKTOP, SPTR_MOVE, FALSE);
      return MRFROMLONG(MovePointer);
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) != DID_OK && SHORT1FROMMP(mp1) != DID_CANCEL) break;
      EndDesigner(hwnd);
      return 0;
    case WM_CLOSE:
      if (!IsDesignerWindow(hwnd)) break;
      EndDesigner(hwnd);
      return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

// The frame asks the calling program for a menu, icon and accelerators of id 0; without them it
// has none of those. Windows here do not nest inside other windows: the designer is a window of
// the desktop that the given window owns.
ULONG DESIGNFORMS(PVOID pOwner, PPRINTSETUP pSetup) {
  if (!pOwner || !pSetup) return PRT_BADBUFFER;
  pSetup->ulWork = (uintptr_t)pOwner;
  pSetup->pfnDlgProc = DESIGNDLGPROC;
  HMODULE module;
  if (QueryPrintModule(&module) != NO_ERROR) return PRT_NOMODULE;
  HWND parent = *(const HWND *)pOwner;
  WinRegisterClass(WinQueryAnchorBlock(parent), DESIGN_CLASS, DESIGNDLGPROC, 0, 0);
  ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_SIZEBORDER | FCF_MINBUTTON | FCF_MAXBUTTON |
                FCF_SHELLPOSITION | FCF_TASKLIST | FCF_ICON | FCF_ACCELTABLE;
  HWND client = NULLHANDLE;
  HWND frame =
      WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, DESIGN_CLASS, "Forms Designer", 0, NULLHANDLE, 0, &client);
  WinSetOwner(frame, parent);
  return PRT_OK;
}
