// The checks of the new-event dialog: what the person typed, turned into an event's time and date.
#pragma once
#include "common/clock_state.h"
#include "events/event_store.h"
#include "res/string_ids.h"

// The event form as typed: the texts of the number fields and the half of the day.
#define FORM_FIELD_SIZE 8
typedef struct EVENTFORM {
  CHAR hour[FORM_FIELD_SIZE];    // 2601
  CHAR minute[FORM_FIELD_SIZE];  // 2602
  CHAR month[FORM_FIELD_SIZE];   // 2603
  CHAR day[FORM_FIELD_SIZE];     // 2604
  CHAR year[FORM_FIELD_SIZE];    // 2605
  BOOL32 use24Hour;              // 0-23 hours; otherwise 1-12 with halfOfDay
  SHORT halfOfDay;               // 0 A.M., 1 P.M., -1 neither chosen (the hour is taken as
                                 // typed)
} EVENTFORM;

// Reads a number field: TRUE with *value when text is one or more decimal digits (at most 9) and
// nothing else; FALSE for an empty text, a sign, blanks or any other character.
BOOL32 ParseDigits(PCSZ text, ULONG *value);

// Hour and minute into event->hour and event->minute. 12-hour forms take 1-12 (P.M. adds 12 to an
// hour below 12, A.M. makes 12 into 0); 24-hour forms 0-23. Answers 0 or STR_BAD_HOUR or
// STR_BAD_MINUTE (the first that fails).
USHORT CheckEventTime(const EVENTFORM *form, EVENTREC *event);

// Month, day and year into event (a once-only event with againstNow, a yearly one without), in that
// order: the month 1-12 (STR_BAD_MONTH); the day 1 to the month's length in the year typed
// (STR_BAD_DAY); the year, where empty or 0 means this year and one or two digits this century, not
// before this year (STR_PAST_YEAR); with againstNow, not before now's date and minute
// (STR_PAST_MOMENT). The time must be in event already. Answers 0 or the first message.
USHORT CheckEventDate(const EVENTFORM *form, const CLOCKSTATE *now, BOOL32 againstNow, EVENTREC *event);

// The first date of a monthly event on day `dayOfMonth` (1-31) or of a weekly event: this month and
// year, on the chosen day (monthly; the month's last day when it is shorter) or today (weekly).
// AddEvent then moves it to its next occurrence.
void RepeatingEventDate(UCHAR keep, UCHAR dayOfMonth, const CLOCKSTATE *now, EVENTREC *event);

// The date of an event repeated as `keep` (KEEP_ONCE … KEEP_WEEKLY): once-only and yearly events
// take the form's date (CheckEventDate, a once-only one checked against now), monthly ones day
// `value` (1-31), weekly ones the weekday bits `value` (RepeatingEventDate). Sets keep and dow.
// Answers 0 or the message of the failed date check.
USHORT CheckEventRepetition(const EVENTFORM *form, UCHAR keep, UCHAR value, const CLOCKSTATE *now, EVENTREC *event);
