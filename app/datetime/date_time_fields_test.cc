// Tests of the date and time fields' rules: stepping with wrap and day clamping, typed digits and
// their refusals, neighbours in each date order, and the texts shown.
#include "datetime/date_time_fields.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// current and digitField start as DTF_NONE before SelectField. The first digit typed then counts
// as a first digit, and only the starting field's group is marked edited.
DATETIMEFIELDS fieldsAt(const SHORT value[6], SHORT current, LONG order, BOOL32 twelveHour) {
  DATETIMEFIELDS f = {};
  for (int i = 0; i < 6; ++i) f.value[i] = value[i];
  f.current = f.digitField = DTF_NONE;
  f.dateOrder = order;
  f.twelveHour = twelveHour;
  SelectField(&f, current);
  return f;
}

// From a start, a script of '+' (step up), '-' (step down) and digits gives values and a count of
// refused digits.
TEST(DateTimeFields, StepsAndDigitsGiveTheseValues) {
  struct Case {
    const char *what;
    SHORT start[6];
    SHORT field;
    BOOL32 twelveHour;
    const char *script;
    SHORT want[6];
    // The number of digits TypeDigit returned FALSE for.
    int refused;
  } cases[] = {
      {"day down from 1 in March 2000", {0, 0, 0, 3, 1, 2000}, DTF_DAY, 0, "-", {0, 0, 0, 3, 31, 2000}, 0},
      {"day up from 29 in February 2000", {0, 0, 0, 2, 29, 2000}, DTF_DAY, 0, "+", {0, 0, 0, 2, 1, 2000}, 0},
      {"February 1900 has 28 days", {0, 0, 0, 2, 28, 1900}, DTF_DAY, 0, "+", {0, 0, 0, 2, 1, 1900}, 0},
      {"February 2100 has 28 days", {0, 0, 0, 2, 1, 2100}, DTF_DAY, 0, "-", {0, 0, 0, 2, 28, 2100}, 0},
      {"year up from 2079", {0, 0, 0, 5, 5, 2079}, DTF_YEAR, 0, "+", {0, 0, 0, 5, 5, 1980}, 0},
      {"year down from 1980", {0, 0, 0, 5, 5, 1980}, DTF_YEAR, 0, "-", {0, 0, 0, 5, 5, 2079}, 0},
      {"31 January a month on", {0, 0, 0, 1, 31, 2026}, DTF_MONTH, 0, "+", {0, 0, 0, 2, 28, 2026}, 0},
      {"31 January 2024 a month on", {0, 0, 0, 1, 31, 2024}, DTF_MONTH, 0, "+", {0, 0, 0, 2, 29, 2024}, 0},
      {"29 February 2024 a year on", {0, 0, 0, 2, 29, 2024}, DTF_YEAR, 0, "+", {0, 0, 0, 2, 28, 2025}, 0},
      {"month wraps both ways", {0, 0, 0, 12, 31, 2026}, DTF_MONTH, 0, "+--", {0, 0, 0, 11, 30, 2026}, 0},
      {"seconds up from 59", {0, 0, 59, 1, 1, 2026}, DTF_SECONDS, 0, "+", {0, 0, 0, 1, 1, 2026}, 0},
      {"hours down from 0", {0, 0, 0, 1, 1, 2026}, DTF_HOURS, 0, "-", {23, 0, 0, 1, 1, 2026}, 0},
      {"year typed 9 5", {0, 0, 0, 1, 1, 2026}, DTF_YEAR, 0, "95", {0, 0, 0, 1, 1, 1995}, 0},
      {"year typed 0 5", {0, 0, 0, 1, 1, 2026}, DTF_YEAR, 0, "05", {0, 0, 0, 1, 1, 2005}, 0},
      {"minutes 6 1 refused", {0, 42, 0, 1, 1, 2026}, DTF_MINUTES, 0, "61", {0, 46, 0, 1, 1, 2026}, 1},
      {"minutes 6 0 refused", {0, 42, 0, 1, 1, 2026}, DTF_MINUTES, 0, "60", {0, 46, 0, 1, 1, 2026}, 1},
      {"minutes 5 9", {0, 42, 0, 1, 1, 2026}, DTF_MINUTES, 0, "59", {0, 59, 0, 1, 1, 2026}, 0},
      {"after a refusal the next digit starts afresh",
       {0, 42, 0, 1, 1, 2026},
       DTF_MINUTES,
       0,
       "617",
       {0, 47, 0, 1, 1, 2026},
       1},
      {"hours 2 4 refused", {10, 0, 0, 1, 1, 2026}, DTF_HOURS, 0, "24", {12, 0, 0, 1, 1, 2026}, 1},
      {"hours 2 3", {10, 0, 0, 1, 1, 2026}, DTF_HOURS, 0, "23", {23, 0, 0, 1, 1, 2026}, 0},
      {"hours 29 refused at once", {20, 0, 0, 1, 1, 2026}, DTF_HOURS, 0, "9", {20, 0, 0, 1, 1, 2026}, 1},
      {"12-hour: 1 1 in the afternoon", {15, 0, 0, 1, 1, 2026}, DTF_HOURS, 1, "11", {23, 0, 0, 1, 1, 2026}, 0},
      {"12-hour: 1 2 in the afternoon is noon", {15, 0, 0, 1, 1, 2026}, DTF_HOURS, 1, "12", {12, 0, 0, 1, 1, 2026}, 0},
      {"12-hour: 1 2 in the morning is midnight", {9, 0, 0, 1, 1, 2026}, DTF_HOURS, 1, "12", {0, 0, 0, 1, 1, 2026}, 0},
      {"12-hour: 7 at midnight stays morning", {0, 0, 0, 1, 1, 2026}, DTF_HOURS, 1, "7", {7, 0, 0, 1, 1, 2026}, 0},
      {"12-hour: 1 3 refused", {15, 0, 0, 1, 1, 2026}, DTF_HOURS, 1, "13", {13, 0, 0, 1, 1, 2026}, 1},
      {"month 1 3 refused", {0, 0, 0, 5, 1, 2026}, DTF_MONTH, 0, "13", {0, 0, 0, 1, 1, 2026}, 1},
      {"day 3 2 refused", {0, 0, 0, 5, 5, 2026}, DTF_DAY, 0, "32", {0, 0, 0, 5, 3, 2026}, 1},
      {"no field: digits change nothing", {1, 2, 3, 4, 5, 2026}, DTF_NONE, 0, "77", {1, 2, 3, 4, 5, 2026}, 0},
  };
  for (const Case &c : cases) {
    // Every case uses date order 0. Only the values matter here, not where the fields show.
    DATETIMEFIELDS f = fieldsAt(c.start, c.field, 0, c.twelveHour);
    int refused = 0;
    for (const char *s = c.script; *s; ++s) {
      // The step goes by the selected field's group. With DTF_NONE it is a date step.
      if (*s == '+' || *s == '-')
        (IsTimeField(f.current) ? StepTime : StepDate)(&f, *s == '+');
      else if (!TypeDigit(&f, *s - '0'))
        ++refused;
    }
    for (int i = 0; i < 6; ++i) EXPECT_EQ(f.value[i], c.want[i]) << c.what << ", field " << i;
    EXPECT_EQ(refused, c.refused) << c.what;
    // Only SelectField of a time field marks the time group. Date digits and steps leave
    // timeEdited FALSE.
    EXPECT_EQ(f.timeEdited, IsTimeField(c.field)) << c.what;
  }
}

