// Tests of the to-do window, headless through the dialog and message-box responders, on real files.
#include <functional>

#include "common/current_files.h"
#include "common/main_state.h"
#include "common/preferences.h"
#include "dos_module.h"
#include "todo/date_prompt.h"
#include "todo/date_prompt_ids.h"
#include "todo/todo_ids.h"
#include "todo/todo_pack.h"
#include "todo/todo_test_util.h"
#include "todo/todo_window.h"

namespace {

using Notes = std::vector<std::string>;

class TodoWindowTest : public TodoFilesTest {
 protected:
  void SetUp() override {
    TodoFilesTest::SetUp();
    CHAR failed[40];
    // HmodResources stays set between tests, so the module is loaded only by the first.
    if (!HmodResources) {
      ASSERT_EQ(DosLoadModule(failed, sizeof failed, "TOCKLEY", &HmodResources), NO_ERROR) << failed;
    }
    strcpy(TodoFile, file.c_str());
    strcpy(TodoIndex, index.c_str());
    // The hour, minute and PM assertions assume 12-hour form.
    Preferences.use24Hour = 0;
  }
  void TearDown() override {
    // The responders capture the finished test's locals by reference; clearing them keeps later
    // dialogs from calling into them.
    PmTestSetDialogResponder(nullptr);
    PmTestSetMessageBoxResponder(nullptr);
    TodoFilesTest::TearDown();
  }
  // Opens the window for date; `act` works on it once its rows are filled.
  ULONG open(LONG date, const std::function<void(HWND)> &act) {
    PmTestSetDialogResponder([&](HWND dlg, ULONG id) {
      if (id != TODO_DIALOG_ID) return;
      PmTestPumpEvents();  // the rows are filled on the window's own UM_STARTUP
      act(dlg);
    });
    return WinDlgBox(HWND_DESKTOP, client, TodoDlgProc, HmodResources, TODO_DIALOG_ID, &date);
  }
  static void press(HWND dlg, USHORT id) {
    WinSendMsg(dlg, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
    // Pumping lets posted work that the command starts finish before the test reads the window.
    PmTestPumpEvents();
  }
  static std::string text(HWND dlg, USHORT id) {
    CHAR buffer[300];
    WinQueryDlgItemText(dlg, id, sizeof buffer, buffer);
    return buffer;
  }
  static LONG colour(HWND dlg, USHORT id) {
    // -1 is returned when the control has no colour parameter set.
    LONG value = -1;
    WinQueryPresParam(WinWindowFromID(dlg, id), PP_FOREGROUNDCOLORINDEX, 0, nullptr, sizeof value, &value, 0);
    return value;
  }
};

// An item from an earlier day is shown first in red, then today's item in black. A row typed
// before Escape is saved with its time, Low priority and the shown date.
TEST_F(TodoWindowTest, TodayShowsCarriedItemsInRedThenTodaysAndSavesTypedRowsOnEscape) {
  store("20260310", "overdue");
  store("20260315", "today", 0, "30");
  Notes shown;
  std::string hour, minute;
  LONG overdueColour = 0, todayColour = 0;
  BOOL32 pm = TRUE;
  open(20260315, [&](HWND dlg) {
    shown = {text(dlg, TODO_NOTE_ID), text(dlg, TODO_NOTE_ID + 1)};
    overdueColour = colour(dlg, TODO_NOTE_ID);
    todayColour = colour(dlg, TODO_NOTE_ID + 1);
    hour = text(dlg, TODO_HOUR_ID + 1);
    minute = text(dlg, TODO_MINUTE_ID + 1);
    pm = WinQueryButtonCheckstate(dlg, TODO_PM_ID + 1);
    WinSetDlgItemText(dlg, TODO_NOTE_ID + 2, "new item");
    WinSetDlgItemText(dlg, TODO_HOUR_ID + 2, "7");
    WinSetDlgItemText(dlg, TODO_MINUTE_ID + 2, "15");
    (void)WinCheckButton(dlg, TODO_PM_ID + 2, 1);
    press(dlg, DID_CANCEL);  // Escape closes like Close: the day is saved
  });
  EXPECT_EQ((Notes{"overdue", "today"}), shown);
  EXPECT_EQ(CLR_RED, overdueColour);
  EXPECT_EQ(CLR_BLACK, todayColour);
  EXPECT_EQ("12", hour);  // 00:30 in 12-hour form
  EXPECT_EQ("30", minute);
  EXPECT_FALSE(pm);
  ASSERT_EQ(0, LoadTodoDay(file.c_str(), index.c_str(), "20260315"));
  const Notes notes = loadedNotes();  // items of one day come in the order the index keeps them
  ASSERT_EQ(3u, notes.size());
  EXPECT_EQ("overdue", notes[0]);
  // The new item may be stored before or after "today"; either slot is accepted.
  const int added = notes[1] == "new item" ? 1 : 2;
  EXPECT_STREQ("new item", TodoDayList[added].note);
  EXPECT_STREQ("1915", TodoDayList[added].time);
  EXPECT_EQ('L', TodoDayList[added].priority);  // an empty priority is saved as Low
  EXPECT_STREQ("20260315", TodoDayList[added].date);
}

// The typed row is saved before the window moves on. The next day's rows show only its own item.
TEST_F(TodoWindowTest, NextDaySavesFirstAndShowsThatDaysItemsOnly) {
  store("20260310", "overdue");
  store("20260316", "tomorrow");
  Notes shown;
  open(20260315, [&](HWND dlg) {
    WinSetDlgItemText(dlg, TODO_NOTE_ID + 1, "typed today");
    press(dlg, TODO_NEXT_DAY_ID);
    shown = {text(dlg, TODO_NOTE_ID), text(dlg, TODO_NOTE_ID + 1)};
    press(dlg, TODO_CLOSE_ID);
  });
  EXPECT_EQ((Notes{"tomorrow", ""}), shown);
  ASSERT_EQ(0, LoadTodoDay(file.c_str(), index.c_str(), "20260315"));
  EXPECT_EQ((Notes{"overdue", "typed today"}), loadedNotes());
}

TEST_F(TodoWindowTest, ArchiveViewTwiceReturnsToTheTodoFileWithoutWritingTheArchive) {
  store("20260301", "archived", 1);
  ASSERT_EQ(0, ArchiveTodoItems(file.c_str(), index.c_str()));
  std::string archiveNote, nameInArchive;
  open(20260301, [&](HWND dlg) {
    press(dlg, TODO_ARCHIVE_VIEW_ID);
    archiveNote = text(dlg, TODO_NOTE_ID);
    nameInArchive = text(dlg, TODO_FILE_NAME_ID);
    WinSetDlgItemText(dlg, TODO_NOTE_ID, "edited in the archive");
    press(dlg, TODO_ARCHIVE_VIEW_ID);
    press(dlg, TODO_CLOSE_ID);
  });
  EXPECT_EQ("archived", archiveNote);
  EXPECT_EQ(dir.file("TASKS.ARD"), nameInArchive);
  EXPECT_STREQ(file.c_str(), TodoFile);
  // The archive still holds its original note, not the edited one.
  ASSERT_EQ(0, LoadTodoDay(dir.file("TASKS.ARD").c_str(), dir.file("TASKS.ART").c_str(), "20260301"));
  EXPECT_EQ((Notes{"archived"}), loadedNotes());
}

TEST_F(TodoWindowTest, PriorityLettersAreCheckedAndUpperCased) {
  std::vector<std::string> messages;
  // Every message box's text is collected and answered OK, so the test never blocks.
  PmTestSetMessageBoxResponder([&](const PmMessageBox &box) {
    messages.push_back(box.text);
    return (ULONG)MBID_OK;
  });
  std::string afterX, afterH;
  LONG hColour = 0;
  open(20260320, [&](HWND dlg) {
    WinSetDlgItemText(dlg, TODO_PRIORITY_ID, "x");
    // Pumping lets the priority field's EN_CHANGE reach priorityChanged before the text is read.
    PmTestPumpEvents();
    afterX = text(dlg, TODO_PRIORITY_ID);
    WinSetDlgItemText(dlg, TODO_PRIORITY_ID + 1, "h");
    PmTestPumpEvents();
    afterH = text(dlg, TODO_PRIORITY_ID + 1);
    hColour = colour(dlg, TODO_PRIORITY_ID + 1);
  });
  EXPECT_EQ("", afterX);
  EXPECT_EQ("H", afterH);
  EXPECT_EQ(CLR_PINK, hColour);
  EXPECT_EQ((std::vector<std::string>{"The Priority may only be <C>ritical, <H>igh, <M>edium, or <L>ow"}), messages);
}

TEST_F(TodoWindowTest, AFailedSaveOnCloseKeepsTheWindowOnItsDayWithTheEdits) {
  bool stillOpen = false;
  std::string kept;
  open(20260320, [&](HWND dlg) {
    WinSetDlgItemText(dlg, TODO_NOTE_ID, "not lost");
    // Damaging the data file after opening makes the save on Close fail.
    dir.write("TASKS.TDD", "damaged meanwhile");
    press(dlg, TODO_CLOSE_ID);
    stillOpen = WinIsWindowVisible(dlg);
    kept = text(dlg, TODO_NOTE_ID);
  });
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ("not lost", kept);
  EXPECT_EQ("damaged meanwhile", dir.read("TASKS.TDD"));
  EXPECT_FALSE(reports().empty());
}

TEST_F(TodoWindowTest, ScrollingByPagesStopsAtTheLastTenSlots) {
  for (int i = 0; i < 100; ++i) store("20260320", ("item " + std::to_string(i)).c_str());
  std::string lastRow;
  open(20260320, [&](HWND dlg) {
    // Twelve page-downs would pass slot 90. The top stops at 90, so row 9 shows the hundredth
    // slot.
    for (int i = 0; i < 12; ++i) WinSendMsg(dlg, WM_VSCROLL, MPFROMSHORT(TODO_SCROLL_ID), MPFROM2SHORT(0, SB_PAGEDOWN));
    lastRow = text(dlg, TODO_NOTE_ID + 9);
    press(dlg, TODO_CLOSE_ID);
  });
  ASSERT_EQ(0, LoadTodoDay(file.c_str(), index.c_str(), "20260320"));
  // After reloading, slot 99 holds the item the last row showed.
  EXPECT_EQ(TodoDayList[99].note, lastRow);
}

TEST_F(TodoWindowTest, TheDatePromptOpensTheWindowForTheDateAsTyped) {
  std::string shownYear, title;
  PmTestSetDialogResponder([&](HWND dlg, ULONG id) {
    if (id == DATE_PROMPT_DIALOG_ID) {
      shownYear = text(dlg, DATE_PROMPT_YEAR_ID);
      WinSetDlgItemText(dlg, DATE_PROMPT_MONTH_ID, "2");
      WinSetDlgItemText(dlg, DATE_PROMPT_DAY_ID, "30");
      WinSetDlgItemText(dlg, DATE_PROMPT_YEAR_ID, "1993");
      WinSendMsg(dlg, WM_COMMAND, MPFROMSHORT(DID_OK), 0);
    } else if (id == TODO_DIALOG_ID) {
      PmTestPumpEvents();
      WinSetDlgItemText(dlg, TODO_NOTE_ID, "on a day that is not");
      WinSendMsg(dlg, WM_COMMAND, MPFROMSHORT(TODO_CLOSE_ID), 0);
    }
  });
  // Month 2, day 30 is accepted as typed; the prompt ends with result 1, and the item is saved
  // under 19930230.
  EXPECT_EQ(1u, WinDlgBox(HWND_DESKTOP, client, DatePromptDlgProc, HmodResources, DATE_PROMPT_DIALOG_ID, nullptr));
  EXPECT_EQ("2026", shownYear);
  ASSERT_EQ(0, LoadTodoDay(file.c_str(), index.c_str(), "19930230"));
  EXPECT_EQ((Notes{"on a day that is not"}), loadedNotes());
}

}  // namespace
