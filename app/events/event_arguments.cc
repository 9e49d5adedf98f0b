// Turning the command line's time, text, date and repetition into an event through the dialog's checks.
#include "events/event_arguments.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include "common/event_date.h"
#include "events/new_event_rules.h"

namespace {

// Copies the digits text[0..length) into field; FALSE when they are not 1..maxDigits digits.
BOOL32 copyDigits(PCSZ text, size_t length, size_t maxDigits, CHAR field[FORM_FIELD_SIZE]) {
  if (length == 0 || length > maxDigits || strspn(text, "0123456789") < length) return FALSE;
  memcpy(field, text, length);
  field[length] = '\0';
  return TRUE;
}

// "HH:MM" into the form's hour and minute texts, which CheckEventTime then judges.
BOOL32 readTime(PCSZ text, EVENTFORM *form) {
  PCSZ colon = strchr(text, ':');
  return colon && copyDigits(text, colon - text, 2, form->hour) &&
         copyDigits(colon + 1, strlen(colon + 1), 2, form->minute);
}

// "YYYY-MM-DD" into the form's year, month and day texts.
BOOL32 readDate(PCSZ text, EVENTFORM *form) {
  PCSZ first = strchr(text, '-');
  PCSZ second = first ? strchr(first + 1, '-') : nullptr;
  return second && first - text == 4 && copyDigits(text, 4, 4, form->year) &&
         copyDigits(first + 1, second - first - 1, 2, form->month) &&
         copyDigits(second + 1, strlen(second + 1), 2, form->day);
}

// The date number of the form's date texts.
LONG formDate(const EVENTFORM *form) {
  return DateNumber((USHORT)atoi(form->year), (USHORT)atoi(form->month), (USHORT)atoi(form->day));
}

// The weekday bits of "mon,wed" (bit 1 Sunday … 64 Saturday); 0 when a name is not known.
UCHAR weekdayBits(PCSZ names) {
  static const char *const kDays[7] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
  UCHAR bits = 0;
  for (PCSZ at = names;; ++at) {
    const size_t length = strcspn(at, ",");
    int day = 0;
    while (day < 7 && !(length == 3 && strncasecmp(at, kDays[day], 3) == 0)) ++day;
    if (day == 7) return 0;
    bits |= (UCHAR)(1 << day);
    at += length;
    if (*at == '\0') return bits;
  }
}

// The day of the month of "1" … "31"; 0 for anything else.
UCHAR monthDay(PCSZ text) {
  ULONG day = 0;
  return ParseDigits(text, &day) && day >= 1 && day <= 31 ? (UCHAR)day : 0;
}

// The repetition of text into *keep and *value, the date number of the event's date given.
BOOL32 readRepeat(PCSZ text, LONG date, UCHAR *keep, UCHAR *value) {
  *value = 0;
  if (!text || strcasecmp(text, "once") == 0)
    *keep = KEEP_ONCE;
  else if (strcasecmp(text, "yearly") == 0)
    *keep = KEEP_YEARLY;
  else if (strcasecmp(text, "monthly") == 0)
    *keep = KEEP_MONTHLY, *value = (UCHAR)(date % 100);
  else if (strncasecmp(text, "monthly:", 8) == 0)
    *keep = KEEP_MONTHLY, *value = monthDay(text + 8);
  else if (strcasecmp(text, "weekly") == 0)
    *keep = KEEP_WEEKLY, *value = (UCHAR)(1 << WeekdayOf(date));
  else if (strncasecmp(text, "weekly:", 7) == 0)
    *keep = KEEP_WEEKLY, *value = weekdayBits(text + 7);
  else
    return FALSE;
  return *keep == KEEP_ONCE || *keep == KEEP_YEARLY || *value != 0;
}

}  // namespace

BOOL32 ParseDateArgument(PCSZ text, LONG *date) {
  EVENTFORM form = {};
  if (!readDate(text, &form)) return FALSE;
  *date = formDate(&form);
  return TRUE;
}

USHORT EventFromArguments(const EVENTARGS *args, const CLOCKSTATE *now, EVENTREC *event) {
  memset(event, 0, sizeof *event);
  EVENTFORM form = {};
  form.use24Hour = TRUE;
  form.halfOfDay = -1;
  if (!readTime(args->time, &form)) return ARG_BAD_TIME;
  if (args->date) {
    if (!readDate(args->date, &form)) return ARG_BAD_DATE;
  } else {
    snprintf(form.year, sizeof form.year, "%u", now->year.load());
    snprintf(form.month, sizeof form.month, "%u", now->month.load());
    snprintf(form.day, sizeof form.day, "%u", now->day.load());
  }
  if (strlen(args->text) > EVENT_TEXT_LENGTH) return ARG_TEXT_TOO_LONG;
  UCHAR keep = KEEP_ONCE, value = 0;
  if (!readRepeat(args->repeat, formDate(&form), &keep, &value)) return ARG_BAD_REPEAT;
  USHORT problem = CheckEventTime(&form, event);
  // The date typed is checked whatever the repetition, so a monthly event never takes its day
  // from a date that does not exist.
  EVENTREC checked = *event;
  if (!problem) problem = CheckEventDate(&form, now, FALSE, &checked);
  if (!problem) problem = CheckEventRepetition(&form, keep, value, now, event);
  if (problem) return problem;
  event->type = EVENT_REMINDER;
  strcpy(event->text1, args->text);
  strcpy(event->sysname, "ALL");
  event->custrec = -1;
  return 0;
}

PCSZ ArgumentProblemText(USHORT problem) {
  switch (problem) {
    case ARG_BAD_TIME:
      return "The time must be written HH:MM (24-hour clock), for example 07:30.";
    case ARG_BAD_DATE:
      return "The date must be written YYYY-MM-DD, for example 2027-01-31.";
    case ARG_BAD_REPEAT:
      return "The repetition must be once, yearly, monthly, weekly or weekly: with day names (mon,wed).";
    case ARG_TEXT_TOO_LONG:
      return "The reminder text is longer than 256 characters.";
    default:
      return "";
  }
}