// A step with no field of its group selected selects the group's first (up) or last (down) field
// in the date order, and changes no value.
TEST(DateTimeFields, AStepWithoutAFieldSelectsOne) {
  const SHORT start[6] = {8, 30, 0, 6, 15, 2026};
  struct Case {
    LONG order;
    BOOL32 time, up;
    SHORT selected;
  } cases[] = {{0, 1, 1, DTF_HOURS}, {0, 1, 0, DTF_SECONDS}, {0, 0, 1, DTF_MONTH}, {0, 0, 0, DTF_YEAR},
               {1, 0, 1, DTF_DAY},   {1, 0, 0, DTF_YEAR},    {2, 0, 1, DTF_YEAR},  {2, 0, 0, DTF_DAY}};
  for (const Case &c : cases) {
    // The other group's field starts selected, so the step finds none of its own group.
    DATETIMEFIELDS f = fieldsAt(start, c.time ? DTF_MONTH : DTF_HOURS, c.order, 0);
    (c.time ? StepTime : StepDate)(&f, c.up);
    // For example, order 1 (day-month-year) stepped up selects the day, and stepped down selects
    // the year.
    EXPECT_EQ(f.current, c.selected) << "order " << c.order << (c.time ? " time" : " date") << (c.up ? " up" : " down");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(f.value[i], start[i]);
  }
}

