// Tests of the event store: creating pairs, adding, reading and rewriting events, the system match.
#include "events/event_store.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/event_date.h"
#include "events/event_files_fixture.h"
#include "res/string_ids.h"

namespace {

class EventStoreTest : public EventFilesTest {};

// Every field written by AddEvent reads back through ReadEvent, and the index holds one key per
// event under its date.
TEST_F(EventStoreTest, AddedEventsReadBackAndAreIndexedByDate) {
  SetTestNow(2026, 12, 14, 10, 0);  // a Monday
  EVENTREC reminder = MakeEvent(2026, 12, 24, 18, 5, 0, 0, 0, "Presents!");
  strcpy(reminder.text3, "/home/me/PHONBOOK.PBD");
  strcpy(reminder.sysname, "den");
  reminder.custrec = 17;
  EVENTREC program = MakeEvent(2027, 3, 1, 7, 0, 1, 0, 2, "/usr/bin/backup");
  strcpy(program.text2, "--daily 'my files'");
  strcpy(program.text3, "/srv/work");
  EVENTREC weekly = MakeEvent(2026, 12, 1, 9, 30, 3, 32);  // Fridays: AddEvent moves it on
  EVENTREC noLink = MakeEvent(2026, 12, 20, 0, 0);
  noLink.custrec = -1;
  struct Case {
    EVENTREC event;
    LONG date;
    const char *sysname;
  } cases[] = {
      {reminder, 20261224, "DEN"}, {program, 20270301, "ALL"}, {weekly, 20261218, "ALL"}, {noLink, 20261220, "ALL"}};
  for (LONG i = 0; i < 4; ++i) {
    LONG date = 0;
    if (i == 0) {
      ASSERT_EQ(CreateEventFiles(EventFile, EventIndex), 0);
    }
    ASSERT_EQ(AddEvent(cases[i].event, &date), i);
    EXPECT_EQ(date, cases[i].date);
  }
  for (LONG i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const EVENTREC &want = cases[i].event;
    const EVENTREC got = readBack(EventFile, i);
    EXPECT_EQ(got.hour, want.hour);
    EXPECT_EQ(got.minute, want.minute);
    EXPECT_EQ(got.type, want.type);
    EXPECT_EQ(got.keep, want.keep);
    EXPECT_EQ(got.dow, want.dow);
    EXPECT_EQ(DateNumber(got.year, got.month, got.day), cases[i].date);
    EXPECT_EQ(atol(got.date), cases[i].date);
    EXPECT_STREQ(got.text1, want.text1);
    EXPECT_STREQ(got.text2, want.text2);
    EXPECT_STREQ(got.text3, want.text3);
    EXPECT_STREQ(got.sysname, cases[i].sysname);
    EXPECT_EQ(got.custrec, want.custrec);
  }
  const std::vector<std::pair<LONG, LONG>> expected = {{20261218, 2}, {20261220, 3}, {20261224, 0}, {20270301, 1}};
  EXPECT_EQ(keys(EventIndex), expected);
  EXPECT_TRUE(posted(UM_DBERROR).empty());
}

TEST_F(EventStoreTest, RewriteChangesFieldsButKeepsTheLink) {
  SetTestNow(2026, 12, 14, 10, 0);
  EVENTREC event = MakeEvent(2026, 12, 24, 18, 5);
  event.custrec = 42;
  const LONG recnum = add(event);
  ASSERT_EQ(recnum, 0);
  EVENTREC changed = readBack(EventFile, recnum);
  changed.hour = 7;
  changed.minute = 45;
  strcpy(changed.date, "20270101");
  strcpy(changed.text1, "Happy new year");
  strcpy(changed.sysname, "kitchen");
  changed.custrec = 99;  // not written
  SHORT db = DBOPEN(EventFile, 1);
  ASSERT_GE(db, 0);
  EXPECT_EQ(RewriteEvent(db, changed, recnum), 0);
  DBCLOSE(db);
  const EVENTREC got = readBack(EventFile, recnum);
  EXPECT_EQ(got.hour * 100 + got.minute, 745);
  EXPECT_EQ(DateNumber(got.year, got.month, got.day), 20270101);
  EXPECT_STREQ(got.text1, "Happy new year");
  EXPECT_STREQ(got.sysname, "KITCHEN");
  EXPECT_EQ(got.custrec, 42);
}

TEST_F(EventStoreTest, RewriteOnAReadOnlyFileReportsEveryField) {
  SetTestNow(2026, 12, 14, 10, 0);
  ASSERT_EQ(add(MakeEvent(2026, 12, 24, 18, 5)), 0);
  SHORT db = DBOPEN(EventFile, 0);
  EXPECT_EQ(RewriteEvent(db, readBack(EventFile, 0), 0), -107);
  DBCLOSE(db);
  EXPECT_EQ(posted(UM_DBERROR).size(), 10u);
}

TEST_F(EventStoreTest, AddEventWithoutFilesReportsAndAnswersMinusOne) {
  LONG date = 0;
  EXPECT_EQ(AddEvent(MakeEvent(2026, 12, 24, 18, 5), &date), -1);
  EXPECT_EQ(posted(UM_DBERROR).size(), 1u);
}

TEST_F(EventStoreTest, SystemMatchIgnoresCase) {
  struct Case {
    const char *system;
    const char *sysname;
    BOOL32 mine;
  } cases[] = {
      {"", "ALL", TRUE},         {"", "all", TRUE},      {"den", "DEN", TRUE}, {"DEN", "den", TRUE},
      {"den", "KITCHEN", FALSE}, {"", "KITCHEN", FALSE}, {"den", "", FALSE},   {"den", "DENS", FALSE},
  };
  for (const Case &c : cases) {
    snprintf(SystemName, sizeof SystemName, "%s", c.system);
    EVENTREC event = MakeEvent(2026, 12, 24, 18, 5);
    snprintf(event.sysname, sizeof event.sysname, "%s", c.sysname);
    EXPECT_EQ(IsForThisSystem(&event), c.mine) << c.system << " / " << c.sysname;
    EXPECT_STREQ(SystemName, c.system) << "this system's name is left as it was";
  }
}

// A scan creates a record file that does not exist, but never replaces one that exists and only
// lacks its index: its events are kept and the index failure is reported.
TEST_F(EventStoreTest, OpeningForAScanCreatesOnlyMissingFiles) {
  SHORT db, ndx;
  ASSERT_EQ(OpenEventPair(EventFile, EventIndex, 0, TRUE, &db, &ndx), 0);
  CloseEventPair(db, ndx);
  EXPECT_TRUE(posted(UM_DBERROR).empty());

  SetTestNow(2026, 12, 14, 10, 0);
  ASSERT_EQ(add(MakeEvent(2026, 12, 24, 18, 5)), 0);
  ASSERT_EQ(unlink(EventIndex), 0);
  EXPECT_EQ(OpenEventPair(EventFile, EventIndex, 0, TRUE, &db, &ndx), -5);
  EXPECT_STREQ(readBack(EventFile, 0).text1, "Call home");
  EXPECT_EQ(posted(UM_DBERROR).size(), 1u);

  const std::string other = path("OTHER.EVD");
  EXPECT_EQ(OpenEventPair(other.c_str(), path("OTHER.EVT").c_str(), 0, FALSE, &db, &ndx), -100);
  EXPECT_NE(access(other.c_str(), F_OK), 0) << "no file is created without createMissing";
}

// A scan that finds a record file missing creates it only when it is the current or the default
// event file, and never replaces a file that stands at the derived index name: an empty event
// index is kept, anything else is reported and left exactly as it was.
TEST_F(EventStoreTest, CreatingAMissingPairNeverReplacesAFileAtTheIndexName) {
  SetTestNow(2026, 12, 14, 10, 0);
  const std::string scratch = path("scratch");
  struct Case {
    const char *name;
    std::string record;               // the record file the scan looks for (absent)
    std::function<void()> makeIndex;  // what stands at the index name before the scan
    bool created;                     // the record file is created
    ULONG report;                     // string id reported, 0 for none
  } cases[] = {
      {"a named search file beside an unrelated file", path("victim2.txS"),
       [&] { dir.write("victim2.txT", "my notes, not an index\n"); }, false, DbErrorStringId(-100)},
      {"the default file beside an unrelated file", EventFile, [&] { dir.write("EVENT.EVT", std::string(700, 'x')); },
       false, STR_NOT_EVENT_FILE},
      {"the default file beside an index of another key", EventFile,
       [&] { ASSERT_EQ(BTREECREATE(EventIndex, 30, 'C', 0), 0); }, false, STR_NOT_EVENT_FILE},
      {"the default file beside an event index that holds keys", EventFile,
       [&] {
         ASSERT_EQ(add(MakeEvent(2026, 12, 24, 18, 5)), 0);
         ASSERT_EQ(unlink(EventFile), 0);
       },
       false, STR_INDEX_WITHOUT_RECORDS},
      {"the default file beside an empty event index", EventFile,
       [&] { ASSERT_EQ(BTREECREATE(EventIndex, EVENT_KEY_LENGTH, 'C', 0), 0); }, true, 0},
  };
  for (Case &c : cases) {
    SCOPED_TRACE(c.name);
    unlink(EventFile);
    unlink(EventIndex);
    c.makeIndex();
    CHAR index[EVENT_NAME_SIZE];
    ASSERT_TRUE(IndexFileName(c.record.c_str(), index));
    const std::string before = dir.read(std::string(index).substr(dir.path().size() + 1));
    snprintf(SearchFile[0], EVENT_NAME_SIZE, "%s", c.record.c_str());
    const size_t reports = posted(UM_DBERROR).size();
    ASSERT_EQ(BuildAlarmQueue(), 0);
    EXPECT_TRUE(dir.read(std::string(index).substr(dir.path().size() + 1)) == before) << "the index was replaced";
    EXPECT_EQ(access(c.record.c_str(), F_OK) == 0, c.created);
    const std::vector<ULONG> reported = posted(UM_DBERROR);
    EXPECT_EQ(reported.size(), reports + (c.report ? 1 : 0));
    if (c.report && reported.size() > reports) {
      EXPECT_EQ(reported.back(), c.report);
    }
  }
  // The kept index serves the new record file.
  EXPECT_EQ(add(MakeEvent(2026, 12, 24, 18, 5)), 0);
  EXPECT_EQ(keys(EventIndex), (std::vector<std::pair<LONG, LONG>>{{20261224, 0}}));
}

// An event is appended as one whole record. Its bytes must be those the field-by-field writes leave
// in a blank record (other readers, and files written before, know no other form): a text that
// does not fit its field leaves it blank, numbers are right-aligned, the system name upper case.
TEST_F(EventStoreTest, AddedRecordHoldsTheBytesFieldByFieldWritesLeave) {
  EVENTREC plain = MakeEvent(2026, 12, 10, 7, 5);
  EVENTREC full = MakeEvent(2027, 1, 31, 23, 59, KEEP_WEEKLY, 127, EVENT_PROGRAM, "");
  memset(full.text1, 'x', EVENT_TEXT_LENGTH);
  strcpy(full.text2, "--quiet \"Grüße\"");
  strcpy(full.text3, "/srv/backups");
  strcpy(full.sysname, "desk1");
  full.custrec = 1234567;
  EVENTREC overlong = MakeEvent(2026, 2, 28, 0, 0, KEEP_YEARLY);
  strcpy(overlong.sysname, "a-name-too-long");  // 13 characters in a 12-character field
  ASSERT_EQ(CreateEventFiles(EventFile, EventIndex), 0);
  const std::string fields = path("FIELDS.EVD");
  ASSERT_EQ(CreateEventFiles(fields.c_str(), path("FIELDS.EVT").c_str()), 0);
  for (EVENTREC event : {plain, full, overlong}) {
    SCOPED_TRACE(event.text1);
    LONG date = 0, recnum = AddEvent(event, &date);
    ASSERT_GE(recnum, 0);
    CHAR whole[EVENT_RECORD_LENGTH], byField[EVENT_RECORD_LENGTH];
    SHORT db = DBOPEN(EventFile, 0);
    ASSERT_EQ(GETREC(db, whole, recnum), 0);
    DBCLOSE(db);

    db = DBOPEN(fields.c_str(), 1);
    LONG blank = -1;
    ASSERT_EQ(ADDREC(db, nullptr, &blank, 0), 0);
    for (char &c : event.sysname) c = (char)toupper((unsigned char)c);
    const std::string numbers[] = {std::to_string(event.hour), std::to_string(event.minute), std::to_string(date),
                                   std::to_string(event.type), std::to_string(event.keep),   std::to_string(event.dow)};
    for (SHORT f = 0; f < 6; ++f) PUTFIELD(db, blank, numbers[f].c_str(), f);
    PUTFIELD(db, blank, event.text1, EVF_TEXT1);
    PUTFIELD(db, blank, event.text2, EVF_TEXT2);
    PUTFIELD(db, blank, event.text3, EVF_TEXT3);
    PUTFIELD(db, blank, event.sysname, EVF_SYSNAME);
    PUTFIELD(db, blank, std::to_string(event.custrec).c_str(), EVF_CUSTREC);
    ASSERT_EQ(GETREC(db, byField, blank), 0);
    DBCLOSE(db);
    EXPECT_EQ(std::string(whole, sizeof whole), std::string(byField, sizeof byField));
  }
  EXPECT_EQ(keys(EventIndex).size(), 3u);
}

// A current event file of another layout (a phone book chosen by mistake) is not written into.
TEST_F(EventStoreTest, AddEventRefusesAFileOfAnotherLayout) {
  FLDDATA other[2] = {{"NAME", 'C', 0, 40, 0}, {"PHONE", 'C', 0, 20, 0}};
  ASSERT_EQ(DBCREATE(EventFile, 2, other), 0);
  ASSERT_EQ(BTREECREATE(EventIndex, 40, 'C', 0), 0);
  LONG date = 0;
  EXPECT_EQ(AddEvent(MakeEvent(2026, 12, 10, 7, 5), &date), -1);
  EXPECT_EQ(posted(UM_DBERROR).size(), 1u);
  SHORT db = DBOPEN(EventFile, 0);
  DBREPORT report = {};
  DBINFO(db, &report);
  DBCLOSE(db);
  EXPECT_EQ(report.maxrec, 0);
}

}  // namespace
