// Tests of the alarm queue view: time column in both forms and the lines it lists.
#include "events/queue_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/main_state.h"
#include "common/preferences.h"
#include "dos_module.h"
#include "events/event_files_fixture.h"
#include "test_read_only.h"

namespace {

// The cases reach each branch of FormatQueueTime: hour 0 shows as 12 A.M., hour 12 stays 12 P.M.,
// later hours lose 12 (1315 gives 01:15 P.M.), and the 24-hour form ends in two spaces.
TEST(QueueViewTime, TwelveAndTwentyFourHourForms) {
  struct Case {
    LONG time;
    BOOL32 use24;
    const char *expected;
  } cases[] = {
      {5, FALSE, "12:05 A.M."},    {1200, FALSE, "12:00 P.M."}, {1315, FALSE, "01:15 P.M."}, {930, FALSE, "09:30 A.M."},
      {2359, FALSE, "11:59 P.M."}, {5, TRUE, "00:05  "},        {1315, TRUE, "13:15  "},
  };
  for (const Case &c : cases) {
    CHAR out[16];
    FormatQueueTime(c.time, c.use24, out);
    EXPECT_STREQ(out, c.expected) << c.time;
  }
}

class QueueViewTest : public EventFilesTest {
 protected:
  void SetUp() override {
    EventFilesTest::SetUp();
    CHAR failed[40];
    // The resource module is loaded once and kept for later tests, since it is only loaded while
    // HmodResources is still unset.
    if (!HmodResources) {
      ASSERT_EQ(DosLoadModule(failed, sizeof failed, "TOCKLEY", &HmodResources), NO_ERROR) << failed;
    }
  }
};

// The view opened on the queue as start-up builds it.
std::string shownQueue(HWND client) {
  std::string lines;
  // The responder runs while the modal dialog is up; pumping first lets the posted UM_STARTUP fill
  // the edit before its text is read.
  PmTestSetDialogResponder([&](HWND dlg, ULONG) {
    PmTestPumpEvents();
    CHAR text[1024] = {0};
    WinQueryDlgItemText(dlg, QUEUE_VIEW_TEXT_ID, sizeof text, text);
    lines = text;
    WinDismissDlg(dlg, DID_OK);
  });
  WinDlgBox(HWND_DESKTOP, client, QueueViewDlgProc, HmodResources, QUEUE_VIEW_DIALOG_ID, nullptr);
  // Cleared so no later dialog is answered by this responder.
  PmTestSetDialogResponder(nullptr);
  return lines;
}

// Events of one day come out of the index latest added first; the view lists them by time and
// leaves the queue in its order.
TEST_F(QueueViewTest, ListsTheDaysAlarmsInTimeOrder) {
  SetTestNow(2026, 12, 10, 8, 0);
  ASSERT_EQ(add(MakeEvent(2026, 12, 10, 9, 30, 0, 0, 0, "Dentist")), 0);
  ASSERT_EQ(add(MakeEvent(2026, 12, 10, 18, 0, 0, 0, 0, "Dinner")), 1);
  ASSERT_EQ(add(MakeEvent(2026, 12, 10, 13, 15, 0, 0, 0, "Lunch")), 2);
  ASSERT_EQ(BuildAlarmQueue(), 0);
  ASSERT_EQ(AlarmCount, 3);
  // Kept to check afterwards that only the view's own order list was sorted, not AlarmQueue.
  const LONG queued[] = {AlarmQueue[0].time, AlarmQueue[1].time, AlarmQueue[2].time};
  // With a queue already in time order, the sorted lines below would prove nothing.
  ASSERT_FALSE(std::is_sorted(queued, queued + 3)) << "the queue is expected out of time order";
  Preferences.use24Hour = 1;
  // The 24-hour column's two trailing spaces plus the separator put three spaces before the kind.
  EXPECT_EQ(shownQueue(client), "09:30   Reminder Dentist\n13:15   Reminder Lunch\n18:00   Reminder Dinner\n");
  for (USHORT i = 0; i < 3; i++) EXPECT_EQ(AlarmQueue[i].time, queued[i]);
}

TEST_F(QueueViewTest, ListsTheAlarmsOfAFileItMayNotChange) {
  SetTestNow(2026, 12, 10, 8, 0);
  ASSERT_EQ(add(MakeEvent(2026, 12, 10, 9, 30, 0, 0, 0, "Dentist")), 0);
  ASSERT_EQ(BuildAlarmQueue(), 0);
  // With the event file and its index read-only, readEntry still opens them for reading, so the
  // entry is listed and nothing is reported.
  ReadOnlyFiles readOnly({EventFile, EventIndex});
  Preferences.use24Hour = 1;
  EXPECT_EQ(shownQueue(client), "09:30   Reminder Dentist\n");
  EXPECT_TRUE(posted(UM_DBERROR).empty());
}

TEST_F(QueueViewTest, ListsEachReadableEntryAndReportsTheRest) {
  SetTestNow(2026, 12, 10, 8, 0);
  LONG reminder = add(MakeEvent(2026, 12, 10, 9, 30, 0, 0, 0, "Dentist"));
  // Its line shows Application, the word used for any type other than EVENT_REMINDER.
  LONG program = add(MakeEvent(2026, 12, 10, 13, 15, 0, 0, 2, "/usr/bin/backup"));
  const ALARMENTRY entries[] = {{930, reminder, ""}, {1315, program, ""}, {1400, 0, ""}};
  AlarmCount = 3;
  for (int i = 0; i < 3; i++) {
    AlarmQueue[i] = entries[i];
    // The third entry names a file that does not exist: readEntry reports it and its line is
    // skipped, while the other two are still listed.
    snprintf(AlarmQueue[i].file, sizeof AlarmQueue[i].file, "%s", i < 2 ? EventFile : path("GONE.EVD").c_str());
  }
  Preferences.use24Hour = 0;
  EXPECT_EQ(shownQueue(client), "09:30 A.M. Reminder Dentist\n01:15 P.M. Application /usr/bin/backup\n");
  // One report only, for the missing file.
  EXPECT_EQ(posted(UM_DBERROR).size(), 1u);
}

}  // namespace
