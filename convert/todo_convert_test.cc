// Converter tests: old-layout fixtures built with the engine in a scratch directory.
#include "todo_convert.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dos_time.h"
#include "tkstore.h"
#include "todo_schema.h"

namespace fs = std::filesystem;

namespace {

// One record of an old-layout fixture; a deleted item is added, keyed and then deleted, so the
// converter must skip it.
struct OldItem {
  std::string date;  // 8 characters
  char done;         // '0' or '1'
  bool deleted;
  std::string note;
};

std::string Today() {
  DATETIME now;
  DosGetDateTime(&now);
  char text[9];
  // Built the same way as the converter's TodayNumber, so items dated today are not past; the
  // modulos keep each part to its width in the nine-byte buffer.
  snprintf(text, sizeof text, "%04d%02d%02d", now.year % 10000, now.month % 100, now.day % 100);
  return text;
}

// Writes an earlier-layout pair (seven fields, 339-byte records) keyed by DATE.
void WriteOldPair(const std::string &name, const std::vector<OldItem> &items) {
  FLDDATA schema[kOldTodoFieldCount];
  // The old layout is the first kOldTodoFieldCount fields of the current schema, copied as a
  // prefix.
  memcpy(schema, kTodoSchema, sizeof schema);
  ASSERT_EQ(DBCREATE(name.c_str(), kOldTodoFieldCount, schema), 0);
  std::string index = name;
  // The index name replaces the last letter with T, as the converter derives it: WORK.TDD gives
  // WORK.TDT.
  index.back() = 'T';
  ASSERT_EQ(BTREECREATE(index.c_str(), 8, 'C', 0), 0);
  int16_t db = DBOPEN(name.c_str(), 1);
  int16_t ndx = BTREEOPEN(index.c_str(), 1);
  ASSERT_GE(db, 0);
  ASSERT_GE(ndx, 0);
  for (const OldItem &item : items) {
    std::string record(kOldTodoRecordLength, ' ');
    record.replace(kDateOffset, 8, item.date);
    // The note goes at offset 17, where the test reads it back after conversion.
    record.replace(17, item.note.size(), item.note);
    record[kDoneOffset] = item.done;
    int32_t recnum;
    ASSERT_EQ(ADDREC(db, record.data(), &recnum, 0), 0);
    // Each record is keyed by its DATE right after it is added.
    ASSERT_EQ(ADDKEY(db, ndx, recnum, 0), 0);
    if (item.deleted) {
      ASSERT_EQ(DELETEREC(db, recnum), 0);
    }
  }
  DBCLOSE(db);
  BTREECLOSE(ndx);
}

std::string FileBytes(const std::string &name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class ConvertTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tkupdate-XXXXXX";
    // mkdtemp fills in the XXXXXX; the test then works there because the converter only looks in
    // the current directory.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    ASSERT_EQ(chdir(dir_.c_str()), 0);
  }
  void TearDown() override {
    chdir("/");
    fs::remove_all(dir_);
  }
  // Runs the converter; returns its output, stores its exit code.
  std::string Run() {
    char *text = nullptr;
    size_t size = 0;
    // text and size are valid only after fclose, and text must then be freed.
    FILE *out = open_memstream(&text, &size);
    exitCode_ = ConvertTodoFiles(out);
    fclose(out);
    std::string result(text, size);
    free(text);
    return result;
  }
  // Checks for the converter's temporary pair and its backup of the old record file.
  bool TempFilesLeft() { return fs::exists("TMPTD.TDD") || fs::exists("TMPTD.TDT") || fs::exists("TMPOLD.TDD"); }

  std::string dir_;
  int exitCode_ = -1;
};

TEST_F(ConvertTest, EmptyDirectorySaysSoAndSucceeds) {
  EXPECT_EQ(Run(), "\nNo Todo Files Found\nFile Conversions completed");
  EXPECT_EQ(exitCode_, 0);
}

