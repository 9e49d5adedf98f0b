// Tests of the main window's menu commands, the missed-events question, jobs and the start-up logo.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/messages.h"
#include "datetime/date_time_ids.h"
#include "events/event_browser_ids.h"
#include "events/queue_view.h"
#include "main/logo_ids.h"
#include "main/main_window_fixture.h"
#include "main/missed_events_ids.h"
#include "main/progress_dialog.h"
#include "main/startup.h"
#include "pm_prf.h"
#include "pm_win.h"
#include "res/string_ids.h"

namespace {

TEST_F(MainWindowTest, EveryMenuCommandRunsAndExitStopsTheScheduler) {
  createWindow();
  InitialiseHelp(HwndClient);
  EXPECT_TRUE(HelpAvailable);
  std::vector<std::string> boxes;
  PmTestSetMessageBoxResponder([&](const PmMessageBox &box) {
    boxes.push_back(box.text);
    return (ULONG)MBID_NO;
  });
  std::vector<ULONG> dialogs;
  PmTestSetDialogResponder([&](HWND dlg, ULONG id) {
    dialogs.push_back(id);
    WinDismissDlg(dlg, DID_CANCEL);
  });
  // The help commands come before the jobs and the lock: help is asked about the active window,
  // and a job's modeless error box (no phone book here) or the lock's curtain may be it later.
  static const USHORT kCommands[] = {102,  103, 104, 106, 107, 108, 109, 9100, 9200, 9300, 9400, 9500,
                                     9600, 114, 116, 117, 118, 119, 123, 124,  125,  126,  127,  128,
                                     129,  134, 135, 136, 137, 138, 140, 141,  1,    9999};
  std::vector<HWND> progressDialogs;
  for (USHORT command : kCommands) {
    WinSendMsg(HwndClient, WM_COMMAND, MPFROMSHORT(command), MPFROM2SHORT(CMDSRC_MENU, FALSE));
    if (HWND progress = ProgressDialogOpen()) progressDialogs.push_back(progress);
    PmTestPumpUntil([] { return ProgressDialogOpen() == 0; }, 2000);
  }
  ASSERT_FALSE(progressDialogs.empty());
  for (HWND progress : progressDialogs)
    EXPECT_FALSE(WinIsWindow(Hab, progress)) << "a finished job's dialog is destroyed";
  PmTestSetDialogResponder(nullptr);
  PmTestSetMessageBoxResponder(nullptr);
  // Help panels are all there, product information opens twice, the alarm queue view once; the
  // to-do pack asks its question; "no missed events" is a warning.
  CHAR helpFailed[MESSAGE_TEXT_SIZE];
  WinLoadString(Hab, HmodResources, 5609, sizeof helpFailed, helpFailed);
  for (const std::string &box : boxes) EXPECT_NE(box, helpFailed);
  EXPECT_EQ(std::count(dialogs.begin(), dialogs.end(), (ULONG)LOGO_DIALOG_ID), 2);
  EXPECT_EQ(std::count(dialogs.begin(), dialogs.end(), (ULONG)QUEUE_VIEW_DIALOG_ID), 1);
  EXPECT_EQ(std::count(dialogs.begin(), dialogs.end(), (ULONG)DATE_TIME_DIALOG_ID), 1);
  EXPECT_EQ(HwndDateTimeDialog, 0u) << "cleared when the date and time dialog ended";
  EXPECT_EQ(ProgressDialogOpen(), 0u);
  DestroyHelp();

  schedulerPosts();
  WinSendMsg(HwndClient, WM_COMMAND, MPFROMSHORT(115), MPVOID);
  EXPECT_EQ(ExitFlag, 1u);
  EXPECT_EQ(schedulerPosts(), 1u);
}

}  // namespace

