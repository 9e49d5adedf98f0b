// Tests of the new-event dialog's keys, its one-at-a-time opening and today's alarm queue.
#include <gtest/gtest.h>

#include "common/month_calendar.h"
#include "events/alarm_queue.h"
#include "events/new_event_fixture.h"
#include "events/reminder_text_ids.h"
#include "events/scheduler.h"

namespace {

void type(HWND dlg, std::initializer_list<std::pair<ULONG, const char *>> fields) {
  for (auto [id, text] : fields) WinSetDlgItemText(dlg, id, text);
}

void ctrlKey(HWND dlg, char letter) {
  WinSendMsg(dlg, WM_CHAR, MPFROMSH2CH(KC_CHAR | KC_CTRL | KC_SCANCODE, 1, 0), MPFROM2SHORT(letter, 0));
}

std::string text(HWND dlg, ULONG id) {
  CHAR buffer[300];
  WinQueryDlgItemText(dlg, id, sizeof buffer, buffer);
  return buffer;
}

class NewEventFlow : public NewEventTest {
 protected:
  // Saves a reminder for today at hour:minute (24-hour) from a new-event dialog.
  void saveForToday(const char *hour, const char *minute) {
    Preferences.use24Hour = 1;
    answer(
        {{NEW_EVENT_DIALOG_ID,
          [&](HWND dlg) {
            type(dlg, {{EVENT_HOUR_ID, hour}, {EVENT_MINUTE_ID, minute}, {EVENT_MONTH_ID, "4"}, {EVENT_DAY_ID, "20"}});
            click(dlg, EVENT_REMINDER_KIND_ID);
            press(dlg, DID_OK);
          }},
         {REMINDER_TEXT_DIALOG_ID, [&](HWND dlg) {
            WinSetDlgItemText(dlg, REMINDER_TEXT_FIELD_ID, "Now");
            press(dlg, DID_OK);
          }}});
    NewEventDialog(client);
  }
};

TEST_F(NewEventFlow, CtrlDPutsInTodayAndCtrlPSavesAQuickReminderForThisSystem) {
  strcpy(SystemName, "desk1");
  std::string date;
  answer({{NEW_EVENT_DIALOG_ID,
           [&](HWND dlg) {
             ctrlKey(dlg, 'D');
             date = text(dlg, EVENT_MONTH_ID) + "/" + text(dlg, EVENT_DAY_ID) + "/" + text(dlg, EVENT_YEAR_ID);
             type(dlg, {{EVENT_MONTH_ID, "12"}, {EVENT_HOUR_ID, "11"}, {EVENT_MINUTE_ID, "0"}});
             click(dlg, EVENT_ALL_SYSTEMS_ID);
             ctrlKey(dlg, 'p');
           }},
          {REMINDER_TEXT_DIALOG_ID, [&](HWND dlg) {
             WinSetDlgItemText(dlg, REMINDER_TEXT_FIELD_ID, "Stand up");
             press(dlg, DID_OK);
           }}});
  NewEventDialog(client);
  EXPECT_EQ(date, "4/20/2026");
  ASSERT_EQ(records(), 1);
  EVENTREC saved = readBack(EventFile, 0);
  EXPECT_EQ(atol(saved.date), 20260420);
  EXPECT_EQ(saved.hour, 11);  // A.M., chosen for a dialog opened in the morning
  EXPECT_EQ(saved.keep, KEEP_ONCE);
  EXPECT_STREQ(saved.sysname, "DESK1");
  EXPECT_STREQ(saved.text1, "Stand up");
  ASSERT_EQ(AlarmCount, 1);
  EXPECT_EQ(AlarmQueue[0].time, 1100);
  EXPECT_EQ(AlarmQueue[0].record, 0);
  EXPECT_STREQ(AlarmQueue[0].file, EventFile);
}

// The scheduler has worked 10:30 already when the event for 10:30 is saved: no later wake-up of
// that minute looks at the queue again, so the event is fired as it is queued.
TEST_F(NewEventFlow, EventSavedForAMinuteAlreadyWorkedStillFires) {
  SchedulerWakeUp();
  saveForToday("10", "30");
  EXPECT_EQ(posted(UM_REMINDER), std::vector<ULONG>{0});
  SHORT live = -1;
  readBack(EventFile, 0, &live);
  EXPECT_EQ(live, 0) << "the once-only event was delivered and deleted";

  saveForToday("10", "45");  // a later minute waits in the queue
  ASSERT_EQ(AlarmCount, 2);
  EXPECT_EQ(AlarmQueue[1].time, 1045);
  EXPECT_EQ(posted(UM_REMINDER).size(), 1u);
}

TEST_F(NewEventFlow, FullQueueIsReportedAndTheEventKept) {
  AlarmCount = ALARM_QUEUE_SIZE;
  saveForToday("11", "0");
  EXPECT_EQ(records(), 1);
  EXPECT_EQ(AlarmCount, ALARM_QUEUE_SIZE);
  EXPECT_EQ(posted(UM_ERRORBOX), std::vector<ULONG>{5621});
}

// The calendar's dialog is modeless; asking again gives the open one the new date, and the menu
// command opens no second one. A new dialog starts with an empty record of its own.
TEST_F(NewEventFlow, OneDialogAtATimeEachWithItsOwnRecord) {
  int modalOpened = 0;
  answer({{NEW_EVENT_DIALOG_ID, [&](HWND) { ++modalOpened; }}});
  NewEventForDay(client, 20260501);
  HWND open = NewEventDialogWindow();
  ASSERT_NE(open, NULLHANDLE);
  EXPECT_TRUE(WinIsWindowVisible(open));
  NewEventForDay(client, 20260502);
  EXPECT_EQ(NewEventDialogWindow(), open);
  EXPECT_EQ(text(open, EVENT_DAY_ID), "2");
  NewEventDialog(client);
  EXPECT_EQ(modalOpened, 0);

  // A reminder text typed, then a failed check: the text is kept for the next OK in this dialog.
  std::vector<std::string> offered;
  answer({{REMINDER_TEXT_DIALOG_ID, [&](HWND dlg) {
             offered.push_back(text(dlg, REMINDER_TEXT_FIELD_ID));
             WinSetDlgItemText(dlg, REMINDER_TEXT_FIELD_ID, "Pay rent");
             press(dlg, DID_OK);
           }}});
  type(open, {{EVENT_HOUR_ID, "99"}});
  click(open, EVENT_REMINDER_KIND_ID);
  press(open, DID_OK);
  press(open, DID_OK);
  EXPECT_EQ(offered, (std::vector<std::string>{"", "Pay rent"}));
  press(open, DID_CANCEL);
  EXPECT_EQ(NewEventDialogWindow(), NULLHANDLE);
  EXPECT_FALSE(WinIsWindow(0, open)) << "a modeless dialog is destroyed when it closes";

  NewEventForDay(client, 20260503);
  press(NewEventDialogWindow(),
        DID_OK);  // no kind yet: only the text dialog would show the record
  click(NewEventDialogWindow(), EVENT_REMINDER_KIND_ID);
  press(NewEventDialogWindow(), DID_OK);
  EXPECT_EQ(offered.back(), "") << "the next dialog's record starts empty";
  press(NewEventDialogWindow(), DID_CANCEL);
}

// The event calendar's new-event dialog belongs to the calendar: a second day picked goes to the
// same dialog, and closing the calendar takes the dialog with it.
TEST_F(NewEventFlow, TheCalendarsNewEventDialogGoesWithTheCalendar) {
  const CALENDARACTION newEvent = {NewEventForDay};
  HWND opened = NULLHANDLE;
  std::string day;
  answer({{500, [&](HWND calendar) {
             PmTestPumpEvents();
             press(calendar, 523);  // 20 April 2026
             opened = NewEventDialogWindow();
             press(calendar, 524);
             EXPECT_EQ(NewEventDialogWindow(), opened);
             day = text(opened, EVENT_MONTH_ID) + "/" + text(opened, EVENT_DAY_ID) + "/" + text(opened, EVENT_YEAR_ID);
             EXPECT_EQ(WinQueryWindow(opened, QW_OWNER), calendar);
           }}});
  MonthCalendar(client, &newEvent);
  EXPECT_EQ(day, "4/21/2026");
  ASSERT_NE(opened, NULLHANDLE);
  EXPECT_FALSE(WinIsWindow(0, opened));
  EXPECT_EQ(NewEventDialogWindow(), NULLHANDLE);
}

}  // namespace
