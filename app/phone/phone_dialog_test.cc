// Tests of the phone book dialog and its list, headless through the responders, with real files.
#include <gtest/gtest.h>
#include <string.h>
#include <sys/stat.h>

#include "phone/phone_book_ops.h"
#include "phone/phone_dialog_fixture.h"
#include "res/string_ids.h"

namespace {

using Keys = std::vector<std::pair<std::string, LONG>>;

// Each case traces PhoneBookFileName: "BOOK.TXT" has its last extension replaced, so it becomes
// "BOOK.PBD"; "book.pbd" is kept because the extension check ignores case; in "/home/a.b/BOOK" the
// dot sits before the last slash, so the component has no extension and ".PBD" is appended; in
// "BOOK.PBD.TXT" only the last dot counts, giving "BOOK.PBD.PBD".
TEST(PhoneBookFileName, AChosenFileGetsThePhoneBookExtension) {
  struct Case {
    const char *chosen, *expected;
  } cases[] = {
      {"/home/ann/BOOK.TXT", "/home/ann/BOOK.PBD"},
      {"/home/ann/BOOK", "/home/ann/BOOK.PBD"},
      {"/home/ann/book.pbd", "/home/ann/book.pbd"},
      {"/home/a.b/BOOK", "/home/a.b/BOOK.PBD"},
      {"BOOK.PBD.TXT", "BOOK.PBD.PBD"},
  };
  for (const Case &c : cases) {
    // A PATH_SIZE buffer leaves room for the four appended bytes, so every case here must answer
    // TRUE.
    CHAR name[PATH_SIZE];
    strcpy(name, c.chosen);
    EXPECT_TRUE(PhoneBookFileName(name));
    EXPECT_STREQ(name, c.expected) << c.chosen;
  }
}

// runBook answers 1 because the responder ends the dialog through Close, which dismisses it with
// 1; Esc (DID_CANCEL) is swallowed by the command handler.
TEST_F(PhoneDialogTest, StartsEmptyInNewEntryModeAndEscDoesNotEndIt) {
  bool stayed = false;
  EXPECT_EQ(runBook([&](HWND dlg) {
              // startUp shows the current record file name in the static text.
              EXPECT_EQ(textOf(dlg, PHONE_FILE_ID), PhoneBookFile);
              press(dlg, DID_CANCEL);
              stayed = showing(dlg);
            }),
            1u);
  EXPECT_TRUE(stayed);
  EXPECT_TRUE(NewEntry);
  // OpenPhoneBook creates the record file when it is missing, so the book exists afterwards with
  // no records.
  EXPECT_EQ(recordCount(PhoneBookFile), 0) << "the missing book was created empty";
  // Closing resets HwndPhoneBook, so DeleteEntry no longer touches this dialog.
  EXPECT_EQ(HwndPhoneBook, 0u);
}

// Both commands test EntryChanged first and stop at a warning; closing then asks nothing, since
// nothing was typed.
TEST_F(PhoneDialogTest, SaveAndUndoWithNothingChangedOnlyWarn) {
  runBook([&](HWND dlg) {
    press(dlg, PHONE_SAVE_ID);
    press(dlg, PHONE_UNDO_ID);
  });
  EXPECT_EQ(boxes, (std::vector<std::string>{text(STR_NOTHING_TO_SAVE), text(STR_NOTHING_TO_UNDO)}));
  EXPECT_EQ(recordCount(PhoneBookFile), 0);
}

// Each pass deletes the pair first, so every run starts from a newly created, empty book.
TEST_F(PhoneDialogTest, NewAfterTypingSavesOnlyWhenTheAnswerIsYes) {
  for (ULONG reply : {MBID_NO, MBID_YES}) {
    remove(PhoneBookFile);
    remove(PhoneBookIndex);
    runBook([&](HWND dlg) {
      typeEntry(dlg, "Smith", "555-0101");
      answer = reply;
      press(dlg, PHONE_NEW_ID);
      // The fields are cleared in both cases: on no, offerSave returns TRUE without saving.
      EXPECT_EQ(textOf(dlg, PHONE_NAME_ID), "");
    });
    EXPECT_EQ(recordCount(PhoneBookFile), reply == MBID_YES ? 1 : 0);
  }
  // Only the yes pass wrote anything: one record, number 0, keyed by its name.
  EXPECT_STREQ(readBack(PhoneBookFile, 0).phn1, "555-0101");
  EXPECT_EQ(keys(PhoneBookIndex), (Keys{{"Smith", 0}}));
}

// A note is a file of its own beside the book; a cleared note's file goes with it.
TEST_F(PhoneDialogTest, NotesAreMadeOnlyForTextAndClearedNotesStayCleared) {
  std::string noteName;
  runBook([&](HWND dlg) {
    typeEntry(dlg, "Smith", "555-0101");
    // The note was never touched, so saveNote writes no file and the record's note stays empty.
    press(dlg, PHONE_SAVE_ID);
    EXPECT_STREQ(readBack(PhoneBookFile, 0).note, "");
    EXPECT_TRUE(noteFiles().empty());
    // The record names no note yet, so this save makes a new note name and writes the file before
    // rewriting record 0.
    type(dlg, PHONE_NOTE_ID, "Gate code 4711\nDog is friendly");
    press(dlg, PHONE_SAVE_ID);
    noteName = readBack(PhoneBookFile, 0).note;
    EXPECT_EQ(noteFiles(), std::vector<std::string>{noteName});
    // The file holds the 30 typed characters plus a terminating NUL, 31 bytes in all.
    EXPECT_EQ(dir.read(noteName), std::string("Gate code 4711\nDog is friendly\0", 31));
    // An emptied note on a record that names a file counts as cleared: the record is rewritten
    // without the name first, then finishNote deletes the file.
    type(dlg, PHONE_NOTE_ID, "");
    press(dlg, PHONE_SAVE_ID);
  });
  EXPECT_TRUE(IsNoteName(noteName.c_str())) << noteName;
  EXPECT_STREQ(readBack(PhoneBookFile, 0).note, "");
  EXPECT_TRUE(noteFiles().empty());
  // After the first save NewEntry is FALSE, so later saves go through RewritePhoneEntry, not
  // AddPhoneEntry.
  EXPECT_EQ(recordCount(PhoneBookFile), 1) << "the second and third saves rewrote the same record";
  EXPECT_TRUE(boxes.empty());
}

// The fault guarded: a note that could not be loaded left the note control empty, and saving
// the entry's other fields took that for a cleared note and deleted it.
TEST_F(PhoneDialogTest, ANoteThatCouldNotBeLoadedSurvivesASaveOfTheOtherFields) {
  addEntries({MakeEntry("Adams", "555-0101", "7c.NTE")});
  // A directory with the note's name makes the note file unreadable while it still exists.
  ASSERT_EQ(mkdir(path("7c.NTE").c_str(), 0700), 0);  // stands where the note file should: it cannot be read
  scripts[PHONE_LIST_DIALOG_ID] = [&](HWND list) { pick(list, "Adams"); };
  runBook([&](HWND dlg) {
    press(dlg, PHONE_FIND_ID);
    type(dlg, PHONE_PHN1_ID, "555-0199");
    press(dlg, PHONE_SAVE_ID);
  });
  // The open failure is reported, yet the other fields are saved, and the record still names the
  // note that could not be loaded.
  EXPECT_TRUE(shown(STR_NOTE_OPEN_FAILED));
  EXPECT_STREQ(readBack(PhoneBookFile, 0).phn1, "555-0199");
  EXPECT_STREQ(readBack(PhoneBookFile, 0).note, "7c.NTE");
  EXPECT_EQ(access(path("7c.NTE").c_str(), F_OK), 0);
}

// Smith is saved as record 0 and Adams as record 1; renaming Smith rewrites record 0 and moves its
// index key.
TEST_F(PhoneDialogTest, FindShowsTheChosenEntryWithItsNoteAndRenamingMovesItsKey) {
  scripts[PHONE_LIST_DIALOG_ID] = [&](HWND list) {
    EXPECT_EQ(listNames(list), (std::vector<std::string>{"Adams", "Smith"}));
    pick(list, "Smith");
  };
  runBook([&](HWND dlg) {
    typeEntry(dlg, "Smith", "555-0101", "Call after six");
    // The fixture's default answer is yes, so offerSave saves before clearing.
    press(dlg, PHONE_NEW_ID);  // yes: saved first
    typeEntry(dlg, "Adams", "555-0102");
    press(dlg, PHONE_FIND_ID);  // yes: saved first, then Smith is chosen
    EXPECT_FALSE(NewEntry);
    EXPECT_EQ(textOf(dlg, PHONE_NAME_ID), "Smith");
    EXPECT_EQ(textOf(dlg, PHONE_PHN1_ID), "555-0101");
    EXPECT_EQ(textOf(dlg, PHONE_NOTE_ID), "Call after six");
    type(dlg, PHONE_NAME_ID, "Baker");
    press(dlg, PHONE_SAVE_ID);
  });
  // The rename replaced the key Smith with Baker for the same record 0; no record was appended.
  EXPECT_EQ(keys(PhoneBookIndex), (Keys{{"Adams", 1}, {"Baker", 0}}));
  EXPECT_EQ(recordCount(PhoneBookFile), 2);
}

// The fault guarded: a save whose append failed cleared the new-entry flag anyway, so the next
// save overwrote the record shown before (here Smith) with the new entry.
TEST_F(PhoneDialogTest, AFailedSaveKeepsTheEntryNewSoTheNextSaveAppends) {
  // A second open of the record file holds record 0's lock, so the append from the dialog fails.
  addEntries({MakeEntry("Smith", "555-0101")});
  scripts[PHONE_LIST_DIALOG_ID] = [&](HWND list) { pick(list, "Smith"); };
  SHORT other = DBOPEN(PhoneBookFile, 1);
  runBook([&](HWND dlg) {
    press(dlg, PHONE_FIND_ID);
    press(dlg, PHONE_NEW_ID);
    typeEntry(dlg, "Jones", "555-0199");
    ASSERT_EQ(LOCKREC(other, 0), 0);  // another open holds a record: the append cannot lock the file
    press(dlg, PHONE_SAVE_ID);
    // SaveEntry answered FALSE, so save left NewEntry set and the next save appends rather than
    // rewriting Smith.
    EXPECT_TRUE(NewEntry);
    UNLOCKREC(other, 0);
    press(dlg, PHONE_SAVE_ID);
  });
  DBCLOSE(other);
  // Only the failed append posts a database error; the second save succeeds.
  EXPECT_EQ(posted(UM_DBERROR).size(), 1u);
  EXPECT_STREQ(readBack(PhoneBookFile, 0).name, "Smith");
  EXPECT_STREQ(readBack(PhoneBookFile, 1).name, "Jones");
  EXPECT_EQ(keys(PhoneBookIndex), (Keys{{"Jones", 1}, {"Smith", 0}}));
}

// A field takes as many bytes as its record field holds, in whole characters.
TEST_F(PhoneDialogTest, FieldLimitsCountBytes) {
  // Each "é" is two bytes, so the 30-byte name field holds 15 whole characters, the first 30
  // bytes.
  std::string accents;
  for (int i = 0; i < 20; ++i) accents += "é";  // 20 characters, 40 bytes
  runBook([&](HWND dlg) {
    type(dlg, PHONE_NAME_ID, accents);
    type(dlg, PHONE_STATE_ID, "ILL");
    EXPECT_EQ(textOf(dlg, PHONE_NAME_ID), accents.substr(0, 30));
    press(dlg, PHONE_SAVE_ID);
  });
  EXPECT_STREQ(readBack(PhoneBookFile, 0).name, accents.substr(0, 30).c_str());
  // The state field holds 2 bytes, so the third letter is refused as it is typed.
  EXPECT_STREQ(readBack(PhoneBookFile, 0).state, "IL");
  EXPECT_EQ(keys(PhoneBookIndex), (Keys{{accents.substr(0, 30), 0}}));
}

// A note one byte over NOTE_TEXT_MAX is refused by readEntry before any note or record is written.
TEST_F(PhoneDialogTest, ANoteLongerThanANoteFileHoldsIsRefusedNotCut) {
  const std::string note(NOTE_TEXT_MAX + 1, 'x');
  runBook([&](HWND dlg) {
    typeEntry(dlg, "Smith", "555-0101", note);
    press(dlg, PHONE_SAVE_ID);
    // Nothing is cut, and the entry stays changed and new, so the Close in the fixture asks to
    // save it and is answered no.
    EXPECT_EQ(textOf(dlg, PHONE_NOTE_ID), note) << "nothing was cut";
    EXPECT_TRUE(NewEntry);
  });
  // The refused entry still counts as changed: closing offers to save it.
  EXPECT_EQ(boxes, (std::vector<std::string>{text(STR_NOTE_TOO_LONG), "Save Changes First"}));
  EXPECT_EQ(recordCount(PhoneBookFile), 0);
  EXPECT_TRUE(noteFiles().empty());
}

TEST_F(PhoneDialogTest, DeletingTheEntryShownEmptiesTheDialogAndDeletingAnotherDoesNot) {
  // Records 0, 1 and 2 are Adams, Baker and Clark; only Adams has a note file.
  addEntries({MakeEntry("Adams", "1", "a1.NTE"), MakeEntry("Baker", "2"), MakeEntry("Clark", "3")});
  dir.write("a1.NTE", std::string("Adams's note\0", 13));
  std::string shownAfterOther, shownAfterSelf;
  runBook([&](HWND dlg) {
    scripts[PHONE_LIST_DIALOG_ID] = [&](HWND list) { pick(list, "Adams"); };
    press(dlg, PHONE_FIND_ID);
    scripts[PHONE_LIST_DIALOG_ID] = [&](HWND list) {
      // Baker is record 1, not CurrentEntryRec (0), so the dialog keeps showing Adams.
      pick(list, "Baker", PHONE_LIST_DELETE_ID);
      shownAfterOther = textOf(dlg, PHONE_NAME_ID);
      // Adams is the record shown and NewEntry is FALSE, so DeleteEntry empties the dialog and
      // deletes the note file.
      pick(list, "Adams", PHONE_LIST_DELETE_ID);
      shownAfterSelf = textOf(dlg, PHONE_NAME_ID);
      EXPECT_EQ(listNames(list), std::vector<std::string>{"Clark"});
      press(list, PHONE_LIST_CANCEL_ID);
    };
    press(dlg, PHONE_FIND_ID);
    EXPECT_TRUE(NewEntry);
  });
  EXPECT_EQ(shownAfterOther, "Adams");
  EXPECT_EQ(shownAfterSelf, "");
  EXPECT_EQ(keys(PhoneBookIndex), (Keys{{"Clark", 2}}));
  EXPECT_TRUE(noteFiles().empty()) << "the deleted entry's note went with it";
  // Deleting marks records deleted without removing them, so the file still counts three.
  EXPECT_EQ(recordCount(PhoneBookFile), 3) << "deleted records keep their numbers until a pack";
}

TEST_F(PhoneDialogTest, ChooseAndDeleteWithoutASelectionOnlyBeep) {
  addEntries({MakeEntry("Adams")});
  bool stayed = false;
  scripts[PHONE_LIST_DIALOG_ID] = [&](HWND list) {
    EXPECT_NE(SHORT1FROMMP(WinSendDlgItemMsg(list, PHONE_LIST_NAMES_ID, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), 0)),
              (USHORT)LIT_NONE)
        << "the first name starts selected";
    // Clearing the selection leaves the buttons with no item to act on.
    WinSendDlgItemMsg(list, PHONE_LIST_NAMES_ID, LM_SELECTITEM, MPFROMSHORT(LIT_NONE), 0);
    TkToneRecordStart();
    press(list, PHONE_LIST_CHOOSE_ID);
    press(list, PHONE_LIST_DELETE_ID);
    // Each of the two presses beeps once, and neither ends the list nor asks anything.
    EXPECT_EQ(TkToneRecorded(nullptr, 0), 2u);
    stayed = showing(list);
  };
  runBook([&](HWND dlg) { press(dlg, PHONE_FIND_ID); });
  EXPECT_TRUE(stayed);
  EXPECT_TRUE(boxes.empty()) << "no question was asked";
  EXPECT_EQ(keys(PhoneBookIndex).size(), 1u);
}

