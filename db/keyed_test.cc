// Tests of keyed access: keys taken from record fields, index creation for a field, FIND.
#include "tkstore.h"

#include <gtest/gtest.h>

#include "index_check.h"
#include "record_test_util.h"

namespace {

// 0 NAME C30, 1 NOTE C256, 2 WHEN D, 3 AMOUNT N8.2, 4 FLAG L, 5 MEMO M, 6 CODE C4.
std::vector<FLDDATA> KeyedSchema() {
  return {Field("NAME", 'C', 30), Field("NOTE", 'C', 256), Field("WHEN", 'D', 8), Field("AMOUNT", 'N', 8, 2),
          Field("FLAG", 'L', 1),  Field("MEMO", 'M', 8),   Field("CODE", 'C', 4)};
}
// Field numbers in schema order, so kName is 0 and kCode 6.
enum : int16_t { kName, kNote, kWhen, kAmount, kFlag, kMemo, kCode };

class KeyedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path = dir.create("keyed", KeyedSchema());
    db = DBOPEN(path.c_str(), 1);
    ASSERT_GE(db, 0);
  }
  void TearDown() override {
    // Trees opened by a test are closed here, before the record file.
    for (int16_t tree : trees) BTREECLOSE(tree);
    DBCLOSE(db);
  }
  // Creates an index for `field` with NDXCREATE and opens it.
  int16_t indexFor(int16_t field, int16_t unique, const std::string &name) {
    // Preset to -99 so the check below sees NDXCREATE write 0.
    int16_t handle = -99;
    EXPECT_EQ(NDXCREATE(db, &handle, dir.file(name).c_str(), field, unique), 0);
    EXPECT_EQ(handle, 0);
    int16_t tree = BTREEOPEN(dir.file(name).c_str(), 1);
    EXPECT_GE(tree, 0);
    trees.push_back(tree);
    return tree;
  }
  // Appends a record with the given field texts.
  int32_t addRecord(const std::vector<std::pair<int16_t, const char *>> &fields) {
    int32_t recnum = -1;
    EXPECT_EQ(ADDREC(db, nullptr, &recnum, 0), 0);
    for (const auto &[field, text] : fields) EXPECT_EQ(PUTFIELD(db, recnum, text, field), 0);
    return recnum;
  }
  int32_t count(int16_t tree) {
    TREEINFO info;
    EXPECT_EQ(BTREEINFO(tree, &info), 0);
    return info.count;
  }
  DbDir dir;
  std::string path;
  int16_t db = -1;
  std::vector<int16_t> trees;
};

TEST_F(KeyedTest, IndexCreatedForAFieldTakesItsTypeAndKeyLength) {
  struct Case {
    int16_t field;
    int16_t rc, keylength;
    uint8_t type;
  };
  // NOTE's 256-byte length passes KeyLengthFor but is over 80, so index creation gives -15; FLAG
  // and MEMO have no key form, nor do field numbers 7 and -1 outside the seven fields, giving -11.
  const Case cases[] = {{kName, 0, 30, 'C'}, {kWhen, 0, 8, 'D'}, {kAmount, 0, 8, 'N'}, {kNote, -15, 0, 0},
                        {kFlag, -11, 0, 0},  {kMemo, -11, 0, 0}, {7, -11, 0, 0},       {-1, -11, 0, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.field);
    // field + 1 keeps each name distinct, field -1 giving index0.
    std::string name = dir.file("index" + std::to_string(c.field + 1));
    int16_t handle = -99;
    EXPECT_EQ(NDXCREATE(db, &handle, name.c_str(), c.field, 1), c.rc);
    // On failure the handle keeps its preset -99.
    EXPECT_EQ(handle, c.rc == 0 ? 0 : -99);
    if (c.rc != 0) continue;
    int16_t tree = BTREEOPEN(name.c_str(), 0);
    ASSERT_GE(tree, 0);
    TREEINFO info;
    ASSERT_EQ(BTREEINFO(tree, &info), 0);
    EXPECT_EQ(info.keylength, c.keylength);
    EXPECT_EQ(info.type, c.type);
    EXPECT_EQ(info.unique, 1);
    EXPECT_EQ(info.count, 0);
    BTREECLOSE(tree);
  }
  int16_t handle;
  // Handle 29 names no open record file.
  EXPECT_EQ(NDXCREATE(29, &handle, dir.file("x").c_str(), kName, 0), -102);
}

