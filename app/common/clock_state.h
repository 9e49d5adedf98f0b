// The clock state the one-second tick keeps and the month-length table every date check reads.
#pragma once
#include <atomic>

#include "dos_time.h"

// Refreshed by the main thread only (at window creation and on every timer tick, through
// SetClockState); read by the scheduler and catch-up threads without a lock, so every field is
// atomic. The scheduler reads it after the tick's semaphore post, which happens after the refresh
// of that same tick, so the fields it reads belong together unless a wake-up runs late into the
// next minute.
typedef struct _CLOCKSTATE {
  std::atomic<USHORT> weekday;    // 0 = Sunday … 6
  std::atomic<USHORT> day;        // 1-31
  std::atomic<USHORT> month;      // 1-12
  std::atomic<USHORT> year;       // e.g. 2026
  std::atomic<USHORT> minute;     // 0-59
  std::atomic<USHORT> timeOfDay;  // hour × 100 + minute, 0-2359
  std::atomic<LONG> today;        // date number YYYYMMDD
} CLOCKSTATE;

extern CLOCKSTATE ClockState;

// Month lengths, index 0 unused (0), 1 = January … 12 = December. February follows the year of the
// clock state: SetClockState keeps entry 2 at 29 in leap years and 28 otherwise. Atomic, as the
// clock state: the main thread writes February's entry while the scheduler moves monthly events.
extern std::atomic<SHORT> DaysInMonth[13];

// Copies a clock reading into ClockState and sets DaysInMonth[2] for its year. Main thread only.
void SetClockState(const DATETIME *now);
