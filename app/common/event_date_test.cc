// Tests of the date arithmetic: day numbers, conversions back, weekdays, leap years, formatting.
#include "common/event_date.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

TEST(EventDate, KnownDayNumbersWeekdaysAndFormatting) {
  struct Case {
    LONG date;
    double dayNumber;
    USHORT weekday;
  } cases[] = {
      {20000101, 2451545, 6},  // Saturday
      {19000301, 2415080, 4},  // first day the numbers are Julian Day Numbers: a Thursday
      {20000229, 2451604, 2},  // leap day of a 400-year: Tuesday
      {20240229, 2460370, 4},  // Thursday
      {20261212, 2461387, 6},  // Saturday
      {20991231, 2488069, 4},  // Thursday
      {19991231, 2451544, 5},  // Friday
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.date);
    EXPECT_EQ(DayNumber(c.date), c.dayNumber);
    EXPECT_EQ(DayNumberToDate(c.dayNumber), c.date);
    EXPECT_EQ(WeekdayOf(c.date), c.weekday);
    EXPECT_EQ(DateNumber((USHORT)(c.date / 10000), (USHORT)(c.date / 100 % 100), (USHORT)(c.date % 100)), c.date);
  }
  CHAR text[9];
  EXPECT_EQ(FormatEventDate(2, 9, 2027, text), 20270209);
  EXPECT_STREQ(text, "20270209");
}

// Every day from 1 March 1900 to 28 February 2100 against the calendar of the standard library:
// consecutive day numbers, the date back, and the weekday.
TEST(EventDate, EveryDayOfTheRangeAgreesWithTheCivilCalendar) {
  using namespace std::chrono;
  const sys_days first = year{1900} / March / 1, last = year{2100} / February / 28;
  const double firstNumber = DayNumber(19000301);
  for (sys_days d = first; d <= last; d += days{1}) {
    const year_month_day ymd{d};
    const LONG date = (int)ymd.year() * 10000 + (unsigned)ymd.month() * 100 + (unsigned)ymd.day();
    const double expected = firstNumber + (d - first).count();
    ASSERT_EQ(DayNumber(date), expected) << date;
    ASSERT_EQ(DayNumberToDate(expected), date) << date;
    ASSERT_EQ(WeekdayOf(date), weekday{d}.c_encoding()) << date;
  }
}

TEST(EventDate, LeapYears) {
  struct Case {
    USHORT year;
    USHORT leap;
  } cases[] = {{1900, 0}, {2000, 1}, {2023, 0}, {2024, 1}, {2100, 0}, {2400, 1}};
  for (const Case &c : cases) EXPECT_EQ(IsLeapYear(c.year), c.leap) << c.year;
}

}  // namespace
