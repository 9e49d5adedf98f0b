// Tests of the new-event dialog's checks, messages and saved records, driven through the responders.
#include <gtest/gtest.h>

#include "events/month_day_ids.h"
#include "events/new_event_fixture.h"
#include "events/program_ids.h"
#include "events/reminder_text_ids.h"
#include "events/repeat_ids.h"
#include "events/weekday_ids.h"

namespace {

// What the person does: the form, the answers to the follow-up dialogs.
struct Input {
  // The five fields are typed into five consecutive control ids starting at EVENT_HOUR_ID, so
  // their order here must stay hour, minute, month, day, year.
  const char *hour, *minute, *month, *day, *year;
  // Clicked only when the form is in 12-hour mode; a 24-hour case ignores it.
  SHORT half = 1;                // 0 A.M., 1 P.M.
  // With -1 neither kind button is clicked, and OK is refused with 5003 before any follow-up
  // dialog opens.
  SHORT kind = 0;                // -1 none, 0 reminder, 1 program
  // Any non-zero value ticks the repeating button and is then pressed as is in dialog 600, so
  // DID_CANCEL here cancels the repetition.
  USHORT repeat = 0;             // 0 once; else the button pressed in 600 (601-603, DID_CANCEL)
  // Each weekday digit is added to EVENT_SUNDAY_ID, and the saved dow has bit 1 << n for day n:
  // "36" checks Wednesday and Saturday, giving 8 + 64 = 72.
  const char *value = "";        // 1600: the day typed; 400: the weekdays checked, "0" Sunday … "6"
  const char *text = "Dentist";  // 300 or 2700 (2701); nullptr cancels it
};

// What should come of it: the messages, and the record saved (date 0: nothing saved).
struct Expected {
  // String ids in the order the boxes were shown, as recorded by the fixture's message box
  // responder.
  std::vector<USHORT> messages;
  // A YYYYMMDD number, compared with the record's date text read through atol.
  LONG date = 0;
  UCHAR hour = 0, minute = 0, keep = 0, dow = 0;
  // False for a failed check, where the new-event dialog stays open after OK.
  bool closed = true;
};

class NewEventChecks : public NewEventTest {
 protected:
  // Runs the dialog with the input; answers whether it was still open after OK.
  bool run(const Input &in) {
    // Set by the new-event handler, which runs inside the modal loop of NewEventDialog, so it is
    // read only after that call returns.
    bool open = false;
    // Each dialog is answered by the handler for its id; the follow-ups open from the OK press, so
    // their answers come before `open` is set.
    answer({
        {NEW_EVENT_DIALOG_ID,
         [&](HWND dlg) {
           const char *fields[] = {in.hour, in.minute, in.month, in.day, in.year};
           for (int i = 0; i < 5; ++i) WinSetDlgItemText(dlg, EVENT_HOUR_ID + i, fields[i]);
           if (!Preferences.use24Hour) click(dlg, in.half ? EVENT_PM_ID : EVENT_AM_ID);
           if (in.kind >= 0) click(dlg, in.kind ? EVENT_PROGRAM_KIND_ID : EVENT_REMINDER_KIND_ID);
           if (in.repeat) click(dlg, EVENT_REPEATING_ID);
           press(dlg, DID_OK);
           open = stillOpen(dlg);
         }},
        {REMINDER_TEXT_DIALOG_ID,
         [&](HWND dlg) {
           WinSetDlgItemText(dlg, REMINDER_TEXT_FIELD_ID, in.text ? in.text : "");
           press(dlg, in.text ? DID_OK : DID_CANCEL);
         }},
        {PROGRAM_DIALOG_ID,
         [&](HWND dlg) {
           WinSetDlgItemText(dlg, EVENT_TEXT1_ID, in.text ? in.text : "");
           WinSetDlgItemText(dlg, EVENT_TEXT2_ID, "--daily");
           press(dlg, in.text ? DID_OK : DID_CANCEL);
         }},
        {REPEAT_DIALOG_ID, [&](HWND dlg) { press(dlg, in.repeat); }},
        {MONTH_DAY_DIALOG_ID,
         [&](HWND dlg) {
           WinSetDlgItemText(dlg, MONTH_DAY_FIELD_ID, in.value);
           press(dlg, DID_OK);
         }},
        {WEEKDAY_DIALOG_ID,
         [&](HWND dlg) {
           for (const char *day = in.value; *day; ++day) click(dlg, EVENT_SUNDAY_ID + (*day - '0'));
           press(dlg, DID_OK);
         }},
    });
    // Modal; it returns once the dialog is closed or left open, after all the follow-ups have been
    // answered.
    NewEventDialog(client);
    return open;
  }
};

// Worked cases: "7" as a year becomes 2007, which is before 2026, so 5100 is shown. "12" A.M.
// becomes hour 0. April has 30 days, so a monthly day 31 starts on 20260430. A monthly day 5
// starts on 5 April, which has passed, so AddEvent moves it to 20260505. On a weekly Monday, 9:00
// is already past at 10:30, so the event goes to the 27th, while 11:00 stays on today.
TEST_F(NewEventChecks, EachCheckInItsOrderWithItsMessageOrTheRecordSaved) {
  // Now is Monday 20 April 2026, 10:30 A.M.
  struct Case {
    const char *name;
    Input in;
    Expected out;
    // Applied to Preferences before each case; it is reset to 12-hour mode for every case that
    // leaves it false.
    bool use24Hour = false;
  } cases[] = {
      {"NoKind", {"7", "45", "4", "20", "2026", 1, -1}, {{5003}, 0, 0, 0, 0, 0, false}},
      {"SevenPM", {"7", "45", "4", "20", "2026"}, {{}, 20260420, 19, 45}},
      {"TwelveAM", {"12", "5", "4", "21", "2026", 0}, {{}, 20260421, 0, 5}},
      {"TwelvePM", {"12", "5", "4", "20", "26"}, {{}, 20260420, 12, 5}},
      {"HourThirteen", {"13", "5", "4", "20", ""}, {{5005}, 0, 0, 0, 0, 0, false}},
      {"HourZeroIn12", {"0", "5", "4", "20", ""}, {{5005}, 0, 0, 0, 0, 0, false}},
      {"HourNotDigits", {"7a", "5", "4", "20", ""}, {{5005}, 0, 0, 0, 0, 0, false}},
      {"HourEmpty", {"", "5", "4", "20", ""}, {{5005}, 0, 0, 0, 0, 0, false}},
      {"MinuteSixty", {"7", "60", "4", "20", ""}, {{5006}, 0, 0, 0, 0, 0, false}},
      {"MinuteSigned", {"7", "-1", "4", "20", ""}, {{5006}, 0, 0, 0, 0, 0, false}},
      {"MonthThirteen", {"7", "5", "13", "20", ""}, {{5007}, 0, 0, 0, 0, 0, false}},
      {"April31", {"7", "5", "4", "31", ""}, {{5008}, 0, 0, 0, 0, 0, false}},
      {"DayBlank", {"7", "5", "4", " 1", ""}, {{5008}, 0, 0, 0, 0, 0, false}},
      {"Feb29ThisYear", {"7", "5", "2", "29", ""}, {{5008}, 0, 0, 0, 0, 0, false}},
      {"Feb29LeapYearTyped", {"7", "5", "2", "29", "2028"}, {{}, 20280229, 19, 5}},
      {"YearSevenIs2007", {"7", "5", "5", "1", "7"}, {{5100}, 0, 0, 0, 0, 0, false}},
      {"Year27Is2027", {"7", "5", "5", "1", "27"}, {{}, 20270501, 19, 5}},
      {"YearZeroIsThisYear", {"7", "5", "5", "1", "0"}, {{}, 20260501, 19, 5}},
      {"YearNotDigits", {"7", "5", "5", "1", "20x6"}, {{5100}, 0, 0, 0, 0, 0, false}},
      {"ThisMinute", {"10", "30", "4", "20", "", 0}, {{}, 20260420, 10, 30}},
      {"AMinuteAgo", {"10", "29", "4", "20", "", 0}, {{5103}, 0, 0, 0, 0, 0, false}},
      {"Yesterday", {"11", "0", "4", "19", "", 0}, {{5103}, 0, 0, 0, 0, 0, false}},
      {"Hour23In24", {"23", "0", "4", "20", ""}, {{}, 20260420, 23, 0}, true},
      {"Hour24In24", {"24", "0", "4", "20", ""}, {{5005}, 0, 0, 0, 0, 0, false}, true},
      {"TextCancelled", {"7", "5", "4", "20", "", 1, 0, 0, "", nullptr}, {{5022}}},
      {"TextEmpty", {"7", "5", "4", "20", "", 1, 0, 0, "", ""}, {{5021}, 20260420, 19, 5}},
      {"Yearly", {"9", "0", "2", "29", "2028", 0, 0, REPEAT_YEARLY_ID}, {{}, 20280229, 9, 0, KEEP_YEARLY}},
      // A yearly event is not checked against now: this morning's goes into this year.
      {"YearlyEarlierToday", {"9", "0", "4", "20", "", 0, 0, REPEAT_YEARLY_ID}, {{}, 20260420, 9, 0, KEEP_YEARLY}},
      {"RepeatCancelled", {"9", "0", "", "", "", 0, 0, DID_CANCEL}, {{5022}, 0, 0, 0, 0, 0, false}},
      {"MonthlyOn25", {"9", "0", "", "", "", 0, 0, REPEAT_MONTHLY_ID, "25"}, {{}, 20260425, 9, 0, KEEP_MONTHLY, 25}},
      {"MonthlyOn5", {"9", "0", "", "", "", 0, 0, REPEAT_MONTHLY_ID, "5"}, {{}, 20260505, 9, 0, KEEP_MONTHLY, 5}},
      // April has no 31st: its last day comes first.
      {"MonthlyOn31", {"9", "0", "", "", "", 0, 0, REPEAT_MONTHLY_ID, "31"}, {{}, 20260430, 9, 0, KEEP_MONTHLY, 31}},
      {"MonthlyOn32", {"9", "0", "", "", "", 0, 0, REPEAT_MONTHLY_ID, "32"}, {{5008, 5022}, 0, 0, 0, 0, 0, false}},
      {"WeeklyNoDay", {"9", "0", "", "", "", 0, 0, REPEAT_WEEKLY_ID, ""}, {{}, 20260427, 9, 0, KEEP_WEEKLY, 0}},
      {"WeeklyMondayPast", {"9", "0", "", "", "", 0, 0, REPEAT_WEEKLY_ID, "1"}, {{}, 20260427, 9, 0, KEEP_WEEKLY, 2}},
      {"WeeklyMondayLater",
       {"11", "0", "", "", "", 0, 0, REPEAT_WEEKLY_ID, "1"},
       {{}, 20260420, 11, 0, KEEP_WEEKLY, 2}},
      {"WeeklyWedSat", {"9", "0", "", "", "", 0, 0, REPEAT_WEEKLY_ID, "36"}, {{}, 20260422, 9, 0, KEEP_WEEKLY, 72}},
  };
  // Every case saves into the same event file, so each one counts the records before it runs and
  // looks only at the record it added.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Preferences.use24Hour = c.use24Hour;
    shown.clear();
    const LONG before = records();
    EXPECT_EQ(run(c.in), !c.out.closed);
    EXPECT_EQ(shown, c.out.messages);
    // An ASSERT here ends the whole test, since a record count that is off would make every later
    // readBack index wrong.
    ASSERT_EQ(records(), before + (c.out.date ? 1 : 0));
    if (!c.out.date) continue;
    // A new record is appended, so its index is the record count from before the run.
    EVENTREC saved = readBack(EventFile, before);
    EXPECT_EQ(atol(saved.date), c.out.date);
    EXPECT_EQ(saved.hour, c.out.hour);
    EXPECT_EQ(saved.minute, c.out.minute);
    EXPECT_EQ(saved.type, EVENT_REMINDER);
    EXPECT_EQ(saved.keep, c.out.keep);
    EXPECT_EQ(saved.dow, c.out.dow);
    // Reached only for saved cases, where text is never nullptr; an empty reminder text is still
    // saved (5021 is a warning).
    EXPECT_STREQ(saved.text1, c.in.text);
    // SystemName is left empty in this fixture, so the event is for every system.
    EXPECT_STREQ(saved.sysname, "ALL");
    EXPECT_EQ(saved.custrec, -1);
  }
}

