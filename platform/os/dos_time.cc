// The one clock of the process: the machine's clock, or a fake one that tests set and advance.
#include "dos_time.h"

#include <errno.h>
#include <sched.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#include <mutex>

#include "clock_hook.h"

namespace {

std::mutex fakeMutex;
bool fakeActive = false;      // guarded by fakeMutex
int64_t fakeNowMs = 0;        // guarded by fakeMutex; milliseconds since 1970 UTC
// -1 means the fake clock stands still (TkFakeClockSet); otherwise it runs on from fakeNowMs by
// the monotonic time elapsed since this reading.
int64_t fakeRunsFromMs = -1;  // guarded by fakeMutex; monotonic ms at which a running fake clock read fakeNowMs

// CLOCK_MONOTONIC is unaffected by clock_settime, so a running fake clock keeps real pace even
// when the machine's clock is moved.
int64_t monotonicMs() {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

bool validDateTime(const DATETIME *dt);
int64_t localToMs(const DATETIME *dt);

// $TOCKLEY_FAKE_CLOCK "YYYY-MM-DD HH:MM:SS" starts the process's clock at that local time, running
// on in real time from there: end-to-end tests put the program at a minute of their choosing.
void startFakeClockFromEnvironment() {
  const char *start = getenv("TOCKLEY_FAKE_CLOCK");
  DATETIME dt = {};
  unsigned year, month, day, hours, minutes, seconds;
  // An unset variable or one not matching all six fields leaves the real clock in use.
  if (!start || sscanf(start, "%u-%u-%u %u:%u:%u", &year, &month, &day, &hours, &minutes, &seconds) != 6) return;
  dt.year = USHORT(year);
  dt.month = UCHAR(month);
  dt.day = UCHAR(day);
  dt.hours = UCHAR(hours);
  dt.minutes = UCHAR(minutes);
  dt.seconds = UCHAR(seconds);
  if (!validDateTime(&dt)) return;
  // No lock is taken here: the only caller, through call_once in nowMs, already holds fakeMutex.
  fakeActive = true;
  fakeNowMs = localToMs(&dt);
  fakeRunsFromMs = monotonicMs();
}

int64_t nowMs() {
  {
    std::lock_guard<std::mutex> lock(fakeMutex);
    static std::once_flag environment;
    // The environment is read once per process, on the first read of the clock rather than at
    // start-up.
    std::call_once(environment, startFakeClockFromEnvironment);
    // A running clock started at monotonic 5000 ms and read at 7500 ms gives fakeNowMs + 2500.
    if (fakeActive) return fakeNowMs + (fakeRunsFromMs >= 0 ? monotonicMs() - fakeRunsFromMs : 0);
  }
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  return int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// 2028 and 2000 are leap years; 2026 and 1900 are not.
bool isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

bool validDateTime(const DATETIME *dt) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (dt->year < 1970 || dt->year > 9999 || dt->month < 1 || dt->month > 12) return false;
  // February gets 29 days only in a leap year, so 2026-02-29 is refused and 2028-02-29 accepted.
  int days = kDays[dt->month - 1] + (dt->month == 2 && isLeap(dt->year) ? 1 : 0);
  return dt->day >= 1 && dt->day <= days && dt->hours < 24 && dt->minutes < 60 && dt->seconds < 60 &&
         dt->hundredths < 100;
}

// The local time `dt` names, as milliseconds since 1970 UTC.
int64_t localToMs(const DATETIME *dt) {
  struct tm tm = {};
  tm.tm_year = dt->year - 1900;
  tm.tm_mon = dt->month - 1;
  tm.tm_mday = dt->day;
  tm.tm_hour = dt->hours;
  tm.tm_min = dt->minutes;
  tm.tm_sec = dt->seconds;
  // -1 lets mktime decide from the zone rules whether summer time applies at that local time.
  tm.tm_isdst = -1;
  // Hundredths become milliseconds: 78 hundredths add 780 ms.
  return int64_t(mktime(&tm)) * 1000 + dt->hundredths * 10;
}

}  // namespace

APIRET DosGetDateTime(PDATETIME pdt) {
  if (!pdt) return ERROR_INVALID_PARAMETER;
  int64_t ms = nowMs();
  time_t seconds = time_t(ms / 1000);
  struct tm tm;
  localtime_r(&seconds, &tm);
  pdt->hours = UCHAR(tm.tm_hour);
  pdt->minutes = UCHAR(tm.tm_min);
  // A leap second (tm_sec 60) is shown as 59 to keep the field within 0-59.
  pdt->seconds = UCHAR(tm.tm_sec > 59 ? 59 : tm.tm_sec);
  // A time whose milliseconds end in 990 gives 99 hundredths.
  pdt->hundredths = UCHAR((ms % 1000) / 10);
  pdt->day = UCHAR(tm.tm_mday);
  pdt->month = UCHAR(tm.tm_mon + 1);
  pdt->year = USHORT(tm.tm_year + 1900);
  // tm_gmtoff is seconds east of UTC: 7200 in summer time gives 120.
  pdt->timezone = SHORT(tm.tm_gmtoff / 60);
  pdt->weekday = UCHAR(tm.tm_wday);
  return NO_ERROR;
}

APIRET DosSetDateTime(PDATETIME pdt) {
  if (!pdt || !validDateTime(pdt)) return ERROR_INVALID_DATETIME;
  int64_t ms = localToMs(pdt);
  {
    std::lock_guard<std::mutex> lock(fakeMutex);
    if (fakeActive) {
      fakeNowMs = ms;
      // A frozen fake clock stays frozen at the new time; a running one restarts its count from
      // now.
      if (fakeRunsFromMs >= 0) fakeRunsFromMs = monotonicMs();
      return NO_ERROR;
    }
  }
  struct timespec ts = {time_t(ms / 1000), long(ms % 1000) * 1000000};
  // EPERM, the missing right to set the clock, is the one failure reported as ERROR_PRIVILEGE.
  if (clock_settime(CLOCK_REALTIME, &ts) != 0) return errno == EPERM ? ERROR_PRIVILEGE : ERROR_INVALID_DATETIME;
  return NO_ERROR;
}

APIRET DosSleep(ULONG msec) {
  if (msec == 0) {
    sched_yield();
    return NO_ERROR;
  }
  struct timespec left = {time_t(msec / 1000), long(msec % 1000) * 1000000};
  // nanosleep writes the time still to sleep into left, so after a signal the loop sleeps only the
  // remainder; 1500 ms starts as {1 s, 500000000 ns}.
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
  return NO_ERROR;
}

int64_t TkTimeNow(void) {
  int64_t ms = nowMs();
  // Rounds toward negative infinity so times before 1970 count right: -1500 ms gives -((1500 +
  // 999) / 1000) = -2 s, while 1500 ms gives 1 s.
  return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

void TkFakeClockSet(const DATETIME *dt) {
  if (!dt || !validDateTime(dt)) return;
  int64_t ms = localToMs(dt);
  std::lock_guard<std::mutex> lock(fakeMutex);
  fakeActive = true;
  fakeNowMs = ms;
  // -1 freezes the clock: it then moves only through TkFakeClockAdvance or DosSetDateTime, so
  // tests read exact times.
  fakeRunsFromMs = -1;
}

void TkFakeClockAdvance(ULONG ms) {
  std::lock_guard<std::mutex> lock(fakeMutex);
  // Ignored while no fake clock is set, so it can never move the real clock.
  if (fakeActive) fakeNowMs += ms;
}

void TkFakeClockClear(void) {
  std::lock_guard<std::mutex> lock(fakeMutex);
  fakeActive = false;
  // fakeNowMs keeps its value but is unused until the next set.
  fakeRunsFromMs = -1;
}
