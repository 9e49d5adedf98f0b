// Tests of record files: byte-exact creation, schema rules, names, the handle table, the password
// marker, and damaged files.
#include "tkstore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "clock_hook.h"
#include "record_test_util.h"
#include "test_seed.h"

namespace {

uint16_t le16(const std::vector<uint8_t> &b, size_t at) { return (uint16_t)(b[at] | b[at + 1] << 8); }
// Four-byte little-endian read, used for maxrec at offset 4. The top byte goes through uint32_t so
// that shifting a set high bit by 24 stays defined.
int32_t le32(const std::vector<uint8_t> &b, size_t at) {
  return (int32_t)(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | (uint32_t)b[at + 3] << 24);
}

class DbFileTest : public ::testing::Test {
 protected:
  // Fixes the clock at the date the header checks expect, so the date bytes written by create and
  // append compare exactly. TearDown removes the fake clock again.
  void SetUp() override {
    DATETIME today = {};
    today.year = 2026;
    today.month = 3;
    today.day = 5;
    today.hours = 9;
    TkFakeClockSet(&today);
  }
  void TearDown() override { TkFakeClockClear(); }
  DbDir dir;
};

TEST_F(DbFileTest, CreateWritesHeaderDescriptorsAndTerminatorByteExact) {
  struct Case {
    const char *name;
    std::vector<FLDDATA> schema;
    uint16_t hdrlngth, reclngth;
  };
  // hdrlngth is 33 plus 26 per field, so 319 means 11 fields and 293 means 10. The empty schema
  // gives 33, with a record length of 1 from the byte every record has beyond its fields.
  const Case cases[] = {{"empty", {}, 33, 1}, {"events", EventSchema(), 319, 830}, {"phone", PhoneSchema(), 293, 204}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<FLDDATA> schema = c.schema;
    std::string path = dir.create(c.name, schema);
    ASSERT_EQ(dir.lastCreate, 0);
    std::vector<uint8_t> b = dir.bytes(path + ".DB");
    // The file ends right after the descriptors. hdrlngth counts the 0x0D at hdrlngth - 1, and the
    // single 0x1A after it is the one extra byte.
    ASSERT_EQ(b.size(), c.hdrlngth + 1u);
    EXPECT_EQ(b[0], 3);                  // version
    EXPECT_EQ(b[1], 126);                // 2026 - 1900
    EXPECT_EQ(b[2], 3);                  // month
    EXPECT_EQ(b[3], 5);                  // day
    EXPECT_EQ(le32(b, 4), 0);            // maxrec
    EXPECT_EQ(le16(b, 8), c.hdrlngth);   // hdrlngth
    EXPECT_EQ(le16(b, 10), c.reclngth);  // reclngth
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 12, b.begin() + 32), std::vector<uint8_t>(20, 0));
    for (size_t i = 0; i < schema.size(); ++i) {
      const uint8_t *d = b.data() + 32 + 26 * i;
      char name[21] = {};
      memcpy(name, d, 20);
      EXPECT_STREQ(name, c.schema[i].name);
      for (int k = (int)strlen(name); k < 20; ++k) EXPECT_EQ(d[k], 0) << "name byte " << k;
      EXPECT_EQ(d[20], c.schema[i].type);
      EXPECT_EQ(d[21], 0);
      EXPECT_EQ(d[22] | d[23] << 8, c.schema[i].length);
      EXPECT_EQ(d[24] | d[25] << 8, 0);
    }
    EXPECT_EQ(b[c.hdrlngth - 1], 0x0D);
    EXPECT_EQ(b[c.hdrlngth], 0x1A);
  }
}

