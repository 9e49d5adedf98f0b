// Tests of the phone book as the rest of the program reaches it: the reminder's linked entry and the commands.
#include <gtest/gtest.h>
#include <string.h>

#include "common/current_files.h"
#include "common/phone_hookup.h"
#include "dos_module.h"
#include "events/event_files_fixture.h"
#include "events/new_event_dialogs.h"
#include "events/reminder_dialog.h"
#include "events/reminder_text_ids.h"
#include "main/commands.h"
#include "main/progress_dialog.h"
#include "phone/phone_book_ids.h"
#include "phone/phone_list_ids.h"
#include "phone/phone_store.h"
#include "res/command_ids.h"

namespace {

// Points the current phone book at PHONBOOK.PBD and its PBT index in the private folder, with the
// resource module loaded and subsystems connected, at 10:55 on 10 December 2026.
class PhoneLinkTest : public EventFilesTest {
 protected:
  void SetUp() override {
    EventFilesTest::SetUp();
    if (!HmodResources) {
      CHAR failed[40];
      ASSERT_EQ(DosLoadModule(failed, sizeof failed, "TOCKLEY", &HmodResources), NO_ERROR) << failed;
    }
    ConnectSubsystems();
    SetTestNow(2026, 12, 10, 10, 55);
    snprintf(PhoneBookFile, sizeof PhoneBookFile, "%s", path("PHONBOOK.PBD").c_str());
    snprintf(PhoneBookIndex, sizeof PhoneBookIndex, "%s", path("PHONBOOK.PBT").c_str());
  }
  void TearDown() override {
    PmTestSetDialogResponder(nullptr);
    EventFilesTest::TearDown();
  }

