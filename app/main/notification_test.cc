// Tests of the desktop notifications: a reminder and a failed program start shown through a stand-in server on a
// private bus.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>

#include "common/main_state.h"
#include "common/notification_setting.h"
#include "common/preferences.h"
#include "dos_module.h"
#include "events/event_files_fixture.h"
#include "events/event_program.h"
#include "events/reminder_dialog.h"
#include "main/client_window.h"
#include "main/session_bus_test_util.h"
#include "notification_server_test_util.h"
#include "pm_notify.h"
#include "res/string_ids.h"

namespace {

// Runs each test against a private session bus with a test notification server on it, the resource
// module loaded, the clock at 10:55 on 10 December 2026 and a five-minute snooze.
class NotificationTest : public EventFilesTest {
 protected:
  void SetUp() override {
    EventFilesTest::SetUp();
    // Without dbus-daemon no private bus can be started, so the test is skipped rather than
    // failed.
    if (system("command -v dbus-daemon >/dev/null") != 0) GTEST_SKIP() << "needs dbus-daemon";
    ASSERT_TRUE(bus.start()) << "no session bus";
    // The server is given the address read from DBUS_SESSION_BUS_ADDRESS once the bus is up, the
    // same variable the program's notifications go by.
    ASSERT_TRUE(server.start(getenv("DBUS_SESSION_BUS_ADDRESS"))) << "the stand-in server did not start";
    CHAR failed[40];
    if (!HmodResources) {
      ASSERT_EQ(DosLoadModule(failed, sizeof failed, "TOCKLEY", &HmodResources), NO_ERROR) << failed;
    }
    SetTestNow(2026, 12, 10, 10, 55);
    Preferences.snoozeMinutes = 5;
  }
  void TearDown() override {
    PmTestSetDialogResponder(nullptr);
    PmTestSetMessageBoxResponder(nullptr);
    EventFilesTest::TearDown();
  }

  // Opens the reminder of a new event at queue position 0; `answer` runs once the window is up
  // and its notification shown (it gets the window and the notification), and must end the window
  // through one of them. Answers how the window ended.
  ULONG openReminder(const std::function<void(HWND, const StandInNotificationServer::Shown &)> &answer,
                     ULONG waitMs = 5000) {
    // The event is due at 10:55, the clock's time; queue times are hours times 100 plus minutes,
    // so entry 0 holds 1055 and the new record number.
    const LONG recnum = add(MakeEvent(2026, 12, 10, 10, 55, 0, 0, 0, "Feed the cat"));
    AlarmQueue[0] = {1055, recnum, {}};
    strcpy(AlarmQueue[0].file, EventFile);
    AlarmCount = 1;
    // Only the reminder is answered, and only once the server has a notification within waitMs;
    // otherwise the responder returns untouched. After the answer it pumps until the dialog is
    // hidden.
    PmTestSetDialogResponder([&](HWND dlg, ULONG id) {
      if (id != REMINDER_DIALOG_ID) return;
      if (!PmTestPumpUntil([&] { return !server.shown().empty(); }, waitMs)) return;
      answer(dlg, server.shown().back());
      PmTestPumpUntil([&] { return !WinIsWindowVisible(dlg); });
    });
    USHORT position = 0;
    return WinDlgBox(HWND_DESKTOP, client, ReminderDlgProc, HmodResources, REMINDER_DIALOG_ID, &position);
  }

