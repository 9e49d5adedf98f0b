// Clock and sleep services; every read of the time in the system goes through here.
#pragma once
#include <stdint.h>

#include "os2def.h"

typedef struct _DATETIME {
  UCHAR hours;       // 0-23
  UCHAR minutes;     // 0-59
  UCHAR seconds;     // 0-59
  UCHAR hundredths;  // 0-99
  UCHAR day;         // 1-31
  UCHAR month;       // 1-12
  USHORT year;       // e.g. 2026
  SHORT timezone;    // minutes east of UTC in the local zone at that moment (e.g. 60 for CET)
  UCHAR weekday;     // 0 = Sunday
} DATETIME, *PDATETIME;

// Any thread. clock_gettime(CLOCK_REALTIME) + localtime_r (or the fake clock of clock_hook.h):
// the local date and time with weekday and hundredths. ERROR_INVALID_PARAMETER for a null pointer.
APIRET DosGetDateTime(PDATETIME pdt);
// Any thread. clock_settime(CLOCK_REALTIME) of the local time given (weekday and timezone are
// ignored); sets the fake clock instead while one is set. ERROR_INVALID_DATETIME (a field out of
// range, e.g. 31 February), ERROR_PRIVILEGE (the process may not set the clock; nothing changes).
APIRET DosSetDateTime(PDATETIME pdt);
// Any thread. nanosleep(2) for msec ms in real time, resumed after signals; 0 yields the processor.
APIRET DosSleep(ULONG msec);

// Any thread. Seconds since 1970-01-01 UTC from the same source as DosGetDateTime.
int64_t TkTimeNow(void);
