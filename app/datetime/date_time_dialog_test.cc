// Tests of the date and time dialog (2300), headless through the modal responder: keys, scroll
// bars and digits, and the UTC time a stand-in timedated on a private bus is asked to set.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <functional>
#include <string>
#include <vector>

#include "clock_hook.h"
#include "common/main_state.h"
#include "common/messages.h"
#include "common/national_settings.h"
#include "common/preferences.h"
#include "datetime/date_time_dialog.h"
#include "datetime/date_time_ids.h"
#include "dos_module.h"
#include "pm_gpi.h"
#include "pm_test_hooks.h"
#include "pm_win.h"
#include "res/string_ids.h"
#include "timedated_test_util.h"
#include "tone_hook.h"

namespace {

// The local zone of these tests: one hour east of UTC all year.
const char kZone[] = "CET-1";

// Seconds since 1970 (UTC) of a local time in kZone.
int64_t utcOf(int year, int month, int day, int hours, int minutes, int seconds) {
  struct tm t = {};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hours;
  t.tm_min = minutes;
  t.tm_sec = seconds;
  return (int64_t)timegm(&t) - 3600;
}

std::string setTimeCall(int64_t utcSeconds) {
  return "SetTime (" + std::to_string(utcSeconds * 1000000) + ", False, True)\n";
}

// A memory bitmap of w × h pels and an RGB presentation space on it, to draw an area into.
struct MemoryCanvas {
  HDC dc = DevOpenDC(Hab, OD_MEMORY, "*", 0, nullptr, 0);
  HPS hps = 0;
  HBITMAP bitmap = 0;
  MemoryCanvas(LONG w, LONG h) {
    SIZEL page = {0, 0};
    hps = GpiCreatePS(Hab, dc, &page, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
    GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
    BITMAPINFOHEADER2 info = {};
    info.cbFix = sizeof info;
    info.cx = (ULONG)w;
    info.cy = (ULONG)h;
    info.cPlanes = 1;
    info.cBitCount = 24;
    bitmap = GpiCreateBitmap(hps, &info, 0, nullptr, nullptr);
    GpiSetBitmap(hps, bitmap);
  }
  ~MemoryCanvas() {
    GpiSetBitmap(hps, 0);
    GpiDeleteBitmap(bitmap);
    GpiDestroyPS(hps);
    DevCloseDC(dc);
  }
  LONG at(POINTL p) const { return GpiQueryPel(hps, &p); }
};

class DateTimeDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!TimedatedStandIn::available()) GTEST_SKIP() << "needs python3-gi and dbus-daemon";
    const char *zone = getenv("TZ");
    savedZone = zone ? zone : "";
    hadZone = zone != nullptr;
    setenv("TZ", kZone, 1);
    tzset();
    static HAB hab = WinInitialize(0);
    static HMQ hmq = WinCreateMsgQueue(hab, 0);
    (void)hmq;
    Hab = hab;
    CHAR failed[40];
    if (!HmodResources) {
      ASSERT_EQ(DosLoadModule(failed, sizeof failed, "TOCKLEY", &HmodResources), NO_ERROR) << failed;
    }
    savedNational = National;
    savedPreferences = Preferences;
    National = NATIONALSETTINGS{1, "/", ":", "am", "pm", 0};
    Preferences.use24Hour = 1;
    TkFakeClockSetTo(2026, 12, 14, 9, 30, 15);
    PmTestSetMessageBoxResponder([this](const PmMessageBox &box) {
      boxes.push_back(box.text);
      return (ULONG)MBID_OK;
    });
    TkToneRecordStart();
    ASSERT_TRUE(timedated.startBus());
  }
  void TearDown() override {
    if (IsSkipped()) return;
    timedated.stopBus();
    TkToneRecordStop();
    PmTestSetMessageBoxResponder(nullptr);
    PmTestSetDialogResponder(nullptr);
    TkFakeClockClear();
    National = savedNational;
    Preferences = savedPreferences;
    if (hadZone)
      setenv("TZ", savedZone.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

  // Runs the dialog with the focus on the time area; script acts once it is up, and the dialog
  // then has until the clock was set to end by itself.
  ULONG run(const std::function<void(HWND)> &script) {
    PmTestSetDialogResponder([&](HWND dlg, ULONG shown) {
      if (shown != DATE_TIME_DIALOG_ID) return;
      PmTestPumpEvents();
      WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, DATE_TIME_TIME_AREA_ID));
      script(dlg);
      PmTestPumpUntil([&] { return !WinIsWindowVisible(dlg); }, 10000);
    });
    boxes.clear();
    TkToneRecordStart();
    return DateTimeDialog(HWND_DESKTOP);
  }
  // Keys of a script: T Tab, B Backtab, U D L R the arrows, ^ v the time scroll bar up and down,
  // { } the date scroll bar, O OK, C Cancel, any other character typed as it is.
  static void keys(HWND dlg, const char *script) {
    for (const char *k = script; *k; ++k) {
      const USHORT vk = *k == 'T'   ? VK_TAB
                        : *k == 'B' ? VK_BACKTAB
                        : *k == 'U' ? VK_UP
                        : *k == 'D' ? VK_DOWN
                        : *k == 'L' ? VK_LEFT
                        : *k == 'R' ? VK_RIGHT
                                    : 0;
      if (vk)
        WinSendMsg(dlg, WM_CHAR, MPFROMSH2CH(KC_VIRTUALKEY, 1, 0), MPFROM2SHORT(0, vk));
      else if (*k == '^' || *k == 'v' || *k == '{' || *k == '}')
        WinSendMsg(dlg, WM_VSCROLL,
                   MPFROMSHORT(*k == '^' || *k == 'v' ? DATE_TIME_TIME_SCROLL_ID : DATE_TIME_DATE_SCROLL_ID),
                   MPFROM2SHORT(0, *k == '^' || *k == '{' ? SB_LINEUP : SB_LINEDOWN));
      else if (*k == 'O' || *k == 'C')
        WinSendMsg(dlg, WM_COMMAND, MPFROMSHORT(*k == 'O' ? DID_OK : DID_CANCEL),
                   MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
      else
        WinSendMsg(dlg, WM_CHAR, MPFROMSH2CH(KC_CHAR, 1, 0), MPFROM2SHORT((UCHAR)*k, 0));
      PmTestPumpEvents();
    }
  }
  static std::string text(HWND dlg, ULONG id) {
    CHAR buffer[40] = "";
    WinQueryDlgItemText(dlg, id, sizeof buffer, buffer);
    return buffer;
  }
  static std::string message(USHORT id) {
    CHAR buffer[200] = "";
    WinLoadString(Hab, HmodResources, id, sizeof buffer, buffer);
    return buffer;
  }
  static ULONG warnings() { return TkToneRecorded(nullptr, 0); }
  // A point given in dialog units from an area's lower-left corner, in the area's pels.
  static POINTL inArea(HWND dlg, LONG x, LONG y) {
    POINTL at = {x, y};
    WinMapDlgPoints(dlg, &at, 1, TRUE);
    return at;
  }
  static void click(HWND dlg, ULONG areaId, POINTL at) {
    WinSendMsg(WinWindowFromID(dlg, areaId), WM_BUTTON1DOWN, MPFROM2SHORT(at.x, at.y), MPVOID);
    PmTestPumpEvents();
  }

  TimedatedStandIn timedated;
  std::vector<std::string> boxes;
  NATIONALSETTINGS savedNational;
  PREFERENCES savedPreferences;
  std::string savedZone;
  bool hadZone = false;
};

