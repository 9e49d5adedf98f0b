// Tests of the event pack on real files: live records kept in order, damaged files rescued, nothing half replaced.
#include "events/event_pack.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "dos_file.h"
#include "dos_thread.h"
#include "events/event_files_fixture.h"
#include "res/string_ids.h"

namespace {

class EventPackTest : public EventFilesTest {
 protected:
  void SetUp() override {
    EventFilesTest::SetUp();
    ULONG size = sizeof home;
    DosQueryCurrentDir(0, (PBYTE)home, &size);
    ASSERT_EQ(DosSetCurrentDir(dir.path().c_str()), NO_ERROR);  // the temporary pair goes here
  }
  void TearDown() override {
    DosSetCurrentDir((std::string("/") + home).c_str());
    EventFilesTest::TearDown();
  }

  // Ten events on dates out of order; those whose text starts with "-" are then deleted as the
  // event list deletes them (key first, then the record).
  void addTen() {
    const char *texts[] = {"a", "-b", "c", "d", "-e", "f", "g", "-h", "i", "j"};
    const UCHAR days[] = {20, 3, 17, 3, 9, 28, 1, 12, 3, 25};
    for (int i = 0; i < 10; ++i) {
      ASSERT_EQ(add(MakeEvent(2027, 1, days[i], 9, i, 0, 0, 0, texts[i])), i);
      if (texts[i][0] == '-') deleteRecord(i);
    }
  }
  void deleteRecord(LONG recnum) {
    SHORT db, ndx;
    ASSERT_EQ(OpenEventPair(EventFile, EventIndex, 1, FALSE, &db, &ndx), 0);
    ASSERT_EQ(REMOVEKEY(db, ndx, recnum, EVF_DATE), 0);
    ASSERT_EQ(DELETEREC(db, recnum), 0);
    CloseEventPair(db, ndx);
  }
  std::vector<std::string> texts() { return RecordTexts(EventFile); }
  // Every key of the index names a record of that date, and every record has its key.
  void expectIndexMatches(size_t records) {
    std::vector<std::pair<LONG, LONG>> found = keys(EventIndex);
    ASSERT_EQ(found.size(), records);
    for (const auto &[date, recnum] : found) EXPECT_EQ(atol(readBack(EventFile, recnum).date), date);
  }
  std::string bytesOf(const char *file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool exists(const char *file) { return access(file, F_OK) == 0; }
  CHAR home[EVENT_NAME_SIZE] = "";
};

TEST_F(EventPackTest, PackLeavesOnlyTheLiveRecordsInOrderWithTheirKeys) {
  addTen();
  EXPECT_EQ(PackEventFile(EventFile, EventIndex), PACK_DONE);
  EXPECT_EQ(texts(), (std::vector<std::string>{"a", "c", "d", "f", "g", "i", "j"}));
  expectIndexMatches(7);
  EXPECT_FALSE(exists(PACK_TEMP_FILE));
  EXPECT_FALSE(exists(PACK_TEMP_INDEX));
  EXPECT_TRUE(posted(UM_DBERROR).empty());
  EXPECT_TRUE(posted(UM_ERRORBOX).empty());
}

// The job waits for the queue's mutex, packs, and rebuilds the queue, whose entries hold the
// record numbers the pack changed, before it lets the mutex go and reports to its dialog.
TEST_F(EventPackTest, JobRebuildsTheQueueWithTheNewRecordNumbers) {
  SetTestNow(2027, 1, 3, 8, 0);
  addTen();  // on 3 January: b (deleted), d at 9:03 and i at 9:08
  BuildAlarmQueue();
  ASSERT_EQ(AlarmCount, 2);
  HWND dialog = client;
  TID tid;
  ASSERT_EQ(DosCreateThread(&tid, EventPackJob, (uintptr_t)&dialog, 0, WORKER_STACK), NO_ERROR);
  ASSERT_TRUE(PmTestPumpUntil([&] { return !posted(UM_JOBDONE).empty(); }, 20000));
  DosWaitThread(&tid, DCWW_WAIT);
  ASSERT_EQ(AlarmCount, 2);
  std::vector<std::string> queued;
  for (USHORT i = 0; i < AlarmCount; ++i) queued.push_back(readBack(EventFile, AlarmQueue[i].record).text1);
  std::sort(queued.begin(), queued.end());
  EXPECT_EQ(queued, (std::vector<std::string>{"d", "i"}));
  EXPECT_EQ(DosRequestMutexSem(HmtxQueue, SEM_IMMEDIATE_RETURN), NO_ERROR) << "the job kept the mutex";
  DosReleaseMutexSem(HmtxQueue);
}

TEST_F(EventPackTest, AFileAppendedToDuringThePackIsLeftAsItWas) {
  addTen();
  PACKEDPAIR pair;
  ASSERT_EQ(MakePackedPair(EventFile, &pair), PACK_DONE);
  // Another system sharing the file adds an event meanwhile.
  ASSERT_EQ(add(MakeEvent(2027, 2, 1, 9, 0, 0, 0, 0, "k")), 10);
  const std::string before = bytesOf(EventFile), index = bytesOf(EventIndex);
  EXPECT_EQ(ReplaceWithPackedPair(EventFile, EventIndex, &pair), PACK_CHANGED);
  EXPECT_EQ(bytesOf(EventFile), before);
  EXPECT_EQ(bytesOf(EventIndex), index);
  EXPECT_EQ(posted(UM_ERRORBOX), std::vector<ULONG>{STR_PACK_CHANGED});
  EXPECT_TRUE(exists(PACK_TEMP_FILE)) << "the temporary pair stays";
}

// Each copy is staged before either file is replaced, so a copy that fails leaves both as they
// were; the temporary pair stays for the user.
TEST_F(EventPackTest, ACopyThatFailsLeavesTheOriginalPairUntouched) {
  struct Case {
    const char *lost;
    USHORT error;
  } cases[] = {{PACK_TEMP_FILE, STR_PACK_COPY_FAILED}, {PACK_TEMP_INDEX, STR_PACK_INDEX_FAILED}};
  addTen();
  const std::string before = bytesOf(EventFile), index = bytesOf(EventIndex);
  for (const Case &c : cases) {
    RecordedMessages().clear();
    PACKEDPAIR pair;
    ASSERT_EQ(MakePackedPair(EventFile, &pair), PACK_DONE);
    DosDelete(c.lost);
    EXPECT_EQ(ReplaceWithPackedPair(EventFile, EventIndex, &pair), PACK_FAILED);
    EXPECT_EQ(posted(UM_ERRORBOX), std::vector<ULONG>{c.error});
    EXPECT_EQ(bytesOf(EventFile), before);
    EXPECT_EQ(bytesOf(EventIndex), index);
  }
  EXPECT_TRUE(exists(PACK_TEMP_FILE));
}

// Event files may be shared by several systems through a link to a common folder: the packed
// file stays where the link leads, with the permission bits and group it had.
TEST_F(EventPackTest, ALinkedSharedFileStaysALinkWithItsBitsAndGroup) {
  addTen();
  std::filesystem::create_directory(path("shared"));
  const std::string shared = path("shared/EVENT.EVD");
  std::filesystem::rename(EventFile, shared);
  std::filesystem::create_symlink(shared, EventFile);
  ASSERT_EQ(chmod(shared.c_str(), 0664), 0);
  const gid_t group = getuid() == 0 ? 4242 : getgid();
  ASSERT_EQ(chown(shared.c_str(), (uid_t)-1, group), 0);
  EXPECT_EQ(PackEventFile(EventFile, EventIndex), PACK_DONE);
  EXPECT_TRUE(std::filesystem::is_symlink(EventFile));
  struct stat st;
  ASSERT_EQ(stat(shared.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0664u);
  EXPECT_EQ(st.st_gid, group);
  EXPECT_EQ(texts().size(), 7u);
}

// A damaged event file still holds whole events; the pack rescues every one of them and says
// how many could not be read. The damage is done to a file of ten events, three deleted.
TEST_F(EventPackTest, ADamagedFileKeepsEveryEventThatCanStillBeRead) {
  const size_t first = 33 + 26 * EVENT_FIELDS, length = 830;
  struct Case {
    const char *what;
    std::function<void(std::string &)> damage;
    std::vector<std::string> kept;
    const char *lost;  // null: nothing lost, a warning instead of the error
  } cases[] = {
      {"cut inside record 6", [&](std::string &b) { b.resize(first + 6 * length + 100); }, {"a", "c", "d", "f"}, "4"},
      {"header overwritten",
       [](std::string &b) { b.replace(0, 12, 12, '\xFF'); },
       {"a", "c", "d", "f", "g", "i", "j"},
       nullptr},
      {"header overwritten, a date garbled",
       [&](std::string &b) {
         b.replace(0, 12, 12, '\xFF');
         b.replace(first + 2 * length + 5, 8, "2027x113");
       },
       {"a", "-c", "d", "f", "g", "i", "j"},
       "1"},  // kept, but deleted: no event without a date
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    RecordedMessages().clear();
    DosDelete(EventFile);
    DosDelete(EventIndex);
    addTen();
    std::string bytes = bytesOf(EventFile);
    c.damage(bytes);
    std::ofstream(EventFile, std::ios::binary | std::ios::trunc) << bytes;
    ASSERT_LT(DBOPEN(EventFile, 0), 0) << "the engine still opens it";

    EXPECT_EQ(PackEventFile(EventFile, EventIndex), PACK_DONE);
    EXPECT_EQ(texts(), c.kept);
    expectIndexMatches(std::count_if(c.kept.begin(), c.kept.end(), [](const std::string &t) { return t[0] != '-'; }));
    if (c.lost) {
      ASSERT_EQ(posted(UM_ERRORBOX), std::vector<ULONG>{STR_PACK_SALVAGED});
      for (const PostedMessage &m : RecordedMessages()) {
        if (m.msg == UM_ERRORBOX) {
          EXPECT_STREQ((PCSZ)PVOIDFROMMP(m.mp2), c.lost);
        }
      }
    } else {
      EXPECT_EQ(posted(UM_WARNINGBOX), std::vector<ULONG>{STR_PACK_REPAIRED});
    }
  }
}

// A file that holds no event that can be read (not an event file at all, or one of another
// layout) is never replaced: that would throw away whatever it is.
TEST_F(EventPackTest, AFileWithoutReadableEventsIsNotReplaced) {
  struct Case {
    const char *what;
    std::function<void()> make;
  } cases[] = {
      {"text", [&] { std::ofstream(EventFile) << std::string(5000, ' ') << "a letter"; }},
      {"another layout",
       [&] {
         FLDDATA phone[2] = {{"NAME", 'C', 0, 30, 0}, {"PHONE", 'C', 0, 15, 0}};
         DBCREATE(EventFile, 2, phone);
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    RecordedMessages().clear();
    c.make();
    const std::string before = bytesOf(EventFile);
    EXPECT_EQ(PackEventFile(EventFile, EventIndex), PACK_FAILED);
    EXPECT_EQ(bytesOf(EventFile), before);
    EXPECT_EQ(posted(UM_DBERROR).size(), 1u);
  }
}

}  // namespace
