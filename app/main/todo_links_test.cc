// Tests of the to-do list as the rest of the program reaches it: the to-do calendar, the file dialog, the phone book's
// dialogs and its pack.
#include <gtest/gtest.h>
#include <string.h>

#include "common/current_files.h"
#include "common/file_exists.h"
#include "common/month_calendar.h"
#include "common/month_calendar_ids.h"
#include "dos_module.h"
#include "events/event_files_fixture.h"
#include "main/commands.h"
#include "phone/phone_book_ids.h"
#include "phone/phone_list_ids.h"
#include "phone/phone_pack.h"
#include "phone/phone_store.h"
#include "res/command_ids.h"
#include "todo/todo_files.h"
#include "todo/todo_ids.h"
#include "todo/todo_store.h"

namespace {

class TodoLinksTest : public EventFilesTest {
 protected:
  void SetUp() override {
    EventFilesTest::SetUp();
    if (!HmodResources) {
      CHAR failed[40];
      ASSERT_EQ(DosLoadModule(failed, sizeof failed, "TOCKLEY", &HmodResources), NO_ERROR) << failed;
    }
    ConnectSubsystems();
    SetTestNow(2026, 12, 10, 10, 55);
    snprintf(TodoFile, sizeof TodoFile, "%s", path("TODO.TDD").c_str());
    snprintf(TodoIndex, sizeof TodoIndex, "%s", path("TODO.TDT").c_str());
    snprintf(PhoneBookFile, sizeof PhoneBookFile, "%s", path("PHONBOOK.PBD").c_str());
    snprintf(PhoneBookIndex, sizeof PhoneBookIndex, "%s", path("PHONBOOK.PBT").c_str());
    PmTestSetMessageBoxResponder([this](const PmMessageBox &box) {
      boxes.push_back(box.text);
      return (ULONG)MBID_OK;
    });
  }
  void TearDown() override {
    PmTestSetDialogResponder(nullptr);
    PmTestSetFileDialogResponder(nullptr);
    PmTestSetMessageBoxResponder(nullptr);
    EventFilesTest::TearDown();
  }

  // The current phone book with one entry per name, record numbers from 0.
  void makeBook(const std::vector<const char *> &names) {
    PHONEBOOK book;
    InitPhoneBook(&book, PhoneBookFile, PhoneBookIndex);
    ASSERT_EQ(OpenPhoneBookFiles(&book, 1, TRUE), 0);
    for (const char *name : names) {
      PHONEENTRY entry = {};
      strcpy(entry.name, name);
      LONG recnum;
      ASSERT_EQ(AddPhoneEntry(&book, &entry, &recnum), 0);
    }
    ClosePhoneBookFiles(&book);
  }

  // Writes one item per contact link into the to-do pair (created when missing), dated date.
  static void writeItems(const char *file, const char *index, const char *date, const std::vector<LONG> &contacts) {
    SHORT db, ndx;
    ASSERT_EQ(OpenTodoPair(file, index, 1, TRUE, &db, &ndx), 0);
    for (LONG contact : contacts) {
      TODOITEM item;
      ClearTodoItem(&item);
      strcpy(item.date, date);
      snprintf(item.note, sizeof item.note, "linked to %ld", (long)contact);
      item.contact = contact;
      ASSERT_EQ(WriteTodoItem(db, ndx, &item), 0);
    }
    CloseTodoPair(db, ndx);
  }

  // The contact links of the pair's records, in record order.
  static std::vector<LONG> contacts(const char *file, const char *index) {
    std::vector<LONG> found;
    SHORT db, ndx;
    if (OpenTodoPair(file, index, 0, FALSE, &db, &ndx) != 0) return found;
    DBREPORT info = {};
    DBINFO(db, &info);
    for (LONG r = 0; r < info.maxrec; ++r) {
      TODOITEM item;
      if (ReadTodoItem(db, r, &item) == 0) found.push_back(item.contact);
    }
    CloseTodoPair(db, ndx);
    return found;
  }

  std::vector<std::string> boxes;  // texts of the message boxes shown

