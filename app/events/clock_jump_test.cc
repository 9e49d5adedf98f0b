// Tests of clock jump handling: what counts as a jump, skipped minutes caught up, repeated hours not refired.
#include "events/clock_jump.h"

#include <gtest/gtest.h>

#include "events/event_files_fixture.h"

namespace {

DATETIME reading(USHORT year, UCHAR month, UCHAR day, UCHAR hours, UCHAR minutes, UCHAR seconds) {
  DATETIME dt = {};
  dt.year = year;
  dt.month = month;
  dt.day = day;
  dt.hours = hours;
  dt.minutes = minutes;
  dt.seconds = seconds;
  return dt;
}

class ClockJumpTest : public EventFilesTest {
 protected:
  // The tick's part: the clock moves from the previous reading to now, the state is refreshed, the
  // jump check runs.
  int tick(const DATETIME &previous, const DATETIME &now) {
    SetTestNow(now.year, now.month, now.day, now.hours, now.minutes, now.seconds);
    return CheckClockJump(&previous, &now);
  }
  ULONG schedulerPosts() {
    ULONG posts = 0;
    DosQueryEventSem(HevScheduler, &posts);
    return posts;
  }
};

TEST_F(ClockJumpTest, OnlySkippedOrRepeatedMinutesCountAsJumps) {
  struct Case {
    const char *name;
    DATETIME previous, current;
    bool jump;
  } cases[] = {
      {"FirstTick", DATETIME{}, reading(2026, 12, 14, 10, 0, 5), false},
      {"SameSecond", reading(2026, 12, 14, 10, 0, 5), reading(2026, 12, 14, 10, 0, 5), false},
      {"NextSecond", reading(2026, 12, 14, 10, 0, 5), reading(2026, 12, 14, 10, 0, 6), false},
      {"NextMinute", reading(2026, 12, 14, 10, 0, 59), reading(2026, 12, 14, 10, 1, 0), false},
      {"LateTickNextMinute", reading(2026, 12, 14, 10, 0, 50), reading(2026, 12, 14, 10, 1, 40), false},
      {"Midnight", reading(2026, 12, 31, 23, 59, 59), reading(2027, 1, 1, 0, 0, 0), false},
      {"OneMinuteSkipped", reading(2026, 12, 14, 10, 0, 59), reading(2026, 12, 14, 10, 2, 0), true},
      {"SpringForward", reading(2026, 3, 29, 1, 59, 59), reading(2026, 3, 29, 3, 0, 0), true},
      {"ResumeNextDay", reading(2026, 12, 14, 23, 0, 0), reading(2026, 12, 15, 8, 0, 3), true},
      {"BackAcrossAMinute", reading(2026, 12, 14, 10, 1, 2), reading(2026, 12, 14, 10, 0, 58), true},
      {"FallBack", reading(2026, 10, 25, 2, 59, 59), reading(2026, 10, 25, 2, 0, 0), true},
      {"SetBackADay", reading(2026, 12, 15, 0, 0, 10), reading(2026, 12, 14, 23, 59, 0), true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ULONG reset;
    DosResetEventSem(HevScheduler, &reset);
    EXPECT_EQ(tick(c.previous, c.current) != CLOCK_STEADY, c.jump);
    EXPECT_EQ(schedulerPosts() != 0, c.jump) << "a jump wakes the scheduler for the minute it lands in";
  }
}

// The machine sleeps from 10:00 to 11:00:40: the 10:30 event is missed (not left in the queue for a
// time that passed), the 11:00 one is queued and fires although no tick fell into seconds 0-15.
TEST_F(ClockJumpTest, ForwardJumpTurnsSkippedEventsIntoMissedOnes) {
  SetTestNow(2026, 12, 14, 10, 0);
  ASSERT_EQ(add(MakeEvent(2026, 12, 14, 10, 30)), 0);
  ASSERT_EQ(add(MakeEvent(2026, 12, 14, 11, 0)), 1);
  ASSERT_EQ(BuildAlarmQueue(), 0);
  ASSERT_EQ(AlarmCount, 2);
  EXPECT_EQ(tick(reading(2026, 12, 14, 10, 0, 1), reading(2026, 12, 14, 11, 0, 40)), CLOCK_JUMP_MISSED);
  ASSERT_EQ(AlarmCount, 1);
  EXPECT_EQ(AlarmQueue[0].record, 1);
  ASSERT_NE(schedulerPosts(), 0u);
  SchedulerWakeUp();
  EXPECT_EQ(posted(UM_REMINDER), std::vector<ULONG>{0});
}

// The clock is set back an hour after the 02:30 alarms fired: they do not fire again in the repeated
// hour, while an alarm added during the repeat for a minute already worked on does fire.
TEST_F(ClockJumpTest, RepeatedHourFiresNothingTwice) {
  SetTestNow(2026, 10, 25, 1, 0);  // a Sunday
  ASSERT_EQ(add(MakeEvent(2026, 10, 25, 2, 30)), 0);
  ASSERT_EQ(add(MakeEvent(2026, 10, 25, 2, 30, 3, 127)), 1);
  ASSERT_EQ(BuildAlarmQueue(), 0);
  SetTestNow(2026, 10, 25, 2, 30);
  SchedulerWakeUp();
  ASSERT_EQ(posted(UM_REMINDER).size(), 2u);
  SetTestNow(2026, 10, 25, 2, 59);
  SchedulerWakeUp();

  EXPECT_EQ(tick(reading(2026, 10, 25, 2, 59, 59), reading(2026, 10, 25, 2, 0, 0)), CLOCK_JUMPED);
  EXPECT_EQ(AlarmCount, 0) << "fired events are deleted or moved on in their files";
  SetTestNow(2026, 10, 25, 2, 10);
  const LONG late = add(MakeEvent(2026, 10, 25, 2, 59));
  ASSERT_TRUE(AppendAlarm(259, late, EventFile));
  SetTestNow(2026, 10, 25, 2, 30);
  SchedulerWakeUp();
  SetTestNow(2026, 10, 25, 2, 59);
  SchedulerWakeUp();
  EXPECT_EQ(posted(UM_REMINDER), (std::vector<ULONG>{0, 1, 0}));
}

}  // namespace