TEST(DateTimeFields, NeighboursWrapWithinTheirGroupInTheDateOrder) {
  // For each order: the fields from left to right; right of the last is the first and back.
  const SHORT orders[3][3] = {
      {DTF_MONTH, DTF_DAY, DTF_YEAR}, {DTF_DAY, DTF_MONTH, DTF_YEAR}, {DTF_YEAR, DTF_MONTH, DTF_DAY}};
  for (LONG order = 0; order < 3; ++order) {
    const SHORT(&o)[3] = orders[order];
    for (int i = 0; i < 3; ++i) {
      // To the right is the next place (i+1); to the left is the place before (i+2 modulo 3). Both
      // wrap at the ends.
      EXPECT_EQ(NeighbourField(order, o[i], TRUE), o[(i + 1) % 3]) << "order " << order << " at " << i;
      EXPECT_EQ(NeighbourField(order, o[i], FALSE), o[(i + 2) % 3]) << "order " << order << " at " << i;
    }
    EXPECT_EQ(FirstDateField(order), o[0]);
    EXPECT_EQ(LastDateField(order), o[2]);
  }
  // The time group wraps the same way whatever the date order.
  EXPECT_EQ(NeighbourField(0, DTF_SECONDS, TRUE), DTF_HOURS);
  EXPECT_EQ(NeighbourField(0, DTF_HOURS, FALSE), DTF_SECONDS);
}

// Cases: without leading zeros, hours and the left date field get a blank and the others "0". In
// 12-hour form, hour 0 shows 12 am and 13 shows 01 pm. In year-first order the year 2005 shows as
// " 5". The selected field is bracketed.
TEST(DateTimeFields, AreasShowTheFieldsInTheNationalForm) {
  struct Case {
    SHORT value[6];
    LONG order;
    BOOL32 twelveHour, leadingZero;
    SHORT current;
    const char *time, *date;
  } cases[] = {
      {{9, 5, 7, 3, 4, 2026}, 0, 0, 0, DTF_NONE, " 9:05:07", " 3/04/26"},
      {{9, 5, 7, 3, 4, 2026}, 1, 0, 1, DTF_MINUTES, "09:[05]:07", "04/03/26"},
      {{0, 0, 0, 12, 25, 2005}, 2, 1, 0, DTF_YEAR, "12:00:00 am", "[ 5]/12/25"},
      {{13, 0, 0, 12, 25, 2005}, 2, 1, 1, DTF_HOURS, "[01]:00:00 pm", "05/12/25"},
  };
  for (const Case &c : cases) {
    DATETIMEFIELDS f = fieldsAt(c.value, c.current, c.order, c.twelveHour);
    // 40 characters hold the longest text, "[01]:00:00 pm" and its terminator.
    CHAR time[40], date[40];
    TimeAreaText(&f, c.leadingZero, ':', "am", "pm", time, sizeof time);
    DateAreaText(&f, c.leadingZero, '/', date, sizeof date);
    EXPECT_STREQ(time, c.time);
    EXPECT_STREQ(date, c.date);
  }
}

}  // namespace
