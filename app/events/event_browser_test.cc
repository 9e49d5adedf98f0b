// Tests of the event list, headless on real event files: opening, stepping, deleting, other files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "events/browser_fixture.h"
#include "events/event_files.h"
#include "res/string_ids.h"

namespace {

// FixEventFileName rewrites the name in place. Any other extension becomes .EVD, a dot in a folder
// is no extension, .evd in any case is kept, and the index is the same path ending in EVT in that
// case.
TEST(FixEventFileName, GivesEveryChosenNameTheEventExtensionAndItsIndex) {
  struct Case {
    const char *chosen, *file, *index;
  } cases[] = {
      {"/data/EVENTS.DAT", "/data/EVENTS.EVD", "/data/EVENTS.EVT"},
      {"/data/EVENTS", "/data/EVENTS.EVD", "/data/EVENTS.EVT"},
      {"/home/a.b/events", "/home/a.b/events.EVD", "/home/a.b/events.EVT"},  // a dot in a folder stays
      {"/data/work.evd", "/data/work.evd", "/data/work.evt"},                // any case of .EVD is kept
      {"/data/SHARED.EVD", "/data/SHARED.EVD", "/data/SHARED.EVT"},
  };
  for (const Case &c : cases) {
    CHAR file[EVENT_NAME_SIZE], index[EVENT_NAME_SIZE];
    // The name is copied into a buffer of EVENT_NAME_SIZE because FixEventFileName writes the
    // fixed name back into it.
    snprintf(file, sizeof file, "%s", c.chosen);
    EXPECT_TRUE(FixEventFileName(file, index)) << c.chosen;
    EXPECT_STREQ(file, c.file);
    EXPECT_STREQ(index, c.index);
  }
}

// The event file does not exist yet. Opening creates both files and gives STR_NO_EVENTS once, and
// the stepping, save and delete buttons stay disabled.
TEST_F(BrowserTest, AFileThatDoesNotExistIsMadeEmptyAndNothingCanBeDone) {
  bool buttons = true;
  run([&](HWND dlg) {
    for (ULONG id : {BROWSER_NEXT_ID, BROWSER_PREVIOUS_ID, BROWSER_DELETE_ID, BROWSER_SAVE_ID})
      buttons = buttons && !enabled(dlg, id);
    EXPECT_EQ(text(dlg, EVENT_FILE_NAME_ID), EventFile);
    EXPECT_EQ(text(dlg, EVENT_POSITION_ID), "");
    press(dlg, DID_OK);
  });
  EXPECT_TRUE(buttons) << "a button of an empty file is usable";
  EXPECT_EQ(shown(STR_NO_EVENTS), 1u);
  EXPECT_EQ(access(EventFile, F_OK), 0);
  EXPECT_EQ(access(EventIndex, F_OK), 0);
}

TEST_F(BrowserTest, StepsInDateOrderWithTheButtonsAndThePageKeys) {
  add(MakeEvent(2027, 3, 1, 8, 0, 0, 0, 0, "third"));
  add(MakeEvent(2027, 1, 5, 8, 0, 0, 0, 0, "first"));
  EVENTREC other = MakeEvent(2027, 2, 1, 8, 0, 0, 0, 0, "second, elsewhere");
  strcpy(other.sysname, "KITCHEN");
  add(other);
  // The dialog's key handling posts WM_COMMAND instead of acting, so events are pumped after each
  // key before the form is read.
  auto key = [](HWND dlg, USHORT vk) {
    WinSendMsg(dlg, WM_CHAR, MPFROMSH2CH(KC_VIRTUALKEY, 1, 0), MPFROM2SHORT(0, vk));
    PmTestPumpEvents();
  };
  run([&](HWND dlg) {
    // The events were added out of date order; the list shows them by date, and the position reads
    // place : count.
    EXPECT_EQ(form(dlg), "8:00 1/5/2027 first");
    EXPECT_EQ(text(dlg, EVENT_POSITION_ID), "1 : 3");
    EXPECT_FALSE(enabled(dlg, BROWSER_PREVIOUS_ID));
    EXPECT_TRUE(enabled(dlg, BROWSER_SAVE_ID) && enabled(dlg, BROWSER_DELETE_ID));
    key(dlg, VK_PAGEDOWN);
    EXPECT_EQ(form(dlg), "8:00 2/1/2027 second, elsewhere");
    EXPECT_EQ(text(dlg, EVENT_SYSNAME_ID), "KITCHEN");
    // Another system's event (sysname KITCHEN) is shown, but it cannot be saved or deleted from
    // here.
    EXPECT_FALSE(enabled(dlg, BROWSER_SAVE_ID) || enabled(dlg, BROWSER_DELETE_ID)) << "another system's event";
    press(dlg, BROWSER_NEXT_ID);
    EXPECT_EQ(text(dlg, EVENT_POSITION_ID), "3 : 3");
    EXPECT_FALSE(enabled(dlg, BROWSER_NEXT_ID));
    // With Next disabled, Page Down is swallowed without posting anything, so the position stays 3
    // : 3.
    key(dlg, VK_PAGEDOWN);  // nothing after the last
    EXPECT_EQ(text(dlg, EVENT_POSITION_ID), "3 : 3");
    // Page Up then Previous: two steps back from the third event to the first.
    key(dlg, VK_PAGEUP);
    press(dlg, BROWSER_PREVIOUS_ID);
    EXPECT_EQ(form(dlg), "8:00 1/5/2027 first");
    press(dlg, DID_CANCEL);  // Cancel and Escape leave the list open
    EXPECT_TRUE(WinIsWindowVisible(dlg));
    press(dlg, DID_OK);
  });
  EXPECT_TRUE(boxes.empty());
}

// The queue holds the event twice (a reminder snoozed into a second entry is one way), once under
// another name of the same file: both go, the other event's entry stays.
TEST_F(BrowserTest, DeleteRemovesTheEventWithEveryQueueEntryOfItsFile) {
  const LONG keep = add(MakeEvent(2026, 12, 14, 11, 0, 0, 0, 0, "keep"));
  const LONG gone = add(MakeEvent(2026, 12, 14, 12, 0, 0, 0, 0, "gone"));  // the same day: first
  add(MakeEvent(2026, 12, 15, 9, 0, 0, 0, 0, "after"));
  BuildAlarmQueue();
  ASSERT_EQ(AlarmCount, 2);
  const std::string link = path("alias.EVD");
  // A symbolic link gives the record file a second name. The entry appended under it at 12:05 must
  // still count as the deleted event's.
  std::filesystem::create_symlink(EventFile, link);
  AppendAlarm(1205, gone, link.c_str());
  answers = {MBID_YES};
  run([&](HWND dlg) {
    ASSERT_EQ(form(dlg), "12:00 12/14/2026 gone");
    press(dlg, BROWSER_DELETE_ID);
    // After the delete, the event that took the deleted one's place is shown, and the count drops
    // to 2.
    EXPECT_EQ(form(dlg), "11:00 12/14/2026 keep");
    EXPECT_EQ(text(dlg, EVENT_POSITION_ID), "1 : 2");
    press(dlg, DID_OK);
  });
  EXPECT_EQ(shown(STR_DELETE_EVENT), 1u);
  ASSERT_EQ(AlarmCount, 1);
  EXPECT_EQ(AlarmQueue[0].record, keep);
  SHORT live = -1;
  readBack(EventFile, gone, &live);
  // readBack still finds the deleted record, marked 0, while the index keeps only the other two
  // keys.
  EXPECT_EQ(live, 0);
  EXPECT_EQ(keys(EventIndex).size(), 2u);
}

TEST_F(BrowserTest, DeletingTheLastEventShowsTheOneBeforeAndTheOnlyOneClosesTheList) {
  add(MakeEvent(2027, 1, 1, 8, 0, 0, 0, 0, "one"));
  add(MakeEvent(2027, 1, 2, 8, 0, 0, 0, 0, "two"));
  answers = {MBID_YES};
  run([&](HWND dlg) {
    // Next moves to the second and last event; deleting it shows the one before, now 1 : 1.
    press(dlg, BROWSER_NEXT_ID);
    press(dlg, BROWSER_DELETE_ID);
    EXPECT_EQ(form(dlg), "8:00 1/1/2027 one");
    EXPECT_EQ(text(dlg, EVENT_POSITION_ID), "1 : 1");
    press(dlg, DID_OK);
  });
  // The first question is answered No and the second Yes, so the first Delete press changes
  // nothing.
  answers = {MBID_NO, MBID_YES};
  bool open = false;
  const ULONG result = run([&](HWND dlg) {
    press(dlg, BROWSER_DELETE_ID);  // answered No: nothing happens
    EXPECT_EQ(text(dlg, EVENT_POSITION_ID), "1 : 1");
    press(dlg, BROWSER_DELETE_ID);
    open = WinIsWindowVisible(dlg);
  });
  EXPECT_FALSE(open);
  // Deleting the only event closes the list through the OK path, so run answers DID_OK and
  // STR_LAST_EVENT_DELETED is shown once.
  EXPECT_EQ(result, (ULONG)DID_OK);
  EXPECT_EQ(shown(STR_LAST_EVENT_DELETED), 1u);
  EXPECT_TRUE(keys(EventIndex).empty());
}

TEST_F(BrowserTest, AnotherFileGetsTheEventExtensionAndAFailedOneKeepsTheFileInUse) {
  add(MakeEvent(2027, 1, 1, 8, 0, 0, 0, 0, "mine"));
  const std::string mine = EventFile;
  // A phone book is no event file: it cannot be opened as one.
  FLDDATA phone[2] = {{"NAME", 'C', 0, 30, 0}, {"PHONE", 'C', 0, 15, 0}};
  ASSERT_EQ(DBCREATE(path("PHONES.EVD").c_str(), 2, phone), 0);
  std::ofstream(path("EVENTS.DB")) << "some other program's data";
  // FileDialog gets these names in order. The first has no event extension and becomes EVENTS.EVD;
  // the second is a database with other fields.
  std::vector<std::string> chosen = {path("EVENTS.DB"), path("PHONES.EVD")};
  // The responder hands out the front name and drops it, so each Open press gets the next one.
  PmTestSetFileDialogResponder([&](PFILEDLG dialog) {
    snprintf(dialog->szFullFile, sizeof dialog->szFullFile, "%s", chosen.front().c_str());
    chosen.erase(chosen.begin());
    return (LONG)DID_OK;
  });
  run([&](HWND dlg) {
    press(dlg, BROWSER_OPEN_ID);
    EXPECT_EQ(std::string(EventFile), path("EVENTS.EVD"));
    EXPECT_EQ(std::string(EventIndex), path("EVENTS.EVT"));
    EXPECT_EQ(text(dlg, EVENT_FILE_NAME_ID), path("EVENTS.EVD"));
    press(dlg, BROWSER_OPEN_ID);
    // PHONES.EVD cannot be opened as an event file, so one UM_DBERROR is posted and the previous
    // file is opened again.
    EXPECT_EQ(std::string(EventFile), path("EVENTS.EVD")) << "a file that failed became current";
    press(dlg, DID_OK);
  });
  EXPECT_EQ(posted(UM_DBERROR).size(), 1u);
}

// The record file must survive a missing or damaged index: the index is made again from it.
TEST_F(BrowserTest, ABrokenIndexIsMadeAgainFromTheEvents) {
  add(MakeEvent(2027, 1, 2, 8, 0, 0, 0, 0, "two"));
  add(MakeEvent(2027, 1, 1, 8, 0, 0, 0, 0, "one"));
  // Each pass removes the index, and the garbage pass writes a non-index file in its place.
  // Clearing boxes lets each pass count its own STR_INDEX_REBUILT.
  for (const char *damage : {"missing", "garbage"}) {
    SCOPED_TRACE(damage);
    boxes.clear();
    DosDelete(EventIndex);
    if (std::string(damage) == "garbage") std::ofstream(EventIndex) << "not an index";
    run([&](HWND dlg) {
      // The rebuilt index restores date order: "one", added second, is shown first.
      EXPECT_EQ(form(dlg), "8:00 1/1/2027 one");
      EXPECT_EQ(text(dlg, EVENT_POSITION_ID), "1 : 2");
      press(dlg, DID_OK);
    });
    EXPECT_EQ(shown(STR_INDEX_REBUILT), 1u);
    EXPECT_EQ(keys(EventIndex).size(), 2u);
  }
}

}  // namespace
