// The clock state the one-second tick keeps and the month-length table every date check reads.
#pragma once
#include "dos_time.h"

// Refreshed by the main thread only (at window creation and on every timer tick, through
// SetClockState); read by the scheduler and catch-up threads without a lock. The scheduler reads it
// after the tick's semaphore post, which happens after the refresh of that same tick.
typedef struct _CLOCKSTATE {
  USHORT weekday;    // 0 = Sunday … 6
  USHORT day;        // 1-31
  USHORT month;      // 1-12
  USHORT year;       // e.g. 2026
  USHORT minute;     // 0-59
  USHORT timeOfDay;  // hour × 100 + minute, 0-2359
  LONG today;        // date number YYYYMMDD
} CLOCKSTATE;

extern CLOCKSTATE ClockState;

// Month lengths, index 0 unused (0), 1 = January … 12 = December. February follows the year of the
// clock state: SetClockState keeps entry 2 at 29 in leap years and 28 otherwise.
extern SHORT DaysInMonth[13];

// Copies a clock reading into ClockState and sets DaysInMonth[2] for its year. Main thread only.
void SetClockState(const DATETIME *now);