// The program dialog: an empty program keeps it open with its message, so the event is not lost; a
// program given is saved with its parameters.
TEST_F(NewEventChecks, ProgramEventsAndTheEmptyProgram) {
  // Counts the openings of the program dialog, to show that the refusal keeps the same dialog
  // rather than opening a new one.
  int programDialogs = 0;
  answer({{NEW_EVENT_DIALOG_ID,
           [&](HWND dlg) {
             // No year is typed, so the year is the current one, 2026, and 1 May is after the 20
             // April set as now.
             for (auto [id, text] :
                  {std::pair{EVENT_HOUR_ID, "8"}, {EVENT_MINUTE_ID, "15"}, {EVENT_MONTH_ID, "5"}, {EVENT_DAY_ID, "1"}})
               WinSetDlgItemText(dlg, id, text);
             // No repetition is ticked, so the event is a once-only one, checked against now.
             click(dlg, EVENT_PROGRAM_KIND_ID);
             press(dlg, DID_OK);
           }},
          {PROGRAM_DIALOG_ID, [&](HWND dlg) {
             ++programDialogs;
             // With TEXT1 empty, accept shows STR_NO_PROGRAM (5002) and returns without
             // WinDismissDlg.
             press(dlg, DID_OK);  // nothing typed yet
             EXPECT_TRUE(stillOpen(dlg));
             WinSetDlgItemText(dlg, EVENT_TEXT1_ID, "/usr/bin/backup");
             WinSetDlgItemText(dlg, EVENT_TEXT2_ID, "--daily");
             WinSetDlgItemText(dlg, EVENT_TEXT3_ID, "/srv");
             // This second OK copies all three fields into the new-event dialog's record and ends
             // the dialog with 1.
             press(dlg, DID_OK);
           }}});
  NewEventDialog(client);
  // A single opening shows that the refused OK kept the dialog open, so the event and its form
  // were not lost.
  EXPECT_EQ(programDialogs, 1);
  EXPECT_EQ(shown, std::vector<USHORT>{5002});
  // Only the accepted OK saved a record, so the file holds just this one, at index 0.
  ASSERT_EQ(records(), 1);
  EVENTREC saved = readBack(EventFile, 0);
  EXPECT_EQ(saved.type, EVENT_PROGRAM);
  EXPECT_STREQ(saved.text1, "/usr/bin/backup");
  EXPECT_STREQ(saved.text2, "--daily");
  EXPECT_STREQ(saved.text3, "/srv");
  EXPECT_EQ(atol(saved.date), 20260501);
  EXPECT_EQ(saved.hour, 8);  // A.M. was chosen for the morning it opened in
}

}  // namespace
