// Date arithmetic shared by the whole program: date numbers, day numbers, weekdays, leap years.
#pragma once
#include "os2def.h"

// A date number is YYYYMMDD (year × 10000 + month × 100 + day); date numbers compare in date
// order. A day number is a whole day count held in a double: the Julian Day Number for dates from
// 1 March 1900 to 28 February 2100 (2000-01-01 is 2451545); outside that range it follows the Julian
// calendar's leap rule. All functions are pure and may be called from any thread.

// Writes "%4d%02d%02d" of year, month and day into date (9 characters with the NUL) and returns
// its decimal value.
LONG FormatEventDate(USHORT month, USHORT day, USHORT year, CHAR date[9]);

// The date number of year, month, day, made through the same formatting.
LONG DateNumber(USHORT year, USHORT month, USHORT day);

// Day number of a date number (a whole number in a double).
double DayNumber(LONG date);

// Date number of a day number.
LONG DayNumberToDate(double dayNumber);

// Weekday of a date number: 0 = Sunday … 6 = Saturday, as the clock's weekday.
USHORT WeekdayOf(LONG date);

// 1 when year is a leap year of the Gregorian calendar, else 0.
USHORT IsLeapYear(USHORT year);

// Days in month (1-12) of year, February by the leap rule of that year; 0 for another month number.
USHORT MonthLength(USHORT year, USHORT month);