// What OK asks timedated to set after the keys, from 14 December 2026 09:30:15 local time; the
// group not touched keeps the clock's value.
TEST_F(DateTimeDialogTest, KeysAndScrollBarsGiveTheTimeSet) {
  ASSERT_TRUE(timedated.start(""));
  struct Case {
    const char *keys;
    LONG dateOrder;
    int64_t set;  // UTC seconds; 0: nothing set
    ULONG warnings;
  } cases[] = {
      {"U", 0, utcOf(2026, 12, 14, 9, 30, 15), 0},  // selecting a field freezes and sets the time shown
      {"UU", 0, utcOf(2026, 12, 14, 10, 30, 15), 0},
      {"DD", 0, utcOf(2026, 12, 14, 9, 30, 14), 0},    // down selects the seconds first
      {"RU", 0, utcOf(2026, 12, 14, 9, 31, 15), 0},    // right from nothing: the minutes
      {"LLD", 0, utcOf(2026, 12, 14, 8, 30, 15), 0},   // left from nothing: minutes, then hours
      {"RRR5", 0, utcOf(2026, 12, 14, 5, 30, 15), 0},  // right wraps from seconds to hours
      {"U23", 0, utcOf(2026, 12, 14, 23, 30, 15), 0},
      {"U24", 0, utcOf(2026, 12, 14, 2, 30, 15), 1},  // 24 refused: the first digit stays
      {"Ux", 0, utcOf(2026, 12, 14, 9, 30, 15), 1},   // not a digit
      {"x", 0, 0, 1},                                 // nothing edited: nothing set
      {"TU", 0, utcOf(2026, 1, 14, 9, 30, 15), 0},    // Tab selects the month, which wraps
      {"T{", 1, utcOf(2026, 12, 15, 9, 30, 15), 0},   // day first
      {"TD", 2, utcOf(2025, 12, 14, 9, 30, 15), 0},   // year first
      {"T95", 2, utcOf(1995, 12, 14, 9, 30, 15), 0},
      {"TR02R32", 2, utcOf(2026, 2, 13, 9, 30, 15), 1},  // 3 makes 13 of 14; 32 refused
      {"TBU", 0, utcOf(2026, 12, 14, 10, 30, 15), 0},    // Backtab to the time: hours
      {"^^", 0, utcOf(2026, 12, 14, 10, 30, 15), 0},     // the first step selects
      {"vv", 0, utcOf(2026, 12, 14, 9, 30, 14), 0},
      {"}}", 0, utcOf(2025, 12, 14, 9, 30, 15), 0},
      {"{R", 0, utcOf(2026, 12, 14, 9, 30, 15), 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.keys) + " order " + std::to_string(c.dateOrder));
    National.dateOrder = c.dateOrder;
    timedated.clearCalls();
    const ULONG result = run([&](HWND dlg) { keys(dlg, (std::string(c.keys) + "O").c_str()); });
    EXPECT_EQ(result, (ULONG)DID_OK);
    EXPECT_EQ(timedated.calls(), c.set ? setTimeCall(c.set) : "");
    EXPECT_EQ(warnings(), c.warnings);
    EXPECT_TRUE(boxes.empty());
  }
}

