// Tests of the file services on real files: actions, share modes, byte-range locks, copy, find.
#include "dos_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <thread>
#include <vector>

#include "dos_time.h"
#include "test_temp_dir.h"

namespace {

// Opens only a file that is already there; the first table shows a missing file then gives
// ERROR_FILE_NOT_FOUND and creates nothing.
const ULONG kOpenExisting = OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW;
// Creates a missing file or truncates an existing one, which the first table reports as
// FILE_CREATED or FILE_TRUNCATED with empty contents.
const ULONG kCreateOrReplace = OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_REPLACE_IF_EXISTS;
// Deny-none read-write, so any number of these opens of one file can coexist; the lock fixture
// relies on this to hold two handles on the same file.
const ULONG kShared = OPEN_SHARE_DENYNONE | OPEN_ACCESS_READWRITE;

// Calls DosOpen with initial size 0, FILE_NORMAL attributes and no extended attributes. When the
// caller passes no action pointer, a local stands in so DosOpen always gets somewhere to write the
// action.
APIRET openFile(const std::string &path, ULONG flags, ULONG mode, HFILE *hf, ULONG *action = nullptr) {
  ULONG ignored;
  return DosOpen(path.c_str(), hf, action ? action : &ignored, 0, FILE_NORMAL, flags, mode, nullptr);
}

// Seeks from the start of the file and then writes. A seek failure is returned without writing;
// otherwise DosWrite's code is returned and its byte count is discarded.
APIRET writeAt(HFILE hf, ULONG offset, const std::string &bytes) {
  ULONG pos, done;
  APIRET rc = DosSetFilePtr(hf, LONG(offset), FILE_BEGIN, &pos);
  return rc ? rc : DosWrite(hf, bytes.data(), ULONG(bytes.size()), &done);
}

// Reads up to length bytes at offset. out gets only the done bytes actually read, so a read past
// the end gives a shorter string rather than an error. Callers that only check the code, such as
// the lock tests, pass no out.
APIRET readAt(HFILE hf, ULONG offset, ULONG length, std::string *out = nullptr) {
  ULONG pos, done;
  std::string buffer(length, '\0');
  APIRET rc = DosSetFilePtr(hf, LONG(offset), FILE_BEGIN, &pos);
  if (!rc) rc = DosRead(hf, buffer.data(), length, &done);
  if (!rc && out) *out = buffer.substr(0, done);
  return rc;
}

// Locks one range and unlocks nothing, because the unlock argument is null. The tests pass flags 0
// for an exclusive lock and 1 for a shared lock; timeout is how long to wait for a conflicting
// lock to go.
APIRET lockRange(HFILE hf, LONG offset, LONG range, ULONG timeout, ULONG flags = 0) {
  FILELOCK lock = {offset, range};
  return DosSetFileLocks(hf, nullptr, &lock, timeout, flags);
}

// Unlocks one range and locks nothing, with no wait and no flags.
APIRET unlockRange(HFILE hf, LONG offset, LONG range) {
  FILELOCK lock = {offset, range};
  return DosSetFileLocks(hf, &lock, nullptr, 0, 0);
}

// Each case runs in its own TempDir, so no case sees a file left by another. A null contentsAfter
// means the file must not exist afterwards.
TEST(DosOpen, ActionsOnMissingAndExistingFiles) {
  struct Case {
    const char *what;
    bool exists;
    ULONG flags;
    APIRET rc;
    ULONG action;
    const char *contentsAfter;
  } cases[] = {
      {"open existing", true, kOpenExisting, NO_ERROR, FILE_EXISTED, "old"},
      {"open missing", false, kOpenExisting, ERROR_FILE_NOT_FOUND, 0, nullptr},
      {"create missing", false, kCreateOrReplace, NO_ERROR, FILE_CREATED, ""},
      {"replace existing", true, kCreateOrReplace, NO_ERROR, FILE_TRUNCATED, ""},
      {"fail if exists", true, OPEN_ACTION_CREATE_IF_NEW, ERROR_OPEN_FAILED, 0, "old"},
      {"open or create existing", true, OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_OPEN_IF_EXISTS, NO_ERROR, FILE_EXISTED,
       "old"},
      {"no action at all", true, 0, ERROR_INVALID_PARAMETER, 0, "old"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    if (c.exists) dir.write("f", "old");
    HFILE hf = 0;
    ULONG action = 0;
    ASSERT_EQ(openFile(dir.file("f"), c.flags, kShared, &hf, &action), c.rc);
    if (c.rc == NO_ERROR) {
      EXPECT_NE(hf, 0u);
      EXPECT_EQ(action, c.action);
      EXPECT_EQ(DosClose(hf), NO_ERROR);
    }
    // "old" shows that a refused or plain open left the file alone, while "" shows that create or
    // replace left it at zero length.
    if (c.contentsAfter)
      EXPECT_EQ(dir.read("f"), c.contentsAfter);
    else
      EXPECT_FALSE(std::filesystem::exists(dir.file("f")));
  }
}

TEST(DosOpen, ErrorNumbers) {
  TempDir dir;
  dir.write("ro", "x");
  std::filesystem::create_directory(dir.file("sub"));
  chmod(dir.file("ro").c_str(), 0444);
  // Root bypasses permission bits, so the last case expects success for root and
  // ERROR_ACCESS_DENIED for anyone else.
  bool root = geteuid() == 0;  // root may write a read-only file
  struct Case {
    std::string path;
    ULONG flags, mode;
    APIRET rc;
  } cases[] = {
      {dir.file("missing/f"), kCreateOrReplace, kShared, ERROR_PATH_NOT_FOUND},
      {dir.file("missing"), kOpenExisting, kShared, ERROR_FILE_NOT_FOUND},
      {dir.file("sub"), kOpenExisting, OPEN_SHARE_DENYNONE, ERROR_ACCESS_DENIED},
      {dir.file("ro"), kOpenExisting, OPEN_SHARE_DENYNONE | 7, ERROR_INVALID_ACCESS},
      {dir.file("ro"), kOpenExisting, OPEN_ACCESS_READONLY, ERROR_INVALID_PARAMETER},
      {dir.file("ro"), kOpenExisting, kShared, APIRET(root ? NO_ERROR : ERROR_ACCESS_DENIED)},
  };
  // The paths separate a missing parent directory (ERROR_PATH_NOT_FOUND) from a missing file
  // (ERROR_FILE_NOT_FOUND). A mode with OPEN_ACCESS_READONLY and no OPEN_SHARE_ bit is rejected as
  // ERROR_INVALID_PARAMETER.
  for (const Case &c : cases) {
    // Several cases share the "ro" path, so the mode is added to tell them apart in failure
    // output.
    SCOPED_TRACE(c.path + " mode " + std::to_string(c.mode));
    HFILE hf = 0;
    EXPECT_EQ(openFile(c.path, c.flags, c.mode, &hf), c.rc);
    // hf is only defined when the open succeeded, so only then is it closed.
    if (c.rc == NO_ERROR) DosClose(hf);
  }
}

TEST(DosFile, HandleErrors) {
  TempDir dir;
  dir.write("f", "abc");
  HFILE reader, writer;
  ASSERT_EQ(openFile(dir.file("f"), kOpenExisting, OPEN_SHARE_DENYNONE | OPEN_ACCESS_READONLY, &reader), NO_ERROR);
  ASSERT_EQ(openFile(dir.file("f"), kOpenExisting, OPEN_SHARE_DENYNONE | OPEN_ACCESS_WRITEONLY, &writer), NO_ERROR);
  // Two opens of one file get distinct handles, and each keeps its own access rights, as the
  // checks below show.
  EXPECT_NE(reader, writer);
  char byte;
  ULONG done;
  EXPECT_EQ(DosWrite(reader, "x", 1, &done), ERROR_ACCESS_DENIED);
  EXPECT_EQ(DosRead(writer, &byte, 1, &done), ERROR_ACCESS_DENIED);
  EXPECT_EQ(DosSetFileSize(reader, 0), ERROR_ACCESS_DENIED);
  // The file holds 3 bytes. -4 from the end would land at -1, so it is refused like -1 from the
  // start; -1 from the end lands at 2, which done receives.
  EXPECT_EQ(DosSetFilePtr(reader, -1, FILE_BEGIN, &done), ERROR_NEGATIVE_SEEK);
  EXPECT_EQ(DosSetFilePtr(reader, -4, FILE_END, &done), ERROR_NEGATIVE_SEEK);
  EXPECT_EQ(DosSetFilePtr(reader, -1, FILE_END, &done), NO_ERROR);
  EXPECT_EQ(done, 2u);
  EXPECT_EQ(DosClose(reader), NO_ERROR);
  // After a close the handle value is dead for both close and read.
  EXPECT_EQ(DosClose(reader), ERROR_INVALID_HANDLE);
  EXPECT_EQ(DosRead(reader, &byte, 1, &done), ERROR_INVALID_HANDLE);
  // Handle 0 is never valid; the first test also expects every successful open to return a nonzero
  // handle.
  EXPECT_EQ(DosClose(0), ERROR_INVALID_HANDLE);
  EXPECT_EQ(DosClose(writer), NO_ERROR);
}

TEST(DosFile, WriteReadSizeAndFlush) {
  TempDir dir;
  HFILE hf;
  ASSERT_EQ(openFile(dir.file("f"), kCreateOrReplace, kShared | OPEN_FLAGS_WRITE_THROUGH, &hf), NO_ERROR);
  ASSERT_EQ(writeAt(hf, 0, "hello world"), NO_ERROR);
  EXPECT_EQ(DosResetBuffer(hf), NO_ERROR);
  ULONG size;
  // A 0-byte move from FILE_END reports the file size: 11 for "hello world".
  EXPECT_EQ(DosSetFilePtr(hf, 0, FILE_END, &size), NO_ERROR);
  EXPECT_EQ(size, 11u);
  std::string text;
  // Reading 100 bytes from offset 6 gets just the 5 bytes left.
  EXPECT_EQ(readAt(hf, 6, 100, &text), NO_ERROR);
  EXPECT_EQ(text, "world");  // a short read at the end is no error
  // Truncates to 5 bytes, so a 100-byte read from offset 0 then returns "hello".
  EXPECT_EQ(DosSetFileSize(hf, 5), NO_ERROR);
  EXPECT_EQ(readAt(hf, 0, 100, &text), NO_ERROR);
  EXPECT_EQ(text, "hello");
  EXPECT_EQ(DosClose(hf), NO_ERROR);
}

// Whether a second open is let in while a first holds the file, for each pair of share modes.
TEST(DosOpen, ShareModesBetweenOpens) {
  const ULONG RO = OPEN_ACCESS_READONLY, RW = OPEN_ACCESS_READWRITE, WO = OPEN_ACCESS_WRITEONLY;
  // For example, {DENYWRITE|RO, DENYNONE|RW} is refused because the second asks for write access
  // that the first denies. {DENYNONE|RW, DENYWRITE|RO} is refused because the second would deny
  // write to a first that already writes.
  struct Case {
    ULONG first, second;
    bool admitted;
  } cases[] = {
      {OPEN_SHARE_DENYREADWRITE | RW, OPEN_SHARE_DENYNONE | RO, false},
      {OPEN_SHARE_DENYREADWRITE | RO, OPEN_SHARE_DENYNONE | WO, false},
      {OPEN_SHARE_DENYWRITE | RO, OPEN_SHARE_DENYNONE | RO, true},
      {OPEN_SHARE_DENYWRITE | RO, OPEN_SHARE_DENYWRITE | RO, true},
      {OPEN_SHARE_DENYWRITE | RO, OPEN_SHARE_DENYNONE | RW, false},
      {OPEN_SHARE_DENYREAD | WO, OPEN_SHARE_DENYNONE | RO, false},
      {OPEN_SHARE_DENYREAD | WO, OPEN_SHARE_DENYNONE | WO, true},
      {OPEN_SHARE_DENYNONE | RW, OPEN_SHARE_DENYNONE | RW, true},
      {OPEN_SHARE_DENYNONE | RW, OPEN_SHARE_DENYWRITE | RO, false},
      {OPEN_SHARE_DENYNONE | RO, OPEN_SHARE_DENYWRITE | RO, true},
      {OPEN_SHARE_DENYNONE | RO, OPEN_SHARE_DENYREADWRITE | RW, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE("first " + std::to_string(c.first) + " second " + std::to_string(c.second));
    TempDir dir;
    dir.write("f", "data");
    HFILE first, second;
    // Nothing else holds the fresh file, so the first open must succeed before the pair can be
    // judged.
    ASSERT_EQ(openFile(dir.file("f"), kOpenExisting, c.first, &first), NO_ERROR);
    APIRET rc = openFile(dir.file("f"), kOpenExisting, c.second, &second);
    // A refusal must be reported as ERROR_SHARING_VIOLATION, not as some other failure.
    EXPECT_EQ(rc, c.admitted ? NO_ERROR : ERROR_SHARING_VIOLATION);
    if (rc == NO_ERROR) DosClose(second);
    DosClose(first);
    // Once the first is closed, the second is always let in.
    ASSERT_EQ(openFile(dir.file("f"), kOpenExisting, c.second, &second), NO_ERROR);
    DosClose(second);
  }
}

// A replace refused by another open's deny-write is refused before any truncation, so the contents
// survive.
TEST(DosOpen, ReplaceRefusedByShareModeKeepsContents) {
  TempDir dir;
  dir.write("f", "precious");
  HFILE holder, other;
  ASSERT_EQ(openFile(dir.file("f"), kOpenExisting, OPEN_SHARE_DENYWRITE | OPEN_ACCESS_READONLY, &holder), NO_ERROR);
  EXPECT_EQ(openFile(dir.file("f"), kCreateOrReplace, kShared, &other), ERROR_SHARING_VIOLATION);
  EXPECT_EQ(dir.read("f"), "precious");
  DosClose(holder);
}

// A file created deny-read-write keeps another process out while it is written.
TEST(DosOpen, DenyReadWriteKeepsOtherProcessOut) {
  TempDir dir;
  HFILE hf;
  ASSERT_EQ(openFile(dir.file("db"), kCreateOrReplace, OPEN_SHARE_DENYREADWRITE | OPEN_ACCESS_READWRITE, &hf),
            NO_ERROR);
  // The child reports through its exit status because a gtest assertion made in a forked child
  // would not reach the parent's results.
  pid_t child = fork();
  if (child == 0) {
    HFILE other;
    APIRET rc = openFile(dir.file("db"), kOpenExisting, OPEN_SHARE_DENYNONE | OPEN_ACCESS_READONLY, &other);
    // _exit ends the child without unwinding, so the child's copy of dir is not destroyed there.
    _exit(rc == ERROR_SHARING_VIOLATION ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A crash or signal in the child fails the check as well as a wrong return code.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  DosClose(hf);
}

// Holds a 64-byte file of 'a' with two deny-none read-write opens of it, so that locks can be
// checked between two opens in one process.
class DosFileLocks : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.write("f", std::string(64, 'a'));
    ASSERT_EQ(openFile(dir_.file("f"), kOpenExisting, kShared, &holder_), NO_ERROR);
    ASSERT_EQ(openFile(dir_.file("f"), kOpenExisting, kShared, &other_), NO_ERROR);
  }
  void TearDown() override {
    DosClose(holder_);
    DosClose(other_);
  }
  TempDir dir_;
  // Zeroed so TearDown closes defined values even if SetUp stops at a failed open.
  HFILE holder_ = 0, other_ = 0;
};

TEST_F(DosFileLocks, ExclusiveRangeRefusesOtherOpenOnlyOnThatRange) {
  // Locks bytes 10 to 19; other_ probes the bytes on either side of that range.
  ASSERT_EQ(lockRange(holder_, 10, 10, 0), NO_ERROR);
  // The 50 ms wait ends with the lock still held, and the result is ERROR_LOCK_VIOLATION.
  EXPECT_EQ(lockRange(other_, 15, 1, 50), ERROR_LOCK_VIOLATION);
  EXPECT_EQ(lockRange(other_, 15, 1, 0, 1), ERROR_LOCK_VIOLATION);  // shared is refused too
  // Byte 19 is the last locked byte, so even a 1-byte read of it is refused.
  EXPECT_EQ(readAt(other_, 19, 1), ERROR_LOCK_VIOLATION);
  EXPECT_EQ(writeAt(other_, 5, "0123456789"), ERROR_LOCK_VIOLATION);  // overlaps the start
  EXPECT_EQ(readAt(other_, 0, 10), NO_ERROR);                         // ends just before
  EXPECT_EQ(writeAt(other_, 20, "zz"), NO_ERROR);                     // starts just after
  EXPECT_EQ(lockRange(other_, 20, 5, 0), NO_ERROR);
  // The open that holds the lock reads and writes normally.
  EXPECT_EQ(writeAt(holder_, 10, "LOCKED"), NO_ERROR);
  std::string text;
  EXPECT_EQ(readAt(holder_, 10, 6, &text), NO_ERROR);
  EXPECT_EQ(text, "LOCKED");
  // Once unlocked, other_ sees what holder_ wrote and can take the same range.
  EXPECT_EQ(unlockRange(holder_, 10, 10), NO_ERROR);
  EXPECT_EQ(readAt(other_, 10, 6, &text), NO_ERROR);
  EXPECT_EQ(text, "LOCKED");
  EXPECT_EQ(lockRange(other_, 10, 10, 0), NO_ERROR);
}

TEST_F(DosFileLocks, SharedRangeLetsOthersReadButNotWrite) {
  // Shared locks on the same range coexist and allow reads, but writes and exclusive locks are
  // refused.
  ASSERT_EQ(lockRange(holder_, 0, 8, 0, 1), NO_ERROR);
  EXPECT_EQ(lockRange(other_, 0, 8, 0, 1), NO_ERROR);
  EXPECT_EQ(readAt(other_, 0, 8), NO_ERROR);
  EXPECT_EQ(writeAt(other_, 0, "x"), ERROR_LOCK_VIOLATION);
  EXPECT_EQ(lockRange(other_, 0, 8, 0), ERROR_LOCK_VIOLATION);
}

TEST_F(DosFileLocks, WaitEndsWhenHolderReleasesWithinTimeout) {
  ASSERT_EQ(lockRange(holder_, 0, 32, 0), NO_ERROR);
  // The thread sleeps 100 ms and then unlocks; the 20000 ms wait below has to end when that unlock
  // happens.
  std::thread releaser([this] {
    DosSleep(100);
    unlockRange(holder_, 0, 32);
  });
  EXPECT_EQ(lockRange(other_, 0, 32, 20000), NO_ERROR);
  // Joined before TearDown so the thread is done with holder_ before it is closed.
  releaser.join();
}

TEST_F(DosFileLocks, CloseReleasesLocks) {
  ASSERT_EQ(lockRange(holder_, 0, 32, 0), NO_ERROR);
  DosClose(holder_);
  // Zeroed so TearDown does not close the old handle value a second time.
  holder_ = 0;
  EXPECT_EQ(lockRange(other_, 0, 32, 0), NO_ERROR);
}

TEST_F(DosFileLocks, BadRangesAndHandles) {
  // Negative offsets and lengths are rejected, a zero-length range succeeds without doing
  // anything, and a handle not opened here gives ERROR_INVALID_HANDLE.
  EXPECT_EQ(lockRange(holder_, -1, 4, 0), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(lockRange(holder_, 0, -4, 0), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(lockRange(holder_, 0, 0, 0), NO_ERROR);  // no range, nothing to do
  EXPECT_EQ(lockRange(0xDEAD, 0, 4, 0), ERROR_INVALID_HANDLE);
  EXPECT_EQ(unlockRange(holder_, 0, 4), NO_ERROR);  // unlocking what is not locked is harmless
}

// A lock taken in another process refuses locks, reads and writes here until that process ends.
TEST_F(DosFileLocks, LockHeldByAnotherProcess) {
  // The child writes 'y' on ready once it holds bytes 0 to 15, then blocks on finish. That keeps
  // its lock alive while the parent probes.
  int ready[2], finish[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(finish), 0);
  pid_t child = fork();
  if (child == 0) {
    HFILE hf;
    char byte = 'n';
    if (openFile(dir_.file("f"), kOpenExisting, kShared, &hf) == NO_ERROR && lockRange(hf, 0, 16, 0) == NO_ERROR) {
      byte = 'y';
    }
    (void)!write(ready[1], &byte, 1);
    (void)!read(finish[0], &byte, 1);
    _exit(0);
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  ASSERT_EQ(byte, 'y');
  // Bytes 8 to 11 lie inside the child's range, so a 100 ms wait is not enough.
  EXPECT_EQ(lockRange(holder_, 8, 4, 100), ERROR_LOCK_VIOLATION);
  EXPECT_EQ(readAt(holder_, 0, 1), ERROR_LOCK_VIOLATION);
  EXPECT_EQ(writeAt(holder_, 15, "x"), ERROR_LOCK_VIOLATION);
  // Byte 16 is just past the child's range and reads freely.
  EXPECT_EQ(readAt(holder_, 16, 4), NO_ERROR);
  ASSERT_EQ(write(finish[1], "x", 1), 1);
  // Once the child has exited, its lock is gone and the same range locks at once.
  waitpid(child, nullptr, 0);
  EXPECT_EQ(lockRange(holder_, 8, 4, 0), NO_ERROR);
  for (int fd : {ready[0], ready[1], finish[0], finish[1]}) close(fd);
}

// Lists the bare names in the directory, so a test can check that no extra file, such as a
// temporary, was left.
std::set<std::string> dirEntries(const TempDir &dir) {
  std::set<std::string> names;
  for (const auto &entry : std::filesystem::directory_iterator(dir.path())) names.insert(entry.path().filename());
  return names;
}

TEST(DosCopy, CopiesReplacesAndRefuses) {
  TempDir dir;
  dir.write("src", std::string(200000, 's'));
  dir.write("dst", "old");
  // Without DCPY_EXISTING an existing target is refused with ERROR_ACCESS_DENIED and left
  // untouched.
  EXPECT_EQ(DosCopy(dir.file("src").c_str(), dir.file("dst").c_str(), 0), ERROR_ACCESS_DENIED);
  EXPECT_EQ(dir.read("dst"), "old");
  EXPECT_EQ(DosCopy(dir.file("src").c_str(), dir.file("dst").c_str(), DCPY_EXISTING), NO_ERROR);
  EXPECT_TRUE(dir.read("dst") == dir.read("src"));
  EXPECT_EQ(DosCopy(dir.file("src").c_str(), dir.file("new").c_str(), 0), NO_ERROR);
  EXPECT_TRUE(dir.read("new") == dir.read("src"));
  EXPECT_EQ(DosCopy(dir.file("none").c_str(), dir.file("dst").c_str(), DCPY_EXISTING), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(DosCopy(dir.file("src").c_str(), dir.file("nodir/x").c_str(), 0), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(dirEntries(dir), (std::set<std::string>{"src", "dst", "new"}));
}

// A copy that fails part way (the source's tail is locked by another open) leaves the target
// as it was and no temporary file behind.
TEST(DosCopy, FailedCopyLeavesTargetIntact) {
  TempDir dir;
  dir.write("src", std::string(300000, 'n'));
  dir.write("dst", "the old database");
  HFILE holder;
  ASSERT_EQ(openFile(dir.file("src"), kOpenExisting, OPEN_SHARE_DENYNONE | OPEN_ACCESS_READONLY, &holder), NO_ERROR);
  // The locked bytes at 250000 lie inside the 300000-byte source, so the copy hits
  // ERROR_LOCK_VIOLATION and returns it.
  ASSERT_EQ(lockRange(holder, 250000, 10, 0), NO_ERROR);
  EXPECT_EQ(DosCopy(dir.file("src").c_str(), dir.file("dst").c_str(), DCPY_EXISTING), ERROR_LOCK_VIOLATION);
  EXPECT_EQ(dir.read("dst"), "the old database");
  EXPECT_EQ(dirEntries(dir), (std::set<std::string>{"src", "dst"}));
  DosClose(holder);

  // A target held deny-write by someone is not replaced behind their back.
  HFILE target;
  ASSERT_EQ(openFile(dir.file("dst"), kOpenExisting, OPEN_SHARE_DENYWRITE | OPEN_ACCESS_READONLY, &target), NO_ERROR);
  EXPECT_EQ(DosCopy(dir.file("src").c_str(), dir.file("dst").c_str(), DCPY_EXISTING), ERROR_SHARING_VIOLATION);
  EXPECT_EQ(dir.read("dst"), "the old database");
  DosClose(target);
}

TEST(DosFile, DeleteMoveAndDirectories) {
  TempDir dir;
  dir.write("a", "A");
  dir.write("b", "B");
  // Unlike rename(2), moving onto an existing file is refused. After the move to c succeeds, a is
  // gone and a second move reports ERROR_FILE_NOT_FOUND.
  EXPECT_EQ(DosMove(dir.file("a").c_str(), dir.file("b").c_str()), ERROR_ACCESS_DENIED);
  EXPECT_EQ(DosMove(dir.file("a").c_str(), dir.file("c").c_str()), NO_ERROR);
  EXPECT_EQ(dir.read("c"), "A");
  EXPECT_EQ(DosMove(dir.file("a").c_str(), dir.file("d").c_str()), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(DosCreateDir(dir.file("sub").c_str(), nullptr), NO_ERROR);
  struct stat made;
  ASSERT_EQ(stat(dir.file("sub").c_str(), &made), 0);
  // The 07777 mask drops the file-type bits and keeps the permission bits, which must be exactly
  // 0700.
  EXPECT_EQ(made.st_mode & 07777, 0700u);
  EXPECT_EQ(DosCreateDir(dir.file("sub").c_str(), nullptr), ERROR_ACCESS_DENIED);
  EXPECT_EQ(DosCreateDir(dir.file("x/y").c_str(), nullptr), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(DosDelete(dir.file("sub").c_str()), ERROR_ACCESS_DENIED);
  EXPECT_EQ(DosDelete(dir.file("c").c_str()), NO_ERROR);
  EXPECT_EQ(DosDelete(dir.file("c").c_str()), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(DosDelete(dir.file("x/c").c_str()), ERROR_PATH_NOT_FOUND);
  EXPECT_EQ(dirEntries(dir), (std::set<std::string>{"b", "sub"}));
}

// Asks for one entry per call and collects the names until DosFindNext stops succeeding. On a
// failed first call it returns an empty set with the code in firstRc, so callers can tell "no
// match" from a real error. The handle is closed only when the first call succeeded.
std::set<std::string> findAll(const std::string &searchPath, ULONG attributes, APIRET *firstRc) {
  std::set<std::string> names;
  FILEFINDBUF3 buf;
  HDIR hdir = HDIR_CREATE;
  ULONG count = 1;
  *firstRc = DosFindFirst(searchPath.c_str(), &hdir, attributes, &buf, sizeof buf, &count, FIL_STANDARD);
  if (*firstRc != NO_ERROR) return names;
  do {
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(buf.cchName, strlen(buf.achName));
    names.insert(buf.achName);
  } while (DosFindNext(hdir, &buf, sizeof buf, &count) == NO_ERROR);
  EXPECT_EQ(DosFindClose(hdir), NO_ERROR);
  return names;
}

TEST(DosFind, WildcardsAndAttributeFilters) {
  TempDir dir;
  for (const char *name : {"A.TDD", "B.TDD", "AB.TDT", "notes", ".hidden.TDD"}) dir.write(name, "x");
  std::filesystem::create_directory(dir.file("SUB.TDD"));
  chmod(dir.file("B.TDD").c_str(), 0444);
  using Names = std::set<std::string>;
  struct Case {
    const char *pattern;
    ULONG attributes;
    Names expected;
  } cases[] = {
      {"*.TDD", FILE_ARCHIVED, {"A.TDD", "B.TDD"}},
      {"*.TDD", FILE_HIDDEN, {"A.TDD", "B.TDD", ".hidden.TDD"}},
      {"*.TDD", FILE_DIRECTORY, {"A.TDD", "B.TDD", "SUB.TDD"}},
      {"*.TDD", FILE_DIRECTORY | (FILE_DIRECTORY << 8), {"SUB.TDD"}},
      {"*.TDD", FILE_READONLY << 8, {"B.TDD"}},
      {"?.TD?", 0, {"A.TDD", "B.TDD"}},
      {"A*", 0, {"A.TDD", "AB.TDT"}},
      {"*.*", 0, {"A.TDD", "B.TDD", "AB.TDT", "notes"}},
      {"*", 0, {"A.TDD", "B.TDD", "AB.TDT", "notes"}},
      {"notes", FILE_ARCHIVED | FILE_SYSTEM | FILE_HIDDEN | FILE_READONLY, {"notes"}},
      {"*.tdd", 0, {"A.TDD", "B.TDD"}},
      {"a?.tdt", 0, {"AB.TDT"}},
      {"*.XYZ", 0, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " attributes " + std::to_string(c.attributes));
    APIRET rc;
    EXPECT_EQ(findAll(dir.file(c.pattern), c.attributes, &rc), c.expected);
    // A pattern with no match fails on the first call with ERROR_NO_MORE_FILES.
    EXPECT_EQ(rc, c.expected.empty() ? ERROR_NO_MORE_FILES : NO_ERROR);
  }
  APIRET rc;
  findAll(dir.file("nodir/*"), 0, &rc);
  EXPECT_EQ(rc, ERROR_PATH_NOT_FOUND);
}

TEST(DosFind, NamesComeInSortedOrder) {
  TempDir dir;
  for (const char *name : {"c.TDD", "A.TDD", "b.TDD", "B2.TDD"}) dir.write(name, "x");
  std::vector<std::string> order;
  FILEFINDBUF3 buf;
  HDIR hdir = HDIR_CREATE;
  ULONG count = 1;
  ASSERT_EQ(DosFindFirst(dir.file("*.TDD").c_str(), &hdir, 0, &buf, sizeof buf, &count, FIL_STANDARD), NO_ERROR);
  do order.push_back(buf.achName);
  while (DosFindNext(hdir, &buf, sizeof buf, &count) == NO_ERROR);
  DosFindClose(hdir);
  // The order is plain byte order, not case-folded: 'B' (0x42) sorts before 'b' (0x62), so B2.TDD
  // comes before b.TDD. Case-folded order would put b.TDD first, since '.' sorts below '2'.
  EXPECT_EQ(order, (std::vector<std::string>{"A.TDD", "B2.TDD", "b.TDD", "c.TDD"}));
}

TEST(DosFind, EntryDescribesTheFile) {
  TempDir dir;
  dir.write("f.dat", "12345");
  FILEFINDBUF3 buf;
  // HDIR_SYSTEM is passed in and must come back unchanged, unlike HDIR_CREATE, which is replaced
  // by a new handle.
  HDIR hdir = HDIR_SYSTEM;
  ULONG count = 1;
  ASSERT_EQ(DosFindFirst(dir.file("f.dat").c_str(), &hdir, 0, &buf, sizeof buf, &count, FIL_STANDARD), NO_ERROR);
  EXPECT_EQ(hdir, HDIR_SYSTEM);
  EXPECT_STREQ(buf.achName, "f.dat");
  EXPECT_EQ(buf.cbFile, 5u);
  EXPECT_EQ(buf.attrFile, ULONG(FILE_ARCHIVED));
  // The year field counts from 1980, so the limit is written as an offset from 1980.
  EXPECT_GE(buf.fdateLastWrite.year, 2020 - 1980);
  EXPECT_EQ(DosFindNext(hdir, &buf, sizeof buf, &count), ERROR_NO_MORE_FILES);
  EXPECT_EQ(DosFindClose(hdir), NO_ERROR);
  // Reset because the previous call may have left count at 0.
  count = 1;
  EXPECT_EQ(DosFindNext(hdir, &buf, sizeof buf, &count), ERROR_INVALID_HANDLE);
  // A 10-byte buffer cannot hold a FILEFINDBUF3 entry.
  EXPECT_EQ(DosFindFirst(dir.file("f.dat").c_str(), &hdir, 0, &buf, 10, &count, FIL_STANDARD),
            ERROR_INSUFFICIENT_BUFFER);
}

TEST(DosCurrentDir, ReadsWithoutLeadingSlashAndDiskIsC) {
  TempDir dir;
  // Saved so the process's working directory can be put back at the end, and the change does not
  // outlast this test.
  char *saved = getcwd(nullptr, 0);
  ASSERT_EQ(DosSetCurrentDir(dir.path().c_str()), NO_ERROR);
  BYTE buf[512];
  ULONG size = sizeof buf;
  EXPECT_EQ(DosQueryCurrentDir(0, buf, &size), NO_ERROR);
  // The returned path has no leading slash; it is compared with the canonical path because the
  // temp directory may sit behind symlinks.
  EXPECT_EQ(std::string("/") + reinterpret_cast<char *>(buf), std::filesystem::canonical(dir.path()).string());
  EXPECT_EQ(size, strlen(reinterpret_cast<char *>(buf)) + 1);
  ULONG small = 3;
  // A buffer that is too small fails, and the size field is set to the length needed, including
  // the NUL.
  EXPECT_EQ(DosQueryCurrentDir(3, buf, &small), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(small, size);
  EXPECT_EQ(DosQueryCurrentDir(4, buf, &size), ERROR_INVALID_DRIVE);
  EXPECT_EQ(DosSetCurrentDir(dir.file("missing").c_str()), ERROR_PATH_NOT_FOUND);
  ULONG disk = 0, map = 0;
  EXPECT_EQ(DosQueryCurrentDisk(&disk, &map), NO_ERROR);
  // Disk 3 is drive C, and the map of 4 has only that drive's bit set. Setting default disk 1
  // succeeds but leaves the current disk at 3.
  EXPECT_EQ(disk, 3u);
  EXPECT_EQ(map, 4u);
  EXPECT_EQ(DosSetDefaultDisk(1), NO_ERROR);
  EXPECT_EQ(DosQueryCurrentDisk(&disk, &map), NO_ERROR);
  EXPECT_EQ(disk, 3u);
  ASSERT_EQ(chdir(saved), 0);
  free(saved);
}

}  // namespace
