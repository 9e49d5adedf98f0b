// Tests of the pack and of the archive move on real to-do pairs.
#include "todo/todo_pack.h"
#include "todo/todo_test_util.h"

namespace {

using Notes = std::vector<std::string>;

// The pair under test is file and index in dir. store(date, note, done) adds an item and returns
// its record number, and reports() holds the string ids that were reported.
class TodoPackTest : public TodoFilesTest {
 protected:
  // Live records of a pair, in record order, as "date note done".
  std::vector<std::string> liveRecords(const std::string &name, const std::string &indexName) {
    std::vector<std::string> out;
    SHORT db, ndx;
    EXPECT_EQ(0, OpenTodoPair(name.c_str(), indexName.c_str(), 0, FALSE, &db, &ndx));
    DBREPORT report;
    DBINFO(db, &report);
    for (LONG i = 0; i < report.maxrec; ++i) {
      TODOITEM item;
      if (CHECKREC(db, i) == 1 && ReadTodoItem(db, i, &item) == 0)
        out.push_back(std::string(item.date) + " " + item.note + " " + std::to_string(item.done));
    }
    TREEINFO tree;
    BTREEINFO(ndx, &tree);
    // The pack and the move both copy a record and then key it, so a stale or missing key shows up
    // as a count mismatch.
    EXPECT_EQ((int)out.size(), tree.count) << "every live record has exactly one key";
    CloseTodoPair(db, ndx);
    return out;
  }
  void storeMixedDays() {
    store("20260314", "done yesterday", 1);
    store("20260314", "open yesterday");
    store("20260315", "done today", 1);
    store("20260320", "later");
  }
};

// The record is deleted without removing its key, so the old index still has a key for it. The
// packed pair passes the key count check only because it was rebuilt from live records. Keeping
// "done today" while dropping "done yesterday" needs today to be 20260315.
TEST_F(TodoPackTest, PackDropsFinishedPastItemsAndDeletedRecordsAndRenumbers) {
  const LONG deleted = store("20260320", "deleted");
  storeMixedDays();
  SHORT db = DBOPEN(file.c_str(), 1);
  DELETEREC(db, deleted);
  DBCLOSE(db);
  ASSERT_EQ(0, PackTodoFile(file.c_str(), index.c_str()));
  EXPECT_EQ((Notes{"20260314 open yesterday 0", "20260315 done today 1", "20260320 later 0"}),
            liveRecords(file, index));
  // After success, neither the temporary pair nor the backup stays behind.
  EXPECT_FALSE(std::filesystem::exists(dir.file("TMPTD.TDD")));
  EXPECT_FALSE(std::filesystem::exists(dir.file("TMPTD.TDT")));
  EXPECT_FALSE(std::filesystem::exists(dir.file("TMPOLD.TDD")));
}

// The temporary pair is created, but opening the damaged original fails its layout check. The
// temporary pair is then deleted, and the original's bytes are left as they were.
TEST_F(TodoPackTest, PackOfADamagedFileKeepsTheOriginalAndReportsIt) {
  dir.write("TASKS.TDD", "damaged");
  dir.write("TASKS.TDT", "damaged index");
  EXPECT_EQ(1, PackTodoFile(file.c_str(), index.c_str()));
  EXPECT_EQ("damaged", dir.read("TASKS.TDD"));
  EXPECT_EQ("damaged index", dir.read("TASKS.TDT"));
  EXPECT_FALSE(reports().empty());
  EXPECT_FALSE(std::filesystem::exists(dir.file("TMPTD.TDD")));
}

// The first move copies both 20260314 items and deletes only the finished one. The second move
// copies the open item again, which gives three archive records.
TEST_F(TodoPackTest, ArchiveMovesFinishedPastItemsAndCopiesUnfinishedOnesEachTime) {
  storeMixedDays();
  ASSERT_EQ(0, ArchiveTodoItems(file.c_str(), index.c_str()));
  EXPECT_EQ((Notes{"20260314 open yesterday 0", "20260315 done today 1", "20260320 later 0"}),
            liveRecords(file, index));
  const std::string archive = dir.file("TASKS.ARD"), archiveIndex = dir.file("TASKS.ART");
  EXPECT_EQ((Notes{"20260314 done yesterday 1", "20260314 open yesterday 0"}), liveRecords(archive, archiveIndex));
  ASSERT_EQ(0, ArchiveTodoItems(file.c_str(), index.c_str()));
  EXPECT_EQ((Notes{"20260314 done yesterday 1", "20260314 open yesterday 0", "20260314 open yesterday 0"}),
            liveRecords(archive, archiveIndex));
  // The archive reads as a to-do pair: yesterday's archived items load.
  ASSERT_EQ(0, LoadTodoDay(archive.c_str(), archiveIndex.c_str(), "20260314"));
  EXPECT_EQ(3u, loadedNotes().size());
}

// "NOEXT" has no extension, so ".ARD" is appended. "NOEXT.TDT" has its ".TDT" replaced by ".ART".
TEST_F(TodoPackTest, ArchiveOfANameWithoutExtensionAppendsTheArchiveExtensions) {
  file = dir.file("NOEXT");
  index = dir.file("NOEXT.TDT");
  store("20260301", "old", 1);
  ASSERT_EQ(0, ArchiveTodoItems(file.c_str(), index.c_str()));
  EXPECT_EQ((Notes{"20260301 old 1"}), liveRecords(dir.file("NOEXT.ARD"), dir.file("NOEXT.ART")));
}

// The archive exists, so it is not recreated, and it fails the layout check. That check reports
// STR_NOT_TODO_FILE before the to-do pair is even opened, so the to-do file's bytes stay
// unchanged.
TEST_F(TodoPackTest, ArchiveThatCannotWriteItsCopyDeletesNothing) {
  storeMixedDays();
  // An archive of another layout stands in the way: nothing may be moved into it.
  FLDDATA other[1] = {{"NAME", 'C', 0, 40, 0}};
  ASSERT_EQ(0, DBCREATE(dir.file("TASKS.ARD").c_str(), 1, other));
  ASSERT_EQ(0, BTREECREATE(dir.file("TASKS.ART").c_str(), 40, 'C', 0));
  const std::string before = dir.read("TASKS.TDD");
  EXPECT_EQ(1, ArchiveTodoItems(file.c_str(), index.c_str()));
  EXPECT_EQ(before, dir.read("TASKS.TDD"));
  EXPECT_EQ(STR_NOT_TODO_FILE, reports().front());
}

}  // namespace
