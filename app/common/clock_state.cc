// The clock state and month-length table, and the refresh the main window's tick calls.
#include "common/clock_state.h"

#include "common/event_date.h"
#include "common/thread_checks.h"

CLOCKSTATE ClockState;
std::atomic<SHORT> DaysInMonth[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

void SetClockState(const DATETIME *now) {
  ASSERT_MAIN_THREAD();
  ClockState.weekday = now->weekday;
  ClockState.day = now->day;
  ClockState.month = now->month;
  ClockState.year = now->year;
  ClockState.minute = now->minutes;
  ClockState.timeOfDay = (USHORT)(now->hours * 100 + now->minutes);
  ClockState.today = DateNumber(now->year, now->month, now->day);
  // February is kept right for the current year at every refresh, not only on the first tick of a
  // February day: a program started in a leap February, or running on from a leap year into the
  // next, would otherwise move monthly events and check typed dates against the wrong length.
  DaysInMonth[2] = (SHORT)(28 + IsLeapYear(now->year));
}
