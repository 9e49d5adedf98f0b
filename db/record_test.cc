// Tests of whole records: append, read, rewrite, delete, recover, check, and record locks between
// opens, processes and threads.
#include "tkstore.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <thread>

#include "record_test_util.h"

namespace {

// Runs each test on a new file of the six-field mixed schema, opened read-write in SetUp and
// closed in TearDown. Helpers build a live record holding a NAME, append it, and read a record
// back as a string. The tests check on-disk sizes and bytes, the codes each operation gives in its
// own order of checks, record locks across opens and processes, the file after a failed append,
// and unique record numbers under concurrent processes and threads.
class RecordTest : public ::testing::Test {
 protected:
  // DBOPEN adds ".DB" to the extension-less path, so `file` is the name on disk used for sizes and
  // raw bytes. A failed ASSERT here keeps the test body from running on a bad handle.
  void SetUp() override {
    path = dir.create("records", MixedSchema());
    file = path + ".DB";
    db = DBOPEN(path.c_str(), 1);
    ASSERT_GE(db, 0);
  }
  void TearDown() override { DBCLOSE(db); }
  // A record whose NAME field holds `name`.
  static std::string named(const std::string &name) {
    // Offset 1 is the first byte of NAME, just past the status byte, which stays ' ' (live);
    // named("one") is ' ', "one" and 54 blanks, 58 bytes.
    std::string bytes(kMixedRecordLength, ' ');
    bytes.replace(1, name.size(), name);
    return bytes;
  }
  int32_t append(const std::string &bytes, int16_t lockstatus = 0) {
    // Starts at -1, which a failed ADDREC leaves in place (see the failed-write test), so a
    // failure both fails the EXPECT and returns -1.
    int32_t recnum = -1;
    EXPECT_EQ(ADDREC(db, (void *)bytes.data(), &recnum, lockstatus), 0);
    return recnum;
  }
  static std::string get(int16_t handle, int32_t recnum, int16_t *rc = nullptr) {
    char bytes[kMixedRecordLength];
    int16_t result = GETREC(handle, bytes, recnum);
    if (rc != nullptr) *rc = result;
    // Any failure yields an empty string, so a refused record compares equal to "" and its code
    // comes out through rc.
    return result == 0 ? std::string(bytes, sizeof bytes) : std::string();
  }
  DbDir dir;
  std::string path, file;
  int16_t db = -1;
  static constexpr size_t kHeaderLength = 33 + 26 * 6;
};

TEST_F(RecordTest, AppendsOverwriteTheTerminatorAndCountUp) {
  // An empty file is the 189-byte header plus the 0x1A byte, 190 bytes; the first append
  // overwrites that byte, so the size becomes 189 + 58 = 247, not 248.
  EXPECT_EQ(std::filesystem::file_size(file), kHeaderLength + 1);
  EXPECT_EQ(append(named("first")), 0);
  EXPECT_EQ(std::filesystem::file_size(file), kHeaderLength + kMixedRecordLength);
  int32_t recnum = -1;
  ASSERT_EQ(ADDREC(db, nullptr, &recnum, 0), 0);
  EXPECT_EQ(recnum, 1);
  DBREPORT report;
  ASSERT_EQ(DBINFO(db, &report), 0);
  EXPECT_EQ(report.maxrec, 2);
  std::vector<uint8_t> b = dir.bytes(file);
  ASSERT_EQ(b.size(), kHeaderLength + 2 * kMixedRecordLength);
  // Low byte of the little-endian maxrec at offset 4; the count 2 fits in it.
  EXPECT_EQ(b[4], 2);  // maxrec on disk
  EXPECT_EQ(std::string(b.begin() + kHeaderLength, b.begin() + kHeaderLength + kMixedRecordLength), named("first"));
  EXPECT_EQ(get(db, 1), std::string(kMixedRecordLength, ' '));  // null data: a live blank record
  EXPECT_EQ(CHECKREC(db, 1), 1);
}

TEST_F(RecordTest, PutAndGetMoveWholeRecordsStatusByteIncluded) {
  append(named("one"));
  append(named("two"));
  std::string changed = named("changed");
  // A status that is neither ' ' nor '*', to show that PUTREC writes the status byte as given.
  changed[0] = 'X';
  ASSERT_EQ(PUTREC(db, changed.data(), 0), 0);
  EXPECT_EQ(get(db, 0), changed);
  EXPECT_EQ(get(db, 1), named("two"));
  EXPECT_EQ(CHECKREC(db, 0), 1);    // any status but '*' counts as live
  // RECOVERREC refuses (-115) only a ' ' status, so the 'X' record is recovered and set to ' '.
  EXPECT_EQ(RECOVERREC(db, 0), 0);  // and can be made ' '
  EXPECT_EQ(get(db, 0)[0], ' ');
}

TEST_F(RecordTest, DeleteMarksRecoverUnmarks) {
  append(named("one"));
  EXPECT_EQ(DELETEREC(db, 0), 0);
  EXPECT_EQ(CHECKREC(db, 0), 0);
  EXPECT_EQ(get(db, 0)[0], '*');
  EXPECT_EQ(get(db, 0).substr(1), named("one").substr(1));
  EXPECT_EQ(DELETEREC(db, 0), 0);  // again: still fine
  EXPECT_EQ(RECOVERREC(db, 0), 0);
  EXPECT_EQ(CHECKREC(db, 0), 1);
  EXPECT_EQ(RECOVERREC(db, 0), -115);
}

TEST_F(RecordTest, EveryOperationChecksHandleModeAndRangeInItsOrder) {
  append(named("one"));
  int16_t readOnly = DBOPEN(path.c_str(), 0);
  ASSERT_GE(readOnly, 0);
  char buffer[kMixedRecordLength] = {};
  int32_t recnum = -1;
  using Op = std::function<int16_t(int16_t, int32_t)>;
  const std::map<std::string, Op> ops = {
      {"ADDREC", [&](int16_t h, int32_t) { return ADDREC(h, buffer, &recnum, 0); }},
      {"PUTREC", [&](int16_t h, int32_t r) { return PUTREC(h, buffer, r); }},
      {"GETREC", [&](int16_t h, int32_t r) { return GETREC(h, buffer, r); }},
      {"DELETEREC", [&](int16_t h, int32_t r) { return DELETEREC(h, r); }},
      {"RECOVERREC", [&](int16_t h, int32_t r) { return RECOVERREC(h, r); }},
      {"CHECKREC", [&](int16_t h, int32_t r) { return CHECKREC(h, r); }},
      {"LOCKREC", [&](int16_t h, int32_t r) { return LOCKREC(h, r); }},
      {"UNLOCKREC", [&](int16_t h, int32_t r) { return UNLOCKREC(h, r); }},
  };
  // Expected codes for handle 30, the read-only open at record 0 and at 1000, and the read-write
  // open at maxrec and at -1.
  struct Case {
    std::string op;
    int16_t badHandle, readOnlyInRange, readOnlyOutOfRange, pastEnd, negative;
  };
  // ADDREC takes no record number; DELETEREC checks the range before the mode.
  const Case cases[] = {
      {"ADDREC", -102, -107, -107, 0, 0},           {"PUTREC", -102, -107, -107, -128, -128},
      {"GETREC", -102, 0, -128, -128, -128},        {"DELETEREC", -102, -107, -128, -128, -128},
      {"RECOVERREC", -102, -107, -107, -128, -128}, {"CHECKREC", -102, 1, -128, -128, -128},
      {"LOCKREC", -102, -107, -107, -128, -128},    {"UNLOCKREC", -102, -107, -107, -128, -128},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.op);
    const Op &op = ops.at(c.op);
    EXPECT_EQ(op(30, 0), c.badHandle);
    EXPECT_EQ(op(readOnly, 0), c.readOnlyInRange);
    EXPECT_EQ(op(readOnly, 1000), c.readOnlyOutOfRange);
    // ADDREC ignores the record number, and through db it would append and change maxrec, so only
    // the read-only rows apply to it.
    if (c.op != "ADDREC") {
      DBREPORT report;
      ASSERT_EQ(DBINFO(db, &report), 0);
      // maxrec is 1 here, so record 1 is the first past the end.
      EXPECT_EQ(op(db, report.maxrec), c.pastEnd);
      EXPECT_EQ(op(db, -1), c.negative);
    }
  }
  DBCLOSE(readOnly);
}

