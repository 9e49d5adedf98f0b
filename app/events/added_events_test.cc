// Tests of picking up events another process added for today into the running queue.
#include <gtest/gtest.h>

#include "dos_sem.h"
#include "events/alarm_queue.h"
#include "events/event_files_fixture.h"
#include "events/scheduler.h"

namespace {

// Creates a semaphore named by the process id, which PickUpAddedEvents checks. A test posts it to
// report that events were added.
class AddedEventsTest : public EventFilesTest {
 protected:
  void SetUp() override {
    EventFilesTest::SetUp();
    ASSERT_EQ(
        DosCreateEventSem(("\\sem32\\evtestA" + std::to_string(getpid()) + ".sem").c_str(), &HevAddedEvents, 0, FALSE),
        NO_ERROR);
  }
  void TearDown() override {
    DosCloseEventSem(HevAddedEvents);
    // Zeroed after closing so that no later test uses the closed handle.
    HevAddedEvents = 0;
    EventFilesTest::TearDown();
  }
};

TEST_F(AddedEventsTest, OnlyAPostQueuesTheNewEventsBehindThoseQueuedAlready) {
  SetTestNow(2026, 12, 14, 9, 0);
  ASSERT_EQ(add(MakeEvent(2026, 12, 14, 12, 0)), 0);
  ASSERT_EQ(BuildAlarmQueue(), 0);
  ASSERT_EQ(AlarmCount, 1);
  ASSERT_EQ(add(MakeEvent(2026, 12, 14, 10, 0)), 1);
  // Events for other days and times already passed must stay out of the queue.
  ASSERT_EQ(add(MakeEvent(2026, 12, 15, 10, 0)), 2);  // tomorrow: not today's
  ASSERT_EQ(add(MakeEvent(2026, 12, 14, 8, 0)), 3);   // passed already: missed, not queued
  // Without a post, the pick-up queues nothing, even with new events on file.
  PickUpAddedEvents();
  EXPECT_EQ(AlarmCount, 1) << "nothing was posted";
  ASSERT_EQ(DosPostEventSem(HevAddedEvents), NO_ERROR);
  PickUpAddedEvents();
  ASSERT_EQ(AlarmCount, 2);
  // The newly picked-up event joins behind the one already queued, even though 10:00 is earlier
  // than 12:00.
  EXPECT_EQ(AlarmQueue[0].record, 0) << "the queued entry keeps its place";
  EXPECT_EQ(AlarmQueue[1].record, 1);
  EXPECT_EQ(AlarmQueue[1].time, 1000);
  ASSERT_EQ(DosPostEventSem(HevAddedEvents), NO_ERROR);
  PickUpAddedEvents();
  // A second post with nothing new leaves the queue as it was.
  EXPECT_EQ(AlarmCount, 2) << "an event is queued once";
}

TEST_F(AddedEventsTest, AnEventForTheMinuteTheSchedulerWorkedFiresAtOnce) {
  SetTestNow(2026, 12, 14, 9, 0);
  ASSERT_EQ(add(MakeEvent(2026, 12, 14, 9, 0, 0, 0, 0, "Taken late")), 0);
  ASSERT_EQ(add(MakeEvent(2026, 12, 14, 9, 0, 0, 0, 0, "Added now")), 1);
  ASSERT_EQ(BuildAlarmQueue(), 0);
  // The wake-up delivers both events for the current minute.
  SchedulerWakeUp();
  ASSERT_EQ(posted(UM_REMINDER), std::vector<ULONG>({0, 1}));
  // Another process adds one for this same minute, after the scheduler worked it.
  ASSERT_EQ(add(MakeEvent(2026, 12, 14, 9, 0, 0, 0, 0, "From outside")), 2);
  ASSERT_EQ(DosPostEventSem(HevAddedEvents), NO_ERROR);
  PickUpAddedEvents();
  // A same-minute event picked up after the scheduler's wake-up is delivered at once. The two
  // already delivered are not posted again.
  EXPECT_EQ(posted(UM_REMINDER), std::vector<ULONG>({0, 1, 2})) << "only the new one is delivered";
}

}  // namespace