TEST_F(ConvertTest, ConvertsItemsDropsDeletedAndRebuildsDateIndex) {
  const std::string today = Today();
  // Future open stays open; the deleted item is dropped; past open becomes done; finished today
  // stays done; a blank date reads as 0 and so counts as past; open today stays open, since its
  // date is not less than today.
  WriteOldPair("WORK.TDD", {{"20991231", '0', false, "future open"},
                            {"19990101", '0', true, "deleted"},
                            {"19990102", '0', false, "past open"},
                            {today, '1', false, "finished today"},
                            {"        ", '0', false, "no date"},
                            {today, '0', false, "open today"}});
  EXPECT_EQ(Run(), "\nConverting WORK.TDD\nFile Conversions completed");
  EXPECT_EQ(exitCode_, 0);
  EXPECT_FALSE(TempFilesLeft());

  int16_t db = DBOPEN("WORK.TDD", 0);
  ASSERT_GE(db, 0);
  DBREPORT report;
  ASSERT_EQ(DBINFO(db, &report), 0);
  EXPECT_EQ(report.numflds, kTodoFieldCount);
  EXPECT_EQ(report.reclngth, kTodoRecordLength);
  ASSERT_EQ(report.maxrec, 5);  // the deleted item is gone, the rest renumbered in order

  struct Expected {
    const char *note;
    char done;
    const char *finDate;
  };
  // Every done or past record gets the fixed finish date 19920101, while the two open ones keep a
  // blank one.
  const Expected expected[] = {{"future open", '0', "        "},
                               {"past open", '1', "19920101"},
                               {"finished today", '1', "19920101"},
                               {"no date", '1', "19920101"},
                               {"open today", '0', "        "}};
  for (int32_t i = 0; i < 5; ++i) {
    char record[kTodoRecordLength];
    ASSERT_EQ(GETREC(db, record, i), 0);
    SCOPED_TRACE(expected[i].note);
    EXPECT_EQ(record[0], ' ');
    EXPECT_EQ(std::string(record + 17, strlen(expected[i].note)), expected[i].note);
    EXPECT_EQ(record[kDoneOffset], expected[i].done);
    EXPECT_EQ(record[kPriorityOffset], 'L');
    EXPECT_EQ(std::string(record + kFinDateOffset, 8), expected[i].finDate);
  }
  DBCLOSE(db);

  // The index holds one key per record, in date order, pointing at the new record numbers.
  int16_t ndx = BTREEOPEN("WORK.TDT", 0);
  ASSERT_GE(ndx, 0);
  std::vector<std::pair<std::string, RPTR>> keys;
  char key[8];
  RPTR rec;
  // Walks from the first key until NEXTKEY returns non-zero.
  for (int16_t rc = FIRSTKEY(ndx, key, &rec); rc == 0; rc = NEXTKEY(ndx, key, &rec))
    keys.emplace_back(std::string(key, 8), rec);
  BTREECLOSE(ndx);
  // Keys sort as text, with a blank date before digits; the record numbers are the new, renumbered
  // ones: future 0, past 1, finished today 2, no date 3, open today 4.
  const std::vector<std::pair<std::string, RPTR>> want = {
      {"        ", 3}, {"19990102", 1}, {today, 2}, {today, 4}, {"20991231", 0}};
  ASSERT_EQ(keys.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(keys[i].first, want[i].first) << i;
    // Record numbers are compared only for unique keys; the order of the two keys equal to today
    // is left open.
    if (keys[i].first != today) {
      EXPECT_EQ(keys[i].second, want[i].second) << i;
    }
  }
}

TEST_F(ConvertTest, SecondRunLeavesConvertedFileIntact) {
  // Being done, the item gets the 19920101 finish date on the first run, and the second run must
  // keep it.
  WriteOldPair("HOME.TDD", {{"20991231", '1', false, "keep my finish date"}});
  Run();
  ASSERT_EQ(exitCode_, 0);
  // The user sets a priority after the first conversion; a second run must not reset it.
  int16_t db = DBOPEN("HOME.TDD", 1);
  ASSERT_GE(db, 0);
  // Changes field 7 of record 0 so the bytes differ from what a fresh conversion would write.
  ASSERT_EQ(PUTFIELD(db, 0, "C", 7), 0);
  DBCLOSE(db);
  const std::string data = FileBytes("HOME.TDD"), index = FileBytes("HOME.TDT");

  EXPECT_EQ(Run(),
            "\nConverting HOME.TDD\nHOME.TDD is already in the current layout; left unchanged"
            "\nFile Conversions completed");
  EXPECT_EQ(exitCode_, 0);
  EXPECT_EQ(FileBytes("HOME.TDD"), data);
  EXPECT_EQ(FileBytes("HOME.TDT"), index);
  EXPECT_FALSE(TempFilesLeft());
}

TEST_F(ConvertTest, ReplaceFailureStopsRunAndKeepsOldPair) {
  // Each old index name is taken by a directory, so no new index can be copied over it.
  for (const char *name : {"A.TDD", "B.TDD"}) {
    WriteOldPair(name, {{"20991231", '0', false, "item"}});
    std::string index = name;
    index.back() = 'T';
    fs::remove(index);
    fs::create_directories(fs::path(index) / "occupied");
  }
  const std::string a = FileBytes("A.TDD"), b = FileBytes("B.TDD");

  std::string out = Run();
  EXPECT_EQ(exitCode_, 1);
  // The run stops at the first file: one conversion attempted, its message, the closing line.
  size_t first = out.find("\nConverting ");
  ASSERT_NE(first, std::string::npos);
  // No second Converting line means B.TDD was never reached.
  EXPECT_EQ(out.find("\nConverting ", first + 1), std::string::npos);
  // The index message is followed at once by the closing line, so nothing ran after the failure.
  EXPECT_NE(out.find("\nUnable to replace Old Todo Index with new\nFile Conversions completed"), std::string::npos)
      << out;
  // Neither record file changed: the failed one was restored, the other never touched.
  EXPECT_EQ(FileBytes("A.TDD"), a);
  EXPECT_EQ(FileBytes("B.TDD"), b);
  EXPECT_FALSE(TempFilesLeft());
}

TEST_F(ConvertTest, FileOfAnotherLayoutIsRefused) {
  // A single 20-character field matches neither layout, so the converter refuses the file and the
  // run counts as failed.
  FLDDATA schema[1] = {{"NAME", 'C', 0, 20, 0}};
  ASSERT_EQ(DBCREATE("ODD.TDD", 1, schema), 0);
  const std::string before = FileBytes("ODD.TDD");
  EXPECT_EQ(Run(),
            "\nConverting ODD.TDD\nODD.TDD is not a to-do file of the earlier layout; left unchanged"
            "\nFile Conversions completed");
  EXPECT_EQ(exitCode_, 1);
  EXPECT_EQ(FileBytes("ODD.TDD"), before);
}

}  // namespace