TEST_F(RecordTest, LockedRecordIsRefusedThroughAnotherOpenAndFreeForItsOwner) {
  append(named("zero"));
  int32_t locked = append(named("locked"), 1);
  ASSERT_EQ(locked, 1);
  int16_t other = DBOPEN(path.c_str(), 1);
  ASSERT_GE(other, 0);
  int16_t rc = 0;
  std::string mine = named("mine");
  // Both opens are in this process, yet db's lock refuses other's read with -121 and its write
  // with -123.
  EXPECT_EQ(get(other, locked, &rc), "");
  EXPECT_EQ(rc, -121);
  EXPECT_EQ(PUTREC(other, mine.data(), locked), -123);
  EXPECT_EQ(PUTFIELD(other, locked, "x", 0), -121);
  // A lock request waits up to 2000 ms before -126, so this line holds the test that long.
  EXPECT_EQ(LOCKREC(other, locked), -126);
  EXPECT_EQ(get(other, 0), named("zero"));  // the neighbour stays free
  // The owner fills the locked record field by field, then releases it.
  EXPECT_EQ(PUTFIELD(db, locked, "filled", 0), 0);
  EXPECT_EQ(UNLOCKREC(db, locked), 0);
  EXPECT_EQ(get(other, locked), named("filled"));
  EXPECT_EQ(LOCKREC(other, 0), 0);
  EXPECT_EQ(get(db, 0, &rc), "");
  EXPECT_EQ(rc, -121);
  DBCLOSE(other);  // closing an open releases its locks
  EXPECT_EQ(get(db, 0), named("zero"));
}

