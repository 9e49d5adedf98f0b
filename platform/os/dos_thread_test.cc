// Tests of threads: parameters arrive, stacks are large enough, waits for one or any thread.
#include "dos_thread.h"

#include <gtest/gtest.h>
#include <string.h>

#include <atomic>
#include <set>

#include "dos_time.h"

namespace {

// Shared by all five addParam threads; atomic, so their concurrent additions are not lost and the
// total comes to exactly 1+2+3+4+5 = 15.
std::atomic<int> sum{0};

void addParam(uintptr_t param) { sum += int(param); }

// Uses 200 KiB of stack: more than the old platform's small stacks, within the layer's minimum.
void deepStack(uintptr_t param) {
  // Volatile, so every one of the 200 KiB is really written and the stack is really used instead
  // of the array being dropped.
  volatile char buffer[200 * 1024];
  // Every byte becomes 1, so the result is 1 + 1 = 2 when the thread ran with a started-thread id
  // above 1.
  memset(const_cast<char *>(buffer), 1, sizeof buffer);
  *reinterpret_cast<int *>(param) = buffer[sizeof buffer - 1] + int(TkCurrentThreadId() > 1);
}

TEST(DosThread, RunsWithSmallRequestedStackAndIsWaitedFor) {
  int result = 0;
  TID tid = 0;
  // 16148 bytes is far below the 200 KiB the thread uses; it runs only because the layer raises
  // every stack to its 256 KiB minimum.
  ASSERT_EQ(DosCreateThread(&tid, deepStack, uintptr_t(&result), CREATE_READY, 16148), NO_ERROR);
  EXPECT_GT(tid, 1u);
  EXPECT_EQ(DosWaitThread(&tid, DCWW_WAIT), NO_ERROR);
  EXPECT_EQ(result, 2);
  EXPECT_EQ(DosWaitThread(&tid, DCWW_WAIT), ERROR_INVALID_THREADID);  // once only
}

TEST(DosThread, WaitForAnyReturnsEachThreadOnce) {
  sum = 0;
  std::set<TID> started, ended;
  for (uintptr_t i = 1; i <= 5; ++i) {
    TID tid;
    // Flag 0 is CREATE_READY; the stack asked for is again below the minimum.
    ASSERT_EQ(DosCreateThread(&tid, addParam, i, 0, 32632), NO_ERROR);
    started.insert(tid);
  }
  for (int i = 0; i < 5; ++i) {
    TID any = 0;
    ASSERT_EQ(DosWaitThread(&any, DCWW_WAIT), NO_ERROR);
    ended.insert(any);
  }
  EXPECT_EQ(started, ended);
  EXPECT_EQ(sum.load(), 15);
  TID any = 0;
  // With every started thread already waited for, waiting for any answers ERROR_INVALID_THREADID
  // at once instead of ERROR_THREAD_NOT_TERMINATED.
  EXPECT_EQ(DosWaitThread(&any, DCWW_NOWAIT), ERROR_INVALID_THREADID);
}

TEST(DosThread, NoWaitAndBadArguments) {
  // Static, so the capture-free lambda below, which converts to a plain PFNTHREAD, can still read
  // it.
  static std::atomic<bool> release{false};
  TID tid;
  ASSERT_EQ(DosCreateThread(
                &tid,
                [](uintptr_t) {
                  while (!release) DosSleep(1);
                },
                0, 0, 0),
            NO_ERROR);
  EXPECT_EQ(DosWaitThread(&tid, DCWW_NOWAIT), ERROR_THREAD_NOT_TERMINATED);
  // Must come before the waiting wait, or the thread would loop forever and the wait would never
  // return.
  release = true;
  EXPECT_EQ(DosWaitThread(&tid, DCWW_WAIT), NO_ERROR);
  TID self = TkCurrentThreadId();
  // The test body runs on the process's main thread, which always has id 1.
  EXPECT_EQ(self, 1u);
  EXPECT_EQ(DosWaitThread(&self, DCWW_WAIT), ERROR_INVALID_THREADID);
  EXPECT_EQ(DosCreateThread(&tid, addParam, 0, CREATE_SUSPENDED, 0), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosCreateThread(&tid, nullptr, 0, 0, 0), ERROR_INVALID_PARAMETER);
}

}  // namespace
