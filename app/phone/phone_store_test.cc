// Tests of the phone book files: opening, the layout check, the record codec and the entry changes.
#include "phone/phone_store.h"

#include <gtest/gtest.h>
#include <string.h>

#include "phone/phone_test_fixture.h"
#include "res/string_ids.h"

namespace {

using Keys = std::vector<std::pair<std::string, LONG>>;

TEST(PhoneRecord, EncodesBlankPaddedFieldsAndDecodesWithoutTheBlanks) {
  PHONEENTRY entry = MakeEntry("Smith", "555-0199", "1a2b.NTE");
  strcpy(entry.state, "IL");
  strcpy(entry.add1, "Ölweg 3 – Hinterhaus");  // bytes, not characters, fill the field
  BYTE record[PHONE_RECORD_LENGTH];
  EncodePhoneRecord(&entry, record);
  EXPECT_EQ(record[0], ' ');
  EXPECT_EQ(std::string((char *)record + 1, 30), "Smith" + std::string(25, ' '));
  EXPECT_EQ(std::string((char *)record + 1 + 30 * 5, 2), "IL");
  EXPECT_EQ(std::string((char *)record + 192, 12), "1a2b.NTE    ");
  PHONEENTRY back;
  DecodePhoneRecord(record, &back);
  EXPECT_EQ(memcmp(&back, &entry, sizeof entry), 0);
}

class PhoneStoreTest : public PhoneBookTest {
 protected:
  PHONEBOOK open(SHORT readWrite = 1, BOOL32 create = TRUE) {
    PHONEBOOK book;
    InitPhoneBook(&book, PhoneBookFile, PhoneBookIndex);
    lastOpen = OpenPhoneBookFiles(&book, readWrite, create);
    return book;
  }
  SHORT lastOpen = 0;
};

TEST_F(PhoneStoreTest, OpeningCreatesAMissingBookWithTheTenFieldsAndAThirtyByteKey) {
  PHONEBOOK book = open();
  ASSERT_EQ(lastOpen, 0);
  DBREPORT info;
  ASSERT_EQ(DBINFO(book.db, &info), 0);
  EXPECT_EQ(info.numflds, PHONE_FIELDS);
  EXPECT_EQ(info.reclngth, PHONE_RECORD_LENGTH);
  EXPECT_EQ(info.maxrec, 0);
  TREEINFO tree;
  ASSERT_EQ(BTREEINFO(book.ndx, &tree), 0);
  EXPECT_EQ(tree.keylength, PHONE_KEY_LENGTH);
  EXPECT_EQ(tree.unique, 0);
  ClosePhoneBookFiles(&book);
  EXPECT_EQ(book.db, -1);
  EXPECT_EQ(book.ndx, -1);
}

// A book that exists but cannot be opened is reported and left byte for byte, never made anew.
TEST_F(PhoneStoreTest, OpeningNeverReplacesABookThatExists) {
  addEntries({MakeEntry("Smith")});
  const std::string book = dir.read("PHONBOOK.PBD");
  std::string damaged = book;
  damaged[4] = 0x7F;  // maxrec far past the end of the file
  dir.write("PHONBOOK.PBD", damaged);
  open();
  EXPECT_LT(lastOpen, 0);
  EXPECT_EQ(dir.read("PHONBOOK.PBD"), damaged);
  EXPECT_EQ(posted(UM_DBERROR).size(), 1u);
}

TEST_F(PhoneStoreTest, AMissingIndexIsMadeAgainFromTheLiveRecords) {
  std::vector<LONG> records = addEntries({MakeEntry("Young"), MakeEntry("Adams"), MakeEntry("Moore")});
  PHONEBOOK book = open();
  PHONEENTRY removed;
  ASSERT_EQ(DeletePhoneRecord(&book, records[2], &removed), 0);
  ClosePhoneBookFiles(&book);
  ASSERT_EQ(remove(PhoneBookIndex), 0);
  for (SHORT readWrite : {0, 1}) {  // readers rebuild it as well as the phone book dialog
    book = open(readWrite, FALSE);
    ASSERT_EQ(lastOpen, 0) << readWrite;
    ClosePhoneBookFiles(&book);
    EXPECT_EQ(keys(PhoneBookIndex), (Keys{{"Adams", records[1]}, {"Young", records[0]}}));
    ASSERT_EQ(remove(PhoneBookIndex), 0);
  }
  EXPECT_TRUE(posted(UM_DBERROR).empty());
}

// Readers take fields and keys into buffers of the phone book's widths, so a pair of another
// layout is refused with a message and nothing of it is read.
TEST_F(PhoneStoreTest, APairOfAnotherLayoutIsRefusedWithAMessage) {
  struct Case {
    const char *what;
    std::vector<FLDDATA> fields;
    int keyLength;
  } cases[] = {
      {"an event file", {{"HOUR", 'N', 0, 2, 0}, {"MINUTE", 'N', 0, 2, 0}, {"DATE", 'C', 0, 8, 0}}, 8},
      {"a wider name", {{"NAME", 'C', 0, 40, 0}, {"CONTACT", 'C', 0, 30, 0}}, 40},
      {"a short key", {}, 8},
  };
  for (Case &c : cases) {
    if (c.fields.empty()) {  // the phone book's own fields with an index of another key length
      addEntries({});
      ASSERT_EQ(BTREECREATE(PhoneBookIndex, (SHORT)c.keyLength, 'C', 0), 0);
    } else {
      ASSERT_EQ(DBCREATE(PhoneBookFile, (SHORT)c.fields.size(), c.fields.data()), 0);
      ASSERT_EQ(BTREECREATE(PhoneBookIndex, (SHORT)c.keyLength, 'C', 0), 0);
    }
    env.client.received.clear();
    PHONEBOOK book = open();
    EXPECT_LT(lastOpen, 0) << c.what;
    EXPECT_EQ(book.db, -1);
    EXPECT_EQ(book.ndx, -1);
    EXPECT_EQ(posted(UM_ERRORBOX), std::vector<ULONG>{STR_NOT_A_PHONE_BOOK}) << c.what;
    remove(PhoneBookFile);
    remove(PhoneBookIndex);
  }
  // Nothing was left open: the next open takes the first slots again.
  PHONEBOOK book = open();
  EXPECT_EQ(book.db, 0);
  EXPECT_EQ(book.ndx, 0);
  ClosePhoneBookFiles(&book);
}

TEST_F(PhoneStoreTest, EntriesAreAddedRenamedAndDeletedWithTheirKeys) {
  std::vector<LONG> records = addEntries({MakeEntry("Smith", "1"), MakeEntry("Jones", "2"), MakeEntry("Smith", "3")});
  EXPECT_EQ(records, (std::vector<LONG>{0, 1, 2}));
  EXPECT_EQ(keys(PhoneBookIndex).size(), 3u) << "two entries of one name are both kept";

  PHONEBOOK book = open();
  PHONEENTRY renamed = MakeEntry("Adams", "4");
  ASSERT_EQ(RewritePhoneEntry(&book, &renamed, records[0]), 0);
  PHONEENTRY samename = MakeEntry("Jones", "5");
  ASSERT_EQ(RewritePhoneEntry(&book, &samename, records[1]), 0);
  PHONEENTRY removed;
  ASSERT_EQ(DeletePhoneRecord(&book, records[2], &removed), 0);
  EXPECT_STREQ(removed.phn1, "3");
  LONG added = -1;
  PHONEENTRY next = MakeEntry("Baker");
  ASSERT_EQ(AddPhoneEntry(&book, &next, &added), 0);
  ClosePhoneBookFiles(&book);

  EXPECT_EQ(added, 3) << "a deleted record keeps its number until a pack";
  EXPECT_EQ(keys(PhoneBookIndex), (Keys{{"Adams", 0}, {"Baker", 3}, {"Jones", 1}}));
  bool live = true;
  EXPECT_STREQ(readBack(PhoneBookFile, 0, &live).phn1, "4");
  EXPECT_TRUE(live);
  EXPECT_STREQ(readBack(PhoneBookFile, 1).phn1, "5");
  readBack(PhoneBookFile, 2, &live);
  EXPECT_FALSE(live);
}

// An append refused by the engine leaves the caller's record number as it was, so a later save
// cannot overwrite whatever record that number names.
TEST_F(PhoneStoreTest, AFailedAddLeavesTheRecordNumberAndTheFileAlone) {
  addEntries({MakeEntry("Smith")});
  PHONEBOOK book = open(0);
  ASSERT_EQ(lastOpen, 0);
  LONG recnum = 0;
  PHONEENTRY entry = MakeEntry("Jones");
  EXPECT_EQ(AddPhoneEntry(&book, &entry, &recnum), -107);
  EXPECT_EQ(recnum, 0);
  ClosePhoneBookFiles(&book);
  EXPECT_EQ(recordCount(PhoneBookFile), 1);
  EXPECT_EQ(posted(UM_DBERROR).size(), 1u);
}

TEST_F(PhoneStoreTest, AFailedReadLeavesNoStaleFields) {
  addEntries({MakeEntry("Smith")});
  PHONEBOOK book = open();
  PHONEENTRY entry = MakeEntry("Stale");
  EXPECT_EQ(ReadPhoneEntry(&book, 5, &entry), -128);
  EXPECT_STREQ(entry.name, "");
  EXPECT_STREQ(entry.phn1, "");
  ClosePhoneBookFiles(&book);
}

}  // namespace
