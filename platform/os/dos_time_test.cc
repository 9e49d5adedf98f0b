// Tests of the clock: the fake clock seen by every reader, validation, and refusal without privilege.
#include "dos_time.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "clock_hook.h"

namespace {

// Weekday and timezone stay 0: validation and localToMs ignore them.
DATETIME makeDateTime(int year, int month, int day, int hours, int minutes, int seconds, int hundredths = 0) {
  DATETIME dt = {};
  dt.year = USHORT(year);
  dt.month = UCHAR(month);
  dt.day = UCHAR(day);
  dt.hours = UCHAR(hours);
  dt.minutes = UCHAR(minutes);
  dt.seconds = UCHAR(seconds);
  dt.hundredths = UCHAR(hundredths);
  return dt;
}

class FakeClock : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed zone with summer time makes the expected local times, offsets and the 02:00 jump the
    // same on every machine; tzset makes localtime_r and mktime see it at once.
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
  }
  // Clears the fake clock so later tests, the RealClock ones included, read the machine's clock.
  void TearDown() override { TkFakeClockClear(); }
};

TEST_F(FakeClock, SetAndAdvanceAreSeenByEveryReader) {
  DATETIME start = makeDateTime(2026, 2, 28, 23, 59, 59, 50);
  // A set fake clock stands still, so each step below sees exactly the time it advanced to.
  TkFakeClockSet(&start);
  struct Step {
    ULONG advanceMs;
    DATETIME expected;
    int weekday;
  } steps[] = {
      {0, makeDateTime(2026, 2, 28, 23, 59, 59, 50), 6},
      {490, makeDateTime(2026, 2, 28, 23, 59, 59, 99), 6},
      {10, makeDateTime(2026, 3, 1, 0, 0, 0, 0), 0},  // month ends, weekday wraps
      {28 * 86400000u, makeDateTime(2026, 3, 29, 0, 0, 0, 0), 0},
      {2 * 3600000u, makeDateTime(2026, 3, 29, 3, 0, 0, 0), 0},  // summer time began at 02:00
  };
  // Advances add up: .50 plus 490 ms is .99, and 10 ms more makes a whole second that rolls
  // Saturday 28 February over into Sunday 1 March.
  for (const Step &step : steps) {
    TkFakeClockAdvance(step.advanceMs);
    DATETIME now;
    ASSERT_EQ(DosGetDateTime(&now), NO_ERROR);
    const DATETIME &want = step.expected;
    // The whole date is compared as one string so a failure shows both moments in full.
    EXPECT_EQ(std::to_string(now.year) + "-" + std::to_string(now.month) + "-" + std::to_string(now.day) + " " +
                  std::to_string(now.hours) + ":" + std::to_string(now.minutes) + ":" + std::to_string(now.seconds) +
                  "." + std::to_string(now.hundredths),
              std::to_string(want.year) + "-" + std::to_string(want.month) + "-" + std::to_string(want.day) + " " +
                  std::to_string(want.hours) + ":" + std::to_string(want.minutes) + ":" + std::to_string(want.seconds) +
                  "." + std::to_string(want.hundredths));
    EXPECT_EQ(now.weekday, step.weekday);
  }
  DATETIME now;
  DosGetDateTime(&now);
  EXPECT_EQ(now.timezone, 120);  // CEST
  struct tm tm = {};
  tm.tm_year = 126, tm.tm_mon = 2, tm.tm_mday = 29, tm.tm_hour = 3, tm.tm_isdst = -1;
  // Built as local 03:00 with tm_isdst -1, it is the same instant as the frozen fake clock's, in
  // whole seconds.
  EXPECT_EQ(TkTimeNow(), int64_t(mktime(&tm)));
}

TEST_F(FakeClock, SetDateTimeMovesOnlyTheFakeClock) {
  DATETIME start = makeDateTime(2030, 1, 1, 8, 0, 0);
  TkFakeClockSet(&start);
  DATETIME wanted = makeDateTime(2031, 7, 15, 12, 34, 56, 78);
  // With a fake clock set, this moves only the fake one and needs no right to set the machine's
  // clock.
  ASSERT_EQ(DosSetDateTime(&wanted), NO_ERROR);
  DATETIME now;
  DosGetDateTime(&now);
  EXPECT_EQ(now.year, 2031);
  EXPECT_EQ(now.month, 7);
  EXPECT_EQ(now.day, 15);
  EXPECT_EQ(now.minutes, 34);
  // 78 hundredths survive the trip through milliseconds (780 ms) and back.
  EXPECT_EQ(now.hundredths, 78);
  EXPECT_EQ(now.weekday, 2);  // a Tuesday
  TkFakeClockClear();
  EXPECT_LT(TkTimeNow(), int64_t(1900000000));  // the real clock is back and was never moved to 2031
}