  static void press(HWND dlg, USHORT id) {
    WinSendMsg(dlg, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
  }
};

// Command 119: the month calendar; the day picked opens its to-do window over it.
TEST_F(TodoLinksTest, TheTodoCalendarOpensTheWindowOfThePickedDay) {
  std::string title;
  int calendars = 0;
  PmTestSetDialogResponder([&](HWND dlg, ULONG id) {
    PmTestPumpEvents();
    if (id == CALENDAR_DIALOG_ID) {
      ++calendars;
      press(dlg, CALENDAR_FIRST_CELL_ID + FirstCellOfMonth(2026, 12) + 23);  // 24 December
      press(dlg, DID_CANCEL);
    } else if (id == TODO_DIALOG_ID) {
      CHAR text[120];
      WinQueryWindowText(dlg, sizeof text, text);
      title = text;
      press(dlg, TODO_CLOSE_ID);
    }
  });
  DispatchCommand(client, CMD_TODO_CALENDAR, MPVOID);
  EXPECT_EQ(calendars, 1);
  EXPECT_NE(title.find("December"), std::string::npos) << title;
  EXPECT_NE(title.find("24"), std::string::npos) << title;
}

// The contact box runs the phone book's picker: a pick links the entry, a cancel leaves the box
// clear; 902 shows the linked entry of the row last typed in, and the link is saved with the item.
TEST_F(TodoLinksTest, TheContactBoxLinksThePickedEntryAndTheContactButtonShowsItThoughItTookTheFocus) {
  makeBook({"Adams", "Baker"});
  bool cancelPick = false, linkedTicked = false, cancelledTicked = true;
  std::string shown;
  PmTestSetDialogResponder([&](HWND dlg, ULONG id) {
    PmTestPumpEvents();
    if (id == PHONE_LIST_DIALOG_ID) {
      WinSendDlgItemMsg(dlg, PHONE_LIST_NAMES_ID, LM_SELECTITEM, MPFROMSHORT(1), MPFROMSHORT(TRUE));
      press(dlg, cancelPick ? PHONE_LIST_CANCEL_ID : PHONE_LIST_CHOOSE_ID);
    } else if (id == PHONE_VIEW_DIALOG_ID) {
      CHAR name[31] = "";
      WinQueryDlgItemText(dlg, PHONE_NAME_ID, sizeof name, name);
      shown = name;
      press(dlg, DID_OK);
    } else if (id == TODO_DIALOG_ID) {
      WinSetDlgItemText(dlg, TODO_NOTE_ID, "call about the roof");
      WinSendDlgItemMsg(dlg, TODO_CONTACT_ID, BM_CLICK, 0, 0);
      PmTestPumpEvents();
      linkedTicked = WinQueryButtonCheckstate(dlg, TODO_CONTACT_ID);
      cancelPick = true;
      WinSetDlgItemText(dlg, TODO_NOTE_ID + 1, "nobody to call");
      WinSendDlgItemMsg(dlg, TODO_CONTACT_ID + 1, BM_CLICK, 0, 0);
      PmTestPumpEvents();
      cancelledTicked = WinQueryButtonCheckstate(dlg, TODO_CONTACT_ID + 1);
      // Clicking the Contact button moves the focus onto it, away from the row typed in.
      WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, TODO_NOTE_ID));
      PmTestPumpEvents();
      WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, TODO_VIEW_CONTACT_ID));
      PmTestPumpEvents();
      press(dlg, TODO_VIEW_CONTACT_ID);
      press(dlg, TODO_CLOSE_ID);
    }
  });
  DispatchCommand(client, CMD_TODO_TODAY, MPVOID);
  EXPECT_TRUE(linkedTicked);
  EXPECT_FALSE(cancelledTicked);
  EXPECT_EQ(shown, "Baker");
  EXPECT_TRUE(boxes.empty()) << boxes[0];
  EXPECT_EQ(contacts(TodoFile, TodoIndex), (std::vector<LONG>{1, -1}));
}

// 1013 saves the day and opens the file named in the program's file dialog; a new name without
// the to-do extension gets it, and the pair is made.
TEST_F(TodoLinksTest, ChoosingANewFileNameOpensAFreshTodoFile) {
  const std::string chosen = path("WORK");
  std::string filter;
  PmTestSetFileDialogResponder([&](PFILEDLG dialog) {
    filter = dialog->szFullFile;
    strcpy(dialog->szFullFile, chosen.c_str());
    return (LONG)DID_OK;
  });
  std::string shownFile;
  PmTestSetDialogResponder([&](HWND dlg, ULONG id) {
    if (id != TODO_DIALOG_ID) return;
    PmTestPumpEvents();
    WinSetDlgItemText(dlg, TODO_NOTE_ID, "kept in the first file");
    press(dlg, TODO_CHOOSE_FILE_ID);
    PmTestPumpEvents();
    CHAR text[PATH_SIZE];
    WinQueryDlgItemText(dlg, TODO_FILE_NAME_ID, sizeof text, text);
    shownFile = text;
    press(dlg, TODO_CLOSE_ID);
  });
  const std::string first = TodoFile;
  DispatchCommand(client, CMD_TODO_TODAY, MPVOID);
  EXPECT_NE(filter.find("*.TDD"), std::string::npos) << filter;
  EXPECT_EQ(shownFile, chosen + ".TDD");
  EXPECT_STREQ(TodoFile, (chosen + ".TDD").c_str());
  EXPECT_STREQ(TodoIndex, (chosen + ".TDT").c_str());
  EXPECT_TRUE(FileExists(TodoFile));
  EXPECT_EQ(contacts(first.c_str(), (first.substr(0, first.size() - 1) + "T").c_str()), std::vector<LONG>{-1});
}

// The phone book pack renumbers the contact links of the to-do file and of its archive (both in the
// to-do layout), and clears the links to the entries it dropped.
TEST_F(TodoLinksTest, ThePhoneBookPackRenumbersTodoLinksAndClearsThoseOfDeletedEntries) {
  makeBook({"Adams", "Baker", "Clark", "Davis"});
  PHONEBOOK book;
  InitPhoneBook(&book, PhoneBookFile, PhoneBookIndex);
  ASSERT_EQ(OpenPhoneBookFiles(&book, 1, FALSE), 0);
  PHONEENTRY removed;
  ASSERT_EQ(DeletePhoneRecord(&book, 1, &removed), 0);  // Baker: Clark becomes 1, Davis 2
  ClosePhoneBookFiles(&book);
  CHAR archive[PATH_SIZE], archiveIndex[PATH_SIZE];
  ASSERT_TRUE(ArchiveFileNames(TodoFile, TodoIndex, archive, archiveIndex));
  writeItems(TodoFile, TodoIndex, "20261210", {0, 1, 2, 3, -1, 9});
  writeItems(archive, archiveIndex, "20261101", {3, 1});

  ASSERT_TRUE(PackPhoneBookFiles(PhoneBookFile, PhoneBookIndex));
  EXPECT_EQ(contacts(TodoFile, TodoIndex), (std::vector<LONG>{0, -1, 1, 2, -1, -1}));
  EXPECT_EQ(contacts(archive, archiveIndex), (std::vector<LONG>{2, -1}));
  EXPECT_TRUE(posted(UM_DBERROR).empty());
}

}  // namespace
