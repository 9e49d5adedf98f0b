// Tests of the database error dialog: what it shows, its beeps, its place and its end.
#include "main/dberror_dlg.h"

#include <gtest/gtest.h>

#include <thread>

#include "common/messages_test_util.h"

namespace {

// Starts the message environment with dialogs shown, so each report that reaches the client opens
// a real dialog through ShowDbErrorDialog; tones are recorded from the start.
class DbErrorDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(env.start()) << env.failure;
    env.client.showDialogs = true;
    env.client.openDbErrorDialog = ShowDbErrorDialog;
    TkToneRecordStart();
  }
  void TearDown() override { TkToneRecordStop(); }
  // Dialogs pile up across reports in one test, so callers pass the total count they expect, not
  // the number of new ones.
  bool waitForDialogs(size_t count) {
    return PmTestPumpUntil([&] { return env.client.dialogs.size() >= count; });
  }
  MessagesTestEnvironment env;
};

TEST_F(DbErrorDialogTest, ShowsTheTextAndFileAndBeepsThreeTimesOnceShown) {
  // With showDialogs off the message waits unanswered, and the test calls ShowDbErrorDialog itself
  // with the received mp1 and mp2.
  env.client.showDialogs = false;  // the client's part is done here, step by step
  ASSERT_TRUE(ReportDbError(-126, "/data/EVENTS.EVD"));
  ASSERT_TRUE(env.waitForMessages(1));
  const ReceivedMessage &m = env.client.received[0];
  HWND dialog = ShowDbErrorDialog(env.hwndClient, m.mp1, m.mp2);
  ASSERT_NE(dialog, NULLHANDLE);
  env.client.dialogs.push_back(dialog);
  // The beeps come from UM_STARTUP, which WM_INITDLG only posts, so no tone exists before messages
  // are pumped.
  EXPECT_TRUE(RecordedTones().empty()) << "the beeps wait until the dialog is up";
  EXPECT_TRUE(WinIsWindowVisible(dialog));
  EXPECT_EQ(WinQueryWindow(dialog, QW_OWNER), env.hwndClient);
  EXPECT_EQ(ControlText(dialog, DBERROR_TEXT_ID), LoadedString(5241));
  EXPECT_EQ(ControlText(dialog, DBERROR_FILE_ID), "/data/EVENTS.EVD");

  ASSERT_TRUE(PmTestPumpUntil([] { return RecordedTones().size() >= 3; }));
  // One more pump lets a fourth tone, if any, arrive before the count is checked.
  PmTestPumpEvents();
  std::vector<TkTone> tones = RecordedTones();
  ASSERT_EQ(tones.size(), 3u);
  for (const TkTone &t : tones) {
    EXPECT_EQ(t.frequency, 1200u);
    EXPECT_EQ(t.milliseconds, 175u);
  }
}

TEST_F(DbErrorDialogTest, StandsInTheMiddleOfTheScreen) {
  ASSERT_TRUE(ReportDbError(-1, "EVENTS.EVT"));
  ASSERT_TRUE(waitForDialogs(1));
  HWND dialog = env.client.dialogs[0];
  RECTL desktop, own;
  SWP at;
  ASSERT_TRUE(WinQueryWindowRect(HWND_DESKTOP, &desktop));
  ASSERT_TRUE(WinQueryWindowRect(dialog, &own));
  ASSERT_TRUE(WinQueryWindowPos(dialog, &at));
  POINTL centre = CentrePosition(&desktop, &own);
  EXPECT_EQ(at.x, centre.x);
  EXPECT_EQ(at.y, centre.y);
}

TEST_F(DbErrorDialogTest, AnyCommandClosesIt) {
  const ULONG commands[] = {DID_OK, DID_CANCEL, 4711};
  for (ULONG command : commands) {
    // The new report's dialog lands at the index equal to the count before it.
    size_t index = env.client.dialogs.size();
    ReportDbError(-100, "PHONE.PBD");
    ASSERT_TRUE(waitForDialogs(index + 1));
    HWND dialog = env.client.dialogs[index];
    WinSendMsg(dialog, WM_COMMAND, MPFROMSHORT(command), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
    PmTestPumpEvents();
    // Any command, even an id no button has, must destroy the dialog, not only hide it.
    EXPECT_FALSE(WinIsWindow(Hab, dialog)) << "command " << command;
  }
}

// Two reports from a worker before the main thread runs: both open a dialog with their own
// text; the file-name buffer is shared, so the first may show the second file name.
TEST_F(DbErrorDialogTest, TwoQuickReportsFromAWorkerOpenTwoDialogs) {
  // Both reports are queued before any dialog opens; each dialog reads its string id from its own
  // message, but both file names come from the one shared buffer, now holding the second name.
  std::thread worker([] {
    ReportDbError(-126, "EVENTS.EVD");
    ReportDbError(-12, "EVENTS.EVT");
  });
  worker.join();
  ASSERT_TRUE(waitForDialogs(2));
  EXPECT_EQ(ControlText(env.client.dialogs[0], DBERROR_TEXT_ID), LoadedString(5241));
  EXPECT_EQ(ControlText(env.client.dialogs[1], DBERROR_TEXT_ID), LoadedString(5209));
  EXPECT_EQ(ControlText(env.client.dialogs[0], DBERROR_FILE_ID), "EVENTS.EVT");
  EXPECT_EQ(ControlText(env.client.dialogs[1], DBERROR_FILE_ID), "EVENTS.EVT");
}

}  // namespace