TEST_F(DbFileTest, CreateAppliesFieldRulesAndChangesCallersArray) {
  struct Case {
    FLDDATA given;
    int16_t rc;
    uint8_t type;
    uint16_t length, decimal;
  };
  // C fields drop their decimals, D and M become 8 long and L becomes 1 long. N fields need
  // decimals <= length - 2 and <= 15, so 5,3 passes while 5,4, 1,0 and 19,16 fail (19,16 fails
  // even though 16 <= 17). Lengths run 1-19 for N and 1-257 for C, and names 1-10 characters.
  const Case cases[] = {
      {Field("name", 'c', 30, 4), 0, 'C', 30, 0},  {Field("d", 'D', 3, 2), 0, 'D', 8, 0},
      {Field("l", 'l', 5), 0, 'L', 1, 0},          {Field("m", 'm', 0), 0, 'M', 8, 0},
      {Field("n", 'n', 5, 3), 0, 'N', 5, 3},       {Field("n", 'N', 5, 4), -132, 'N', 5, 4},
      {Field("n", 'N', 19, 15), 0, 'N', 19, 15},   {Field("n", 'N', 19, 16), -132, 'N', 19, 16},
      {Field("n", 'N', 1, 0), -132, 'N', 1, 0},    {Field("n", 'N', 20), -133, 'N', 20, 0},
      {Field("n", 'N', 0), -133, 'N', 0, 0},       {Field("c", 'C', 0), -133, 'C', 0, 0},
      {Field("c", 'C', 257), 0, 'C', 257, 0},      {Field("c", 'C', 258), -133, 'C', 258, 0},
      {Field("", 'C', 5), -134, 'C', 5, 0},        {Field("ELEVENCHARS", 'C', 5), -134, 'C', 5, 0},
      {Field("TENCHARSXX", 'C', 5), 0, 'C', 5, 0}, {Field("x", 'X', 5), -130, 'X', 5, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.given.name) + " " + (char)c.given.type + std::to_string(c.given.length));
    std::vector<FLDDATA> schema = {Field("FIRST", 'c', 4), c.given};
    std::string path = dir.create("rules", schema);
    EXPECT_EQ(dir.lastCreate, c.rc);
    EXPECT_EQ(std::filesystem::exists(path + ".DB"), c.rc == 0);
    EXPECT_EQ(schema[0].type, 'C');  // fields before a bad one are already upper-cased
    if (c.rc == 0) {
      EXPECT_EQ(schema[1].type, c.type);
      EXPECT_EQ(schema[1].length, c.length);
      EXPECT_EQ(schema[1].decimal, c.decimal);
      // Reading the field back shows the forced values are also what DBCREATE stored.
      int16_t db = DBOPEN(path.c_str(), 0);
      ASSERT_GE(db, 0);
      FLDDATA stored = Field("~~~~~~~~~~~~~~~~~~~", 0, 0);
      ASSERT_EQ(FLDINFO(db, 1, &stored), 0);
      EXPECT_EQ(stored.type, c.type);
      EXPECT_EQ(stored.length, c.length);
      EXPECT_EQ(stored.decimal, c.decimal);
      EXPECT_EQ(DBCLOSE(db), 0);
    }
    std::filesystem::remove(path + ".DB");
  }
}

TEST_F(DbFileTest, CreateLimitsOfFieldCountRecordLengthAndName) {
  std::vector<FLDDATA> ones(129, Field("F", 'C', 1));
  std::vector<FLDDATA> full(15, Field("F", 'C', 257));
  full.push_back(Field("REST", 'C', 144));  // 1 + 15 * 257 + 144 = 4000
  std::vector<FLDDATA> over = full;
  over.back().length = 145;
  struct Case {
    const char *what;
    const char *name;
    int16_t count;
    FLDDATA *fields;
    int16_t rc;
  };
  std::string file = dir.file("limits");
  // A count outside 0-128 gives -135, a record over 4000 bytes gives -114, and a null or empty
  // name gives -109.
  const Case cases[] = {
      {"128 fields", file.c_str(), 128, ones.data(), 0},
      {"129 fields", file.c_str(), 129, ones.data(), -135},
      {"negative count", file.c_str(), -1, ones.data(), -135},
      {"4000 bytes", file.c_str(), 16, full.data(), 0},
      {"4001 bytes", file.c_str(), 16, over.data(), -114},
      {"null name", nullptr, 1, ones.data(), -109},
      {"empty name", "", 1, ones.data(), -109},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DBCREATE(c.name, c.count, c.fields), c.rc);
  }
  // The refused cases fail before any file is opened, so what is left is the 16-field file from
  // the 4000-byte case.
  int16_t db = DBOPEN(file.c_str(), 0);
  ASSERT_GE(db, 0);
  DBREPORT report;
  ASSERT_EQ(DBINFO(db, &report), 0);
  EXPECT_EQ(report.reclngth, 4000);
  EXPECT_EQ(report.numflds, 16);
  DBCLOSE(db);
}

