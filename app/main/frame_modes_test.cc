// Tests of the frame-control modes of the main window: double click, the menu commands that show
// hidden controls, and the system menu's added items.
#include <gtest/gtest.h>

#include "main/frame_controls.h"
#include "main/main_window_fixture.h"
#include "pm_win.h"

namespace {

// Starts from mode 0 and walks the cycle 0, 1, 2, 0, 1, alternating the double click with command
// 109, so both inputs are shown to advance the same mode and to leave the four controls parented
// as that mode requires. A control counts as shown when its parent is the frame, because hiding it
// only moves it to the object window.
TEST_F(MainWindowTest, DoubleClickCyclesFrameControlsButNotWhileMinimizedOrMaximized) {
  createWindow();
  Preferences.frameMode = 0;
  ApplyFrameMode(HwndFrame);
  auto shown = [](HWND control) { return WinQueryWindow(control, QW_PARENT) == HwndFrame; };
  struct Step {
    // Which input the step sends: a double click on the client, or command 109 sent to the client.
    ULONG message;  // WM_BUTTON1DBLCLK on the client, or command 109
    ULONG mode;
    bool titleBar, others;
  } steps[] = {
      {WM_BUTTON1DBLCLK, 1, true, false},
      {WM_COMMAND, 2, false, false},
      {WM_BUTTON1DBLCLK, 0, true, true},
      {WM_COMMAND, 1, true, false},
  };
  for (const Step &s : steps) {
    if (s.message == WM_COMMAND)
      WinSendMsg(HwndClient, WM_COMMAND, MPFROMSHORT(109), MPVOID);
    else
      WinSendMsg(HwndClient, WM_BUTTON1DBLCLK, MPVOID, MPVOID);
    EXPECT_EQ(Preferences.frameMode, s.mode);
    EXPECT_EQ(shown(HwndTitleBar), s.titleBar) << s.mode;
    EXPECT_EQ(shown(HwndSysMenu), s.others) << s.mode;
    EXPECT_EQ(shown(HwndMinMax), s.others) << s.mode;
    EXPECT_EQ(shown(HwndMenuBar), s.others) << s.mode;
  }
  // Mode is 1 when this loop starts. In each state both inputs are sent, and the mode must stay 1
  // because AdvanceFrameMode returns early while the frame is maximized or minimized. The frame is
  // restored afterwards so that the next state starts from a normal frame.
  for (ULONG state : {(ULONG)SWP_MAXIMIZE, (ULONG)SWP_MINIMIZE}) {
    WinSetWindowPos(HwndFrame, 0, 0, 0, 0, 0, state);
    WinSendMsg(HwndClient, WM_BUTTON1DBLCLK, MPVOID, MPVOID);
    WinSendMsg(HwndClient, WM_COMMAND, MPFROMSHORT(109), MPVOID);
    EXPECT_EQ(Preferences.frameMode, 1u) << state;
    WinSetWindowPos(HwndFrame, 0, 0, 0, 0, 0, SWP_RESTORE);
  }
}

// Commands 135-138 show hidden controls for as long as their menu is open, then hide them again;
// meanwhile the mode does not advance.
TEST_F(MainWindowTest, MenuCommandsShowHiddenControlsUntilTheMenuCloses) {
  // Command 135 opens the pull-down of menu-bar item 103 in modes 1 and 2, where the menu bar is
  // hidden. The test expects the menu bar to be back on the frame while the pull-down is visible,
  // and a double click not to change the mode.
  createWindow();
  MENUITEM item = {};
  ASSERT_TRUE(LONGFROMMR(WinSendMsg(HwndMenuBar, MM_QUERYITEM, MPFROM2SHORT(103, TRUE), MPFROMP(&item))));
  const HWND pullDown = item.hwndSubMenu;
  ASSERT_NE(pullDown, 0u);
  for (ULONG mode : {1u, 2u}) {
    SCOPED_TRACE(mode);
    Preferences.frameMode = mode;
    ApplyFrameMode(HwndFrame);
    WinSendMsg(HwndClient, WM_COMMAND, MPFROMSHORT(135), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    ASSERT_TRUE(PmTestPumpUntil([&] { return WinIsWindowVisible(pullDown); }, 2000));
    // Lets the remaining queued messages run before the parents are checked.
    PmTestPumpEvents();
    EXPECT_EQ(WinQueryWindow(HwndMenuBar, QW_PARENT), HwndFrame) << "shown while the menu is open";
    WinSendMsg(HwndClient, WM_BUTTON1DBLCLK, MPVOID, MPVOID);
    EXPECT_EQ(Preferences.frameMode, mode);
    // The test expects hiding the pull-down to reapply the mode: the menu bar returns to the
    // object window, and the title bar stays shown only in mode 1.
    WinShowWindow(pullDown, FALSE);
    EXPECT_TRUE(PmTestPumpUntil([] { return WinQueryWindow(HwndMenuBar, QW_PARENT) == HWND_OBJECT; }, 2000));
    EXPECT_EQ(WinQueryWindow(HwndTitleBar, QW_PARENT) == HwndFrame, mode == 1);
    EXPECT_EQ(Preferences.frameMode, mode);
  }
}

// In mode 2 no control is on the frame, so SC_CLOSE is handled by FrameWndProc's bare-face path.
// That path makes the frame the parent of all four controls again before it posts WM_CLOSE, so
// their parents can be checked right after the send.
TEST_F(MainWindowTest, SystemMenuCarriesTheMenusAndABareFaceStillCloses) {
  createWindow();
  for (USHORT id : {135, 136, 137, 138, 108, 106}) {
    MENUITEM item = {};
    EXPECT_TRUE(LONGFROMMR(WinSendMsg(HwndSysMenu, MM_QUERYITEM, MPFROM2SHORT(id, TRUE), MPFROMP(&item)))) << id;
  }
  Preferences.frameMode = 2;
  ApplyFrameMode(HwndFrame);
  ASSERT_EQ(WinQueryWindow(HwndTitleBar, QW_PARENT), (HWND)HWND_OBJECT);
  WinSendMsg(HwndFrame, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), MPFROM2SHORT(CMDSRC_MENU, FALSE));
  for (HWND control : {HwndTitleBar, HwndSysMenu, HwndMinMax, HwndMenuBar})
    EXPECT_EQ(WinQueryWindow(control, QW_PARENT), HwndFrame);
}

}  // namespace
