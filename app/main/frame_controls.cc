// Frame-control modes and the frame's subclass procedure that keeps a bare face movable and closable.
#include "main/frame_controls.h"

#include "common/preferences.h"
#include "pm_win.h"

HWND HwndTitleBar;
HWND HwndSysMenu;
HWND HwndMinMax;
HWND HwndMenuBar;
BOOL32 TemporaryShow;
PFNWP PreviousFrameProc;

// The frame controls WM_UPDATEFRAME asks the frame to lay out again.
static const ULONG kFrameControlFlags = FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_MINBUTTON | FCF_MAXBUTTON;

// A control is hidden by giving it to the object window and shown by giving it back to the frame.
static void setParents(HWND hwndFrame, BOOL32 titleBarShown, BOOL32 othersShown) {
  HWND others = othersShown ? hwndFrame : HWND_OBJECT;
  WinSetParent(HwndTitleBar, titleBarShown ? hwndFrame : HWND_OBJECT, FALSE);
  WinSetParent(HwndSysMenu, others, FALSE);
  WinSetParent(HwndMinMax, others, FALSE);
  WinSetParent(HwndMenuBar, others, FALSE);
}

void ApplyFrameMode(HWND hwndFrame) {
  switch (Preferences.frameMode) {
    case 0:
      setParents(hwndFrame, TRUE, TRUE);
      break;
    case 1:  // the title bar stays as it is
      setParents(hwndFrame, WinQueryWindow(HwndTitleBar, QW_PARENT) == hwndFrame, FALSE);
      break;
    default:
      setParents(hwndFrame, FALSE, FALSE);
      break;
  }
  WinSendMsg(hwndFrame, WM_UPDATEFRAME, MPFROMLONG(kFrameControlFlags), MPVOID);
}

void AdvanceFrameMode(HWND hwndFrame) {
  SWP swp;
  WinQueryWindowPos(hwndFrame, &swp);
  if (swp.fl & (SWP_MINIMIZE | SWP_MAXIMIZE)) return;
  if (!TemporaryShow) Preferences.frameMode = (Preferences.frameMode + 1) % 3;
  ApplyFrameMode(hwndFrame);
}

void ShowAllFrameControls(HWND hwndFrame) {
  setParents(hwndFrame, TRUE, TRUE);
  WinSendMsg(hwndFrame, WM_UPDATEFRAME, MPFROMLONG(kFrameControlFlags), MPVOID);
  WinInvalidateRect(hwndFrame, 0, TRUE);
}

void EndMenuShow(HWND hwndFrame) {
  if (!TemporaryShow) return;
  ApplyFrameMode(hwndFrame);
  TemporaryShow = FALSE;
}

// System commands of a frame without its controls: move and size by keyboard tracking, close
// through the client, maximize and restore by setting the position directly.
static MRESULT bareSysCommand(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (WinQueryCapture(HWND_DESKTOP)) return 0;
  switch (SHORT1FROMMP(mp1)) {
    case SC_SIZE:
      WinSendMsg(hwnd, WM_TRACKFRAME, MPFROMSHORT(TF_SETPOINTERPOS), MPVOID);
      return 0;
    case SC_MOVE:
      WinSendMsg(hwnd, WM_TRACKFRAME, MPFROMSHORT(TF_MOVE | TF_SETPOINTERPOS), MPVOID);
      return 0;
    case SC_CLOSE: {
      setParents(hwnd, TRUE, TRUE);
      HWND client = WinWindowFromID(hwnd, FID_CLIENT);
      WinPostMsg(client ? client : hwnd, WM_CLOSE, MPVOID, MPVOID);
      return 0;
    }
    case SC_MAXIMIZE:
    case SC_RESTORE: {
      SWP swp;
      WinQueryWindowPos(hwnd, &swp);
      swp.fl = SHORT1FROMMP(mp1) == SC_MAXIMIZE ? SWP_MAXIMIZE : SWP_RESTORE;
      WinSetMultWindowPos(WinQueryAnchorBlock(hwnd), &swp, 1);
      return 0;
    }
    default:
      return PreviousFrameProc(hwnd, msg, mp1, mp2);
  }
}

MRESULT FrameWndProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (Preferences.frameMode != 0) {
    if (msg == WM_DESTROY) setParents(hwnd, TRUE, TRUE);
    if (msg == WM_SYSCOMMAND) return bareSysCommand(hwnd, msg, mp1, mp2);
  }
  return PreviousFrameProc(hwnd, msg, mp1, mp2);
}
