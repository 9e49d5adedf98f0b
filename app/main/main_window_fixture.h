// Test fixture of the main window tests: the main window as start-up makes it, with the fake clock.
#pragma once
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/main_state.h"
#include "common/preferences.h"
#include "dos_file.h"
#include "dos_module.h"
#include "events/event_files_fixture.h"
#include "main/client_window.h"
#include "main/frame_controls.h"
#include "main/profile_settings.h"
#include "main/timer_tick.h"
#include "pm_win.h"
#include "res/command_ids.h"

// The main window as start-up makes it, over the event-file fixture (private directory, fake
// clock, queue semaphores of this process).
class MainWindowTest : public EventFilesTest {
 protected:
  void SetUp() override {
    EventFilesTest::SetUp();
    static HAB hab = WinInitialize(0);
    static BOOL registered = WinRegisterClass(hab, CLIENT_CLASS, ClientWndProc, CS_SIZEREDRAW, 0);
    (void)registered;
    Hab = hab;
    if (!HmodResources) {
      CHAR failed[40];
      ASSERT_EQ(DosLoadModule(failed, sizeof failed, "TOCKLEY", &HmodResources), NO_ERROR) << failed;
    }
    StartMinimized = FALSE;
    MinutePosted = 0;
    // A first start takes the current directory as its data directory; the test's own is taken
    // back at the end, before the private directory goes.
    ASSERT_NE(getcwd(startDir, sizeof startDir), nullptr);
    ASSERT_EQ(DosSetCurrentDir(dir.path().c_str()), NO_ERROR);
    SetTestNow(2026, 12, 10, 9, 30, 30);
  }

  void TearDown() override {
    if (HwndFrame) WinDestroyWindow(HwndFrame);
    HwndFrame = HwndClient = 0;
    if (startDir[0]) {
      EXPECT_EQ(chdir(startDir), 0);
    }
    EventFilesTest::TearDown();
  }

  void createWindow() {
    ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MINBUTTON | FCF_MAXBUTTON | FCF_ACCELTABLE;
    HwndFrame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, CLIENT_CLASS, "Tockley", 0, HmodResources, MAIN_MENU_ID,
                                   &HwndClient);
    ASSERT_NE(HwndFrame, 0u);
    PreviousFrameProc = WinSubclassWindow(HwndFrame, FrameWndProc);
  }

  // One timer tick at the given time of 10 December 2026 (or of the date given).
  void tickAt(UCHAR hours, UCHAR minutes, UCHAR seconds, USHORT year = 2026, UCHAR month = 12, UCHAR day = 10) {
    TkFakeClockSetTo(year, month, day, hours, minutes, seconds);
    WinSendMsg(HwndClient, WM_TIMER, MPFROMSHORT(CLOCK_TIMER_ID), MPVOID);
  }

  char startDir[4096] = "";

  // How often the scheduler semaphore was posted since the last call.
  ULONG schedulerPosts() {
    ULONG count = 0;
    DosResetEventSem(HevScheduler, &count);
    return count;
  }
};
