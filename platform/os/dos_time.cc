// The one clock of the process: the machine's clock, or a fake one that tests set and advance.
#include "dos_time.h"

#include <errno.h>
#include <sched.h>
#include <time.h>

#include <mutex>

#include "clock_hook.h"

namespace {

std::mutex fakeMutex;
bool fakeActive = false;  // guarded by fakeMutex
int64_t fakeNowMs = 0;    // guarded by fakeMutex; milliseconds since 1970 UTC

int64_t nowMs() {
  {
    std::lock_guard<std::mutex> lock(fakeMutex);
    if (fakeActive) return fakeNowMs;
  }
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  return int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

bool isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

bool validDateTime(const DATETIME *dt) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (dt->year < 1970 || dt->year > 9999 || dt->month < 1 || dt->month > 12) return false;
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
  tm.tm_isdst = -1;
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
  pdt->seconds = UCHAR(tm.tm_sec > 59 ? 59 : tm.tm_sec);
  pdt->hundredths = UCHAR((ms % 1000) / 10);
  pdt->day = UCHAR(tm.tm_mday);
  pdt->month = UCHAR(tm.tm_mon + 1);
  pdt->year = USHORT(tm.tm_year + 1900);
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
      return NO_ERROR;
    }
  }
  struct timespec ts = {time_t(ms / 1000), long(ms % 1000) * 1000000};
  if (clock_settime(CLOCK_REALTIME, &ts) != 0) return errno == EPERM ? ERROR_PRIVILEGE : ERROR_INVALID_DATETIME;
  return NO_ERROR;
}

APIRET DosSleep(ULONG msec) {
  if (msec == 0) {
    sched_yield();
    return NO_ERROR;
  }
  struct timespec left = {time_t(msec / 1000), long(msec % 1000) * 1000000};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
  return NO_ERROR;
}

int64_t TkTimeNow(void) {
  int64_t ms = nowMs();
  return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

void TkFakeClockSet(const DATETIME *dt) {
  if (!dt || !validDateTime(dt)) return;
  int64_t ms = localToMs(dt);
  std::lock_guard<std::mutex> lock(fakeMutex);
  fakeActive = true;
  fakeNowMs = ms;
}

void TkFakeClockAdvance(ULONG ms) {
  std::lock_guard<std::mutex> lock(fakeMutex);
  if (fakeActive) fakeNowMs += ms;
}

void TkFakeClockClear(void) {
  std::lock_guard<std::mutex> lock(fakeMutex);
  fakeActive = false;
}
