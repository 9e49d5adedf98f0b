// Tests of the to-do rows' rules: 12- and 24-hour times, priorities and colours.
#include <gtest/gtest.h>
#include <string.h>

#include "pm_win.h"
#include "todo/todo_rows.h"

namespace {

// Each case goes both ways: TimeToRow splits the stored text, and RowToTime must rebuild exactly
// that text from the shown fields, e.g. "30" shows as 12:30 without PM and comes back as 0 * 100 +
// 30 = "30".
TEST(TodoRows, TimesShowAndReadBackIn12And24HourForm) {
  struct Case {
    const char *time;
    BOOL32 use24Hour;
    const char *hour, *minute;
    BOOL32 pm;
  } cases[] = {
      {"30", FALSE, "12", "30", FALSE},  {"1230", FALSE, "12", "30", TRUE}, {"1905", FALSE, "07", "05", TRUE},
      {"930", FALSE, "09", "30", FALSE}, {"1230", TRUE, "12", "30", FALSE}, {"5", TRUE, "00", "05", FALSE},
      {"", FALSE, "", "", FALSE},
  };
  for (const Case &c : cases) {
    CHAR hour[4], minute[4], back[9];
    // pm starts as the opposite of the expected mark, so a TimeToRow that left it untouched would
    // fail.
    BOOL32 pm = !c.pm;
    TimeToRow(c.time, c.use24Hour, hour, minute, &pm);
    EXPECT_STREQ(c.hour, hour) << c.time;
    EXPECT_STREQ(c.minute, minute) << c.time;
    EXPECT_EQ(c.pm, pm) << c.time;
    RowToTime(hour, minute, pm, c.use24Hour, back);
    EXPECT_STREQ(c.time, back) << c.time;
  }
}

// The hour is typed without a leading zero, and PM counts only in 12-hour form.
TEST(TodoRows, TypedHoursAreReadByTheHourForm) {
  CHAR time[9];
  // 7 with PM in 12-hour form gives 19 * 100 + 15 = "1915".
  RowToTime("7", "15", TRUE, FALSE, time);
  EXPECT_STREQ("1915", time);
  RowToTime("12", "0", TRUE, TRUE, time);  // the hidden PM box plays no part in 24-hour form
  EXPECT_STREQ("1200", time);
  RowToTime("12", "5", FALSE, TRUE, time);
  EXPECT_STREQ("1205", time);
  RowToTime("", "45", TRUE, FALSE, time);  // no hour: no time, the minute is ignored
  EXPECT_STREQ("", time);
}

TEST(TodoRows, EmptyPriorityOfANoteIsLowAndLettersAreUpperCase) {
  EXPECT_EQ('L', RowPriority("", "buy milk"));
  EXPECT_EQ(0, RowPriority("", ""));
  EXPECT_EQ('H', RowPriority("h", "call"));
  EXPECT_TRUE(IsPriorityLetter('m'));
  EXPECT_FALSE(IsPriorityLetter('x'));
  EXPECT_EQ(CLR_PINK, PriorityColour('h'));
  EXPECT_EQ(CLR_BLACK, PriorityColour('x'));
}

// Today here is 20260315: an open item of 20260314 is overdue, but not on its own day, when done,
// or when it has no date.
TEST(TodoRows, OnlyOpenItemsOfEarlierDaysAreRed) {
  TODOITEM item;
  ClearTodoItem(&item);
  strcpy(item.date, "20260314");
  EXPECT_EQ(CLR_RED, NoteColour(&item, 20260315));
  EXPECT_EQ(CLR_BLACK, NoteColour(&item, 20260314));
  item.done = 1;
  EXPECT_EQ(CLR_BLACK, NoteColour(&item, 20260315));
  item.date[0] = 0;
  item.done = 0;
  EXPECT_EQ(CLR_BLACK, NoteColour(&item, 20260315));
}

}  // namespace