  // A phone book of the private folder with one entry per name.
  void makeBook(const std::string &file, const std::vector<const char *> &names) {
    PHONEBOOK book;
    // The index name is the file name with its last letter made T, so CLIENTS.PBD gets
    // CLIENTS.PBT.
    InitPhoneBook(&book, file.c_str(), (file.substr(0, file.size() - 1) + "T").c_str());
    ASSERT_EQ(OpenPhoneBookFiles(&book, 1, TRUE), 0);
    for (const char *name : names) {
      PHONEENTRY entry = {};
      strcpy(entry.name, name);
      LONG recnum;
      // Entries are added in the order given; each must succeed or the test stops.
      ASSERT_EQ(AddPhoneEntry(&book, &entry, &recnum), 0);
    }
    ClosePhoneBookFiles(&book);
  }
};

// The reminder names its phone book in TEXT3 and the entry in CUSTREC; 2103 shows that entry of
// that book, and the current phone book is the same afterwards.
TEST_F(PhoneLinkTest, TheReminderShowsTheLinkedEntryOfItsOwnBook) {
  const std::string linked = path("CLIENTS.PBD");
  makeBook(linked, {"Adams", "Baker"});
  EVENTREC event = MakeEvent(2026, 12, 10, 10, 55, 0, 0, 0, "Call Baker");
  strcpy(event.text3, linked.c_str());
  LONG recnum = add(event);
  SHORT db = DBOPEN(EventFile, 1);
  // Writes 1 into the event's CUSTREC field, the entry the test expects to be Baker, the second
  // name added.
  ASSERT_EQ(PUTFIELD(db, recnum, "1", EVF_CUSTREC), 0);
  DBCLOSE(db);
  AlarmQueue[0] = {1055, recnum, ""};
  strcpy(AlarmQueue[0].file, EventFile);
  AlarmCount = 1;
  // Copied before the reminder runs so the check afterwards sees whether showing a linked book
  // changed the current one.
  const std::string current = PhoneBookFile;

  std::string shown;
  PmTestSetDialogResponder([&](HWND dlg, ULONG id) {
    // Each dialog pumps its pending messages before being driven, so those posted while it opened
    // are handled first.
    PmTestPumpEvents();
    if (id == PHONE_VIEW_DIALOG_ID) {
      CHAR name[31] = "";
      WinQueryDlgItemText(dlg, PHONE_NAME_ID, sizeof name, name);
      shown = name;
      WinSendMsg(dlg, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
    } else if (id == REMINDER_DIALOG_ID) {
      // The phone button opens the view of the linked entry, whose own responder reads the name
      // and closes it; OK then ends the reminder.
      WinSendMsg(dlg, WM_COMMAND, MPFROMSHORT(REMINDER_PHONE_ID), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
      WinSendMsg(dlg, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
    }
  });
  USHORT position = 0;
  WinDlgBox(HWND_DESKTOP, client, ReminderDlgProc, HmodResources, REMINDER_DIALOG_ID, &position);
  EXPECT_EQ(shown, "Baker");
  EXPECT_EQ(PhoneBookFile, current);
  // No database error may have been posted while the other book was opened and closed.
  EXPECT_TRUE(posted(UM_DBERROR).empty());
}

// The reminder text dialog's phone button links the entry picked from the current phone book;
// the dialog stays open for the text.
TEST_F(PhoneLinkTest, TheReminderTextDialogLinksThePickedEntry) {
  makeBook(PhoneBookFile, {"Adams", "Baker"});
  EVENTREC event = MakeEvent(2026, 12, 10, 11, 0);
  bool phoneShown = false, stayed = false;
  PmTestSetDialogResponder([&](HWND dlg, ULONG id) {
    PmTestPumpEvents();
    if (id == PHONE_LIST_DIALOG_ID) {
      // Selects list item 1, Baker, the second of the two names, and chooses it.
      WinSendDlgItemMsg(dlg, PHONE_LIST_NAMES_ID, LM_SELECTITEM, MPFROMSHORT(1), MPFROMSHORT(TRUE));
      WinSendMsg(dlg, WM_COMMAND, MPFROMSHORT(PHONE_LIST_CHOOSE_ID), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
    } else if (id == REMINDER_TEXT_DIALOG_ID) {
      // Taken before the button is pressed: the phone button must be visible on this dialog.
      phoneShown = WinIsWindowVisible(WinWindowFromID(dlg, REMINDER_TEXT_PHONE_ID));
      WinSendMsg(dlg, WM_COMMAND, MPFROMSHORT(REMINDER_TEXT_PHONE_ID), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
      stayed = WinIsWindowVisible(dlg);
      WinSetDlgItemText(dlg, REMINDER_TEXT_FIELD_ID, "Call Baker");
      WinSendMsg(dlg, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
    }
  });
  EXPECT_EQ(WinDlgBox(HWND_DESKTOP, client, ReminderTextDlgProc, HmodResources, REMINDER_TEXT_DIALOG_ID, &event),
            (ULONG)REMINDER_TEXT_GIVEN);
  EXPECT_TRUE(phoneShown);
  EXPECT_TRUE(stayed);
  // The picked entry's number 1 and the current book's file name are written into the event, and
  // the text typed afterwards is kept in text1.
  EXPECT_EQ(event.custrec, 1);
  EXPECT_STREQ(event.text3, PhoneBookFile);
  EXPECT_STREQ(event.text1, "Call Baker");
}

TEST_F(PhoneLinkTest, ThePackCommandPacksTheCurrentPhoneBookInTheBackground) {
  makeBook(PhoneBookFile, {"Adams", "Baker", "Clark"});
  PHONEBOOK book;
  InitPhoneBook(&book, PhoneBookFile, PhoneBookIndex);
  ASSERT_EQ(OpenPhoneBookFiles(&book, 1, FALSE), 0);
  PHONEENTRY removed;
  // Deletes record 1 so the pack has a gap to remove; three records less one leaves maxrec 2.
  ASSERT_EQ(DeletePhoneRecord(&book, 1, &removed), 0);
  ClosePhoneBookFiles(&book);
  DispatchCommand(client, CMD_PACK_PHONE_BOOK, MPVOID);
  // The progress dialog is already open when DispatchCommand returns, so the pack goes on after
  // the command and is pumped below for up to 30 seconds until the dialog closes.
  EXPECT_NE(ProgressDialogOpen(), 0u);
  EXPECT_TRUE(PmTestPumpUntil([] { return ProgressDialogOpen() == 0; }, 30000));
  // Opened afresh after the pack so DBINFO reports the packed file.
  SHORT db = DBOPEN(PhoneBookFile, 0);
  DBREPORT info;
  ASSERT_EQ(DBINFO(db, &info), 0);
  DBCLOSE(db);
  EXPECT_EQ(info.maxrec, 2);
}

}  // namespace
