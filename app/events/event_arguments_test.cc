// Tests of the command line's event: its own forms, the dialog's checks, the repetitions.
#include "events/event_arguments.h"

#include <gtest/gtest.h>

#include "common/event_date.h"
#include "events/events_test_util.h"
#include "res/string_ids.h"

namespace {

// One command line and what EventFromArguments must answer for it; date, keep and dow are checked
// only when problem is 0, so the failing cases leave them 0.
struct ArgumentCase {
  const char *name;
  EVENTARGS args;
  USHORT problem;
  LONG date;  // YYYYMMDD the event is given (before AddEvent moves a monthly or weekly one on)
  UCHAR keep;
  // For a monthly event the day of the month (31), for a weekly one the weekday bits, bit 1 Sunday
  // to 64 Saturday, so Monday and Wednesday give 2 | 8.
  UCHAR dow;
};

// Prints a case by its name, so a failing parameter is reported as, say, MonthlyOnNoDay rather
// than as the struct's raw bytes.
void PrintTo(const ArgumentCase &c, std::ostream *os) { *os << c.name; }

class ArgumentTest : public testing::TestWithParam<ArgumentCase> {
 protected:
  // Every case sets the fake clock, so it is cleared after each one, including the plain TEST_F
  // below that reuses this fixture.
  void TearDown() override { TkFakeClockClear(); }
};

// Now is Monday 14 December 2026, 10:30.
TEST_P(ArgumentTest, MakesTheEventOrNamesTheFirstProblem) {
  const ArgumentCase &c = GetParam();
  SetTestNow(2026, 12, 14, 10, 30);
  EVENTREC event;
  // ASSERT rather than EXPECT: when the answer is wrong the event's fields mean nothing, so the
  // test stops here.
  ASSERT_EQ(EventFromArguments(&c.args, &ClockState, &event), c.problem);
  if (c.problem) return;
  EXPECT_EQ(DateNumber(event.year, event.month, event.day), c.date);
  EXPECT_EQ(event.keep, c.keep);
  EXPECT_EQ(event.dow, c.dow);
  EXPECT_EQ(event.type, EVENT_REMINDER);
  EXPECT_STREQ(event.text1, c.args.text);
  EXPECT_STREQ(event.sysname, "ALL");
  EXPECT_EQ(event.custrec, -1);
}

// For example, MonthlyTakesTheDatesDay takes 31 from 20270131 % 100 and expects the event dated
// 20261231. In WeeklyOnTheDatesWeekday, 2026-12-19 is a Saturday, so 1 << 6 gives 64 and the event
// is dated today. TimeWithSeconds fails because "30:00" is five characters for a two-digit minute.
const ArgumentCase kArgumentCases[] = {
    {"TodayLater", {"10:31", "Tea", nullptr, nullptr}, 0, 20261214, KEEP_ONCE, 0},
    {"ThisVeryMinute", {"10:30", "Tea", nullptr, "once"}, 0, 20261214, KEEP_ONCE, 0},
    {"TodayPast", {"10:29", "Tea", nullptr, nullptr}, STR_PAST_MOMENT, 0, 0, 0},
    {"DateGiven", {"7:05", "Tea", "2027-01-31", nullptr}, 0, 20270131, KEEP_ONCE, 0},
    {"YearlyOnAPastDayOfThisYear", {"07:00", "Birthday", "2026-03-01", "yearly"}, 0, 20260301, KEEP_YEARLY, 0},
    {"MonthlyTakesTheDatesDay", {"08:00", "Rent", "2027-01-31", "monthly"}, 0, 20261231, KEEP_MONTHLY, 31},
    {"MonthlyOnTheDayNamed", {"08:00", "Rent", nullptr, "monthly:31"}, 0, 20261231, KEEP_MONTHLY, 31},
    {"MonthlyOnNoDay", {"08:00", "Rent", nullptr, "monthly:32"}, ARG_BAD_REPEAT, 0, 0, 0},
    {"WeeklyNamedDays", {"08:00", "Gym", nullptr, "weekly:mon,WED"}, 0, 20261214, KEEP_WEEKLY, 2 | 8},
    {"WeeklyOnTheDatesWeekday", {"08:00", "Gym", "2026-12-19", "weekly"}, 0, 20261214, KEEP_WEEKLY, 64},
    {"EmptyTextIsAllowed", {"11:00", "", nullptr, nullptr}, 0, 20261214, KEEP_ONCE, 0},
    {"HourTooBig", {"24:00", "Tea", nullptr, nullptr}, STR_BAD_HOUR, 0, 0, 0},
    {"MinuteTooBig", {"10:60", "Tea", nullptr, nullptr}, STR_BAD_MINUTE, 0, 0, 0},
    {"NoSuchDay", {"10:00", "Tea", "2027-02-29", nullptr}, STR_BAD_DAY, 0, 0, 0},
    {"NoSuchDayEvenForMonthly", {"10:00", "Tea", "2027-02-30", "monthly"}, STR_BAD_DAY, 0, 0, 0},
    {"NoSuchMonth", {"10:00", "Tea", "2027-13-01", nullptr}, STR_BAD_MONTH, 0, 0, 0},
    {"PastYear", {"10:00", "Tea", "2025-12-31", "yearly"}, STR_PAST_YEAR, 0, 0, 0},
    {"TimeWithoutColon", {"1030", "Tea", nullptr, nullptr}, ARG_BAD_TIME, 0, 0, 0},
    {"TimeWithSeconds", {"10:30:00", "Tea", nullptr, nullptr}, ARG_BAD_TIME, 0, 0, 0},
    {"TimeWithSign", {"+9:30", "Tea", nullptr, nullptr}, ARG_BAD_TIME, 0, 0, 0},
    {"DateOtherOrder", {"10:00", "Tea", "31-01-2027", nullptr}, ARG_BAD_DATE, 0, 0, 0},
    {"DateWithSlashes", {"10:00", "Tea", "2027/01/31", nullptr}, ARG_BAD_DATE, 0, 0, 0},
    {"UnknownRepeat", {"10:00", "Tea", nullptr, "daily"}, ARG_BAD_REPEAT, 0, 0, 0},
    {"UnknownWeekday", {"10:00", "Tea", nullptr, "weekly:mon,xyz"}, ARG_BAD_REPEAT, 0, 0, 0},
    {"NoWeekdays", {"10:00", "Tea", nullptr, "weekly:"}, ARG_BAD_REPEAT, 0, 0, 0},
};
// The generator makes each case's name the test's name, so every name must be a unique plain
// identifier.
INSTANTIATE_TEST_SUITE_P(Cases, ArgumentTest, testing::ValuesIn(kArgumentCases),
                         [](const testing::TestParamInfo<ArgumentCase> &info) { return info.param.name; });

TEST_F(ArgumentTest, ATextLongerThanAnEventHoldsIsRefusedNotCut) {
  SetTestNow(2026, 12, 14, 10, 30);
  // A text of exactly EVENT_TEXT_LENGTH characters is copied whole; one more is refused with
  // ARG_TEXT_TOO_LONG rather than cut.
  const std::string full(EVENT_TEXT_LENGTH, 'x'), over(EVENT_TEXT_LENGTH + 1, 'x');
  EVENTREC event;
  EVENTARGS args = {"11:00", full.c_str(), nullptr, nullptr};
  ASSERT_EQ(EventFromArguments(&args, &ClockState, &event), 0);
  EXPECT_EQ(std::string(event.text1), full);
  args.text = over.c_str();
  EXPECT_EQ(EventFromArguments(&args, &ClockState, &event), ARG_TEXT_TOO_LONG);
  // ArgumentProblemText answers an empty string for any other number, so each ARG_* code must have
  // its own text.
  for (USHORT problem : {ARG_BAD_TIME, ARG_BAD_DATE, ARG_BAD_REPEAT, ARG_TEXT_TOO_LONG})
    EXPECT_STRNE(ArgumentProblemText(problem), "");
}

}  // namespace