TEST_F(DbFileTest, CreateThatCannotWriteTheWholeFileRemovesIt) {
  std::string path = dir.file("big");
  std::vector<FLDDATA> schema(128, Field("F", 'C', 1));  // a 3362-byte file
  // Under the 1000-byte limit, the single write of the 3362-byte image (33 + 26 * 128 + 1) fails.
  // The child returns the negated code, 123 for the write error, and the partial file must already
  // be deleted.
  EXPECT_EQ(InChildWithFileSizeLimit(1000, [&] { return -DBCREATE(path.c_str(), 128, schema.data()); }), 123);
  EXPECT_FALSE(std::filesystem::exists(path + ".DB"));
}

TEST_F(DbFileTest, NamesGetTheDefaultExtensionOnlyWithoutOneOfTheirOwn) {
  std::filesystem::create_directory(dir.file("dotted.dir"));
  struct Case {
    std::string given, onDisk;
  };
  // A '.' counts as an extension only after the last separator. 'own.' keeps its empty extension,
  // while the dot in 'dotted.dir' does not stop .DB from being added.
  const Case cases[] = {
      {"plain", "plain.DB"}, {"dotted.dir/plain", "dotted.dir/plain.DB"}, {"own.EVD", "own.EVD"},
      {"own.", "own."},      {"dotted.dir\\evt", "dotted.dir\\evt.DB"},  // '\' separates too: no '.' follows it
  };
  std::vector<FLDDATA> schema = {Field("A", 'C', 3)};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.given);
    ASSERT_EQ(DBCREATE(dir.file(c.given).c_str(), 1, schema.data()), 0);
    EXPECT_TRUE(std::filesystem::exists(dir.file(c.onDisk)));
    int16_t db = DBOPEN(dir.file(c.given).c_str(), 1);
    EXPECT_GE(db, 0);
    DBCLOSE(db);
  }
}

TEST_F(DbFileTest, NamesUpTo255CharactersWorkLongerOnesAreRefused) {
  std::vector<FLDDATA> schema = {Field("A", 'C', 3)};
  std::string prefix = dir.path() + "/";
  // The given name, before .DB is added, is exactly 255 characters, and one character more is
  // refused with -100.
  std::string longest = prefix + std::string(255 - prefix.size(), 'n');
  std::string tooLong = longest + "n";
  ASSERT_EQ(longest.size(), 255u);
  EXPECT_EQ(DBCREATE(longest.c_str(), 1, schema.data()), 0);
  EXPECT_TRUE(std::filesystem::exists(longest + ".DB"));
  int16_t db = DBOPEN(longest.c_str(), 0);
  EXPECT_GE(db, 0);
  DBCLOSE(db);
  EXPECT_EQ(DBCREATE(tooLong.c_str(), 1, schema.data()), -100);
  EXPECT_FALSE(std::filesystem::exists(tooLong + ".DB"));
  // A real file under the 256-character name shows that DBOPEN refuses the name itself, not a
  // missing file.
  std::filesystem::copy_file(longest + ".DB", tooLong + ".DB");
  EXPECT_EQ(DBOPEN(tooLong.c_str(), 0), -100);
}

TEST_F(DbFileTest, HandleTableGivesLowestFreeSlotAndRefusesThe31st) {
  std::string path = dir.create("slots", PhoneSchema());
  std::vector<int16_t> handles;
  for (int i = 0; i < 30; ++i) {
    handles.push_back(DBOPEN(path.c_str(), i % 2));
    EXPECT_EQ(handles.back(), i);
  }
  EXPECT_EQ(DBOPEN(path.c_str(), 0), -101);
  // Freeing slot 7 makes it the lowest free slot, so the next open lands there.
  EXPECT_EQ(DBCLOSE(7), 0);
  EXPECT_EQ(DBOPEN(path.c_str(), 0), 7);
  for (int16_t h : handles) EXPECT_EQ(DBCLOSE(h), 0);
  // Once every handle is closed, 0 and 7 are free slots again, and -1, 30 and 1000 lie outside the
  // table.
  for (int16_t bad : {0, 7, -1, 30, 1000}) EXPECT_EQ(DBCLOSE(bad), -102) << bad;
}

TEST_F(DbFileTest, OpenOfMissingFileFailsAndLeavesTheSlotFree) {
  EXPECT_EQ(DBOPEN(dir.file("missing").c_str(), 1), -100);
  EXPECT_EQ(DBOPEN(nullptr, 1), -100);
  std::string path = dir.create("present", PhoneSchema());
  int16_t db = DBOPEN(path.c_str(), 1);
  EXPECT_EQ(db, 0);
  DBCLOSE(db);
}

