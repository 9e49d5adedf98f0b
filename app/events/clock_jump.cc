// Clock jump detection and the queue rebuild that follows a jump.
#include "events/clock_jump.h"

#include "common/event_date.h"
#include "common/thread_checks.h"
#include "events/alarm_queue.h"
#include "events/scheduler.h"

long long ClockMinute(const DATETIME *reading) {
  const double day = DayNumber(DateNumber(reading->year, reading->month, reading->day));
  return (long long)day * 1440 + reading->hours * 60 + reading->minutes;
}

int CheckClockJump(const DATETIME *previous, const DATETIME *current) {
  ASSERT_MAIN_THREAD();
  if (previous->year == 0) return CLOCK_STEADY;  // no earlier reading: the first tick
  // Within one day (nearly every tick) the minutes of the day suffice, without the day numbers.
  const bool sameDay =
      previous->year == current->year && previous->month == current->month && previous->day == current->day;
  const long long step = sameDay ? (current->hours * 60 + current->minutes) - (previous->hours * 60 + previous->minutes)
                                 : ClockMinute(current) - ClockMinute(previous);
  // 0: same minute; 1: the next minute, which the minute post of this tick wakes the scheduler for.
  if (step == 0 || step == 1) return CLOCK_STEADY;
  const USHORT missed = BuildAlarmQueue();
  if (step < 0) ForgetWorkedMinute();
  // The timer wakes the scheduler only on a tick in seconds 0-15; a jump can land later in the
  // minute, and the events of that minute were just queued, so wake it now (a second post in the
  // same minute does nothing).
  DosPostEventSem(HevScheduler);
  return missed == 2 ? CLOCK_JUMP_MISSED : CLOCK_JUMPED;
}