// Answering no skips saving, and the list of an empty book warns and does not return 1, so find
// loads nothing over the typed name.
TEST_F(PhoneDialogTest, TheListOfAnEmptyBookWarnsAndLeavesTheEntryAlone) {
  runBook([&](HWND dlg) {
    type(dlg, PHONE_NAME_ID, "Half typed");
    answer = MBID_NO;
    press(dlg, PHONE_FIND_ID);
    EXPECT_EQ(textOf(dlg, PHONE_NAME_ID), "Half typed");
  });
  EXPECT_TRUE(shown(STR_NO_ENTRIES));
}

// A read that fails is reported and shows nothing: not the fields of the entry shown before.
TEST_F(PhoneDialogTest, AnEntryThatCannotBeReadIsReportedAndNotShownStale) {
  addEntries({MakeEntry("Adams", "1"), MakeEntry("Baker", "2")});
  SHORT other = DBOPEN(PhoneBookFile, 1);
  runBook([&](HWND dlg) {
    scripts[PHONE_LIST_DIALOG_ID] = [&](HWND list) { pick(list, "Adams"); };
    press(dlg, PHONE_FIND_ID);
    // Record 1 is locked by another open, so ReadPhoneEntry fails for Baker.
    ASSERT_EQ(LOCKREC(other, 1), 0);  // Baker's bytes are held by another open
    scripts[PHONE_LIST_DIALOG_ID] = [&](HWND list) { pick(list, "Baker"); };
    press(dlg, PHONE_FIND_ID);
    // LoadEntry clears the fields instead of leaving Adams's values, and switches to new-entry
    // mode.
    EXPECT_EQ(textOf(dlg, PHONE_NAME_ID), "");
    EXPECT_EQ(textOf(dlg, PHONE_PHN1_ID), "");
    EXPECT_TRUE(NewEntry);
  });
  DBCLOSE(other);
  EXPECT_EQ(posted(UM_DBERROR).size(), 1u);
}

