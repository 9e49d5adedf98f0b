// Tests of the reminder window and the snooze rule, headless, with real event files.
#include "events/reminder_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>

#include "common/main_state.h"
#include "common/preferences.h"
#include "dos_module.h"
#include "dos_thread.h"
#include "events/event_files_fixture.h"
#include "tone_hook.h"
#include "events/window_cascade.h"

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
    TkTuneWaitIdle();  // no tune of this test sounds into the next one's recording
    PmTestSetDialogResponder(nullptr);
    EventFilesTest::TearDown();
  }

  // Opens the reminder for queue position 0 (entry for record recnum of the event file); the
  // responder sees the open window and answers what to press.
  ULONG open(LONG recnum, const std::function<void(HWND)> &look, USHORT press) {
    AlarmQueue[0].time = 1055;
    AlarmQueue[0].record = recnum;
    snprintf(AlarmQueue[0].file, sizeof AlarmQueue[0].file, "%s", EventFile);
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
    open(
        recnum,
        [&](HWND dlg) {
          WinQueryDlgItemText(dlg, REMINDER_TEXT_ID, sizeof text, text);
          WinQueryWindowText(dlg, sizeof title, title);
          phoneShown = WinIsWindowVisible(WinWindowFromID(dlg, REMINDER_PHONE_ID));
        },
        DID_OK);
    TkTuneWaitIdle();  // the tune plays on the player's thread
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
  open(
      recnum, [](HWND) {}, REMINDER_SNOOZE_ID);
  EXPECT_EQ(AlarmQueue[0].time, 1100);

  // The queue was rebuilt while the reminder was open: its position now holds another event.
  open(
      recnum, [&](HWND) { AlarmQueue[0].record = recnum + 1; }, REMINDER_SNOOZE_ID);
  EXPECT_EQ(AlarmQueue[0].time, 1055);
}

// A reminder answered long after it came is snoozed from the moment of the answer: its own time
// plus the snooze length has passed already and would never come.
TEST_F(ReminderTest, SnoozeAfterTheWindowStoodOpenCountsFromNow) {
  LONG recnum = add(MakeEvent(2026, 12, 10, 10, 55));
  open(
      recnum, [](HWND) { SetTestNow(2026, 12, 10, 11, 20); }, REMINDER_SNOOZE_ID);
  EXPECT_EQ(AlarmQueue[0].time, 1125);
}

// Snooze changes its entry while the scheduler thread may be walking the queue: both hold the
// queue's mutex for it (the ThreadSanitizer build reports the entry's time as a data race else).
TEST_F(ReminderTest, SnoozeWhileTheSchedulerThreadWalksTheQueue) {
  const LONG recnum = add(MakeEvent(2026, 12, 10, 10, 55));
  SetTestNow(2026, 12, 10, 11, 0);  // the wake-up walks the queue, fires nothing, then chimes
  const PREFERENCES saved = Preferences;
  Preferences.chimeOn = 1;
  Preferences.chimeCount = 1;
  Preferences.chimeFrequency = 454;
  Preferences.chimeDuration = 10;
  TkToneRecordStart();
  TID tid = 0;
  ASSERT_EQ(DosCreateThread(&tid, SchedulerThread, 0, 0, 32632), NO_ERROR);
  open(
      recnum, [](HWND) { DosPostEventSem(HevScheduler); }, REMINDER_SNOOZE_ID);
  EXPECT_TRUE(PmTestPumpUntil([] { return TkToneRecorded(nullptr, 0) > 0; }, 10000)) << "the scheduler woke";
  ExitFlag = 1;
  DosPostEventSem(HevScheduler);
  EXPECT_EQ(DosWaitThread(&tid, DCWW_WAIT), NO_ERROR);
  TkToneRecordStop();
  Preferences = saved;
  EXPECT_EQ(AlarmQueue[0].time, 1105);
  EXPECT_TRUE(posted(UM_REMINDER).empty());
}

TEST_F(ReminderTest, UnreadableEventIsReportedAndNeitherShownNorBeeped) {
  snprintf(EventFile, sizeof EventFile, "%s", path("MISSING.EVD").c_str());
  TkToneRecordStart();
  CHAR text[64] = "unchanged";
  open(
      0, [&](HWND dlg) { WinQueryDlgItemText(dlg, REMINDER_TEXT_ID, sizeof text, text); }, DID_OK);
  TkTuneWaitIdle();
  TkToneRecordStop();
  EXPECT_EQ(TkToneRecorded(nullptr, 0), 0u);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(posted(UM_DBERROR).size(), 1u);
}