TEST_F(DbFileTest, FieldInfoCopiesElevenNameBytesTypeLengthDecimals) {
  std::vector<FLDDATA> schema = {Field("amount", 'N', 9, 2), Field("NOTE", 'C', 40)};
  std::string path = dir.create("info", schema);
  int16_t db = DBOPEN(path.c_str(), 0);
  ASSERT_GE(db, 0);
  FLDDATA got;
  memset(&got, '#', sizeof got);
  ASSERT_EQ(FLDINFO(db, 0, &got), 0);
  // Eleven bytes are copied: the ten-character name limit plus its terminator, upper-cased at
  // create and zero-padded.
  EXPECT_EQ(std::string(got.name, 11), std::string("AMOUNT\0\0\0\0\0", 11));
  EXPECT_EQ(std::string(got.name + 11, 9), std::string(9, '#'));  // the rest is the caller's
  EXPECT_EQ(got.type, 'N');
  EXPECT_EQ(got.length, 9);
  EXPECT_EQ(got.decimal, 2);
  EXPECT_EQ(FLDINFO(db, 2, &got), -130);
  EXPECT_EQ(FLDINFO(db, -1, &got), -130);
  EXPECT_EQ(FLDINFO(29, 0, &got), -102);
  DBCLOSE(db);
}

TEST_F(DbFileTest, InfoSeesRecordsAppendedByAnotherProcess) {
  std::string path = dir.create("shared", PhoneSchema());
  int16_t db = DBOPEN(path.c_str(), 0);
  ASSERT_GE(db, 0);
  ASSERT_EQ(InChild([&] {
              int16_t mine = DBOPEN(path.c_str(), 1);
              int32_t recnum = -1;
              bool ok = mine >= 0;
              for (int i = 0; i < 3 && ok; ++i) ok = ADDREC(mine, nullptr, &recnum, 0) == 0 && recnum == i;
              return ok ? 0 : 1;
            }),
            0);
  DBREPORT report;
  // The parent's stored header dates from its open, when maxrec was 0. DBINFO re-reads the header
  // first and so sees the child's three appends.
  ASSERT_EQ(DBINFO(db, &report), 0);
  EXPECT_EQ(report.maxrec, 3);
  EXPECT_EQ(report.reclngth, 204);
  EXPECT_EQ(report.numflds, 10);
  EXPECT_EQ(report.updatey, 126);
  EXPECT_EQ(report.updatem, 3);
  EXPECT_EQ(report.updated, 5);
  EXPECT_EQ(DBINFO(-1, &report), -102);
  DBCLOSE(db);
}

TEST_F(DbFileTest, PasswordMarkerWritesOnlyItsBytesAndTheFileStillOpens) {
  std::string path = dir.create("secret", PhoneSchema());
  std::string file = path + ".DB";
  // Fill the reserved area with a pattern so untouched bytes can be told apart.
  std::vector<uint8_t> original = dir.bytes(file);
  // The pattern 0xA0-0xB3 in bytes 12-31 shows which reserved bytes the call touched.
  for (int i = 0; i < 20; ++i) original[12 + i] = (uint8_t)(0xA0 + i);
  dir.write("secret.DB", std::string(original.begin(), original.end()));
  struct Case {
    const char *password;
    size_t marked;  // reserved bytes 1..marked carry the marker, the rest keep the pattern
  };
  // The 31-character password is cut to 19 marker bytes in reserved bytes 1-19, because byte 0 is
  // never written. An empty or null password zeroes all 20 bytes.
  const Case cases[] = {{"abc", 3}, {"a-very-long-password-of-30-char", 19}, {"", 0}, {nullptr, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.password ? c.password : "(null)");
    dir.write("secret.DB", std::string(original.begin(), original.end()));
    int16_t db = DBOPEN(path.c_str(), 1);
    ASSERT_GE(db, 0);
    ASSERT_EQ(DBPASSPROTECT(db, c.password), 0);
    DBCLOSE(db);
    std::vector<uint8_t> b = dir.bytes(file);
    ASSERT_EQ(b.size(), original.size());
    for (int i = 0; i < 20; ++i) {
      uint8_t expected = original[12 + i];
      if (c.password == nullptr || c.password[0] == '\0')
        expected = 0;
      else if (i >= 1 && (size_t)i <= c.marked)
        expected = (uint8_t)c.password[i - 1] | 0xFF;
      EXPECT_EQ(b[12 + i], expected) << "reserved byte " << i;
    }
    EXPECT_TRUE(std::equal(b.begin() + 32, b.end(), original.begin() + 32));
    db = DBOPEN(path.c_str(), 0);
    EXPECT_GE(db, 0);
    DBCLOSE(db);
  }
  EXPECT_EQ(DBPASSPROTECT(3, "x"), -102);
  int16_t readOnly = DBOPEN(path.c_str(), 0);
  // On a read-only handle the header update cannot complete and reports -108.
  EXPECT_EQ(DBPASSPROTECT(readOnly, "x"), -108);
  DBCLOSE(readOnly);
}

