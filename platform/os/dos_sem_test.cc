// Tests of event and mutex semaphores between threads and between processes.
#include "dos_sem.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

#include "dos_time.h"
#include "test_temp_dir.h"

namespace {

class Semaphores : public ::testing::Test {
 protected:
  void SetUp() override { setenv("XDG_RUNTIME_DIR", runtime_.path().c_str(), 1); }
  // A name of the system's form that no other test process uses.
  std::string uniqueName(const char *stem) {
    return std::string("\\SEM32\\") + stem + std::to_string(getpid()) + ".SEM";
  }
  TempDir runtime_;
};

// Runs `body` in a child process; true when it exits with 0.
template <typename Body>
pid_t startChild(Body body) {
  pid_t child = fork();
  if (child == 0) _exit(body());
  return child;
}

bool exitedWithZero(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(Semaphores, EventPostResetWaitAndCounts) {
  HEV hev = 0;
  ASSERT_EQ(DosCreateEventSem(nullptr, &hev, 0, FALSE), NO_ERROR);
  EXPECT_NE(hev, 0u);
  ULONG count = 99;
  EXPECT_EQ(DosWaitEventSem(hev, SEM_IMMEDIATE_RETURN), ERROR_TIMEOUT);
  EXPECT_EQ(DosWaitEventSem(hev, 20), ERROR_TIMEOUT);
  EXPECT_EQ(DosResetEventSem(hev, &count), ERROR_ALREADY_RESET);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(DosPostEventSem(hev), NO_ERROR);
  EXPECT_EQ(DosPostEventSem(hev), ERROR_ALREADY_POSTED);
  EXPECT_EQ(DosQueryEventSem(hev, &count), NO_ERROR);
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(DosWaitEventSem(hev, SEM_INDEFINITE_WAIT), NO_ERROR);
  EXPECT_EQ(DosWaitEventSem(hev, 0), NO_ERROR);  // stays posted until reset
  EXPECT_EQ(DosResetEventSem(hev, &count), NO_ERROR);
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(DosWaitEventSem(hev, 0), ERROR_TIMEOUT);
  EXPECT_EQ(DosCloseEventSem(hev), NO_ERROR);
  EXPECT_EQ(DosPostEventSem(hev), ERROR_INVALID_HANDLE);
  HEV posted;
  ASSERT_EQ(DosCreateEventSem(nullptr, &posted, 0, TRUE), NO_ERROR);
  EXPECT_EQ(DosWaitEventSem(posted, 0), NO_ERROR);
  EXPECT_EQ(DosCloseEventSem(posted), NO_ERROR);
}

TEST_F(Semaphores, PostWakesEveryWaitingThreadAndBusyCloseIsRefused) {
  HEV hev;
  ASSERT_EQ(DosCreateEventSem(nullptr, &hev, 0, FALSE), NO_ERROR);
  std::atomic<int> woken{0};
  std::thread waiters[3];
  for (auto &t : waiters) t = std::thread([&] { woken += DosWaitEventSem(hev, SEM_INDEFINITE_WAIT) == NO_ERROR; });
  // Close is refused while a thread waits. Until the waiters are in, a close is accepted, which
  // is why the handle carries a second use that is put back each round.
  ASSERT_EQ(DosOpenEventSem(nullptr, &hev), NO_ERROR);
  while (DosCloseEventSem(hev) != ERROR_SEM_BUSY) {
    ASSERT_EQ(DosOpenEventSem(nullptr, &hev), NO_ERROR);
    DosSleep(1);
  }
  EXPECT_EQ(DosPostEventSem(hev), NO_ERROR);
  for (auto &t : waiters) t.join();
  EXPECT_EQ(woken.load(), 3);
  EXPECT_EQ(DosCloseEventSem(hev), NO_ERROR);
  EXPECT_EQ(DosCloseEventSem(hev), NO_ERROR);
  EXPECT_EQ(DosCloseEventSem(hev), ERROR_INVALID_HANDLE);
}

TEST_F(Semaphores, NamesAreCaseAndSlashInsensitiveAndChecked) {
  std::string name = uniqueName("names");
  HEV created, opened;
  ASSERT_EQ(DosCreateEventSem(name.c_str(), &created, DC_SEM_SHARED, FALSE), NO_ERROR);
  std::string other = name;
  for (char &c : other) c = c == '\\' ? '/' : char(tolower(c));
  ASSERT_EQ(DosOpenEventSem(other.c_str(), &opened), NO_ERROR);
  EXPECT_EQ(DosPostEventSem(opened), NO_ERROR);
  EXPECT_EQ(DosWaitEventSem(created, 0), NO_ERROR);
  HEV dup;
  HMTX mutex;
  EXPECT_EQ(DosCreateEventSem(other.c_str(), &dup, DC_SEM_SHARED, FALSE), ERROR_DUPLICATE_NAME);
  EXPECT_EQ(DosCreateMutexSem(name.c_str(), &mutex, 0, FALSE), ERROR_DUPLICATE_NAME);
  EXPECT_EQ(DosOpenMutexSem(name.c_str(), &mutex), ERROR_SEM_NOT_FOUND);  // it is an event
  for (const char *bad : {"tockley.sem", "\\sem32\\", "\\sem33\\x", "\\sem32\\.."}) {
    EXPECT_EQ(DosCreateEventSem(bad, &dup, 0, FALSE), ERROR_INVALID_NAME) << bad;
  }
  EXPECT_EQ(DosCloseEventSem(opened), NO_ERROR);
  EXPECT_EQ(DosCloseEventSem(created), NO_ERROR);
  // Closed by its creator, the name is free and no longer found.
  EXPECT_EQ(DosOpenEventSem(name.c_str(), &opened), ERROR_SEM_NOT_FOUND);
  ASSERT_EQ(DosCreateEventSem(name.c_str(), &created, 0, FALSE), NO_ERROR);
  EXPECT_EQ(DosCloseEventSem(created), NO_ERROR);
}

// A second copy of the program finds the name in use while the first runs, and free once the
// first was killed.
TEST_F(Semaphores, SecondCopyRefusedUntilFirstIsKilled) {
  std::string name = uniqueName("copy");
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t first = fork();
  if (first == 0) {
    HEV hev;
    char result = DosCreateEventSem(name.c_str(), &hev, DC_SEM_SHARED, FALSE) == NO_ERROR ? 'y' : 'n';
    (void)!write(ready[1], &result, 1);
    for (;;) pause();
  }
  char result = 0;
  ASSERT_EQ(read(ready[0], &result, 1), 1);
  ASSERT_EQ(result, 'y');
  HEV hev;
  EXPECT_EQ(DosCreateEventSem(name.c_str(), &hev, DC_SEM_SHARED, FALSE), ERROR_DUPLICATE_NAME);
  kill(first, SIGKILL);
  waitpid(first, nullptr, 0);
  EXPECT_EQ(DosCreateEventSem(name.c_str(), &hev, DC_SEM_SHARED, FALSE), NO_ERROR);
  EXPECT_EQ(DosCloseEventSem(hev), NO_ERROR);
  close(ready[0]);
  close(ready[1]);
}

// The name lives while any open of it does: an opener outlives the creator that was killed,
// the name stays taken and the page stays whole until the last open closes it.
TEST_F(Semaphores, AnOpenerKeepsTheNameAliveAfterItsCreatorIsKilled) {
  std::string name = uniqueName("opener");
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t creator = fork();
  if (creator == 0) {
    HMTX hmtx;
    char result = DosCreateMutexSem(name.c_str(), &hmtx, 0, FALSE) == NO_ERROR ? 'y' : 'n';
    (void)!write(ready[1], &result, 1);
    for (;;) pause();
  }
  char result = 0;
  ASSERT_EQ(read(ready[0], &result, 1), 1);
  ASSERT_EQ(result, 'y');
  HMTX opened, again, created;
  ASSERT_EQ(DosOpenMutexSem(name.c_str(), &opened), NO_ERROR);
  kill(creator, SIGKILL);
  waitpid(creator, nullptr, 0);
  EXPECT_EQ(DosCreateMutexSem(name.c_str(), &created, 0, FALSE), ERROR_DUPLICATE_NAME);
  EXPECT_EQ(DosRequestMutexSem(opened, 1000), NO_ERROR);
  ASSERT_EQ(DosOpenMutexSem(name.c_str(), &again), NO_ERROR);
  std::thread other([&] { EXPECT_EQ(DosRequestMutexSem(again, 30), ERROR_TIMEOUT); });  // the same mutex
  other.join();
  EXPECT_EQ(DosReleaseMutexSem(opened), NO_ERROR);
  EXPECT_EQ(DosCloseMutexSem(opened), NO_ERROR);
  EXPECT_EQ(DosCloseMutexSem(again), NO_ERROR);
  EXPECT_EQ(DosOpenMutexSem(name.c_str(), &opened), ERROR_SEM_NOT_FOUND);
  ASSERT_EQ(DosCreateMutexSem(name.c_str(), &created, 0, FALSE), NO_ERROR);
  EXPECT_EQ(DosCloseMutexSem(created), NO_ERROR);
  close(ready[0]);
  close(ready[1]);
}

TEST_F(Semaphores, NamedEventPostedInOneProcessWakesAnother) {
  std::string name = uniqueName("post");
  HEV hev;
  ASSERT_EQ(DosCreateEventSem(name.c_str(), &hev, DC_SEM_SHARED, FALSE), NO_ERROR);
  pid_t child = startChild([&] {
    HEV mine;
    if (DosOpenEventSem(name.c_str(), &mine) != NO_ERROR) return 1;
    if (DosWaitEventSem(mine, 60000) != NO_ERROR) return 2;
    ULONG count;
    DosResetEventSem(mine, &count);
    return count == 1 ? 0 : 3;
  });
  DosSleep(50);
  EXPECT_EQ(DosPostEventSem(hev), NO_ERROR);
  EXPECT_TRUE(exitedWithZero(child));
  ULONG count = 5;
  EXPECT_EQ(DosQueryEventSem(hev, &count), NO_ERROR);
  EXPECT_EQ(count, 0u);  // the child's reset is seen here
  EXPECT_EQ(DosCloseEventSem(hev), NO_ERROR);
}

TEST_F(Semaphores, MutexIsRecursiveOwnedAndTimesOut) {
  HMTX hmtx;
  ASSERT_EQ(DosCreateMutexSem(nullptr, &hmtx, 0, TRUE), NO_ERROR);
  EXPECT_EQ(DosRequestMutexSem(hmtx, SEM_IMMEDIATE_RETURN), NO_ERROR);  // the owner again
  std::thread other([&] {
    EXPECT_EQ(DosRequestMutexSem(hmtx, 30), ERROR_TIMEOUT);
    EXPECT_EQ(DosReleaseMutexSem(hmtx), ERROR_NOT_OWNER);
  });
  other.join();
  EXPECT_EQ(DosCloseMutexSem(hmtx), ERROR_SEM_BUSY);
  EXPECT_EQ(DosReleaseMutexSem(hmtx), NO_ERROR);
  EXPECT_EQ(DosReleaseMutexSem(hmtx), NO_ERROR);
  EXPECT_EQ(DosReleaseMutexSem(hmtx), ERROR_NOT_OWNER);
  std::thread taker([&] {
    EXPECT_EQ(DosRequestMutexSem(hmtx, 1000), NO_ERROR);
    EXPECT_EQ(DosReleaseMutexSem(hmtx), NO_ERROR);
  });
  taker.join();
  EXPECT_EQ(DosCloseMutexSem(hmtx), NO_ERROR);
  EXPECT_EQ(DosRequestMutexSem(hmtx, 0), ERROR_INVALID_HANDLE);
}

// A named mutex held by another process times out here; when that process is killed holding
// it, the next request gets it.
TEST_F(Semaphores, NamedMutexAcrossProcessesSurvivesKilledOwner) {
  std::string name = uniqueName("mutex");
  HMTX hmtx;
  ASSERT_EQ(DosCreateMutexSem(name.c_str(), &hmtx, 0, FALSE), NO_ERROR);
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t holder = fork();
  if (holder == 0) {
    HMTX mine;
    char result =
        DosOpenMutexSem(name.c_str(), &mine) == NO_ERROR && DosRequestMutexSem(mine, 1000) == NO_ERROR ? 'y' : 'n';
    (void)!write(ready[1], &result, 1);
    for (;;) pause();
  }
  char result = 0;
  ASSERT_EQ(read(ready[0], &result, 1), 1);
  ASSERT_EQ(result, 'y');
  EXPECT_EQ(DosRequestMutexSem(hmtx, 50), ERROR_TIMEOUT);
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  EXPECT_EQ(DosRequestMutexSem(hmtx, 5000), NO_ERROR);
  EXPECT_EQ(DosReleaseMutexSem(hmtx), NO_ERROR);
  EXPECT_EQ(DosCloseMutexSem(hmtx), NO_ERROR);
  close(ready[0]);
  close(ready[1]);
}

}  // namespace
