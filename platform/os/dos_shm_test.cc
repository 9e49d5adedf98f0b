// Tests of shared memory: named memory seen by another process, names in use, leftovers of crashes.
#include "dos_shm.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "test_temp_dir.h"

namespace {

std::string uniqueName(const char *stem) {
  // The pid keeps concurrent test processes from sharing a name, e.g. stem "counter" in process
  // 1234 gives "\SHAREMEM\counter1234.MEM".
  return std::string("\\SHAREMEM\\") + stem + std::to_string(getpid()) + ".MEM";
}

// PAG_COMMIT gives no protection of its own; BadArguments shows that it alone is rejected.
const ULONG kReadWrite = PAG_COMMIT | PAG_READ | PAG_WRITE;

TEST(SharedMem, NamedMemoryIsSharedWithAnotherProcess) {
  std::string name = uniqueName("counter");
  PVOID base = nullptr;
  // Four bytes hold one ULONG, and new memory starts zeroed.
  ASSERT_EQ(DosAllocSharedMem(&base, name.c_str(), 4, kReadWrite), NO_ERROR);
  volatile ULONG *counter = static_cast<ULONG *>(base);
  EXPECT_EQ(*counter, 0u);
  *counter = 41;
  pid_t child = fork();
  if (child == 0) {
    PVOID mine = nullptr;
    // Lowercase with forward slashes checks that names are matched without regard to case or
    // slash; getppid rebuilds the parent's pid suffix.
    std::string lower = "/sharemem/counter" + std::to_string(getppid()) + ".mem";
    // Exit status 1 or 2 tells which step failed in the child.
    if (DosGetNamedSharedMem(&mine, lower.c_str(), PAG_READ | PAG_WRITE) != NO_ERROR) _exit(1);
    ULONG *value = static_cast<ULONG *>(mine);
    *value += 1;
    _exit(DosFreeMem(mine) == NO_ERROR ? 0 : 2);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // 41 written by the parent plus 1 from the child, seen through the parent's own mapping.
  EXPECT_EQ(*counter, 42u);
  PVOID again = nullptr;
  // The parent still maps the name, so it is still in use.
  EXPECT_EQ(DosAllocSharedMem(&again, name.c_str(), 4, kReadWrite), ERROR_ALREADY_EXISTS);
  EXPECT_EQ(DosFreeMem(base), NO_ERROR);
  // The first free removed the base from the table, so a second free finds nothing.
  EXPECT_EQ(DosFreeMem(base), ERROR_INVALID_ADDRESS);
  // Freed by its last user, the name is gone.
  EXPECT_EQ(DosGetNamedSharedMem(&again, name.c_str(), PAG_READ), ERROR_FILE_NOT_FOUND);
}

TEST(SharedMem, LeftoverOfKilledProcessIsNotInUse) {
  std::string name = uniqueName("left");
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  if (child == 0) {
    PVOID base;
    char result = DosAllocSharedMem(&base, name.c_str(), 4, kReadWrite) == NO_ERROR ? 'y' : 'n';
    *static_cast<ULONG *>(base) = 7;
    (void)!write(ready[1], &result, 1);
    for (;;) pause();
  }
  char result = 0;
  ASSERT_EQ(read(ready[0], &result, 1), 1);
  ASSERT_EQ(result, 'y');
  // SIGKILL gives DosFreeMem no chance to run, so the file stays behind, but the child's lock ends
  // with the process.
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  PVOID base = nullptr;
  // No process holds a lock on the leftover file, so it counts as not in use.
  EXPECT_EQ(DosGetNamedSharedMem(&base, name.c_str(), PAG_READ), ERROR_FILE_NOT_FOUND);
  // The create finds the existing file, takes it over and truncates it to 0 before sizing it to 8.
  ASSERT_EQ(DosAllocSharedMem(&base, name.c_str(), 8, kReadWrite), NO_ERROR);
  EXPECT_EQ(*static_cast<ULONG *>(base), 0u);  // a fresh object, not the dead one's contents
  EXPECT_EQ(DosFreeMem(base), NO_ERROR);
  close(ready[0]);
  close(ready[1]);
}

// Two processes creating one new name at the same moment: exactly one gets it, the other is told
// it is in use, round after round.
TEST(SharedMem, SimultaneousCreatorsGetTheNameOnce) {
  // Many rounds make it likely that the two creators actually overlap in some of them.
  for (int round = 0; round < 3000; ++round) {
    std::string name = uniqueName(("race" + std::to_string(round) + "_").c_str());
    // go starts both children together, results carries their answers, and release keeps the
    // winner's mapping alive until the parent has read both answers.
    int go[2], results[2], release[2];
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(results), 0);
    ASSERT_EQ(pipe(release), 0);
    pid_t children[2];
    for (pid_t &child : children) {
      child = fork();
      if (child == 0) {
        char byte;
        // Without closing its own write end, a child's read would never see end-of-file when the
        // parent closes go.
        close(go[1]);
        close(release[1]);
        (void)!read(go[0], &byte, 1);  // both start together when the parent closes the pipe
        PVOID base = nullptr;
        APIRET rc = DosAllocSharedMem(&base, name.c_str(), 4, kReadWrite);
        char result = rc == NO_ERROR ? 'y' : rc == ERROR_ALREADY_EXISTS ? 'n' : '?';
        (void)!write(results[1], &result, 1);
        (void)!read(release[0], &byte, 1);  // held until the parent has both answers
        if (rc == NO_ERROR) DosFreeMem(base);
        _exit(0);
      }
    }
    // Closing the last write end turns both children's blocked reads into end-of-file at once.
    close(go[0]);
    close(go[1]);
    char answers[3] = {};
    ASSERT_EQ(read(results[0], answers, 1), 1);
    ASSERT_EQ(read(results[0], answers + 1, 1), 1);
    // Closing release lets both children go on; the winner frees the memory, and with it the name.
    close(release[1]);
    for (pid_t child : children) waitpid(child, nullptr, 0);
    for (int fd : {results[0], results[1], release[0]}) close(fd);
    // Sorted, two answers give "ny" only when exactly one child got the name; a '?' for any other
    // error fails the round.
    std::string both(answers);
    std::sort(both.begin(), both.end());
    ASSERT_EQ(both, "ny") << "round " << round;
  }
}

// A name belongs to one session's runtime directory: another session (or another test run) with
// the same user and the same name gets a memory of its own.
TEST(SharedMem, EachRuntimeDirectoryHasItsOwnNames) {
  // No pid suffix is needed: each TempDir is a fresh directory, so the name cannot collide.
  const char *name = "\\SHAREMEM\\SESSION.MEM";
  const char *outer = getenv("XDG_RUNTIME_DIR");
  // The outer value is saved so that it can be restored at the end, or unset if there was none.
  std::string saved = outer ? outer : "";
  TempDir first, second;
  // The directory is looked up on each call, so changing the variable switches the place where
  // names are kept.
  setenv("XDG_RUNTIME_DIR", first.path().c_str(), 1);
  PVOID mine = nullptr;
  ASSERT_EQ(DosAllocSharedMem(&mine, name, 4, kReadWrite), NO_ERROR);
  *static_cast<ULONG *>(mine) = 1;
  setenv("XDG_RUNTIME_DIR", second.path().c_str(), 1);
  PVOID theirs = nullptr;
  // The name exists only under the first directory.
  EXPECT_EQ(DosGetNamedSharedMem(&theirs, name, PAG_READ), ERROR_FILE_NOT_FOUND);
  ASSERT_EQ(DosAllocSharedMem(&theirs, name, 4, kReadWrite), NO_ERROR);
  EXPECT_EQ(*static_cast<ULONG *>(theirs), 0u);
  EXPECT_EQ(DosFreeMem(theirs), NO_ERROR);
  setenv("XDG_RUNTIME_DIR", first.path().c_str(), 1);
  PVOID again = nullptr;
  // mine still holds the first object, so it is in use, and the 1 written earlier reads back.
  ASSERT_EQ(DosGetNamedSharedMem(&again, name, PAG_READ), NO_ERROR);
  EXPECT_EQ(*static_cast<ULONG *>(again), 1u);
  EXPECT_EQ(DosFreeMem(again), NO_ERROR);
  // mine is freed last, so this free finds no other holder and removes the name.
  EXPECT_EQ(DosFreeMem(mine), NO_ERROR);
  if (outer)
    setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
  else
    unsetenv("XDG_RUNTIME_DIR");
}

TEST(SharedMem, BadArguments) {
  PVOID base = nullptr;
  EXPECT_EQ(DosAllocSharedMem(&base, "\\SHAREMEM\\x", 0, kReadWrite), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(DosAllocSharedMem(&base, "\\SHAREMEM\\x", 4, PAG_COMMIT), ERROR_INVALID_PARAMETER);
  // The prefix is not \SHAREMEM\, so the name is rejected.
  EXPECT_EQ(DosAllocSharedMem(&base, "\\SEM32\\x", 4, kReadWrite), ERROR_INVALID_NAME);
  // Nothing follows the prefix, so there is no name.
  EXPECT_EQ(DosGetNamedSharedMem(&base, "\\SHAREMEM\\", PAG_READ), ERROR_INVALID_NAME);
  // This is the address of a local variable, not the base of any mapping.
  EXPECT_EQ(DosFreeMem(&base), ERROR_INVALID_ADDRESS);
  ASSERT_EQ(DosAllocSharedMem(&base, nullptr, 100, kReadWrite), NO_ERROR);  // anonymous
  // The last of the 100 bytes, index 99, is written to show that the whole size is mapped.
  static_cast<char *>(base)[99] = 1;
  EXPECT_EQ(DosFreeMem(base), NO_ERROR);
}

}  // namespace