  PrivateSessionBus bus;
  StandInNotificationServer server;
};

TEST_F(NotificationTest, TheReminderIsShownWithItsTextAndBothActions) {
  EXPECT_EQ(openReminder([](HWND dlg, const StandInNotificationServer::Shown &) {
              WinSendMsg(dlg, WM_COMMAND, MPFROMSHORT(DID_OK), MPVOID);
            }),
            (ULONG)DID_OK);
  ASSERT_EQ(server.shown().size(), 1u);
  const StandInNotificationServer::Shown shown = server.shown()[0];
  EXPECT_EQ(shown.summary.toStdString(), "Tockley Reminder");
  EXPECT_EQ(shown.body.toStdString(), "Feed the cat");
  // Actions come in key and label pairs: key 0 is Snooze and key 1 is Dismiss.
  EXPECT_EQ(shown.actions, QStringList({"0", "Snooze", "1", "Dismiss"}));
  // Ending the window must close just the one notification it showed.
  EXPECT_TRUE(PmTestPumpUntil([&] { return server.closed() == std::vector<uint>{shown.id}; }))
      << "closing the window left the notification up";
}

// Each action answers as the window's own button: the same result, the same move of the entry.
TEST_F(NotificationTest, AnActionOfTheNotificationDoesWhatTheWindowsButtonDoes) {
  const struct {
    const char *key;
    USHORT button;
  } cases[] = {{"0", REMINDER_SNOOZE_ID}, {"1", DID_OK}};
  // Each run adds a fresh event and resets entry 0 to 1055, so the notification's answer and the
  // button's can be compared by result and by the queue time each leaves.
  for (const auto &c : cases) {
    const ULONG byNotification =
        openReminder([&](HWND, const StandInNotificationServer::Shown &shown) { server.invoke(shown.id, c.key); });
    const LONG timeByNotification = AlarmQueue[0].time;
    const ULONG byWindow = openReminder([&](HWND dlg, const StandInNotificationServer::Shown &) {
      WinSendMsg(dlg, WM_COMMAND, MPFROMSHORT(c.button), MPVOID);
    });
    EXPECT_EQ(byNotification, (ULONG)c.button) << c.key;
    EXPECT_EQ(byWindow, (ULONG)c.button) << c.key;
    EXPECT_EQ(timeByNotification, AlarmQueue[0].time) << c.key;
    // Snooze moves the entry by the five minutes set in SetUp, 10:55 to 11:00, stored as 1100;
    // Dismiss leaves it at 1055.
    EXPECT_EQ(timeByNotification, c.button == REMINDER_SNOOZE_ID ? 1100 : 1055) << c.key;
  }
}

// Only the process owning the server's name answers: a signal of another client is not taken.
TEST_F(NotificationTest, AnAnswerFromAnotherProgramOnTheBusIsIgnored) {
  bool stayed = false;
  openReminder([&](HWND dlg, const StandInNotificationServer::Shown &shown) {
    // A second, named connection to the same bus sends ActionInvoked with the shown id and the
    // Snooze key.
    QDBusConnection other = QDBusConnection::connectToBus(getenv("DBUS_SESSION_BUS_ADDRESS"), "forger");
    QDBusMessage forged =
        QDBusMessage::createSignal("/org/freedesktop/Notifications", "org.freedesktop.Notifications", "ActionInvoked");
    forged << shown.id << QString("0");
    other.send(forged);
    PmTestPumpUntil([] { return false; }, 500);
    stayed = WinIsWindowVisible(dlg);
    QDBusConnection::disconnectFromBus("forger");
    // The server's own Dismiss then ends the window, so openReminder returns.
    server.invoke(shown.id, "1");
  });
  EXPECT_TRUE(stayed) << "a forged Snooze closed the window";
  EXPECT_EQ(AlarmQueue[0].time, 1055);
}

TEST_F(NotificationTest, TheSettingTurnsThemOffAndIsKeptInTheProfile) {
  EXPECT_TRUE(QueryNotificationsOn()) << "on by default";
  SetNotificationsOn(FALSE);
  EXPECT_FALSE(QueryNotificationsOn());
  // With notifications off nothing reaches the server within the 1000 ms wait, so the responder
  // returns without answering and the expected result is DID_CANCEL.
  EXPECT_EQ(openReminder([](HWND, const StandInNotificationServer::Shown &) {}, 1000), (ULONG)DID_CANCEL)
      << "the window was not left to the test to end";
  EXPECT_TRUE(server.shown().empty());
  SetNotificationsOn(TRUE);
  EXPECT_TRUE(QueryNotificationsOn());
}

TEST_F(NotificationTest, AFailedProgramStartIsShownUntilItsBoxIsAnswered) {
  size_t shownDuringBox = 0;
  // Runs while the box is up: waits for its notification to reach the server, records how many
  // were shown, checks that the body is the box's text, then presses Enter.
  PmTestSetMessageBoxResponder([&](const PmMessageBox &box) {
    EXPECT_TRUE(PmTestPumpUntil([&] { return !server.shown().empty(); }));
    shownDuringBox = server.shown().size();
    EXPECT_EQ(server.shown().at(0).body.toStdString(), box.text);
    return (ULONG)MBID_ENTER;
  });
  // Called directly, so the box is raised and answered within this call, before the checks below.
  ClientWndProc(client, UM_ERRORBOX, MPFROMSHORT(STR_PROGRAM_NOT_STARTED), MPVOID);
  ASSERT_EQ(shownDuringBox, 1u);
  EXPECT_EQ(server.shown()[0].summary.toStdString(), Caption);
  EXPECT_TRUE(server.shown()[0].actions.isEmpty());
  EXPECT_TRUE(PmTestPumpUntil([&] { return server.closed() == std::vector<uint>{server.shown()[0].id}; }));
}

TEST(NotificationWithoutServer, NothingIsShownAndNothingWaits) {
  TempDir dir;
  // Points the session bus address at a socket path that does not exist in a fresh temporary
  // directory.
  setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + dir.file("no-bus")).c_str(), 1);
  PCSZ actions[1] = {"Snooze"};
  // With no bus to reach, showing gives id 0, and closing id 0 must return rather than wait.
  EXPECT_EQ(TkShowNotification("Tockley", "text", actions, 1, NULLHANDLE, 0), 0u);
  TkCloseNotification(0);
}

}  // namespace