TEST_F(KeyedTest, CharacterKeysAreTheStoredBytesCaseIncluded) {
  int16_t names = indexFor(kName, 0, "names");
  int32_t smith = addRecord({{kName, "Smith"}});
  int32_t jones = addRecord({{kName, "Jones"}});
  ASSERT_EQ(ADDKEY(db, names, smith, kName), 0);
  ASSERT_EQ(ADDKEY(db, names, jones, kName), 0);
  struct Case {
    const char *text;
    int16_t rc;
    int32_t recnum;
  };
  // 'SMITH' misses because case is kept; 'Smit' misses because it is padded to 'Smit' and 26
  // blanks, not 'Smith' and 25; the long text's first 30 characters are 'Smith' and 25 blanks, so
  // it finds smith.
  const Case cases[] = {{"Smith", 0, smith},
                        {"Jones", 0, jones},
                        {"SMITH", -12, -1},
                        {"Smit", -12, -1},
                        {"Smith"
                         "                         tail beyond the key",
                         0, smith}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    int32_t found = -1;
    EXPECT_EQ(FIND(db, names, c.text, &found), c.rc);
    if (c.rc == 0) {
      EXPECT_EQ(found, c.recnum);
    }
  }
  uint8_t key[30];
  RPTR first = -1;
  ASSERT_EQ(FIRSTKEY(names, key, &first), 0);
  // 'J' sorts before 'S', so Jones is the first key.
  EXPECT_EQ(std::string((char *)key, 30), "Jones" + std::string(25, ' '));
  EXPECT_EQ(first, jones);
}