// A full queue of reminders due in one minute used to sound each window's tune on the main thread,
// one after another (some 80 s without an answer), and put every window at the same spot.
TEST_F(ReminderTest, AFullQueueOfRemindersCascadesAndSoundsTheTuneOnce) {
  LONG recnum = add(MakeEvent(2026, 12, 10, 10, 55, 0, 0, 0, "Stand up"));
  ASSERT_GE(recnum, 0);
  for (int i = 0; i < ALARM_QUEUE_SIZE; i++) {
    AlarmQueue[i].time = 1055;
    AlarmQueue[i].record = recnum;
    strcpy(AlarmQueue[i].file, EventFile);
  }
  AlarmCount = ALARM_QUEUE_SIZE;
  RECTL desktop;
  WinQueryWindowRect(HWND_DESKTOP, &desktop);
  TkToneRecordStart();
  TkTuneHold(TRUE);  // every window has asked for its tune before any is sounded
  std::set<std::pair<LONG, LONG>> corners;
  std::pair<LONG, LONG> firstCorner;
  int opened = 0, offScreen = 0;
  // Each reminder opens the next one inside its own modal loop, as posted reminders do.
  PmTestSetDialogResponder([&](HWND dlg, ULONG id) {
    if (id != REMINDER_DIALOG_ID) return;
    PmTestPumpEvents();
    opened++;
    SWP swp;
    WinQueryWindowPos(dlg, &swp);
    corners.insert({swp.x, swp.y});
    if (opened == 1) firstCorner = {swp.x, swp.y};
    offScreen += swp.x < 0 || swp.y < 0 || swp.x + swp.cx > desktop.xRight || swp.y + swp.cy > desktop.yTop;
    USHORT next = (USHORT)opened;
    if (next < ALARM_QUEUE_SIZE)
      WinDlgBox(HWND_DESKTOP, client, ReminderDlgProc, HmodResources, REMINDER_DIALOG_ID, &next);
    WinSendMsg(dlg, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
  });
  USHORT first = 0;
  WinDlgBox(HWND_DESKTOP, client, ReminderDlgProc, HmodResources, REMINDER_DIALOG_ID, &first);
  TkTuneHold(FALSE);
  TkTuneWaitIdle();
  TkToneRecordStop();
  EXPECT_EQ(opened, ALARM_QUEUE_SIZE);
  EXPECT_EQ(corners.size(), (size_t)ALARM_QUEUE_SIZE) << "windows on top of one another";
  EXPECT_EQ(offScreen, 0);
  EXPECT_EQ(TkToneRecorded(nullptr, 0), 20u) << "one tune for the whole burst";

  // With all of them closed, the next reminder is centred again.
  std::pair<LONG, LONG> alone;
  open(
      recnum,
      [&](HWND dlg) {
        SWP swp;
        WinQueryWindowPos(dlg, &swp);
        alone = {swp.x, swp.y};
      },
      DID_OK);
  EXPECT_EQ(alone, firstCorner) << "not where the first of the burst was";
}

TEST(Cascade, FirstCentredThenDownRightThenNewRunsFromTheTopLeft) {
  struct Case {
    LONG index;
    POINTL at;
  } cases[] = {
      {0, {332, 304}},                        // centred on 1024 x 768 for 360 x 160
      {1, {356, 280}},                        // a step down and right
      {12, {620, 16}},                        // the last that fits from the centre
      {13, {0, 608}},                         // a new run from the top left
      {14, {24, 584}}, {13 + 26, {12, 608}},  // the next run shifted right by half a step
  };
  for (const Case &c : cases) {
    POINTL at = CascadePosition(c.index, 1024, 768, 360, 160, 24);
    EXPECT_EQ(at.x, c.at.x) << c.index;
    EXPECT_EQ(at.y, c.at.y) << c.index;
  }
  // A window larger than the screen keeps to the top-left corner.
  POINTL big = CascadePosition(5, 300, 200, 400, 300, 24);
  EXPECT_EQ(big.x, 0);
  EXPECT_EQ(big.y, 0);
}

}  // namespace
