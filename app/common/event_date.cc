// Date arithmetic: the date number format and the day-number conversions in double precision.
#include "common/event_date.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

LONG FormatEventDate(USHORT month, USHORT day, USHORT year, CHAR date[9]) {
  // Formatted in full first: out-of-range parts would not fit 8 characters, and are cut to them.
  CHAR text[24];
  // A month or day above 99 widens the text; only its first 8 characters are kept.
  snprintf(text, sizeof text, "%4d%02d%02d", year, month, day);
  memcpy(date, text, 8);
  date[8] = '\0';
  return atol(date);
}

LONG DateNumber(USHORT year, USHORT month, USHORT day) {
  CHAR date[9];
  return FormatEventDate(month, day, year, date);
}

double DayNumber(LONG date) {
  // y is the year, r is month × 100 + day, d the day and m the month; 20000101 gives y = 2000, r =
  // 101, d = 1, m = 1.
  const double n = (double)(ULONG)date;
  const double y = floor(n / 10000.0);
  const double r = n - 10000.0 * y;
  const double d = floor(n - 100.0 * floor(n / 100.0));
  const double m = floor((r - d) / 100.0);
  double yy, mm;
  // January and February count as months 13 and 14 of the year before, so a leap day falls at the
  // end of the counted year. For 20000101: yy = 1999, mm = 14, and 730134 + 428 + 1 + 1720982 =
  // 2451545.
  if (m > 2) {
    yy = y;
    mm = m + 1;
  } else {
    yy = y - 1;
    mm = m + 13;
  }
  return floor(365.25 * yy) + floor(30.6001 * mm) + d + 1720982.0;
}

LONG DayNumberToDate(double dayNumber) {
  // This reverses DayNumber: c is the counted year, starting in March, and e is the counted month
  // (4 to 15). An e of 14 or 15 is January or February of the year c + 1.
  const double b = dayNumber - 1720982.0;
  const double c = floor((b - 122.1) / 365.25);
  const double e = floor((b - floor(365.25 * c)) / 30.6001);
  const double d = b - floor(365.25 * c) - floor(30.6001 * e);
  const double month = e < 14 ? e - 1 : e - 13;
  const double year = month >= 3 ? c : c + 1;
  return (LONG)year * 10000 + (LONG)month * 100 + (LONG)d;
}

USHORT WeekdayOf(LONG date) {
  // 2451545 % 7 = 5 gives 6 (Saturday); a remainder of 6 maps to 0 (Sunday).
  const ULONG k = (ULONG)trunc(DayNumber(date)) % 7;
  return (USHORT)(k == 6 ? 0 : k + 1);
}

USHORT IsLeapYear(USHORT year) { return ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0) ? 1 : 0; }

USHORT MonthLength(USHORT year, USHORT month) {
  static const USHORT kLengths[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Month numbers outside 1-12 answer 0 rather than reading past the table.
  if (month < 1 || month > 12) return 0;
  return month == 2 ? (USHORT)(28 + IsLeapYear(year)) : kLengths[month];
}
