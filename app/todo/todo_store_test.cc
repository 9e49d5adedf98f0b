// Tests of the to-do pair: safe opening, the layout check, loading and saving a day.
#include <fstream>

#include "todo/todo_test_util.h"

namespace {

using Notes = std::vector<std::string>;

// A load from a missing file creates the pair: nine fields in records of length 348, and an index
// of eight-character keys (the date) that is not unique, so several items can share a day.
TEST_F(TodoFilesTest, LoadingAMissingFileCreatesAnEmptyPairOfTheTodoLayout) {
  ASSERT_EQ(0, LoadTodoDay(file.c_str(), index.c_str(), "20260315"));
  EXPECT_TRUE(loadedNotes().empty());
  // The slots are cleared by the load, so a record number of -1 marks an item that has never been
  // stored.
  EXPECT_EQ(-1, TodoDayList[0].record);
  SHORT db = DBOPEN(file.c_str(), 0);
  ASSERT_GE(db, 0);
  DBREPORT report;
  ASSERT_EQ(0, DBINFO(db, &report));
  EXPECT_EQ(9, report.numflds);
  EXPECT_EQ(348, report.reclngth);
  DBCLOSE(db);
  SHORT ndx = BTREEOPEN(index.c_str(), 0);
  TREEINFO tree;
  ASSERT_EQ(0, BTREEINFO(ndx, &tree));
  EXPECT_EQ(8, tree.keylength);
  EXPECT_EQ(0, tree.unique);
  BTREECLOSE(ndx);
}

// Text that is not a record file makes the load fail with a report and leaves the file unchanged.
TEST_F(TodoFilesTest, AFileThatCannotBeOpenedIsReportedAndLeftByteIdentical) {
  dir.write("TASKS.TDD", "this is not a record file at all");
  EXPECT_EQ(1, LoadTodoDay(file.c_str(), index.c_str(), "20260315"));
  EXPECT_EQ("this is not a record file at all", dir.read("TASKS.TDD"));
  EXPECT_FALSE(reports().empty());
}

// A record file with its own index but another field layout is refused by both load and save.
// Neither changes the file, and the first report is the not-a-to-do-file message.
TEST_F(TodoFilesTest, AFileOfAnotherLayoutIsRefusedWithAMessage) {
  FLDDATA phone[2] = {{"NAME", 'C', 0, 40, 0}, {"PHONE", 'C', 0, 20, 0}};
  ASSERT_EQ(0, DBCREATE(file.c_str(), 2, phone));
  ASSERT_EQ(0, BTREECREATE(index.c_str(), 40, 'C', 0));
  const std::string before = dir.read("TASKS.TDD");
  EXPECT_EQ(1, LoadTodoDay(file.c_str(), index.c_str(), "20260315"));
  EXPECT_EQ(1, SaveTodoDay(file.c_str(), index.c_str()));
  EXPECT_EQ(before, dir.read("TASKS.TDD"));
  EXPECT_EQ(STR_NOT_TODO_FILE, reports().front());
}

// The fixture's clock makes 20260315 today. The walk starts at the earliest key: the open items of
// 20260310 and 20260313 come forward in key order, the done item of 20260312 is left out, and
// 20260316 stops the walk.
TEST_F(TodoFilesTest, TodayCarriesUnfinishedEarlierItemsForwardEarlierDaysFirst) {
  store("20260315", "today");
  store("20260310", "old open");
  store("20260312", "old done", 1);
  store("20260316", "tomorrow");
  store("20260313", "newer open");
  ASSERT_EQ(0, LoadTodoDay(file.c_str(), index.c_str(), "20260315"));
  EXPECT_EQ((Notes{"old open", "newer open", "today"}), loadedNotes());
  // A day other than today gets only its own items, done or not.
  ASSERT_EQ(0, LoadTodoDay(file.c_str(), index.c_str(), "20260312"));
  EXPECT_EQ((Notes{"old done"}), loadedNotes());
}

// One day holds 101 items, and loading stops once every slot is filled.
TEST_F(TodoFilesTest, ADayOfMoreThanAHundredItemsYieldsTheFirstHundred) {
  for (int i = 0; i < 101; ++i) store("20260320", std::to_string(i).c_str());
  ASSERT_EQ(0, LoadTodoDay(file.c_str(), index.c_str(), "20260320"));
  EXPECT_EQ(100u, loadedNotes().size());
}

// Every field set in the slot must come back from one save and one load.
TEST_F(TodoFilesTest, SavingRoundTripsEveryFieldAndSkipsEmptyNotes) {
  ASSERT_EQ(0, LoadTodoDay(file.c_str(), index.c_str(), "20260320"));
  TODOITEM &item = TodoDayList[0];
  strcpy(item.date, "20260320");
  strcpy(item.time, "1205");
  strcpy(item.note, "call the plumber");
  item.contact = 7;
  item.notify = 12;
  item.allfiles = 2;
  item.done = 1;
  item.priority = 'H';
  strcpy(item.findate, "20260321");
  // This slot has a date but no note, so SaveTodoDay skips it and it never becomes a record.
  strcpy(TodoDayList[1].date, "20260320");  // no note: never written
  ASSERT_EQ(0, SaveTodoDay(file.c_str(), index.c_str()));
  ASSERT_EQ(0, LoadTodoDay(file.c_str(), index.c_str(), "20260320"));
  ASSERT_EQ((Notes{"call the plumber"}), loadedNotes());
  const TODOITEM &back = TodoDayList[0];
  EXPECT_STREQ("1205", back.time);
  EXPECT_EQ(7, back.contact);
  EXPECT_EQ(12, back.notify);
  EXPECT_EQ(2, back.allfiles);
  EXPECT_EQ(1, back.done);
  EXPECT_EQ('H', back.priority);
  EXPECT_STREQ("20260321", back.findate);
  // The first record appended to the new file gets number 0, and loading sets it into the item.
  EXPECT_EQ(0, back.record);
  SHORT db = DBOPEN(file.c_str(), 0);
  CHAR text[257];
  // Numbers are stored as text in their fields: contact 7 is stored as "7".
  ASSERT_EQ(0, GETFIELD(db, 0, text, TDF_CUST));
  EXPECT_STREQ("7", text);
  DBCLOSE(db);
}

// Clearing a note does not delete the item. Save skips the slot, so the stored record keeps its
// old note.
TEST_F(TodoFilesTest, SavingAClearedNoteLeavesItsRecordUnchanged) {
  store("20260320", "keep me");
  ASSERT_EQ(0, LoadTodoDay(file.c_str(), index.c_str(), "20260320"));
  TodoDayList[0].note[0] = 0;
  ASSERT_EQ(0, SaveTodoDay(file.c_str(), index.c_str()));
  ASSERT_EQ(0, LoadTodoDay(file.c_str(), index.c_str(), "20260320"));
  EXPECT_EQ((Notes{"keep me"}), loadedNotes());
}

// Changing the date makes WriteTodoItem remove the key under the old date and add one under the
// new date, so the item leaves 20260320 and appears on 20260401.
TEST_F(TodoFilesTest, ItemDateChangeMovesItsKey) {
  store("20260320", "moving");
  ASSERT_EQ(0, LoadTodoDay(file.c_str(), index.c_str(), "20260320"));
  strcpy(TodoDayList[0].date, "20260401");
  ASSERT_EQ(0, SaveTodoDay(file.c_str(), index.c_str()));
  ASSERT_EQ(0, LoadTodoDay(file.c_str(), index.c_str(), "20260320"));
  EXPECT_TRUE(loadedNotes().empty());
  ASSERT_EQ(0, LoadTodoDay(file.c_str(), index.c_str(), "20260401"));
  EXPECT_EQ((Notes{"moving"}), loadedNotes());
}

// The deleted record's key stays in the index; loading must still skip it by the record's deleted
// status.
TEST_F(TodoFilesTest, DeletedRecordsAreNeverLoaded) {
  const LONG gone = store("20260320", "deleted");
  store("20260320", "live");
  SHORT db = DBOPEN(file.c_str(), 1);
  ASSERT_EQ(0, DELETEREC(db, gone));  // deleted, its key left behind
  DBCLOSE(db);
  ASSERT_EQ(0, LoadTodoDay(file.c_str(), index.c_str(), "20260320"));
  EXPECT_EQ((Notes{"live"}), loadedNotes());
}

// The extension is matched in any case on the last path part only and replaced by .ARD / .ART; a
// name without one, or with ".TDD" only in a directory, gets the archive extension added.
TEST_F(TodoFilesTest, ArchiveNamesMatchTheExtensionInAnyCaseOnTheLastComponent) {
  struct Case {
    const char *file, *index, *archive, *archiveIndex;
  } cases[] = {
      {"/work/TASKS.TDD", "/work/TASKS.TDT", "/work/TASKS.ARD", "/work/TASKS.ART"},
      {"/work/tasks.tdd", "/work/tasks.tdT", "/work/tasks.ARD", "/work/tasks.ART"},
      {"/work/NOEXT", "/work/NOEXT", "/work/NOEXT.ARD", "/work/NOEXT.ART"},
      {"/my.TDD/list", "/my.TDD/lisT", "/my.TDD/list.ARD", "/my.TDD/lisT.ART"},
  };
  for (const Case &c : cases) {
    CHAR archive[PATH_SIZE], archiveIndex[PATH_SIZE];
    ASSERT_TRUE(ArchiveFileNames(c.file, c.index, archive, archiveIndex));
    EXPECT_STREQ(c.archive, archive) << c.file;
    EXPECT_STREQ(c.archiveIndex, archiveIndex) << c.file;
  }
}

}  // namespace