// A NOTE that is not a note name the program makes names no file: nothing outside the book's
// folder is read or deleted through it.
TEST_F(PhoneDialogTest, ANoteFieldNamingAPathIsNoNote) {
  // The book lives in a subfolder, and its note field points one folder up at an existing file.
  ASSERT_EQ(mkdir(path("books").c_str(), 0700), 0);
  dir.write("1A.NTE", std::string("private\0", 8));
  useBook("books/PHONBOOK");
  addEntries({MakeEntry("Adams", "1", "../1A.NTE")});
  scripts[PHONE_LIST_DIALOG_ID] = [&](HWND list) { pick(list, "Adams"); };
  runBook([&](HWND dlg) {
    press(dlg, PHONE_FIND_ID);
    // IsNoteName rejects the path, so nothing is loaded, and no open failure is reported.
    EXPECT_EQ(textOf(dlg, PHONE_NOTE_ID), "");
    scripts[PHONE_LIST_DIALOG_ID] = [&](HWND list) { pick(list, "Adams", PHONE_LIST_DELETE_ID); };
    press(dlg, PHONE_FIND_ID);
  });
  // Deleting the entry finds no note path to remove, so the file outside the book's folder is
  // unchanged.
  EXPECT_EQ(dir.read("1A.NTE"), std::string("private\0", 8));
  EXPECT_FALSE(shown(STR_NOTE_OPEN_FAILED));
}

