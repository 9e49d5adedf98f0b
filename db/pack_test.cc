// Tests of packing record files: DBPACK of a sound file and DBSALVAGE of damaged ones.
#include "tkstore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "record_test_util.h"

namespace {

// 0 NAME C10, 1 COUNT N3, 2 WHEN D: record length 1 + 10 + 3 + 8 = 22, record 0 at 33 + 78 = 111.
std::vector<FLDDATA> SmallSchema() { return {Field("NAME", 'C', 10), Field("COUNT", 'N', 3), Field("WHEN", 'D', 8)}; }
constexpr size_t kRecordLength = 22;
// record(r) in the salvage test adds r times kRecordLength to this. For example, record 3 starts
// at 111 + 3 * 22 = 177.
constexpr size_t kFirstRecord = 111;

class PackTest : public ::testing::Test {
 protected:
  // Makes file name with one record per text ("-" in front marks a record to delete).
  std::string make(const std::string &name, const std::vector<std::string> &texts) {
    std::string path = dir.create(name, SmallSchema());
    int16_t db = DBOPEN(path.c_str(), 1);
    EXPECT_GE(db, 0);
    for (size_t i = 0; i < texts.size(); ++i) {
      // The '-' is not stored. The NAME written skips it, and the record is deleted only after all
      // three of its fields are filled.
      const bool deleted = texts[i][0] == '-';
      int32_t recnum = -1;
      EXPECT_EQ(ADDREC(db, nullptr, &recnum, 0), 0);
      EXPECT_EQ(PUTFIELD(db, recnum, texts[i].c_str() + (deleted ? 1 : 0), 0), 0);
      // COUNT holds the record's index as text. Twenty records give at most "19", which fits the
      // three digits.
      EXPECT_EQ(PUTFIELD(db, recnum, std::to_string(i).c_str(), 1), 0);
      EXPECT_EQ(PUTFIELD(db, recnum, "12/24/2026", 2), 0);
      if (deleted) {
        EXPECT_EQ(DELETEREC(db, recnum), 0);
      }
    }
    DBCLOSE(db);
    // Both DBOPEN and DBPACK are given names without an extension. The byte reads and later opens
    // here use the name as it is on disk.
    return path + ".DB";
  }
  // The NAME fields of a record file, in record order, deleted ones marked with "-".
  std::vector<std::string> names(const std::string &path) {
    std::vector<std::string> found;
    int16_t db = DBOPEN(path.c_str(), 0);
    EXPECT_GE(db, 0) << path;
    DBREPORT info;
    EXPECT_EQ(DBINFO(db, &info), 0);
    // The loop runs over maxrec, so deleted records are listed as well and not skipped.
    for (int32_t r = 0; r < info.maxrec; ++r) {
      char name[11];
      EXPECT_EQ(GETFIELD(db, r, name, 0), 0);
      // CHECKREC answers 0 for a deleted record, so those names get the "-" mark.
      found.push_back((CHECKREC(db, r) == 0 ? "-" : "") + std::string(name));
    }
    DBCLOSE(db);
    return found;
  }
  DbDir dir;
};

TEST_F(PackTest, PackKeepsTheLiveRecordsInOrderAndLeavesTheSourceAlone) {
  struct Case {
    std::vector<std::string> records;
    std::vector<std::string> packed;
  } cases[] = {
      {{"a", "-b", "c", "-d", "-e", "f", "g", "-h", "i", "j"}, {"a", "c", "f", "g", "i", "j"}},
      {{}, {}},
      {{"-a", "-b"}, {}},
      {{"a"}, {"a"}},
  };
  for (const Case &c : cases) {
    std::string source = make("SOURCE", c.records);
    int16_t db = DBOPEN(source.c_str(), 1);
    // The password step runs before the bytes are captured. Whatever it writes is therefore part
    // of what the reserved-bytes check expects in the packed file and what must stay unchanged in
    // the source.
    ASSERT_EQ(DBPASSPROTECT(db, "pw"), 0);
    std::vector<uint8_t> before = dir.bytes(source);
    int32_t kept = -1;
    ASSERT_EQ(DBPACK(db, dir.file("PACKED").c_str(), &kept), 0);
    DBCLOSE(db);
    EXPECT_EQ(kept, (int32_t)c.packed.size());
    EXPECT_EQ(names(dir.file("PACKED.DB")), c.packed);
    std::vector<uint8_t> packed = dir.bytes(dir.file("PACKED.DB"));
    // Bytes 12 to 31 are the range compared. PackedFile::create copies the source header's
    // reserved bytes into the new header.
    EXPECT_TRUE(std::equal(before.begin() + 12, before.begin() + 32, packed.begin() + 12)) << "reserved bytes";
    EXPECT_EQ(dir.bytes(source), before) << "the source changed";
  }
}

TEST_F(PackTest, PackOfAFileWithARecordLockedElsewhereFailsWithoutAPackedFile) {
  std::string source = make("SOURCE", {"a", "b", "c"});
  int16_t other = DBOPEN(source.c_str(), 1);
  // Another handle holds record 1 locked while DBPACK scans the source through its own handle.
  ASSERT_EQ(LOCKREC(other, 1), 0);
  int16_t db = DBOPEN(source.c_str(), 1);
  int32_t kept = -1;
  EXPECT_EQ(DBPACK(db, dir.file("PACKED").c_str(), &kept), -121);
  // The scan's failure makes DBPACK call fail(), which deletes the partly created file.
  EXPECT_NE(access(dir.file("PACKED.DB").c_str(), F_OK), 0);
  // Slot 7 was never opened in this test, so CheckHandle rejects it before anything is created.
  EXPECT_EQ(DBPACK(7, dir.file("PACKED").c_str(), &kept), -102);
  DBCLOSE(db);
  DBCLOSE(other);
}

TEST_F(PackTest, PackThatCannotWriteLeavesNoPackedFile) {
  std::string source = make("SOURCE", std::vector<std::string>(20, "record"));
  // The 300-byte limit lets the 111-byte header area through but not the 440 bytes of 20 records
  // of 22 bytes. The buffered record write therefore fails, and finish() removes the file.
  EXPECT_EQ(InChildWithFileSizeLimit(300,
                                     [&] {  // the header fits, the records do not
                                       int16_t db = DBOPEN(source.c_str(), 1);
                                       int32_t kept = -1;
                                       return -DBPACK(db, dir.file("PACKED").c_str(), &kept);
                                     }),
            123);
  EXPECT_NE(access(dir.file("PACKED.DB").c_str(), F_OK), 0);
}

// Damage done to a file of records a-e (b deleted) before it is salvaged.
struct Damage {
  const char *what;
  std::function<void(std::vector<uint8_t> &)> apply;
  // kept lists the NAME fields expected in the packed file in record order, and lost is the count
  // DBSALVAGE must report.
  std::vector<std::string> kept;
  int32_t lost;
};

TEST_F(PackTest, SalvageTakesEveryWholeSoundRecordOfADamagedFile) {
  auto record = [](int r) { return kFirstRecord + r * kRecordLength; };
  // Traced through DBSALVAGE: a cut inside record 3 leaves 3 whole records against a trusted count
  // of 5. That gives 2 lost, and only a and c survive because b is deleted.
  const Damage damages[] = {
      {"cut inside record 3", [&](std::vector<uint8_t> &b) { b.resize(record(3) + 7); }, {"a", "c"}, 2},
      {"cut after record 2", [&](std::vector<uint8_t> &b) { b.resize(record(3)); }, {"a", "c"}, 2},
      {"header overwritten",
       [](std::vector<uint8_t> &b) { std::fill(b.begin(), b.begin() + 32, 0xEE); },
       {"a", "c", "d", "e"},
       0},
      {"header gone and cut",
       [&](std::vector<uint8_t> &b) {
         // Zeroing 40 bytes spoils the header, so every whole record is visited. The 3 bytes after
         // record 3 make a piece longer than one byte, which counts 1 lost.
         std::fill(b.begin(), b.begin() + 40, 0);
         b.resize(record(4) + 3);
       },
       {"a", "c", "d"},
       1},
      {"count beyond the end", [](std::vector<uint8_t> &b) { b[4] = 9; }, {"a", "c", "d", "e"}, 4},
      {"garbage in a number field", [&](std::vector<uint8_t> &b) { b[record(2) + 11] = 'x'; }, {"a", "d", "e"}, 1},
      {"status byte garbled", [&](std::vector<uint8_t> &b) { b[record(3)] = 0; }, {"a", "c", "e"}, 1},
      {"nothing but a header", [](std::vector<uint8_t> &b) { b.resize(20); }, {}, 0},
  };
  for (const Damage &d : damages) {
    SCOPED_TRACE(d.what);
    std::string source = make("SOURCE", {"a", "-b", "c", "d", "e"});
    std::vector<uint8_t> bytes = dir.bytes(source);
    d.apply(bytes);
    // The damaged bytes replace the file, and the copy in bytes is kept to show DBSALVAGE left the
    // file as it found it.
    dir.write("SOURCE.DB", std::string(bytes.begin(), bytes.end()));
    std::vector<FLDDATA> schema = SmallSchema();
    int32_t kept = -1, lost = -1;
    ASSERT_EQ(DBSALVAGE(source.c_str(), 3, schema.data(), dir.file("PACKED").c_str(), &kept, &lost), 0);
    EXPECT_EQ(names(dir.file("PACKED.DB")), d.kept);
    EXPECT_EQ(kept, (int32_t)d.kept.size());
    EXPECT_EQ(lost, d.lost);
    EXPECT_EQ(dir.bytes(source), bytes) << "the damaged file changed";
  }
}

TEST_F(PackTest, SalvageReportsWhatItCannotOpenOrCreate) {
  std::vector<FLDDATA> schema = SmallSchema();
  int32_t kept, lost;
  // The missing source is found only after the packed file has been created, so fail() must delete
  // it again.
  EXPECT_EQ(DBSALVAGE(dir.file("MISSING").c_str(), 3, schema.data(), dir.file("PACKED").c_str(), &kept, &lost), -100);
  EXPECT_NE(access(dir.file("PACKED.DB").c_str(), F_OK), 0) << "a packed file was left behind";
  // An empty name is rejected before any file is created.
  EXPECT_EQ(DBSALVAGE("", 3, schema.data(), dir.file("PACKED").c_str(), &kept, &lost), -109);
  std::string source = make("SOURCE", {"a"});
  std::vector<FLDDATA> bad = {Field("NAME", 'X', 10)};
  // The unknown field type 'X' is refused by DBCREATE inside create().
  EXPECT_EQ(DBSALVAGE(source.c_str(), 1, bad.data(), dir.file("PACKED").c_str(), &kept, &lost), -130);
}

}  // namespace
