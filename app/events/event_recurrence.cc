// The next-occurrence rule of repeating events and whole-day moves.
#include "events/event_recurrence.h"

#include <stdio.h>

#include "common/clock_state.h"
#include "common/event_date.h"
#include "dos_time.h"

namespace {

// (day of month, hour, minute) of the event is not later than now's; month and year are not compared.
bool notLaterThanNow(const EVENTREC *event, const DATETIME &now) {
  // The day of month is compared first, then the hour, then the minute; an equal minute counts as
  // not later, so an event at 15th 9:00 with the clock at 15th 9:00 is already due.
  if (event->day != now.day) return event->day < now.day;
  if (event->hour != now.hours) return event->hour < now.hours;
  return event->minute <= now.minutes;
}

// Splits a YYYYMMDD date number: 20261221 gives year 2026, month 12, day 21.
void setDate(EVENTREC *event, LONG date) {
  event->year = (USHORT)(date / 10000);
  event->month = (UCHAR)(date % 10000 / 100);
  event->day = (UCHAR)(date % 100);
}

}  // namespace

void AddDays(EVENTREC *event, SHORT days) {
  const LONG date = DateNumber(event->year, event->month, event->day);
  // Going through the day number lets month and year ends roll over: 20261231 plus 1 gives
  // 20270101.
  setDate(event, DayNumberToDate(DayNumber(date) + days));
}

void NextOccurrence(EVENTREC *event) {
  DATETIME now;
  DosGetDateTime(&now);
  switch (event->keep) {
    case 1:  // yearly
      if (notLaterThanNow(event, now)) event->year++;
      break;
    case 2: {  // monthly
      if (!notLaterThanNow(event, now)) break;
      const int oldMonth = event->month;
      if (++event->month > 12) {
        event->month = 1;
        event->year++;
      }
      // The day is compared with the old month's length, read only for months 1-12.
      if (oldMonth >= 1 && oldMonth <= 12 && DaysInMonth[oldMonth] <= event->day)
        event->day = (UCHAR)DaysInMonth[event->month];
      break;
    }
    case 3: {  // weekly
      // The weekly step is counted from today's date, so the event's stored date plays no part.
      setDate(event, DateNumber(now.year, now.month, now.day));
      const int today = now.weekday;
      const bool laterToday = event->hour > now.hours || (event->hour == now.hours && event->minute > now.minutes);
      int step = 7;
      for (int d = today; d <= 6; ++d) {
        // Bit d of dow stands for weekday d (bit 0 is Sunday); today's bit counts only while its
        // time is still to come.
        if ((event->dow & (1 << d)) && (d > today || laterToday)) {
          step = d - today;
          break;
        }
      }
      if (step == 7) {
        for (int d = 0; d < today; ++d) {
          if (event->dow & (1 << d)) {
            // Wraps into next week: from Monday (1) to Sunday (0) the step is 0 - 1 + 7 = 6.
            step = d - today + 7;
            break;
          }
        }
      }
      AddDays(event, (SHORT)step);
      break;
    }
    default:
      break;
  }
}
