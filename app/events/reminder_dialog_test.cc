// Tests of the reminder window and the snooze rule, headless, with real event files.
#include "events/reminder_dialog.h"

#include <gtest/gtest.h>

#include "common/main_state.h"
#include "common/preferences.h"
#include "dos_module.h"
#include "events/event_files_fixture.h"
#include "tone_hook.h"

namespace {

TEST(Snooze, MovesTheEntryBySnoozeMinutes) {
  struct Case {
    LONG time;
    UCHAR minutes;
    LONG expected;
  } cases[] = {{1055, 5, 1100}, {1055, 90, 1225}, {2358, 5, 2403}, {900, 0, 900}, {959, 61, 1100}, {0, 255, 415}};
  for (const Case &c : cases) EXPECT_EQ(SnoozedTime(c.time, c.minutes), c.expected) << c.time << "+" << (int)c.minutes;
}

// Dialog templates and strings come from the real resource module, built beside the test.
void LoadResources() {
  CHAR failed[40];
  if (!HmodResources) {
    ASSERT_EQ(DosLoadModule(failed, sizeof failed, "TOCKLEY", &HmodResources), NO_ERROR) << failed;
  }
}

class ReminderTest : public EventFilesTest {
 protected:
  void SetUp() override {
    EventFilesTest::SetUp();
    LoadResources();
    SetTestNow(2026, 12, 10, 10, 55);
    Preferences.snoozeMinutes = 5;
  }
  void TearDown() override {
    PmTestSetDialogResponder(nullptr);
    EventFilesTest::TearDown();
  }

  // Opens the reminder for queue position 0 (entry for record recnum of the event file); the
  // responder sees the open window and answers what to press.
  ULONG open(LONG recnum, const std::function<void(HWND)> &look, USHORT press) {
    AlarmQueue[0].time = 1055;
    AlarmQueue[0].record = recnum;
    strcpy(AlarmQueue[0].file, EventFile);
    AlarmCount = 1;
    PmTestSetDialogResponder([&](HWND dlg, ULONG id) {
      if (id != REMINDER_DIALOG_ID) return;
      PmTestPumpEvents();  // the beeps come on the window's own UM_STARTUP
      look(dlg);
      WinSendMsg(dlg, WM_COMMAND, MPFROMSHORT(press), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
    });
    USHORT position = 0;
    return WinDlgBox(HWND_DESKTOP, client, ReminderDlgProc, HmodResources, REMINDER_DIALOG_ID, &position);
  }
};

TEST_F(ReminderTest, ShowsTextBeepsAndOffersThePhoneBookOnlyWhenLinked) {
  struct Case {
    LONG custrec;
    bool phoneButton;
  } cases[] = {{-1, false}, {17, true}};
  for (const Case &c : cases) {
    EVENTREC event = MakeEvent(2026, 12, 10, 10, 55, 0, 0, 0, "Feed the cat");
    event.custrec = c.custrec;
    LONG recnum = add(event);
    ASSERT_GE(recnum, 0);
    if (c.custrec >= 0) {  // the store leaves CUSTREC to the phone book link: write it as the link does
      SHORT db = DBOPEN(EventFile, 1);
      ASSERT_EQ(PUTFIELD(db, recnum, (char *)"17", EVF_CUSTREC), 0);
      DBCLOSE(db);
    }
    TkToneRecordStart();
    CHAR text[64] = {0}, title[64] = {0};
    bool phoneShown = false;
    open(recnum, [&](HWND dlg) {
      WinQueryDlgItemText(dlg, REMINDER_TEXT_ID, sizeof text, text);
      WinQueryWindowText(dlg, sizeof title, title);
      phoneShown = WinIsWindowVisible(WinWindowFromID(dlg, REMINDER_PHONE_ID));
    }, DID_OK);
    TkToneRecordStop();
    TkTone tones[32];
    ULONG count = TkToneRecorded(tones, 32);
    EXPECT_STREQ(text, "Feed the cat");
    EXPECT_STREQ(title, "Tockley Reminder");
    EXPECT_EQ(phoneShown, c.phoneButton) << c.custrec;
    ASSERT_EQ(count, 20u);
    for (ULONG i = 0; i < count; i++) {
      EXPECT_EQ(tones[i].frequency, i % 2 ? 100u : 1450u) << i;
      EXPECT_EQ(tones[i].milliseconds, i % 2 ? 15u : 25u) << i;
    }
    EXPECT_EQ(AlarmQueue[0].time, 1055) << "closing leaves the entry";
  }
}

TEST_F(ReminderTest, SnoozeMovesItsOwnEntryOnly) {
  LONG recnum = add(MakeEvent(2026, 12, 10, 10, 55));
  open(recnum, [](HWND) {}, REMINDER_SNOOZE_ID);
  EXPECT_EQ(AlarmQueue[0].time, 1100);

  // The queue was rebuilt while the reminder was open: its position now holds another event.
  open(recnum, [&](HWND) { AlarmQueue[0].record = recnum + 1; }, REMINDER_SNOOZE_ID);
  EXPECT_EQ(AlarmQueue[0].time, 1055);
}

// A reminder answered long after it came is snoozed from the moment of the answer: its own time
// plus the snooze length has passed already and would never come.
TEST_F(ReminderTest, SnoozeAfterTheWindowStoodOpenCountsFromNow) {
  LONG recnum = add(MakeEvent(2026, 12, 10, 10, 55));
  open(recnum, [](HWND) { SetTestNow(2026, 12, 10, 11, 20); }, REMINDER_SNOOZE_ID);
  EXPECT_EQ(AlarmQueue[0].time, 1125);
}

TEST_F(ReminderTest, UnreadableEventIsReportedAndNeitherShownNorBeeped) {
  strcpy(EventFile, path("MISSING.EVD").c_str());
  TkToneRecordStart();
  CHAR text[64] = "unchanged";
  open(0, [&](HWND dlg) { WinQueryDlgItemText(dlg, REMINDER_TEXT_ID, sizeof text, text); }, DID_OK);
  TkToneRecordStop();
  EXPECT_EQ(TkToneRecorded(nullptr, 0), 0u);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(posted(UM_DBERROR).size(), 1u);
}

}  // namespace