TEST_F(PhoneDialogTest, OpenFileGivesTheChosenNameThePhoneBookExtension) {
  struct Case {
    const char *chosen, *book, *index;
  } cases[] = {
      {"BOOK.TXT", "BOOK.TXT.PBD", "BOOK.TXT.PBT"},  // a new name: the file dialog gives it the extension
      {"OTHER", "OTHER.PBD", "OTHER.PBT"},
      {"mine.pbd", "mine.pbd", "mine.pbt"},
  };
  for (const Case &c : cases) {
    // The responder stands in for the person, choosing a full path in the private folder and
    // pressing OK.
    PmTestSetFileDialogResponder([&](PFILEDLG fild) {
      snprintf(fild->szFullFile, sizeof fild->szFullFile, "%s", path(c.chosen).c_str());
      return (LONG)DID_OK;
    });
    std::string shownName;
    runBook([&](HWND dlg) {
      press(dlg, PHONE_OPEN_ID);
      shownName = textOf(dlg, PHONE_FILE_ID);
      typeEntry(dlg, "Smith", "1");
      press(dlg, PHONE_SAVE_ID);
    });
    // "BOOK.TXT" arrives already extended as "BOOK.TXT.PBD", which PhoneBookFileName keeps; the
    // index name ends in .PBT, or .pbt for the lower-case name.
    EXPECT_EQ(shownName, path(c.book));
    EXPECT_STREQ(PhoneBookFile, path(c.book).c_str());
    EXPECT_STREQ(PhoneBookIndex, path(c.index).c_str());
    EXPECT_EQ(keys(PhoneBookIndex), (Keys{{"Smith", 0}}));
    // This returns the fixture to its default book before the next case runs.
    useBook("PHONBOOK");
  }
}

}  // namespace
