// The print semaphore: jobs of one process and of several that race to create it all go on, one holder at a time.
#include "print_sem.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "test_temp_dir.h"

namespace {

TEST(PrintSem, ProcessesRacingToCreateThePrintSemaphoreAllGoOn) {
  // Each round, fresh processes released together each take a semaphore nobody has yet.
  for (int round = 0; round < 10; round++) {
    TempDir runtime;
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> jobs;
    for (int p = 0; p < 3; p++) {
      pid_t pid = fork();
      if (pid == 0) {
        char go;
        close(start[1]);
        if (read(start[0], &go, 1) != 0) _exit(3);
        setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
        HMTX sem = 0;
        if (TakePrintSem(&sem) != PJ_DONE) _exit(1);
        GivePrintSem(sem);
        _exit(0);
      }
      jobs.push_back(pid);
    }
    close(start[0]);
    close(start[1]);  // all read end of file at once
    for (pid_t pid : jobs) {
      int status = -1;
      waitpid(pid, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round << " status " << status;
    }
  }
}

TEST(PrintSem, ThreadsHoldItOneAtATimeAndAlwaysGiveItBack) {
  std::atomic<int> holders{0}, most{0}, failures{0};
  std::vector<std::thread> jobs;
  for (int t = 0; t < 4; t++)
    jobs.emplace_back([&] {
      for (int i = 0; i < 200; i++) {
        HMTX sem = 0;
        if (TakePrintSem(&sem) != PJ_DONE) {
          failures++;
          continue;
        }
        int now = ++holders;
        most = std::max(most.load(), now);
        --holders;
        GivePrintSem(sem);
      }
    });
  for (std::thread &job : jobs) job.join();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(most, 1);
  HMTX sem = 0;
  ASSERT_EQ(DosOpenMutexSem(PRINT_SEM_NAME, &sem), (APIRET)NO_ERROR);
  EXPECT_EQ(DosRequestMutexSem(sem, SEM_IMMEDIATE_RETURN), (APIRET)NO_ERROR) << "nobody holds it";
  DosReleaseMutexSem(sem);
  DosCloseMutexSem(sem);
}

}  // namespace
