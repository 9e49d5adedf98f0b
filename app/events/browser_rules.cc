// The event list's rule for a changed event.
#include "events/browser_rules.h"

#include "common/event_date.h"
#include "events/event_recurrence.h"

USHORT EditEvent(const EVENTFORM *form, UCHAR weekdays, const CLOCKSTATE *now, EVENTREC *event) {
  USHORT problem = CheckEventTime(form, event);
  if (problem) return problem;
  if (event->keep == KEEP_MONTHLY) {
    ULONG day;
    if (!ParseDigits(form->day, &day) || day < 1 || day > 31) return STR_BAD_DAY;
    // The day shown is the date's; a day the month lacks shows as its last day and means "keep".
    if (day != event->day) {
      const USHORT length = MonthLength(event->year, event->month);
      event->dow = (UCHAR)day;
      event->day = (UCHAR)(day < length ? day : length);
    }
    NextOccurrence(event);
  } else if (event->keep == KEEP_WEEKLY) {
    event->dow = weekdays;
    NextOccurrence(event);
  } else {
    problem = CheckEventDate(form, now, FALSE, event);
    if (problem) return problem;
  }
  FormatEventDate(event->month, event->day, event->year, event->date);
  return 0;
}