// A valid two-record phone book file and ways to damage it.
class DamagedFileTest : public DbFileTest {
 protected:
  // Two blank phone records make a 701-byte file: 293 header bytes plus two records of 204 bytes.
  void SetUp() override {
    DbFileTest::SetUp();
    path = dir.create("damaged", PhoneSchema());
    int16_t db = DBOPEN(path.c_str(), 1);
    int32_t recnum;
    ADDREC(db, nullptr, &recnum, 0);
    ADDREC(db, nullptr, &recnum, 0);
    DBCLOSE(db);
    good = dir.bytes(path + ".DB");
    ASSERT_EQ(good.size(), 293u + 2 * 204);
  }
  void store(const std::vector<uint8_t> &b) { dir.write("damaged.DB", std::string(b.begin(), b.end())); }
  std::string path;
  std::vector<uint8_t> good;
};

TEST_F(DamagedFileTest, OpenRefusesHeadersThatDisagreeWithTheFile) {
  auto put16 = [](std::vector<uint8_t> b, size_t at, uint16_t v) {
    b[at] = (uint8_t)v;
    b[at + 1] = (uint8_t)(v >> 8);
    return b;
  };
  auto put32 = [&](std::vector<uint8_t> b, size_t at, uint32_t v) {
    return put16(put16(b, at, (uint16_t)v), at + 2, (uint16_t)(v >> 16));
  };
  auto cut = [&](size_t size) { return std::vector<uint8_t>(good.begin(), good.begin() + size); };
  auto withType = [&](uint8_t type) {
    std::vector<uint8_t> b = good;
    b[32 + 20] = type;
    return b;
  };
  // The two field-length cases also set reclngth to match (204 - 30 + 0 = 174, 204 - 30 + 3000 =
  // 3174), so only the descriptor check can refuse them.
  struct Case {
    const char *what;
    std::vector<uint8_t> bytes;
    int16_t rc;
  };
  // 294 - 33 = 261 is not a multiple of 26, and 33 + 26 * 129 = 3387 is past 128 fields. maxrec 3
  // needs 293 + 3 * 204 = 905 bytes, but the file has 701. Only the cut descriptors give -121,
  // from their failed read.
  const Case cases[] = {
      {"empty file", {}, -108},
      {"half a header", cut(20), -108},
      {"descriptors cut short", cut(100), -121},
      {"hdrlngth 0", put16(good, 8, 0), -108},
      {"hdrlngth not 33 + 26n", put16(good, 8, 294), -108},
      {"hdrlngth of 129 fields", put16(good, 8, 33 + 26 * 129), -108},
      {"hdrlngth 65535", put16(good, 8, 65535), -108},
      {"reclngth disagrees with the fields", put16(good, 10, 205), -108},
      {"reclngth 0", put16(good, 10, 0), -108},
      {"maxrec negative", put32(good, 4, 0xFFFFFFFF), -108},
      {"maxrec past the end of the file", put32(good, 4, 3), -108},
      {"maxrec huge", put32(good, 4, 0x7FFFFFFF), -108},
      {"records cut short", cut(293 + 204 + 100), -108},
      {"unknown field type", withType('X'), -108},
      {"lower-case field type", withType('c'), -108},
      {"field length zero", put16(put16(good, 32 + 22, 0), 10, 174), -108},
      {"field longer than any field may be", put16(put16(good, 32 + 22, 3000), 10, 3174), -108},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    store(c.bytes);
    EXPECT_EQ(DBOPEN(path.c_str(), 1), c.rc);
  }
  store(good);
  int16_t db = DBOPEN(path.c_str(), 1);
  EXPECT_EQ(db, 0);  // every refused open left its slot free
  DBCLOSE(db);
}

