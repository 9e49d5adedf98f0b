// Tests of the phone book pack: the packed pair, its failures, the job, and the links kept in step.
#include "phone/phone_pack.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/current_files.h"
#include "common/job_record.h"
#include "dos_thread.h"
#include "phone/phone_links.h"
#include "phone/phone_test_fixture.h"
#include "res/string_ids.h"

namespace {

using Keys = std::vector<std::pair<std::string, LONG>>;

class PhonePackTest : public PhoneBookTest {
 protected:
  // With no event, to-do or search file named, the remap after a pack finds nothing to change
  // unless a test names such files.
  void SetUp() override {
    PhoneBookTest::SetUp();
    EventFile[0] = TodoFile[0] = '\0';
    for (int slot = 0; slot < SEARCH_SLOTS; ++slot) SearchFile[slot][0] = '\0';
  }
  void TearDown() override {
    // The immutable flag comes off before the base TearDown removes the test's files.
    if (!immutable.empty()) SetImmutable(immutable, false);
    PhoneBookTest::TearDown();
  }

  // Records 0-4 (Evans, Baker, Clark, Adams, Dixon), of which 1 and 3 are deleted; a note for 2.
  void fiveWithTwoDeleted() {
    // Deleting records 1 and 3 gives the renumbering {0, -1, 1, -1, 2}: Evans stays 0, Clark
    // becomes 1 and Dixon becomes 2.
    addEntries({MakeEntry("Evans"), MakeEntry("Baker"), MakeEntry("Clark", "1", "2a.NTE"), MakeEntry("Adams"),
                MakeEntry("Dixon")});
    dir.write("2a.NTE", std::string("note\0", 5));
    PHONEBOOK book;
    InitPhoneBook(&book, PhoneBookFile, PhoneBookIndex);
    ASSERT_EQ(OpenPhoneBookFiles(&book, 1, FALSE), 0);
    PHONEENTRY removed;
    ASSERT_EQ(DeletePhoneRecord(&book, 1, &removed), 0);
    ASSERT_EQ(DeletePhoneRecord(&book, 3, &removed), 0);
    ClosePhoneBookFiles(&book);
  }

  // Whether a file of that name is still in the test's folder after the pack.
  bool leftBehind(const char *name) { return access(path(name).c_str(), F_OK) == 0; }