TEST_F(FakeClock, InvalidDatesAreRefusedAndChangeNothing) {
  DATETIME start = makeDateTime(2028, 5, 5, 5, 5, 5);
  TkFakeClockSet(&start);
  // The fake clock is frozen, so an unchanged reading after the refusals shows none of them moved
  // it.
  int64_t before = TkTimeNow();
  DATETIME bad[] = {
      makeDateTime(2026, 2, 29, 0, 0, 0),     makeDateTime(2026, 2, 31, 0, 0, 0), makeDateTime(2026, 0, 1, 0, 0, 0),
      makeDateTime(2026, 13, 1, 0, 0, 0),     makeDateTime(2026, 4, 0, 0, 0, 0),  makeDateTime(2026, 4, 31, 0, 0, 0),
      makeDateTime(2026, 4, 1, 24, 0, 0),     makeDateTime(2026, 4, 1, 0, 60, 0), makeDateTime(2026, 4, 1, 0, 0, 60),
      makeDateTime(2026, 4, 1, 0, 0, 0, 100), makeDateTime(1969, 4, 1, 0, 0, 0),
  };
  // Each entry breaks one rule: 2026 is no leap year, April has 30 days, month, hour, minute,
  // second or hundredths past its range, or a year before 1970.
  for (DATETIME &dt : bad) {
    EXPECT_EQ(DosSetDateTime(&dt), ERROR_INVALID_DATETIME)
        << int(dt.year) << "-" << int(dt.month) << "-" << int(dt.day);
    TkFakeClockSet(&dt);  // the hook refuses them as well
  }
  DATETIME leapDay = makeDateTime(2028, 2, 29, 0, 0, 0);
  EXPECT_EQ(DosSetDateTime(nullptr), ERROR_INVALID_DATETIME);
  EXPECT_EQ(TkTimeNow(), before);
  // 2028 is a leap year, so its 29 February passes; the fake clock is still set, so only it moves.
  EXPECT_EQ(DosSetDateTime(&leapDay), NO_ERROR);
}

bool hasSetTimeCapability() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // CapEff is the effective capability mask, in hexadecimal after its 7-character label.
    if (line.rfind("CapEff:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> 25) & 1;  // CAP_SYS_TIME
  }
  // With no CapEff line the right is taken as present, so the test is skipped rather than risk the
  // real clock.
  return true;
}

// Without the right to set the clock, the real setter answers ERROR_PRIVILEGE. The attempt is
// made only in a child that has given up every right first, so the machine's clock is never moved.
TEST(RealClock, SetWithoutPrivilegeIsRefused) {
  // Only the child gives up its rights; the test process keeps its own.
  pid_t child = fork();
  if (child == 0) {
    // A root child must become an ordinary user before trying; failing that, exit code 2 reports
    // that the test cannot run here.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    if (hasSetTimeCapability()) _exit(2);
    DATETIME now;
    DosGetDateTime(&now);
    // A date a year ahead would really move the clock, so only a refusal lets the test pass.
    now.year = USHORT(now.year + 1);
    // 29 February may not exist next year; without this the answer would be
    // ERROR_INVALID_DATETIME, not ERROR_PRIVILEGE.
    if (now.month == 2 && now.day == 29) now.day = 28;
    // Exit codes: 0 when the setter refused with ERROR_PRIVILEGE, 1 for any other answer, 2 when
    // the test could not be set up.
    _exit(DosSetDateTime(&now) == ERROR_PRIVILEGE ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "cannot give up the right to set the clock here";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(RealClock, ReadsTheMachineClock) {
  DATETIME now;
  ASSERT_EQ(DosGetDateTime(&now), NO_ERROR);
  time_t t = time(nullptr);
  struct tm tm;
  localtime_r(&t, &tm);
  EXPECT_EQ(now.year, tm.tm_year + 1900);
  EXPECT_EQ(now.weekday, tm.tm_wday);
  // Allows 5 seconds between the two reads of the clock.
  EXPECT_LE(std::llabs(TkTimeNow() - int64_t(t)), 5);
  // 0 only yields the processor; 1 really sleeps.
  EXPECT_EQ(DosSleep(0), NO_ERROR);
  EXPECT_EQ(DosSleep(1), NO_ERROR);
}

}  // namespace
