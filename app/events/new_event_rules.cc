// The new-event checks: number fields, the hour in either clock mode, and dates against now.
#include "events/new_event_rules.h"

#include <string.h>

#include "common/event_date.h"

BOOL32 ParseDigits(PCSZ text, ULONG *value) {
  ULONG result = 0;
  int digits = 0;
  for (; *text; ++text, ++digits) {
    if (*text < '0' || *text > '9' || digits == 9) return FALSE;
    result = result * 10 + (ULONG)(*text - '0');
  }
  if (digits == 0) return FALSE;
  *value = result;
  return TRUE;
}

USHORT CheckEventTime(const EVENTFORM *form, EVENTREC *event) {
  ULONG hour, minute;
  const BOOL32 typed = ParseDigits(form->hour, &hour);
  if (form->use24Hour) {
    if (!typed || hour > 23) return STR_BAD_HOUR;
  } else {
    if (!typed || hour < 1 || hour > 12) return STR_BAD_HOUR;
    if (form->halfOfDay == 1 && hour < 12) hour += 12;
    if (form->halfOfDay == 0 && hour == 12) hour = 0;
  }
  if (!ParseDigits(form->minute, &minute) || minute > 59) return STR_BAD_MINUTE;
  event->hour = (UCHAR)hour;
  event->minute = (UCHAR)minute;
  return 0;
}

// The year typed: empty or 0 is this year, one or two digits are put into this century. FALSE when
// the text is not digits.
static BOOL32 typedYear(PCSZ text, const CLOCKSTATE *now, ULONG *year) {
  if (text[0] == '\0') {
    *year = now->year;
    return TRUE;
  }
  if (!ParseDigits(text, year)) return FALSE;
  if (*year == 0)
    *year = now->year;
  else if (strlen(text) <= 2)
    *year += now->year / 100 * 100;
  return TRUE;
}

USHORT CheckEventDate(const EVENTFORM *form, const CLOCKSTATE *now, BOOL32 againstNow, EVENTREC *event) {
  ULONG month, day, year;
  if (!ParseDigits(form->month, &month) || month < 1 || month > 12) return STR_BAD_MONTH;
  // The day is measured against the year typed, so 29 February is taken for a leap year only; a
  // year that cannot be read is left to its own check below.
  const BOOL32 yearRead = typedYear(form->year, now, &year);
  const USHORT length = MonthLength(yearRead && year <= 0xFFFF ? (USHORT)year : now->year.load(), (USHORT)month);
  if (!ParseDigits(form->day, &day) || day < 1 || day > length) return STR_BAD_DAY;
  if (!yearRead || year < now->year || year > 9999) return STR_PAST_YEAR;
  event->month = (UCHAR)month;
  event->day = (UCHAR)day;
  event->year = (USHORT)year;
  if (againstNow) {
    const LONG date = DateNumber(event->year, event->month, event->day);
    if (date < now->today || (date == now->today && event->hour * 100 + event->minute < now->timeOfDay))
      return STR_PAST_MOMENT;
  }
  return 0;
}

void RepeatingEventDate(UCHAR keep, UCHAR dayOfMonth, const CLOCKSTATE *now, EVENTREC *event) {
  event->month = (UCHAR)now->month;
  event->year = now->year;
  event->day = (UCHAR)now->day;
  if (keep == KEEP_MONTHLY) {
    // A day the month does not have would make a date that never comes: the month's last day stands
    // in, and the end-of-month rule carries the event on from there.
    const USHORT length = MonthLength(now->year, now->month);
    event->day = (UCHAR)(dayOfMonth < length ? dayOfMonth : length);
  }
}

USHORT CheckEventRepetition(const EVENTFORM *form, UCHAR keep, UCHAR value, const CLOCKSTATE *now, EVENTREC *event) {
  event->keep = keep;
  event->dow = 0;
  if (keep == KEEP_ONCE) return CheckEventDate(form, now, TRUE, event);
  if (keep == KEEP_YEARLY) return CheckEventDate(form, now, FALSE, event);
  event->dow = value;
  RepeatingEventDate(keep, value, now, event);
  return 0;
}