  std::string immutable;
};

TEST_F(PhonePackTest, LiveRecordsKeepTheirOrderAndAreNumberedAgain) {
  fiveWithTwoDeleted();
  EXPECT_TRUE(PackPhoneBookFiles(PhoneBookFile, PhoneBookIndex));
  EXPECT_EQ(recordCount(PhoneBookFile), 3);
  EXPECT_STREQ(readBack(PhoneBookFile, 0).name, "Evans");
  EXPECT_STREQ(readBack(PhoneBookFile, 1).name, "Clark");
  EXPECT_STREQ(readBack(PhoneBookFile, 1).note, "2a.NTE");
  EXPECT_STREQ(readBack(PhoneBookFile, 2).name, "Dixon");
  // The index holds only the live names, in key order, each with its new record number; the keys
  // of Adams and Baker went with their records.
  EXPECT_EQ(keys(PhoneBookIndex), (Keys{{"Clark", 1}, {"Dixon", 2}, {"Evans", 0}}));
  EXPECT_EQ(dir.read("2a.NTE"), std::string("note\0", 5)) << "note files are not touched";
  // PHONBOOK.PBT.old is the index that replaceBook moves aside, and it is deleted once the copies
  // are done.
  for (const char *name : {"TMPBOOK.DB", "TMPBOOK.BTR", "PHONBOOK.PBT.old"}) EXPECT_FALSE(leftBehind(name)) << name;
  EXPECT_TRUE(posted(UM_DBERROR).empty());
  EXPECT_TRUE(posted(UM_ERRORBOX).empty());
}

TEST_F(PhonePackTest, AFailedCopyLeavesTheBookAsItWas) {
  fiveWithTwoDeleted();
  const std::string book = dir.read("PHONBOOK.PBD"), index = dir.read("PHONBOOK.PBT");
  // A folder in the way of TMPBOOK.DB makes CreatePhoneRecordFile fail before the book is touched,
  // so exactly one database error is posted.
  ASSERT_EQ(mkdir(path("TMPBOOK.DB").c_str(), 0700), 0);  // the temporary record file cannot be made
  EXPECT_FALSE(PackPhoneBookFiles(PhoneBookFile, PhoneBookIndex));
  EXPECT_EQ(dir.read("PHONBOOK.PBD"), book);
  EXPECT_EQ(dir.read("PHONBOOK.PBT"), index);
  EXPECT_EQ(posted(UM_DBERROR).size(), 1u);
}

// The record file is replaced whole or not at all, and never stands beside the other one's index.
TEST_F(PhonePackTest, ARecordFileThatCannotBeReplacedKeepsItsOwnIndex) {
  fiveWithTwoDeleted();
  const std::string book = dir.read("PHONBOOK.PBD"), index = dir.read("PHONBOOK.PBT");
  // An immutable record file makes the copy over it fail; replaceBook then moves the set-aside
  // index back and posts only STR_PACK_COPY_FAILED.
  if (!SetImmutable(PhoneBookFile, true)) GTEST_SKIP() << "the file system cannot make a file immutable";
  immutable = PhoneBookFile;
  EXPECT_FALSE(PackPhoneBookFiles(PhoneBookFile, PhoneBookIndex));
  EXPECT_EQ(dir.read("PHONBOOK.PBD"), book);
  EXPECT_EQ(dir.read("PHONBOOK.PBT"), index);
  EXPECT_EQ(posted(UM_ERRORBOX), std::vector<ULONG>{STR_PACK_COPY_FAILED});
  for (const char *name : {"TMPBOOK.DB", "TMPBOOK.BTR", "PHONBOOK.PBT.old"}) EXPECT_FALSE(leftBehind(name)) << name;
}

TEST_F(PhonePackTest, TheJobPacksTheCurrentBookAndTellsItsDialogWhenDone) {
  fiveWithTwoDeleted();
  // The job's dialog window is the test's client window, which is where UM_JOBDONE must arrive.
  JOBRECORD job = {client, 0};
  TID tid;
  ASSERT_EQ(DosCreateThread(&tid, PackPhoneBook, (uintptr_t)&job, 0, 32632), NO_ERROR);
  ASSERT_EQ(DosWaitThread(&tid, DCWW_WAIT), NO_ERROR);
  EXPECT_EQ(posted(UM_JOBDONE).size(), 1u);
  // The running flag is cleared again before the job posts that it is done.
  EXPECT_FALSE(PhonePackRunning());
  EXPECT_EQ(recordCount(PhoneBookFile), 3);
}

// Event and to-do files of the real layouts, with the fields the links live in.
const FLDDATA kEventFields[] = {
    {"HOUR", 'N', 0, 2, 0},    {"MINUTE", 'N', 0, 2, 0},   {"DATE", 'C', 0, 8, 0},     {"TYPE", 'C', 0, 1, 0},
    {"KEEP", 'C', 0, 1, 0},    {"DOW", 'N', 0, 3, 0},      {"TEXT1", 'C', 0, 256, 0},  {"TEXT2", 'C', 0, 256, 0},
    {"TEXT3", 'C', 0, 256, 0}, {"SYSNAME", 'C', 0, 12, 0}, {"CUSTREC", 'C', 0, 32, 0},
};
// To-do records keep their link in field 3 (CUST) and name no book, so MakeLinkFile gets -1 as its
// book field for them.
const FLDDATA kTodoFields[] = {
    {"DATE", 'C', 0, 8, 0},  {"TIME", 'C', 0, 8, 0},     {"NOTE", 'C', 0, 256, 0},
    {"CUST", 'C', 0, 32, 0}, {"NOTIFY", 'C', 0, 32, 0},  {"ALL", 'C', 0, 1, 0},
    {"DONE", 'C', 0, 1, 0},  {"PRIORITY", 'C', 0, 1, 0}, {"FIN_DATE", 'C', 0, 8, 0},
};

// A record file of that layout with one record per link: (link text, book text for TEXT3).
void MakeLinkFile(const std::string &file, const FLDDATA *layout, SHORT fields, SHORT linkField, SHORT bookField,
                  const std::vector<std::pair<const char *, std::string>> &links) {
  // Each link becomes one record: an empty record is added, the link text goes into linkField and,
  // when bookField is 0 or more, the book's name goes into that field.
  std::vector<FLDDATA> schema(layout, layout + fields);
  ASSERT_EQ(DBCREATE(file.c_str(), fields, schema.data()), 0);
  SHORT db = DBOPEN(file.c_str(), 1);
  for (const auto &link : links) {
    LONG recnum;
    ASSERT_EQ(ADDREC(db, nullptr, &recnum, 0), 0);
    ASSERT_EQ(PUTFIELD(db, recnum, link.first, linkField), 0);
    if (bookField >= 0) {
      ASSERT_EQ(PUTFIELD(db, recnum, link.second.c_str(), bookField), 0);
    }
  }
  DBCLOSE(db);
}

std::vector<std::string> Links(const std::string &file, SHORT field) {
  std::vector<std::string> found;
  SHORT db = DBOPEN(file.c_str(), 0);
  DBREPORT info;
  DBINFO(db, &info);
  for (LONG i = 0; i < info.maxrec; ++i) {
    // 33 bytes hold the widest link field, 32 characters, plus its terminator.
    CHAR text[33];
    GETFIELD(db, i, text, field);
    found.push_back(text);
  }
  DBCLOSE(db);
  return found;
}

TEST_F(PhonePackTest, LinksOfEventsAndToDoItemsFollowTheRenumberedEntries) {
  fiveWithTwoDeleted();
  const std::string book = PhoneBookFile, other = path("OTHER.PBD");
  snprintf(EventFile, sizeof EventFile, "%s", path("EVENT.EVD").c_str());
  snprintf(SearchFile[0], PATH_SIZE, "%s", EventFile);  // the same file is remapped once
  snprintf(SearchFile[1], PATH_SIZE, "%s", path("SHARED.EVD").c_str());
  snprintf(TodoFile, sizeof TodoFile, "%s", path("TODO.TDD").c_str());
  MakeLinkFile(
      EventFile, kEventFields, 11, 10, 8,
      {{"0", book}, {"1", book}, {"2", book}, {"3", book}, {"4", book}, {"-1", book}, {"2", other}, {"9", book}});
  MakeLinkFile(SearchFile[1], kEventFields, 11, 10, 8, {{"4", book}});
  MakeLinkFile(TodoFile, kTodoFields, 9, 3, -1, {{"4", ""}, {"1", ""}, {"-1", ""}});
  MakeLinkFile(path("TODO.ARD"), kTodoFields, 9, 3, -1, {{"2", ""}});

  ASSERT_TRUE(PackPhoneBookFiles(PhoneBookFile, PhoneBookIndex));

  // Links into this book follow the map (0, 1, 2, 3, 4 become 0, -1, 1, -1, 2); "-1" stays; the
  // "2" into OTHER.PBD stays 2; "9", past the map, becomes -1. Because SearchFile[0] names the
  // same file, a second remap would turn the 2 that came from entry 4 into 1.
  EXPECT_EQ(Links(EventFile, 10), (std::vector<std::string>{"0", "-1", "1", "-1", "2", "-1", "2", "-1"}));
  EXPECT_EQ(Links(SearchFile[1], 10), (std::vector<std::string>{"2"}));
  EXPECT_EQ(Links(TodoFile, 3), (std::vector<std::string>{"2", "-1", "-1"}));
  EXPECT_EQ(Links(path("TODO.ARD"), 3), (std::vector<std::string>{"1"}));
  EXPECT_TRUE(posted(UM_DBERROR).empty());
}

TEST(PhoneLinks, ALinkFollowsItsEntryOrBecomesNone) {
  const LONG map[] = {0, -1, 1, -1, 2};
  const PHONEMAP renumbering = {map, 5};
  struct Case {
    LONG link, expected;
  } cases[] = {{0, 0}, {1, -1}, {2, 1}, {4, 2}, {5, -1}, {-1, -1}, {-7, -7}};
  for (const Case &c : cases) EXPECT_EQ(RemappedLink(&renumbering, c.link), c.expected) << c.link;
}

}  // namespace
