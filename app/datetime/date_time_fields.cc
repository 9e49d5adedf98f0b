// The rules of the date and time dialog's six fields; no window is touched here.
#include "datetime/date_time_fields.h"

#include <stdio.h>

namespace {

// Highest value of each time field; the lowest is 0.
const SHORT kTimeLimit[3] = {23, 59, 59};
// Stepping the year wraps between these two. A typed two-digit year maps 80-99 to 1980-1999 and
// 00-79 to 2000-2079, so it always lands between them.
const SHORT kFirstYear = 1980, kLastYear = 2079;

// Gregorian rule. For example, 2000 is a leap year, but 1900 and 2100 are not.
BOOL32 isLeap(SHORT year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// After the month or the year changed, a day past the month's end becomes its last day.
void clampDay(DATETIMEFIELDS *f) {
  // DaysOfMonth answers 31 for a month outside 1-12, so only a real month can pull the day down.
  // For example, 31 January stepped to February 2026 becomes 28.
  const SHORT days = DaysOfMonth(f->value[DTF_YEAR], f->value[DTF_MONTH]);
  if (f->value[DTF_DAY] > days) f->value[DTF_DAY] = days;
}

// Steps move by one, so a value just past either end jumps to the other end. For example, month 13
// becomes 1 and month 0 becomes 12.
SHORT wrap(SHORT value, SHORT low, SHORT high) {
  if (value > high) return low;
  if (value < low) return high;
  return value;
}

// The new value of a field for digit d: the first digit replaces the ones, a further one shifts
// the ones into the tens. Hours in 12-hour form are worked on as 0-11 (12 counts as 0), may be
// typed up to 12 and keep their half of the day; the year keeps to 1980-2079. -1 when the value is
// out of range.
SHORT typedValue(const DATETIMEFIELDS *f, SHORT field, int d, BOOL32 first) {
  SHORT value = f->value[field];
  const BOOL32 twelve = field == DTF_HOURS && f->twelveHour;
  // The hour is worked on as 0-11, so 15 becomes 3 and 12 becomes 0. The half of the day is read
  // again from the stored hour at the end.
  if (twelve) value = (SHORT)(value % 12);
  // A second year digit forms a two-digit year with the ones of the first. For example, from 2026,
  // "9" gives 2029, then "5" gives 95, which is 1995. "0" then "5" gives 2020, then 2005.
  if (field == DTF_YEAR && !first) {
    const SHORT yy = (SHORT)((value % 10) * 10 + d);
    return (SHORT)(yy >= 80 ? 1900 + yy : 2000 + yy);
  }
  // For example, minutes 42 with a first 6 become 46. A further 1 gives 61, which is over 59 and
  // so is refused.
  value = first ? (SHORT)(value - value % 10 + d) : (SHORT)((value % 10) * 10 + d);
  SHORT limit = field == DTF_MONTH ? 12 : field == DTF_DAY ? 31 : field == DTF_YEAR ? kLastYear : kTimeLimit[field];
  if (twelve) limit = 12;
  if (value > limit) return -1;
  // A typed 12 becomes 0 here. In the afternoon it is noon (12); in the morning it is midnight
  // (0). From 15, "1" gives 13 and then "11" gives 23.
  if (twelve) value = (SHORT)(value % 12 + (f->value[DTF_HOURS] >= 12 ? 12 : 0));
  return value;
}

// snprintf returns the length it wanted to write, so after truncation used is pulled back to
// size-1. Later writes then start at the terminator and stay inside out.
void appendField(const DATETIMEFIELDS *f, SHORT field, BOOL32 leadingZero, CHAR *out, ULONG size, ULONG *used) {
  // Two digits and the terminator.
  CHAR text[3];
  FieldText(f, field, leadingZero, text);
  const BOOL32 selected = f->current == field;
  *used += (ULONG)snprintf(out + *used, size - *used, selected ? "[%s]" : "%s", text);
  if (*used >= size) *used = size - 1;
}

}  // namespace

// Any order outside 0-2 falls back to month-day-year.
void DateFieldOrder(LONG dateOrder, SHORT out[3]) {
  static const SHORT kOrders[3][3] = {
      {DTF_MONTH, DTF_DAY, DTF_YEAR}, {DTF_DAY, DTF_MONTH, DTF_YEAR}, {DTF_YEAR, DTF_MONTH, DTF_DAY}};
  const SHORT *order = kOrders[dateOrder >= 0 && dateOrder <= 2 ? dateOrder : 0];
  for (int i = 0; i < 3; ++i) out[i] = order[i];
}

SHORT FirstDateField(LONG dateOrder) {
  SHORT order[3];
  DateFieldOrder(dateOrder, order);
  return order[0];
}

SHORT LastDateField(LONG dateOrder) {
  SHORT order[3];
  DateFieldOrder(dateOrder, order);
  return order[2];
}

SHORT NeighbourField(LONG dateOrder, SHORT field, BOOL32 right) {
  // Time fields are 0-2, so adding 2 modulo 3 steps one place left. For example, left of hours (0)
  // is seconds (2).
  if (IsTimeField(field)) return (SHORT)((field + (right ? 1 : 2)) % 3);
  SHORT order[3];
  DateFieldOrder(dateOrder, order);
  int at = 0;
  while (at < 2 && order[at] != field) ++at;
  return order[(at + (right ? 1 : 2)) % 3];
}

void SelectField(DATETIMEFIELDS *f, SHORT field) {
  if (IsTimeField(field)) f->timeEdited = TRUE;
  if (IsDateField(field)) f->dateEdited = TRUE;
  // digitField takes the field being left. A digit typed into a different new field then counts as
  // a first digit.
  f->digitField = f->current;
  // Any value outside the six fields deselects.
  f->current = IsTimeField(field) || IsDateField(field) ? field : DTF_NONE;
}

void StepTime(DATETIMEFIELDS *f, BOOL32 up) {
  const SHORT c = f->current;
  // With no time field selected, the step only selects a field and changes no value.
  if (!IsTimeField(c)) return SelectField(f, up ? DTF_HOURS : DTF_SECONDS);
  f->value[c] = wrap((SHORT)(f->value[c] + (up ? 1 : -1)), 0, kTimeLimit[c]);
}

void StepDate(DATETIMEFIELDS *f, BOOL32 up) {
  const SHORT c = f->current;
  if (!IsDateField(c)) return SelectField(f, up ? FirstDateField(f->dateOrder) : LastDateField(f->dateOrder));
  const SHORT value = (SHORT)(f->value[c] + (up ? 1 : -1));
  if (c == DTF_MONTH) f->value[c] = wrap(value, 1, 12);
  if (c == DTF_YEAR) f->value[c] = wrap(value, kFirstYear, kLastYear);
  // The day wraps within the current month's length. A month or year step clamps the day instead,
  // so 29 February 2024 a year on becomes 28 February 2025.
  if (c == DTF_DAY)
    f->value[c] = wrap(value, 1, DaysOfMonth(f->value[DTF_YEAR], f->value[DTF_MONTH]));
  else
    clampDay(f);
}

BOOL32 TypeDigit(DATETIMEFIELDS *f, int d) {
  const SHORT c = f->current;
  // With no field selected, nothing changes and the digit is not counted as refused.
  if (!IsTimeField(c) && !IsDateField(c)) return TRUE;
  if (IsTimeField(c))
    f->timeEdited = TRUE;
  else
    f->dateEdited = TRUE;
  // The digit is a first digit unless the last accepted digit went into this same field.
  const SHORT value = typedValue(f, c, d, f->digitField != c);
  if (value < 0) {
    // After a refusal the next digit starts afresh. For example, "617" on minutes 42 gives 46,
    // then 61 is refused, then 47.
    f->digitField = DTF_NONE;
    return FALSE;
  }
  f->value[c] = value;
  f->digitField = c;
  return TRUE;
}

SHORT DaysOfMonth(SHORT year, SHORT month) {
  static const SHORT kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 31;
  return month == 2 && isLeap(year) ? 29 : kDays[month];
}

SHORT ShownHour(SHORT hours, BOOL32 twelveHour) {
  if (!twelveHour) return hours;
  // Midnight shows as 12, and 13-23 show as 1-11. Noon stays 12.
  if (hours == 0) return 12;
  return hours > 12 ? (SHORT)(hours - 12) : hours;
}

void FieldText(const DATETIMEFIELDS *f, SHORT field, BOOL32 leadingZero, CHAR out[3]) {
  SHORT value = field == DTF_HOURS ? ShownHour(f->value[field], f->twelveHour) : f->value[field];
  // The year shows modulo 100, so 2005 shows as 5, then " 5" or "05".
  if (field == DTF_YEAR) value = (SHORT)(value % 100);
  const BOOL32 blank = !leadingZero && (field == DTF_HOURS || field == FirstDateField(f->dateOrder));
  // value % 100 keeps the text within two digits and the terminator.
  snprintf(out, 3, value < 10 ? (blank ? " %d" : "0%d") : "%d", value % 100);
}

void TimeAreaText(const DATETIMEFIELDS *f, BOOL32 leadingZero, CHAR sep, PCSZ am, PCSZ pm, CHAR *out, ULONG size) {
  ULONG used = 0;
  out[0] = 0;
  for (SHORT field = DTF_HOURS; field <= DTF_SECONDS; ++field) {
    // used + 1 < size leaves room for the terminator after the separator.
    if (field != DTF_HOURS && used + 1 < size) out[used++] = sep;
    appendField(f, field, leadingZero, out, size, &used);
  }
  // The half of the day comes from the stored 0-23 hour, not the shown one.
  if (f->twelveHour) snprintf(out + used, size - used, " %s", f->value[DTF_HOURS] >= 12 ? pm : am);
}

void DateAreaText(const DATETIMEFIELDS *f, BOOL32 leadingZero, CHAR sep, CHAR *out, ULONG size) {
  SHORT order[3];
  DateFieldOrder(f->dateOrder, order);
  ULONG used = 0;
  out[0] = 0;
  for (int i = 0; i < 3; ++i) {
    if (i && used + 1 < size) out[used++] = sep;
    appendField(f, order[i], leadingZero, out, size, &used);
  }
}
