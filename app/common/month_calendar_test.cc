// Tests of the month calendar, headless through the dialog responder with the fake clock.
#include "common/month_calendar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clock_hook.h"
#include "common/main_state.h"
#include "common/month_calendar_ids.h"
#include "dos_module.h"
#include "pm_test_hooks.h"
#include "pm_win.h"
#include "tone_hook.h"

namespace {

std::vector<LONG> picked;  // the dates the action was run with
std::function<void(HWND)> duringAction;

void recordPick(HWND hwndCalendar, LONG date) {
  picked.push_back(date);
  if (duringAction) duringAction(hwndCalendar);
}
const CALENDARACTION kRecordPick = {recordPick};

class MonthCalendarTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!Hab) Hab = WinInitialize(0);
    CHAR failed[40];
    if (!HmodResources) {
      ASSERT_EQ(DosLoadModule(failed, sizeof failed, "TOCKLEY", &HmodResources), NO_ERROR) << failed;
    }
    TkFakeClockSetTo(2026, 4, 20, 10, 30, 0);  // April 2026 begins on a Wednesday
    picked.clear();
    duringAction = nullptr;
    TkToneRecordStart();
  }
  void TearDown() override {
    PmTestSetDialogResponder(nullptr);
    TkToneRecordStop();
    TkFakeClockClear();
  }

  // Runs the calendar; look() sees it once it has drawn its month.
  void run(const std::function<void(HWND)> &look) {
    PmTestSetDialogResponder([&](HWND dlg, ULONG id) {
      if (id != CALENDAR_DIALOG_ID) return;
      PmTestPumpEvents();
      look(dlg);
    });
    MonthCalendar(HWND_DESKTOP, &kRecordPick);
  }

  static std::string title(HWND dlg) {
    CHAR text[64];
    WinQueryWindowText(dlg, sizeof text, text);
    return text;
  }
  static std::string cell(HWND dlg, ULONG id) {
    CHAR text[8];
    WinQueryDlgItemText(dlg, id, sizeof text, text);
    return text;
  }
  static std::string focusedDay(HWND) {
    CHAR text[8];
    WinQueryWindowText(WinQueryFocus(HWND_DESKTOP), sizeof text, text);
    return text;
  }
  static void key(HWND dlg, USHORT vk, bool shift = false) {
    WinSendMsg(dlg, WM_CHAR, MPFROMSH2CH(KC_VIRTUALKEY | (shift ? KC_SHIFT : 0), 1, 0), MPFROM2SHORT(0, vk));
  }
  static void press(HWND dlg, USHORT id) {
    WinSendMsg(dlg, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
  }
};

TEST_F(MonthCalendarTest, OpensOnTodaysMonthWithTheDaysUnderTheirWeekdays) {
  run([](HWND dlg) {
    EXPECT_EQ(title(dlg), "April 2026");
    EXPECT_EQ(cell(dlg, 503), "");  // Tuesday of the week before
    EXPECT_EQ(cell(dlg, 504), "1");
    EXPECT_EQ(cell(dlg, 533), "30");
    EXPECT_EQ(cell(dlg, 534), "");
    EXPECT_EQ(focusedDay(dlg), "20");
  });
}

TEST_F(MonthCalendarTest, KeysAndButtonsMoveByMonthAndYear) {
  struct Step {
    const char *name;
    std::function<void(HWND)> act;
    const char *title;
  } steps[] = {
      {"PageUp", [](HWND d) { key(d, VK_PAGEUP); }, "May 2026"},
      {"PageDown", [](HWND d) { key(d, VK_PAGEDOWN); }, "April 2026"},
      {"ShiftPageUp", [](HWND d) { key(d, VK_PAGEUP, true); }, "April 2027"},
      {"ShiftPageDown", [](HWND d) { key(d, VK_PAGEDOWN, true); }, "April 2026"},
      {"LastMonthButton", [](HWND d) { press(d, CALENDAR_PREVIOUS_MONTH_ID); }, "March 2026"},
      {"NextYearButton", [](HWND d) { press(d, CALENDAR_NEXT_YEAR_ID); }, "March 2027"},
      {"LastYearButton", [](HWND d) { press(d, CALENDAR_PREVIOUS_YEAR_ID); }, "March 2026"},
      {"Home", [](HWND d) { key(d, VK_HOME); }, "April 2026"},
      {"PageUpInDecember",
       [](HWND d) {
         for (int i = 0; i < 9; ++i) key(d, VK_PAGEUP);
       },
       "January 2027"},
      {"PageDownInJanuary", [](HWND d) { key(d, VK_PAGEDOWN); }, "December 2026"},
      {"TodayButton", [](HWND d) { press(d, CALENDAR_TODAY_ID); }, "April 2026"},
  };
  run([&](HWND dlg) {
    for (const Step &s : steps) {
      s.act(dlg);
      EXPECT_EQ(title(dlg), s.title) << s.name;
    }
  });
}

// The day in the focused cell goes with a move by a month; a day the new month lacks becomes its
// last day, so the focus stays on a day.
TEST_F(MonthCalendarTest, FocusedDayGoesWithTheMonthWithinItsLength) {
  run([](HWND dlg) {
    key(dlg, VK_PAGEDOWN);  // March 2026 begins on a Sunday: the 31st is cell 531
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, 531));
    key(dlg, VK_PAGEUP);
    EXPECT_EQ(title(dlg), "April 2026");
    EXPECT_EQ(focusedDay(dlg), "30");
    key(dlg, VK_DOWN);  // no 37th: the focus stays
    EXPECT_EQ(focusedDay(dlg), "30");
    key(dlg, VK_UP);
    EXPECT_EQ(focusedDay(dlg), "23");
  });
}

TEST_F(MonthCalendarTest, PickedDayRunsTheActionAnEmptyCellSoundsTheNote) {
  run([](HWND dlg) {
    press(dlg, 503);  // empty
    EXPECT_EQ(focusedDay(dlg), "20");
    key(dlg, VK_PAGEUP);
    press(dlg, 506);  // May 2026 begins on a Friday
  });
  EXPECT_EQ(picked, std::vector<LONG>{20260501});
  TkTone tones[4];
  EXPECT_EQ(TkToneRecorded(tones, 4), 1u) << "one note for the empty cell";
}

// While the action's own window is up, the calendar's keys do nothing.
TEST_F(MonthCalendarTest, KeysAreIgnoredWhileTheActionRuns) {
  std::string during;
  duringAction = [&](HWND calendar) {
    key(calendar, VK_PAGEUP);
    key(calendar, VK_HOME);
    during = title(calendar);
  };
  run([](HWND dlg) { press(dlg, 523); });
  EXPECT_EQ(picked, std::vector<LONG>{20260420});
  EXPECT_EQ(during, "April 2026");
}

TEST_F(MonthCalendarTest, WithoutAnActionAPickedDayDoesNothing) {
  const CALENDARACTION none = {nullptr};
  PmTestSetDialogResponder([](HWND dlg, ULONG) {
    PmTestPumpEvents();
    press(dlg, 523);
    EXPECT_TRUE(WinIsWindowVisible(dlg));
  });
  EXPECT_EQ(MonthCalendar(HWND_DESKTOP, &none), (ULONG)DID_CANCEL);
  EXPECT_TRUE(picked.empty());
}

}  // namespace