// An append locks the whole file for a moment through the same handle that holds the record
// locks; releasing it must leave those locks in place.
TEST_F(RecordTest, AppendingKeepsTheRecordsTheSlotHoldsLocked) {
  append(named("zero"));
  // Record 1 is appended locked and record 2 is locked afterwards; the append of record 3 must
  // leave both held.
  int32_t appendedLocked = append(named("one"), 1);
  append(named("two"));
  ASSERT_EQ(LOCKREC(db, 2), 0);
  append(named("three"));
  int16_t other = DBOPEN(path.c_str(), 1);
  ASSERT_GE(other, 0);
  for (int32_t recnum : {appendedLocked, 2}) {
    int16_t rc = 0;
    EXPECT_EQ(get(other, recnum, &rc), "") << recnum;
    EXPECT_EQ(rc, -121) << recnum;
  }
  EXPECT_EQ(get(other, 0), named("zero"));
  EXPECT_EQ(get(other, 3), named("three"));
  ASSERT_EQ(UNLOCKREC(db, appendedLocked), 0);
  append(named("four"));
  EXPECT_EQ(get(other, appendedLocked), named("one"));
  EXPECT_EQ(PUTFIELD(other, 2, "x", 0), -121);
  DBCLOSE(other);
}

TEST_F(RecordTest, FirstRecordAppendedLockedCanBeUnlocked) {
  // Record 0 is the append that overwrites the 0x1A byte; its lock is released like any other, and
  // a read-only open then reads it.
  EXPECT_EQ(append(named("first"), 1), 0);
  EXPECT_EQ(UNLOCKREC(db, 0), 0);
  int16_t other = DBOPEN(path.c_str(), 0);
  EXPECT_EQ(get(other, 0), named("first"));
  DBCLOSE(other);
}

TEST_F(RecordTest, LockedRecordIsRefusedToAnotherProcess) {
  append(named("zero"));
  append(named("one"));
  ASSERT_EQ(LOCKREC(db, 1), 0);
  auto readInChild = [&](int32_t recnum) {
    return InChild([&] {
      int16_t h = DBOPEN(path.c_str(), 1);
      char bytes[kMixedRecordLength];
      // Negated, so 121 below stands for -121 (refused) and 0 for a successful read.
      return -GETREC(h, bytes, recnum);
    });
  };
  EXPECT_EQ(readInChild(1), 121);
  EXPECT_EQ(readInChild(0), 0);
  EXPECT_EQ(InChild([&] { return -LOCKREC(DBOPEN(path.c_str(), 1), 1); }), 126);
  ASSERT_EQ(UNLOCKREC(db, 1), 0);
  EXPECT_EQ(readInChild(1), 0);
}

TEST_F(RecordTest, FailedWritesLeaveCountAndRecordsAsTheyWere) {
  append(named("zero"));
  // 189 + 58 = 247 bytes; the child may grow the file to 257, 48 bytes short of the next record,
  // so its record write fails.
  std::vector<uint8_t> before = dir.bytes(file);
  // In a child whose files may not grow past the next record: its record write fails.
  EXPECT_EQ(InChildWithFileSizeLimit(before.size() + 10,
                                     [&] {
                                       int16_t h = DBOPEN(path.c_str(), 1);
                                       int32_t recnum = -1;
                                       // A failed append gives -123 and leaves recnum at -1; the
                                       // results 1 and 2 tell the two checks apart.
                                       if (ADDREC(h, nullptr, &recnum, 0) != -123 || recnum != -1) return 1;
                                       DBREPORT report;
                                       if (DBINFO(h, &report) != 0 || report.maxrec != 1) return 2;
                                       return 0;
                                     }),
            0);
  // The header still counts one record; whatever the failed append left past it is overwritten
  // by the next append.
  std::vector<uint8_t> after = dir.bytes(file);
  // Only the prefix is compared, because the failed write may have left up to 10 bytes past it.
  EXPECT_EQ(std::vector<uint8_t>(after.begin(), after.begin() + before.size()), before);
  EXPECT_EQ(append(named("one")), 1);
  EXPECT_EQ(get(db, 1), named("one"));
  // 189 + 2 * 58 = 305: the second record replaced what the failed append left and added nothing
  // past it.
  EXPECT_EQ(std::filesystem::file_size(file), kHeaderLength + 2 * kMixedRecordLength);
}