// Typed days past the month's end are kept by the field; 31 April is refused on OK with a message
// and the dialog stays open.
TEST_F(DateTimeDialogTest, AnImpossibleDateIsRefusedAndNothingIsSet) {
  ASSERT_TRUE(timedated.start(""));
  const ULONG result = run([&](HWND dlg) {
    keys(dlg, "T04R31");
    EXPECT_EQ(text(dlg, DATE_TIME_DATE_AREA_ID), "04/[31]/26");
    keys(dlg, "O");
    EXPECT_EQ(boxes, std::vector<std::string>{message(STR_CLOCK_INVALID)});
    keys(dlg, "DO");
  });
  EXPECT_EQ(result, (ULONG)DID_OK);
  EXPECT_EQ(timedated.calls(), setTimeCall(utcOf(2026, 4, 30, 9, 30, 15)));
}

TEST_F(DateTimeDialogTest, CancelSetsNothing) {
  ASSERT_TRUE(timedated.start(""));
  const ULONG result = run([&](HWND dlg) { keys(dlg, "UU12TU5C"); });
  EXPECT_EQ(result, (ULONG)DID_CANCEL);
  EXPECT_EQ(timedated.calls(), "");
  EXPECT_TRUE(boxes.empty());
}

// A refusal by timedated is reported once the answer comes; the dialog then ends.
TEST_F(DateTimeDialogTest, ARefusalIsReported) {
  ASSERT_TRUE(timedated.start("org.freedesktop.timedate1.AutomaticTimeSyncEnabled"));
  const ULONG result = run([&](HWND dlg) { keys(dlg, "UUO"); });
  EXPECT_EQ(result, (ULONG)DID_OK);
  EXPECT_EQ(timedated.calls(), setTimeCall(utcOf(2026, 12, 14, 10, 30, 15)));
  EXPECT_EQ(boxes, std::vector<std::string>{message(STR_CLOCK_AUTOMATIC)});
}

// The fields run with the clock until one is selected; then only the other group follows.
TEST_F(DateTimeDialogTest, FieldsFollowTheClockUntilSelected) {
  run([&](HWND dlg) {
    EXPECT_EQ(text(dlg, DATE_TIME_TIME_AREA_ID), "09:30:15");
    EXPECT_EQ(text(dlg, DATE_TIME_DATE_AREA_ID), "12/14/26");
    TkFakeClockSetTo(2026, 12, 14, 9, 30, 16);
    WinSendMsg(dlg, WM_TIMER, MPFROMSHORT(99), MPVOID);
    EXPECT_EQ(text(dlg, DATE_TIME_TIME_AREA_ID), "09:30:16");
    keys(dlg, "U");
    TkFakeClockSetTo(2026, 12, 15, 9, 30, 17);
    WinSendMsg(dlg, WM_TIMER, MPFROMSHORT(99), MPVOID);
    EXPECT_EQ(text(dlg, DATE_TIME_TIME_AREA_ID), "[09]:30:16");
    EXPECT_EQ(text(dlg, DATE_TIME_DATE_AREA_ID), "12/15/26");
    keys(dlg, "C");
  });
}

