// Tests of the entry view, the picker and the listing, and of the dialogs refusing while a pack runs.
#include <gtest/gtest.h>
#include <stdio.h>

#include <algorithm>

#include "phone/phone_dialog_fixture.h"
#include "phone/phone_listing.h"
#include "res/string_ids.h"

namespace {

// The expected text is four lines of two items each, ended by CR LF, then an empty line. Each
// first item is padded with blanks to 30 places before its tab: "Smith" has 5 bytes, so
// pad.substr(5) adds 25 blanks, and "Springfield" with 11 bytes gets 19. The empty second address
// still leaves its tab, and the state is padded to five places ("IL" plus three blanks) before the
// zip's tab.
TEST(ListingEntry, FourLinesAndAnEmptyOneWithTheFirstItemsInThirtyPlaces) {
  PHONEENTRY entry = MakeEntry("Smith", "555-0101", "1a.NTE");
  strcpy(entry.contact, "Ann");
  strcpy(entry.add1, "1 Main St");
  strcpy(entry.state, "IL");
  strcpy(entry.zip, "62701");
  strcpy(entry.phn2, "555-0102");
  CHAR text[LISTING_ENTRY_SIZE];
  size_t length = FormatListingEntry(&entry, text, sizeof text);
  const std::string pad(30, ' ');
  EXPECT_EQ(std::string(text), "Smith" + pad.substr(5) + "\tAnn\r\n" + "1 Main St" + pad.substr(9) + "\t\r\n" +
                                   "Springfield" + pad.substr(11) + "\tIL   \t62701\r\n" + "555-0101" + pad.substr(8) +
                                   "\t555-0102\r\n\r\n");
  // The returned length counts the bytes written without the terminating zero.
  EXPECT_EQ(length, strlen(text));
}

// The inherited scripts map runs a callback with the dialog's handle once a dialog of that id is
// up.
class PhoneViewsTest : public PhoneDialogTest {
 protected:
  // Runs the listing dialog until its text is complete (or it ended); answers its result.
  ULONG runListing(std::string *title, std::string *listed) {
    // The listing is filled while the dialog is up, so the script pumps events until the Close
    // button is enabled and the text is not empty, or until the dialog has gone on its own.
    scripts[LISTING_DIALOG_ID] = [&](HWND dlg) {
      PmTestPumpUntil([&] {
        return !showing(dlg) ||
               (WinIsWindowEnabled(WinWindowFromID(dlg, LISTING_CLOSE_ID)) && !textOf(dlg, LISTING_TEXT_ID).empty());
      });
      // A dialog that ended by itself, as for an empty book, leaves title and listed as they were.
      if (!showing(dlg)) return;
      // The title is the listing title, a blank and the book's path, so the buffer holds a dialog
      // text plus a path.
      CHAR text[DIALOG_TEXT_SIZE + PATH_SIZE] = "";
      WinQueryWindowText(dlg, sizeof text, text);
      *title = text;
      *listed = textOf(dlg, LISTING_TEXT_ID);
      // Pressing DID_OK ends the dialog, and WinDlgBox then answers DID_OK.
      press(dlg, DID_OK);
    };
    return WinDlgBox(HWND_DESKTOP, client, ListingDlgProc, HmodResources, LISTING_DIALOG_ID, nullptr);
  }
};

// Two books are made, and the current one is left as OTHER, so the cases read the first book by
// path and the current one through a null book.
TEST_F(PhoneViewsTest, TheEntryViewShowsOneEntryOfTheBookItIsGiven) {
  addEntries({MakeEntry("Adams", "555-0101", "a1.NTE"), MakeEntry("Baker", "555-0102")});
  // The note file ends in a zero byte, and the view shows only the text before it.
  dir.write("a1.NTE", std::string("Ring twice\0", 11));
  useBook("OTHER");
  addEntries({MakeEntry("Other", "555-0199")});
  const std::string current = PhoneBookFile, first = path("PHONBOOK.PBD");
  struct Case {
    const char *book;  // null: the current phone book
    LONG record;
    const char *name, *note;
  } cases[] = {
      {first.c_str(), 0, "Adams", "Ring twice"},
      {first.c_str(), 1, "Baker", ""},
      {nullptr, 0, "Other", ""},
  };
  for (const Case &c : cases) {
    // Start values that no field holds show whether the script ran at all.
    std::string name = "unread", note = "unread";
    bool editable = true;
    scripts[PHONE_VIEW_DIALOG_ID] = [&](HWND dlg) {
      name = textOf(dlg, PHONE_NAME_ID);
      note = textOf(dlg, PHONE_NOTE_ID);
      // EM_QUERYREADONLY answers nonzero for a read-only field, so editable must come out false
      // for every case.
      editable = !WinSendDlgItemMsg(dlg, PHONE_NAME_ID, EM_QUERYREADONLY, 0, 0);
      press(dlg, DID_OK);
    };
    ShowPhoneEntry(client, c.book, c.record);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(note, c.note) << c.name;
    EXPECT_FALSE(editable);
  }
  // Showing an entry of another book must not switch the current phone book.
  EXPECT_EQ(PhoneBookFile, current) << "the current phone book is left as it was";
  EXPECT_TRUE(boxes.empty());
}

// A record past the end of a one-entry book and a missing file are database errors, while a file
// of event fields is refused as not a phone book.
TEST_F(PhoneViewsTest, AnEntryViewThatCannotReadItsEntryEndsWithAMessage) {
  addEntries({MakeEntry("Adams")});
  FLDDATA other[] = {{"DATE", 'C', 0, 8, 0}, {"CUSTREC", 'C', 0, 32, 0}};
  ASSERT_EQ(DBCREATE(path("EVENT.EVD").c_str(), 2, other), 0);
  struct Case {
    std::string book;
    LONG record;
    ULONG posted;
  } cases[] = {
      {PhoneBookFile, 7, UM_DBERROR}, {path("MISSING.PBD"), 0, UM_DBERROR}, {path("EVENT.EVD"), 0, UM_ERRORBOX}};
  for (const Case &c : cases) {
    // Both lists are cleared for each case, so each count and check covers that case alone.
    env.client.received.clear();
    opened.clear();
    ShowPhoneEntry(client, c.book.c_str(), c.record);
    EXPECT_EQ(posted(c.posted).size(), 1u) << c.book;
    // An empty opened list means the view was never shown.
    EXPECT_TRUE(opened.empty()) << "the view ended before it was shown: " << c.book;
  }
}

// Entries are added as Young, Adams, Moore and so get records 0, 1 and 2, while the picker lists
// them in name order, so choosing Moore must hand back record 2.
TEST_F(PhoneViewsTest, ThePickerListsTheCurrentBookAndHandsOverTheChosenEntry) {
  addEntries({MakeEntry("Young"), MakeEntry("Adams"), MakeEntry("Moore")});
  bool deleteShown = true;
  scripts[PHONE_LIST_DIALOG_ID] = [&](HWND list) {
    EXPECT_EQ(listNames(list), (std::vector<std::string>{"Adams", "Moore", "Young"}));
    // The picker hides the Delete button, which only the phone book dialog uses.
    deleteShown = WinIsWindowVisible(WinWindowFromID(list, PHONE_LIST_DELETE_ID));
    pick(list, "Moore");
  };
  LONG record = -1;
  CHAR book[PATH_SIZE] = "";
  EXPECT_TRUE(PickPhoneEntry(client, &record, book));
  EXPECT_EQ(record, 2);
  EXPECT_STREQ(book, PhoneBookFile);
  EXPECT_FALSE(deleteShown);

  // A cancelled pick answers FALSE, leaves the record as -1 and accepts a null book buffer.
  scripts[PHONE_LIST_DIALOG_ID] = [&](HWND list) { press(list, PHONE_LIST_CANCEL_ID); };
  record = -1;
  EXPECT_FALSE(PickPhoneEntry(client, &record, nullptr));
  EXPECT_EQ(record, -1);
  // CurrentEntryRec still holds 2 from the first pick.
  EXPECT_EQ(CurrentEntryRec, 2) << "only a choice changes the current entry";
}

TEST_F(PhoneViewsTest, TheListingShowsEveryEntryInNameOrder) {
  std::vector<PHONEENTRY> entries;
  // "Name 199" is added first and so gets record 0, which makes record order the reverse of name
  // order.
  for (int i = 199; i >= 0; --i) {  // more than one piece of text, added in reverse name order
    CHAR name[31];
    // Three digits with leading zeros make the names sort in number order.
    snprintf(name, sizeof name, "Name %03d", i);
    entries.push_back(MakeEntry(name));
  }
  addEntries(entries);
  std::string title, listed;
  EXPECT_EQ(runListing(&title, &listed), (ULONG)DID_OK);
  EXPECT_EQ(title, text(STR_LISTING_TITLE) + " " + PhoneBookFile);
  CHAR first[LISTING_ENTRY_SIZE];
  PHONEENTRY entry = MakeEntry("Name 000");
  FormatListingEntry(&entry, first, sizeof first);
  std::string expected = first;
  // The MLE's text comes back with LF line ends, so the expected first entry has CR LF turned into
  // LF.
  for (size_t at; (at = expected.find("\r\n")) != std::string::npos;) expected.replace(at, 2, "\n");
  EXPECT_EQ(listed.substr(0, expected.size()), expected);
  // Each entry takes five lines, four and an empty one, so 200 entries give 1000 line ends.
  EXPECT_EQ(std::count(listed.begin(), listed.end(), '\n'), 200 * 5);
  EXPECT_LT(listed.find("Name 198"), listed.find("Name 199"));
}

// The script finds the dialog gone and presses nothing, so WinDlgBox answers 0, and the posted
// error is the string id of engine code -12.
TEST_F(PhoneViewsTest, TheListingOfAnEmptyBookReportsItAndEnds) {
  addEntries({});
  std::string title, listed;
  EXPECT_EQ(runListing(&title, &listed), 0u);
  EXPECT_EQ(posted(UM_DBERROR), std::vector<ULONG>{DbErrorStringId(-12)});
}

// Each of the four ways in shows the pack-running box once and opens no dialog.
TEST_F(PhoneViewsTest, NoPhoneBookDialogOpensWhileThePackRuns) {
  addEntries({MakeEntry("Adams")});
  const std::function<void()> openers[] = {
      [&] { RunPhoneBook(client); },
      [&] { RunPhoneListing(client); },
      [&] { ShowPhoneEntry(client, nullptr, 0); },
      [&] {
        LONG record;
        EXPECT_FALSE(PickPhoneEntry(client, &record, nullptr));
      },
  };
  // The pack flag is set for the loop and cleared again before the last check.
  SetPhonePackRunning(TRUE);
  for (const auto &open : openers) {
    boxes.clear();
    opened.clear();
    open();
    EXPECT_EQ(boxes, std::vector<std::string>{text(STR_PACK_RUNNING)});
    EXPECT_TRUE(opened.empty());
  }
  SetPhonePackRunning(FALSE);
  // HwndPhoneBook staying 0 shows that no phone book window was recorded.
  EXPECT_EQ(HwndPhoneBook, 0u);
}

}  // namespace