TEST_F(KeyedTest, DateAndNumberKeysAreFoundFromTheirTexts) {
  int16_t dates = indexFor(kWhen, 0, "dates");
  int16_t amounts = indexFor(kAmount, 0, "amounts");
  int32_t r0 = addRecord({{kWhen, "12/24/91"}, {kAmount, "12.5"}});
  int32_t r1 = addRecord({{kWhen, "01/02/2003"}, {kAmount, "-3"}});
  for (int32_t r : {r0, r1}) {
    ASSERT_EQ(ADDKEY(db, dates, r, kWhen), 0);
    ASSERT_EQ(ADDKEY(db, amounts, r, kAmount), 0);
  }
  struct Case {
    int16_t tree;
    const char *text;
    int16_t rc;
    int32_t recnum;
  };
  // '12/24/91' and '12/24/1991' give one stored date; '1/2/03' and the empty text are refused by
  // the date conversion with -136. '12.50', '  12.5' and '+12.5' all read as 12.5, while 12.51 is
  // another key and is not found.
  const Case cases[] = {
      {dates, "12/24/91", 0, r0},   {dates, "12/24/1991", 0, r0}, {dates, "01/02/2003", 0, r1},
      {dates, "01/02/03", -12, -1},  // eight characters mean 1903
      {dates, "1/2/03", -136, -1},  {dates, "", -136, -1},        {amounts, "12.50", 0, r0},
      {amounts, "  12.5", 0, r0},   {amounts, "-3.00", 0, r1},    {amounts, "+12.5", 0, r0},
      {amounts, "12.51", -12, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    int32_t found = -1;
    EXPECT_EQ(FIND(db, c.tree, c.text, &found), c.rc);
    if (c.rc == 0) {
      EXPECT_EQ(found, c.recnum);
    }
  }
  uint8_t key[8];
  RPTR recnum;
  ASSERT_EQ(FIRSTKEY(dates, key, &recnum), 0);
  // Dates are stored as YYYYMMDD: 12/24/91 is 19911224.
  EXPECT_EQ(std::string((char *)key, 8), "19911224");
  // Number keys are the doubles' bytes in memory order, compared as bytes: -3.0 (.. 08 C0)
  // sorts before 12.5 (.. 29 40) by the seventh byte.
  double first;
  ASSERT_EQ(FIRSTKEY(amounts, key, &recnum), 0);
  memcpy(&first, key, 8);
  EXPECT_EQ(first, -3.0);
  EXPECT_EQ(recnum, r1);
}

TEST_F(KeyedTest, AddKeyFoldsKeyBuildingFailuresIntoMinus11) {
  int16_t names = indexFor(kName, 1, "names");
  int32_t r = addRecord({{kName, "Smith"}});
  int16_t notes = -1;
  ASSERT_EQ(BTREECREATE(dir.file("notes").c_str(), 80, 'C', 0), 0);
  notes = BTREEOPEN(dir.file("notes").c_str(), 1);
  trees.push_back(notes);
  struct Case {
    const char *what;
    int16_t dbhndl, tree;
    int32_t recnum;
    int16_t field, rc;
  };
  // Every key-building failure gives -11 from both calls; 'key longer than 80' builds a 256-byte
  // NOTE key for the 80-byte index, which INSERTKEY and DELETEKEY refuse with -15, and index
  // handle 39 gets -2 from them.
  const Case cases[] = {
      {"logical field", db, names, r, kFlag, -11},      {"memo field", db, names, r, kMemo, -11},
      {"field past the schema", db, names, r, 7, -11},  {"record past maxrec", db, names, r + 1, kName, -11},
      {"negative record", db, names, -1, kName, -11},   {"bad database handle", 17, names, r, kName, -11},
      {"key longer than 80", db, notes, r, kNote, -15}, {"bad index handle", db, 39, r, kName, -2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ADDKEY(c.dbhndl, c.tree, c.recnum, c.field), c.rc);
    EXPECT_EQ(REMOVEKEY(c.dbhndl, c.tree, c.recnum, c.field), c.rc);
  }
  // No case added a key.
  EXPECT_EQ(count(names), 0);
}

TEST_F(KeyedTest, SecondKeyOfOneRecordIsRefusedOnlyByAUniqueIndex) {
  int16_t unique = indexFor(kName, 1, "unique");
  int16_t shared = indexFor(kName, 0, "shared");
  int32_t r = addRecord({{kName, "Smith"}});
  EXPECT_EQ(ADDKEY(db, unique, r, kName), 0);
  // The unique index refuses the same key even for the same record.
  EXPECT_EQ(ADDKEY(db, unique, r, kName), -14);
  EXPECT_EQ(ADDKEY(db, shared, r, kName), 0);
  // A non-unique index keeps both entries of the record.
  EXPECT_EQ(ADDKEY(db, shared, r, kName), 0);
  EXPECT_EQ(count(unique), 1);
  EXPECT_EQ(count(shared), 2);
}

TEST_F(KeyedTest, RemoveKeyTakesTheKeyOfTheRecordAsItIsOnDisk) {
  int16_t names = indexFor(kName, 0, "names");
  int32_t first = addRecord({{kName, "Smith"}});
  int32_t second = addRecord({{kName, "Smith"}});
  ASSERT_EQ(ADDKEY(db, names, first, kName), 0);
  ASSERT_EQ(ADDKEY(db, names, second, kName), 0);
  // Only the key with this record number goes.
  ASSERT_EQ(REMOVEKEY(db, names, first, kName), 0);
  int32_t found = -1;
  EXPECT_EQ(FIND(db, names, "Smith", &found), 0);
  EXPECT_EQ(found, second);
  // Changed on disk without removing the key first: the old key stays behind.
  ASSERT_EQ(PUTFIELD(db, second, "Brown", kName), 0);
  // The key is now built as 'Brown', which is not in the index; the call still returns 0 and the
  // 'Smith' key stays.
  EXPECT_EQ(REMOVEKEY(db, names, second, kName), 0);
  EXPECT_EQ(count(names), 1);
  EXPECT_EQ(FIND(db, names, "Smith", &found), 0);
  // A deleted record is keyed like a live one.
  ASSERT_EQ(DELETEREC(db, second), 0);
  // The record now holds 'Brown', so that key goes in for it.
  EXPECT_EQ(ADDKEY(db, names, second, kName), 0);
  EXPECT_EQ(FIND(db, names, "Brown", &found), 0);
  EXPECT_EQ(found, second);
  // The index file itself: sound, and exactly the keys left behind, in key order.
  std::vector<IndexKey> keys;
  ASSERT_EQ(CheckIndexImage(dir.bytes(dir.file("names.BTR")), &keys), "");
  // Both remaining keys belong to second: 'Smith' from its first keying, 'Brown' added after
  // deletion.
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].key, "Brown" + std::string(25, ' '));
  EXPECT_EQ(keys[0].record, second);
  EXPECT_EQ(keys[1].key, "Smith" + std::string(25, ' '));
  EXPECT_EQ(keys[1].record, second);
}

TEST_F(KeyedTest, FindChecksTheDatabaseHandleAndTheIndexType) {
  int16_t names = indexFor(kName, 0, "names");
  // A one-byte 'L' index, a type FIND has no key form for.
  ASSERT_EQ(BTREECREATE(dir.file("flags").c_str(), 1, 'L', 0), 0);
  int16_t flags = BTREEOPEN(dir.file("flags").c_str(), 1);
  trees.push_back(flags);
  int32_t found = -1;
  // -102 for a record-file handle not open, -21 for index handle 39, -11 for the 'L' index, -12
  // when the key is well formed but absent.
  EXPECT_EQ(FIND(-1, names, "x", &found), -102);
  EXPECT_EQ(FIND(db, 39, "x", &found), -21);
  EXPECT_EQ(FIND(db, flags, "x", &found), -11);
  EXPECT_EQ(FIND(db, names, "x", &found), -12);
}

}  // namespace
