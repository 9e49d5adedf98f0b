// Tests of the next-occurrence rule (yearly, monthly, weekly) and whole-day moves, on the fake clock.
#include "events/event_recurrence.h"

#include <gtest/gtest.h>

#include "common/event_date.h"
#include "events/events_test_util.h"

namespace {

// Turns the event's date back into a YYYYMMDD number, the form the table uses for its dates.
LONG dateOf(const EVENTREC &event) { return DateNumber(event.year, event.month, event.day); }

// One table row: dates are YYYYMMDD numbers, times are hour × 100 + minute, and dow uses bit 0 for
// Sunday through bit 6 for Saturday.
struct NextCase {
  const char *name;
  LONG now;     // date number of the clock
  int nowTime;  // hour × 100 + minute of the clock
  LONG date;    // the event's date before
  int time;     // the event's hour × 100 + minute
  UCHAR keep;
  UCHAR dow;
  LONG expected;  // the event's date after
};

// Makes gtest print only the case's name when a parameter has to be shown.
void PrintTo(const NextCase &c, std::ostream *os) { *os << c.name; }

class NextOccurrenceTest : public testing::TestWithParam<NextCase> {
 protected:
  // Clears the fake clock after each case so that the next case does not run at this one's time.
  void TearDown() override { TkFakeClockClear(); }
};

TEST_P(NextOccurrenceTest, MovesToTheExpectedDate) {
  const NextCase &c = GetParam();
  // Splits the packed clock value: 20260315 at 900 becomes year 2026, month 3, day 15, 9:00.
  SetTestNow((USHORT)(c.now / 10000), (UCHAR)(c.now / 100 % 100), (UCHAR)(c.now % 100), (UCHAR)(c.nowTime / 100),
             (UCHAR)(c.nowTime % 100));
  EVENTREC event = MakeEvent((USHORT)(c.date / 10000), (UCHAR)(c.date / 100 % 100), (UCHAR)(c.date % 100),
                             (UCHAR)(c.time / 100), (UCHAR)(c.time % 100), c.keep, c.dow);
  NextOccurrence(&event);
  EXPECT_EQ(dateOf(event), c.expected);
  EXPECT_EQ(event.hour * 100 + event.minute, c.time) << "the time never changes";
}

// In the weekly rows dow 2 is Monday, 32 Friday, 1 Sunday and 127 every day. Across the year end,
// Thursday 31 December at 23:00 is past the 22:00 time; the next Monday bit is 1 - 4 + 7 = 4 days
// on, which is 4 January.
const NextCase kNextCases[] = {
    {"YearlyAtItsMinute", 20260315, 900, 20260315, 900, 1, 0, 20270315},
    {"YearlyStillToCome", 20260315, 859, 20260315, 900, 1, 0, 20260315},
    {"YearlyLeapDayToNonexistentDay", 20280229, 800, 20280229, 800, 1, 0, 20290229},
    {"MonthlyLastOfJanuaryToFebruary", 20270131, 900, 20270131, 900, 2, 31, 20270228},
    {"MonthlyLastOfJanuaryToLeapFebruary", 20280131, 900, 20280131, 900, 2, 31, 20280229},
    {"MonthlyLastOfFebruaryToMarch", 20270228, 900, 20270228, 900, 2, 31, 20270331},
    {"MonthlyThirtiethOfJanuaryKeepsItsDay", 20270130, 900, 20270130, 900, 2, 30, 20270230},
    {"MonthlyDecemberToJanuary", 20261215, 1000, 20261215, 1000, 2, 15, 20270115},
    {"MonthlyStillToCome", 20261215, 959, 20261215, 1000, 2, 15, 20261215},
    // 2026-12-14 is a Monday.
    {"WeeklyMondayAfterItsTime", 20261214, 1200, 20261214, 1100, 3, 2, 20261221},
    {"WeeklyMondayBeforeItsTime", 20261214, 1000, 20261214, 1100, 3, 2, 20261214},
    {"WeeklyAtItsMinuteIsPast", 20261214, 1100, 20261214, 1100, 3, 2, 20261221},
    {"WeeklyEveryDayToTomorrow", 20261214, 730, 20261214, 730, 3, 127, 20261215},
    {"WeeklyEmptyMaskSevenDays", 20261214, 730, 20261201, 900, 3, 0, 20261221},
    {"WeeklyFridayFromMonday", 20261214, 730, 20261201, 900, 3, 32, 20261218},
    {"WeeklySundayWrapsIntoNextWeek", 20261214, 730, 20261201, 900, 3, 1, 20261220},
    {"WeeklyAcrossTheYearEnd", 20261231, 2300, 20261231, 2200, 3, 2, 20270104},
    {"OnceUnchanged", 20261214, 1200, 20261201, 900, 0, 0, 20261201},
    {"UnknownKeepUnchanged", 20261214, 1200, 20261201, 900, 7, 127, 20261201},
};

// The case names become test names, so each name must be unique and made only of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, NextOccurrenceTest, testing::ValuesIn(kNextCases),
                         [](const testing::TestParamInfo<NextCase> &info) { return info.param.name; });

// A monthly event on the last of January moves by February's length of the clock's year, also when
// the program was started in a leap February or ran on from a leap year.
TEST(NextOccurrence, FebruaryLengthFollowsTheClockYear) {
  // The test expects DaysInMonth[2] to follow the clock's year: 29 in 2028, then 28 once the clock
  // is in 2029.
  SetTestNow(2028, 2, 10, 12, 0);
  EXPECT_EQ(DaysInMonth[2], 29);
  SetTestNow(2029, 1, 31, 9, 0);
  EXPECT_EQ(DaysInMonth[2], 28);
  EVENTREC event = MakeEvent(2029, 1, 31, 9, 0, 2, 31);
  NextOccurrence(&event);
  EXPECT_EQ(dateOf(event), 20290228);
  // This test has no fixture, so it clears the clock itself.
  TkFakeClockClear();
}

// The cases cover 2000, which has a 29 February, and 2001, which does not; they also cover
// negative steps and 365 days across 2027.
TEST(AddDays, CrossesMonthYearAndLeapDays) {
  struct Case {
    LONG from;
    SHORT days;
    LONG to;
  } cases[] = {
      {20000228, 1, 20000229},  {20010228, 1, 20010301},  {20261231, 1, 20270101},
      {20270101, -1, 20261231}, {20240301, -1, 20240229}, {20261212, 365, 20271212},
  };
  for (const Case &c : cases) {
    EVENTREC event = MakeEvent((USHORT)(c.from / 10000), (UCHAR)(c.from / 100 % 100), (UCHAR)(c.from % 100), 9, 0);
    AddDays(&event, c.days);
    EXPECT_EQ(dateOf(event), c.to) << c.from << " + " << c.days;
  }
}

}  // namespace
