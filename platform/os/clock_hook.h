// Test hook: a fake clock that replaces the real one for every reader of the time in the process.
#pragma once
#include "dos_time.h"

// All of them may be called from any thread at any time. While the fake clock is set,
// DosGetDateTime and TkTimeNow read it, DosSetDateTime sets it, and the machine's clock is
// neither read nor changed. DosSleep and lock or semaphore time-outs still wait in real time.

// Sets the fake clock to `dt`, taken as local time (its timezone and weekday fields are
// ignored; hundredths count). An invalid `dt` leaves the clock as it was.
void TkFakeClockSet(const DATETIME *dt);
// Sets the fake clock to the local time year-month-day hours:minutes:seconds.
inline void TkFakeClockSetTo(USHORT year, UCHAR month, UCHAR day, UCHAR hours, UCHAR minutes, UCHAR seconds) {
  DATETIME dt = {};
  dt.year = year;
  dt.month = month;
  dt.day = day;
  dt.hours = hours;
  dt.minutes = minutes;
  dt.seconds = seconds;
  TkFakeClockSet(&dt);
}
// Moves the fake clock forward by `ms`; no effect while no fake clock is set.
void TkFakeClockAdvance(ULONG ms);
// A process started with $TOCKLEY_FAKE_CLOCK "YYYY-MM-DD HH:MM:SS" begins with a fake clock set
// to that local time that runs on in real time (until one of the calls here sets it still).
// Returns to the machine's clock.
void TkFakeClockClear(void);
