// Test helpers of the event tests: a pinned time zone, the fake clock, and event records to add.
#pragma once
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <gtest/gtest.h>

#include "clock_hook.h"
#include "common/clock_state.h"
#include "events/event_store.h"

// Sets the fake clock to the given local minute (time zone pinned to UTC) and refreshes the clock
// state from it, as the timer tick does.
inline void SetTestNow(USHORT year, UCHAR month, UCHAR day, UCHAR hours, UCHAR minutes, UCHAR seconds = 5) {
  setenv("TZ", "UTC0", 1);
  tzset();
  TkFakeClockSetTo(year, month, day, hours, minutes, seconds);
  DATETIME dt;
  DosGetDateTime(&dt);
  SetClockState(&dt);
}

// An event record with the given date, time and repetition; a reminder for all systems by default.
inline EVENTREC MakeEvent(USHORT year, UCHAR month, UCHAR day, UCHAR hour, UCHAR minute, UCHAR keep = 0, UCHAR dow = 0,
                          UCHAR type = 0, const char *text = "Call home") {
  EVENTREC event;
  memset(&event, 0, sizeof event);
  event.year = year;
  event.month = month;
  event.day = day;
  event.hour = hour;
  event.minute = minute;
  event.keep = keep;
  event.dow = dow;
  event.type = type;
  snprintf(event.text1, sizeof event.text1, "%s", text);
  strcpy(event.sysname, "ALL");
  event.custrec = -1;
  return event;
}
