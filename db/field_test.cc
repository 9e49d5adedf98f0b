// Tests of GETFIELD and PUTFIELD: the stored form and the text of every field type.
#include "tkstore.h"

#include <gtest/gtest.h>

#include "record_test_util.h"

namespace {

// MixedSchema: 0 NAME C30, 1 COUNT N2, 2 PRICE N8.2, 3 WHEN D, 4 FLAG L, 5 MEMO M; offsets below.
constexpr int kOffsets[] = {1, 31, 33, 41, 49, 50};

// Each test gets a fresh MixedSchema file in its own directory, opened with mode 1 for writing;
// mode 0 opens read-only, as the error test shows.
class FieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path = dir.create("fields", MixedSchema());
    db = DBOPEN(path.c_str(), 1);
    ASSERT_GE(db, 0);
  }
  void TearDown() override { DBCLOSE(db); }
  // The whole raw record through GETREC, field bytes included, for a byte-exact comparison.
  std::string record(int32_t recnum) {
    char bytes[kMixedRecordLength];
    EXPECT_EQ(GETREC(db, bytes, recnum), 0);
    return std::string(bytes, sizeof bytes);
  }
  DbDir dir;
  std::string path;
  int16_t db = -1;
};

TEST_F(FieldTest, PutStoresEachTypesFormAndGetReturnsItsText) {
  struct Case {
    int16_t field;
    std::string put;
    int16_t rc;
    std::string stored;  // the field's bytes after the call (blank when refused)
    const char *got;     // GETFIELD's text afterwards
  };
  const std::string blank30(30, ' ');
  const Case cases[] = {
      {0, "ABC", 0, "ABC" + std::string(27, ' '), "ABC"},
      {0, std::string(30, 'x'), 0, std::string(30, 'x'), "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
      {0, std::string(31, 'x'), -133, blank30, ""},
      {0, std::string(400, 'x'), -133, blank30, ""},
      {0, " lead and trail  ", 0, " lead and trail" + std::string(15, ' '), " lead and trail"},
      {1, "5", 0, " 5", "5"},
      {1, "100", -137, "  ", ""},
      {1, "7.9", 0, " 7", "7"},
      {1, "-5", 0, "-5", "-5"},
      {2, "12.3", 0, "   12.30", "12.30"},
      {2, "1.2345", 0, "    1.23", "1.23"},
      {2, "7", 0, "    7.00", "7.00"},
      {2, "123456.7", -137, "        ", ""},
      {2, "12345.", 0, "12345.00", "12345.00"},
      {3, "07/04/92", 0, "19920704", "07/04/92"},
      {3, "07/04/2001", 0, "20010704", "07/04/01"},
      {3, "7/4/92", -136, "        ", "  /  /  "},
      {3, "07/04/20011", -136, "        ", "  /  /  "},
      {4, "yes", 0, "Y", "Y"},
      {4, "n", 0, "N", "N"},
      {5, "12345678", -130, "        ", nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE("field " + std::to_string(c.field) + " <" + c.put.substr(0, 40) + ">");
    int32_t recnum = -1;
    // A new blank record per case keeps the cases independent; refused cases therefore expect the
    // blank bytes ADDREC left, and a refused date reads back as "  /  /  ".
    ASSERT_EQ(ADDREC(db, nullptr, &recnum, 0), 0);
    std::string expected = record(recnum);
    EXPECT_EQ(PUTFIELD(db, recnum, c.put.c_str(), c.field), c.rc);
    // Overlaying only this field's span on the earlier bytes makes any write outside the field, or
    // any write on refusal, fail the comparison.
    expected.replace(kOffsets[c.field], c.stored.size(), c.stored);
    EXPECT_EQ(record(recnum), expected);  // only this field changed, and only on success
    char text[300];
    // Filling with '#' makes a missing terminator or extra bytes show up in EXPECT_STREQ.
    memset(text, '#', sizeof text);
    // A null expectation marks a type with no text rule, which GETFIELD refuses (the memo field).
    if (c.got == nullptr) {
      EXPECT_EQ(GETFIELD(db, recnum, text, c.field), -130);
    } else {
      EXPECT_EQ(GETFIELD(db, recnum, text, c.field), 0);
      EXPECT_STREQ(text, c.got);
    }
  }
}

TEST_F(FieldTest, LogicalFieldTakesFirstCharacterAndEmptyTextStoresZero) {
  int32_t recnum;
  ASSERT_EQ(ADDREC(db, nullptr, &recnum, 0), 0);
  // Empty text puts its terminating NUL into the logical field.
  ASSERT_EQ(PUTFIELD(db, recnum, "", 4), 0);
  EXPECT_EQ(record(recnum)[kOffsets[4]], '\0');
  char text[2] = {'#', '#'};
  ASSERT_EQ(GETFIELD(db, recnum, text, 4), 0);
  EXPECT_EQ(text[0], '\0');
}

TEST_F(FieldTest, ErrorsComeInTheOrderOfTheChecks) {
  int32_t recnum;
  ASSERT_EQ(ADDREC(db, nullptr, &recnum, 0), 0);
  // A second handle to the same file, opened read-only, for the writability check that GETFIELD
  // skips.
  int16_t readOnly = DBOPEN(path.c_str(), 0);
  ASSERT_GE(readOnly, 0);
  char text[64];
  struct Case {
    const char *what;
    int16_t handle;
    int32_t recnum;
    int16_t field;
    int16_t put, get;
  };
  // The one record added is number 0, so 1 is past the end; 29 is taken as an unused handle, and
  // field 6 equals the count of six fields. The read-only rows show PUTFIELD's writability check
  // coming before the range check.
  const Case cases[] = {
      {"bad handle", 29, 0, 0, -102, -102},
      {"negative handle", -1, 0, 0, -102, -102},
      {"read-only handle", readOnly, 0, 0, -107, 0},
      {"read-only before range", readOnly, 5, 0, -107, -128},
      {"record past maxrec", db, 1, 0, -128, -128},
      {"negative record", db, -1, 0, -128, -128},
      {"field equal to the count", db, 0, 6, -130, -130},
      {"negative field", db, 0, -1, -130, -130},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PUTFIELD(c.handle, c.recnum, "AB", c.field), c.put);
    EXPECT_EQ(GETFIELD(c.handle, c.recnum, text, c.field), c.get);
  }
  DBCLOSE(readOnly);
}

}  // namespace
