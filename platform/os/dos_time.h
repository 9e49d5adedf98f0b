// Clock and sleep services; every read of the time in the system goes through here.
#pragma once
#include "os2def.h"

typedef struct _DATETIME {
  UCHAR hours;       // 0-23
  UCHAR minutes;     // 0-59
  UCHAR seconds;     // 0-59
  UCHAR hundredths;  // 0-99
  UCHAR day;         // 1-31
  UCHAR month;       // 1-12
  USHORT year;       // e.g. 2026
  SHORT timezone;    // minutes from UTC, as the local zone has it
  UCHAR weekday;     // 0 = Sunday
} DATETIME, *PDATETIME;

APIRET DosGetDateTime(PDATETIME pdt);
APIRET DosSetDateTime(PDATETIME pdt);
APIRET DosSleep(ULONG msec);