namespace {

// The missed-events question says why the events were missed: at start-up Tockley was not
// running; after the clock jumped ahead while it ran, the computer slept or the time was set.
TEST_F(MainWindowTest, MissedEventsQuestionSaysWhyTheyWereMissed) {
  createWindow();
  add(MakeEvent(2026, 12, 10, 9, 0, 0, 0, 0, "before the start"));
  add(MakeEvent(2026, 12, 10, 10, 0, 0, 0, 0, "slept through"));
  std::vector<std::string> reasons;
  PmTestSetDialogResponder([&](HWND dlg, ULONG id) {
    if (id != MISSED_EVENTS_DIALOG_ID) {
      WinDismissDlg(dlg, DID_CANCEL);
      return;
    }
    CHAR text[MESSAGE_TEXT_SIZE] = "";
    WinQueryDlgItemText(dlg, MISSED_EVENTS_REASON_ID, sizeof text, text);
    reasons.push_back(text);
    WinDismissDlg(dlg, 0);  // not now
  });
  PrfWriteProfileString(HINI_USERPROFILE, "PM_ControlPanel", "LogoDisplayTime", "0");
  PmTestPumpEvents();  // the start-up continuation the window posted itself
  tickAt(9, 30, 31);
  tickAt(11, 15, 0);  // resumed from suspend
  PmTestSetDialogResponder(nullptr);
  CHAR afterJump[MESSAGE_TEXT_SIZE];
  WinLoadString(Hab, HmodResources, STR_MISSED_AFTER_JUMP, sizeof afterJump, afterJump);
  ASSERT_EQ(reasons.size(), 2u);
  EXPECT_EQ(reasons[0], "Some events fell due while Tockley was not running.");
  EXPECT_EQ(reasons[1], afterJump);
}

// While a job runs (the event pack holds the queue's mutex from its start), a second job and the
// dialogs that change event files are refused with a word, and the running job is shown.
TEST_F(MainWindowTest, EventFileDialogsAndJobsWaitWhileAJobRuns) {
  createWindow();
  std::vector<std::string> boxes;
  PmTestSetMessageBoxResponder([&](const PmMessageBox &box) {
    boxes.push_back(box.text);
    return (ULONG)MBID_OK;
  });
  std::vector<ULONG> dialogs;
  PmTestSetDialogResponder([&](HWND dlg, ULONG id) {
    dialogs.push_back(id);
    WinDismissDlg(dlg, DID_OK);
  });
  ASSERT_EQ(DosRequestMutexSem(HmtxQueue, SEM_INDEFINITE_WAIT), NO_ERROR);  // the pack waits for it
  WinSendMsg(HwndClient, WM_COMMAND, MPFROMSHORT(123), MPFROM2SHORT(CMDSRC_MENU, FALSE));
  const HWND job = ProgressDialogOpen();
  ASSERT_NE(job, 0u);
  for (USHORT command : {104, 126, 123, 125})
    WinSendMsg(HwndClient, WM_COMMAND, MPFROMSHORT(command), MPFROM2SHORT(CMDSRC_MENU, FALSE));
  EXPECT_TRUE(dialogs.empty()) << "a dialog opened while the job ran";
  EXPECT_EQ(ProgressDialogOpen(), job);
  CHAR running[MESSAGE_TEXT_SIZE];
  WinLoadString(Hab, HmodResources, STR_JOB_RUNNING, sizeof running, running);
  EXPECT_EQ(boxes, std::vector<std::string>(4, running));
  DosReleaseMutexSem(HmtxQueue);
  EXPECT_TRUE(PmTestPumpUntil([] { return ProgressDialogOpen() == 0; }, 20000));
  WinSendMsg(HwndClient, WM_COMMAND, MPFROMSHORT(104), MPFROM2SHORT(CMDSRC_MENU, FALSE));
  EXPECT_EQ(dialogs, std::vector<ULONG>{EVENT_BROWSER_DIALOG_ID});
  PmTestSetDialogResponder(nullptr);
  PmTestSetMessageBoxResponder(nullptr);
}

TEST_F(MainWindowTest, LogoClosesAfterItsDisplayTime) {
  struct Case {
    const char *stored;  // "LogoDisplayTime" of "PM_ControlPanel", 0 for absent
    int closedAtTick;    // the tick (1 = first) after which it is gone; 0 no logo, -1 stays
  } cases[] = {{"0", 0}, {"500", -1}, {"3000", 4}, {nullptr, 66}};
  createWindow();
  PmTestSetMessageBoxResponder([](const PmMessageBox &) { return (ULONG)MBID_OK; });
  for (const Case &c : cases) {
    PrfWriteProfileString(HINI_USERPROFILE, "PM_ControlPanel", "LogoDisplayTime", c.stored);
    LogoTicks = 0;
    LogoOpen = FALSE;
    HwndLogo = 0;
    ContinueStartup(HwndClient);
    auto logoUp = [] { return HwndLogo != 0 && WinIsWindowVisible(HwndLogo); };
    if (c.closedAtTick == 0) {
      EXPECT_FALSE(logoUp()) << "no logo for 0";
      continue;
    }
    for (int tick = 1; tick <= 70; tick++) {
      tickAt(9, 31 + tick / 60, tick % 60);
      PmTestPumpEvents();
      bool expectedUp = c.closedAtTick < 0 || tick < c.closedAtTick;
      ASSERT_EQ(logoUp(), expectedUp) << (c.stored ? c.stored : "absent") << " at tick " << tick;
    }
    if (c.closedAtTick > 0) {
      EXPECT_EQ(HwndLogo, 0u) << "a closed logo is destroyed, not only hidden";
    }
    if (HwndLogo) WinDestroyWindow(HwndLogo);
  }
  PmTestSetMessageBoxResponder(nullptr);
}

}  // namespace