// A click selects the field under it (and freezes its group: OK sets the time shown, not the
// clock's); a click beside the fields selects none. With the year on the left, the left date
// place is the year.
TEST_F(DateTimeDialogTest, AClickSelectsTheFieldUnderIt) {
  ASSERT_TRUE(timedated.start(""));
  National.dateOrder = 2;
  const ULONG result = run([&](HWND dlg) {
    click(dlg, DATE_TIME_TIME_AREA_ID, inArea(dlg, 42, 9));  // the seconds
    EXPECT_EQ(text(dlg, DATE_TIME_TIME_AREA_ID), "09:30:[15]");
    click(dlg, DATE_TIME_DATE_AREA_ID, inArea(dlg, 10, 9));  // the left place: the year
    EXPECT_EQ(text(dlg, DATE_TIME_DATE_AREA_ID), "[26]/12/14");
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(dlg, DATE_TIME_DATE_AREA_ID));
    click(dlg, DATE_TIME_DATE_AREA_ID, inArea(dlg, 60, 9));  // beside the fields
    EXPECT_EQ(text(dlg, DATE_TIME_DATE_AREA_ID), "26/12/14");
    TkFakeClockSetTo(2026, 12, 14, 9, 30, 40);
    WinSendMsg(dlg, WM_TIMER, MPFROMSHORT(99), MPVOID);
    EXPECT_EQ(text(dlg, DATE_TIME_TIME_AREA_ID), "09:30:15");
    keys(dlg, "O");
  });
  EXPECT_EQ(result, (ULONG)DID_OK);
  EXPECT_EQ(timedated.calls(), setTimeCall(utcOf(2026, 12, 14, 9, 30, 15)));
}

// The fields are drawn over the area in the window colour, the selected one inverted.
TEST_F(DateTimeDialogTest, TheSelectedFieldIsDrawnInverted) {
  run([&](HWND dlg) {
    keys(dlg, "R");  // the minutes
    const HWND area = WinWindowFromID(dlg, DATE_TIME_TIME_AREA_ID);
    RECTL size;
    WinQueryWindowRect(area, &size);
    MemoryCanvas canvas(size.xRight, size.yTop);
    RECTL all = size;
    WinFillRect(canvas.hps, &all, 0x123456);
    WinSendMsg(dlg, UM_DRAWAREA, MPFROMHWND(area), MPFROMLONG(canvas.hps));
    const LONG window = canvas.at(inArea(dlg, 2, 1));
    EXPECT_NE(window, 0x123456);                                   // the whole area was filled
    EXPECT_EQ(canvas.at(inArea(dlg, 5, 4)), window);               // the hours' corner
    EXPECT_EQ(canvas.at(inArea(dlg, 21, 4)), ~window & 0xFFFFFF);  // the minutes' corner
    int ink = 0;  // the digits: pels in the hours' place that are neither colour
    for (LONG x = 4; x < 16; ++x)
      for (LONG y = 3; y < 15; ++y) ink += canvas.at(inArea(dlg, x, y)) != window;
    EXPECT_GT(ink, 0);
    keys(dlg, "C");
  });
}

// Minimized, the dialog hides OK and its fields take no keys; restored, both come back.
TEST_F(DateTimeDialogTest, MinimizedTheDialogHidesOkAndTakesNoKeys) {
  run([&](HWND dlg) {
    SWP swp = {};
    swp.fl = SWP_MINIMIZE;
    WinSendMsg(dlg, WM_MINMAXFRAME, MPFROMP(&swp), MPVOID);
    EXPECT_FALSE(WinIsWindowVisible(WinWindowFromID(dlg, DID_OK)));
    keys(dlg, "U");
    EXPECT_EQ(text(dlg, DATE_TIME_TIME_AREA_ID), "09:30:15");
    swp.fl = SWP_RESTORE;
    WinSendMsg(dlg, WM_MINMAXFRAME, MPFROMP(&swp), MPVOID);
    EXPECT_TRUE(WinIsWindowVisible(WinWindowFromID(dlg, DID_OK)));
    keys(dlg, "U");
    EXPECT_EQ(text(dlg, DATE_TIME_TIME_AREA_ID), "[09]:30:15");
    keys(dlg, "C");
  });
}

}  // namespace