// Sixteen valid 'C' fields of 257 bytes make a record longer than the engine's record buffers:
// such a file is refused, never opened.
TEST_F(DbFileTest, OpenRefusesARecordLongerThanAnyTheEngineWrites) {
  // At 249 bytes each the record is 1 + 16 * 249 = 3985, so DBCREATE accepts it. The patches then
  // raise every field to 257 and reclngth to 4113.
  std::vector<FLDDATA> schema(16, Field("TEXT", 'C', 249));
  std::string path = dir.create("long", schema);
  std::vector<uint8_t> b = dir.bytes(path + ".DB");
  auto put16 = [&](size_t at, uint16_t v) {
    b[at] = (uint8_t)v;
    b[at + 1] = (uint8_t)(v >> 8);
  };
  for (size_t field = 0; field < schema.size(); ++field) put16(32 + 26 * field + 22, 257);
  // The header now agrees with its fields, so only the 4000-byte record limit can refuse it.
  put16(10, 16 * 257 + 1);
  dir.write("long.DB", std::string(b.begin(), b.end()));
  EXPECT_EQ(DBOPEN(path.c_str(), 1), -108);
}

TEST_F(DamagedFileTest, FileCutShortWhileOpenGivesErrorsAndNoWrites) {
  int16_t db = DBOPEN(path.c_str(), 1);
  ASSERT_GE(db, 0);
  // 507 bytes is less than the 701 that maxrec 2 requires, so every later header refresh fails.
  std::filesystem::resize_file(path + ".DB", 293 + 204 + 10);
  std::vector<uint8_t> cutBytes = dir.bytes(path + ".DB");
  uint8_t record[204];
  char text[64];
  int32_t recnum = -1;
  DBREPORT report;
  // Each call refreshes the header first and fails without writing. ADDREC reports -108 instead
  // and leaves recnum untouched.
  EXPECT_EQ(GETREC(db, record, 0), -121);
  EXPECT_EQ(GETFIELD(db, 0, text, 0), -121);
  EXPECT_EQ(PUTFIELD(db, 0, "x", 0), -121);
  EXPECT_EQ(PUTREC(db, record, 0), -121);
  EXPECT_EQ(CHECKREC(db, 1), -121);
  EXPECT_EQ(DBINFO(db, &report), -121);
  EXPECT_EQ(ADDREC(db, nullptr, &recnum, 0), -108);
  EXPECT_EQ(recnum, -1);
  EXPECT_EQ(dir.bytes(path + ".DB"), cutBytes);
  DBCLOSE(db);
}

TEST_F(DamagedFileTest, RandomlyDamagedHeadersNeverCrashOrWriteOutsideTheFile) {
  std::mt19937 random(TestSeed());
  for (int round = 0; round < 200; ++round) {
    std::vector<uint8_t> b = good;
    // One to four bit flips land in the first 64 bytes, which cover the header and the first two
    // descriptors. One round in four also truncates the file.
    int flips = 1 + (int)(random() % 4);
    for (int i = 0; i < flips; ++i) b[random() % 64] ^= (uint8_t)(1u << (random() % 8));
    if (random() % 4 == 0) b.resize(random() % b.size());
    store(b);
    int16_t db = DBOPEN(path.c_str(), 1);
    if (db < 0) continue;
    DBREPORT report;
    if (DBINFO(db, &report) == 0) {
      uint8_t record[kMaxRecordLengthForTests];
      char text[300];
      for (int32_t r = 0; r < report.maxrec; ++r) {
        GETREC(db, record, r);
        for (int16_t f = 0; f < report.numflds; ++f) GETFIELD(db, r, text, f);
      }
    }
    int32_t recnum;
    uint64_t before = std::filesystem::file_size(path + ".DB");
    // A successful append may add at most one 4000-byte record beyond the larger of the old size
    // and the 293-byte header.
    if (ADDREC(db, nullptr, &recnum, 0) == 0) {
      EXPECT_LE(std::filesystem::file_size(path + ".DB"), std::max<uint64_t>(before, 293) + 4000);
    }
    DBCLOSE(db);
  }
}

}  // namespace