TEST_F(RecordTest, AppendersInManyProcessesLoseAndDuplicateNothing) {
  constexpr int kProcesses = 4, kAppends = 40;
  int pipes[kProcesses][2];
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    ASSERT_EQ(pipe(pipes[p]), 0);
    pid_t child = fork();
    // In the child, _exit leaves without running the exit handlers of the copied test process;
    // codes 1-3 name the failing step.
    if (child == 0) {
      close(pipes[p][0]);
      // An open that meets another process's append finds the header or the descriptors
      // locked (-108 or -121): try again.
      int16_t h;
      while ((h = DBOPEN(path.c_str(), 1)) == -108 || h == -121) {
      }
      for (int s = 0; s < kAppends && h >= 0; ++s) {
        std::string bytes = named("P" + std::to_string(p) + "S" + std::to_string(s));
        int32_t recnum = -1;
        int16_t rc;
        // -126: the file lock was not had within 2000 ms while another process appended, so the
        // child tries again.
        while ((rc = ADDREC(h, bytes.data(), &recnum, 0)) == -126) {
        }
        if (rc != 0) _exit(1);
        if (write(pipes[p][1], &recnum, sizeof recnum) != sizeof recnum) _exit(2);
      }
      _exit(h >= 0 ? 0 : 3);
    }
    // Closing the write end right after each fork keeps later children from inheriting it, so the
    // read below sees end of file once child p exits.
    close(pipes[p][1]);
    children.push_back(child);
  }
  std::map<int32_t, std::string> given;  // record number -> the name its appender wrote
  for (int p = 0; p < kProcesses; ++p) {
    int32_t recnum;
    // s counts child p's numbers in the order it appended, so the rebuilt name is the one it wrote
    // into that record; a second emplace of the same number fails.
    for (int s = 0; read(pipes[p][0], &recnum, sizeof recnum) == sizeof recnum; ++s) {
      EXPECT_TRUE(given.emplace(recnum, "P" + std::to_string(p) + "S" + std::to_string(s)).second)
          << "record number " << recnum << " given twice";
    }
    close(pipes[p][0]);
  }
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
  DBREPORT report;
  ASSERT_EQ(DBINFO(db, &report), 0);
  // 160 records with no gap, each number given once, and a file of exactly 189 + 160 * 58 = 9469
  // bytes.
  ASSERT_EQ(report.maxrec, kProcesses * kAppends);
  ASSERT_EQ(given.size(), (size_t)(kProcesses * kAppends));
  EXPECT_EQ(std::filesystem::file_size(file), kHeaderLength + kProcesses * kAppends * kMixedRecordLength);
  for (const auto &[recnum, name] : given) EXPECT_EQ(get(db, recnum), named(name)) << recnum;
}

TEST_F(RecordTest, ThreadsCallingTheEngineAtOnceStayConsistent) {
  constexpr int kThreads = 4, kAppends = 50;
  std::vector<std::thread> threads;
  std::vector<int> failures(kThreads, 0);
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int s = 0; s < kAppends; ++s) {
        // Every thread opens and closes its own slot around each append, so the handle
        // table changes under the other threads all the time. (No record locks here: a lock
        // left between calls would make another slot's append wait for it.)
        int16_t h = DBOPEN(path.c_str(), 1);
        std::string name = "T" + std::to_string(t) + "S" + std::to_string(s);
        int32_t recnum = -1;
        char text[31];
        // GETFIELD goes through the fixture's handle db, so each thread reads back through another
        // slot what its own slot wrote; text holds NAME's 30 characters plus 1.
        if (h < 0 || ADDREC(h, nullptr, &recnum, 0) != 0 || PUTFIELD(h, recnum, name.c_str(), 0) != 0 ||
            GETFIELD(db, recnum, text, 0) != 0 || name != text)
          ++failures[t];
        DBCLOSE(h);
      }
    });
  }
  for (std::thread &thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(failures[t], 0) << "thread " << t;
  DBREPORT report;
  ASSERT_EQ(DBINFO(db, &report), 0);
  ASSERT_EQ(report.maxrec, kThreads * kAppends);
  std::set<std::string> names;
  for (int32_t r = 0; r < report.maxrec; ++r) {
    char text[31];
    ASSERT_EQ(GETFIELD(db, r, text, 0), 0);
    names.insert(text);
  }
  // 200 distinct names across 200 records means every record holds a different thread's name, so
  // no append number went to two threads.
  EXPECT_EQ(names.size(), (size_t)(kThreads * kAppends));
}

}  // namespace
