// Tests of the queue's mutex helpers: who counts as a holder of the day's alarm queue.
#include "events/alarm_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "events/event_files_fixture.h"

namespace {

class AlarmQueueTest : public EventFilesTest {};

// A thread between RequestQueue and ReleaseQueue may use the queue even when its wait ran out;
// while another thread holds the mutex, a thread that never asked may not.
TEST_F(AlarmQueueTest, HeldHereWhileRequestedEvenWhenTheWaitRanOut) {
  EXPECT_TRUE(QueueHeldHere()) << "no thread holds it";
  std::atomic<int> stage{0};
  std::thread holder([&] {
    const BOOL32 owned = RequestQueue(SEM_INDEFINITE_WAIT);
    stage = 1;
    while (stage != 2) std::this_thread::yield();
    ReleaseQueue(owned);
  });
  while (stage != 1) std::this_thread::yield();
  EXPECT_FALSE(QueueHeldHere());
  const BOOL32 owned = RequestQueue(10);
  EXPECT_FALSE(owned);
  EXPECT_TRUE(QueueHeldHere());
  ReleaseQueue(owned);
  EXPECT_FALSE(QueueHeldHere());
  stage = 2;
  holder.join();
  EXPECT_TRUE(QueueHeldHere());
}

}  // namespace
