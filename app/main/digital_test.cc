// Tests of the digital clock: time text, cell layout, and the cells and AM/PM field redrawn per second in a headless
// window.
#include <functional>
#include <string.h>

#include "main/clock_test_window.h"
#include "main/digital_display.h"

namespace {

using clock_test::ClockWindowTest;
using clock_test::kColours;

TEST(DigitalText, TwelveAndTwentyFourHourFormsWithTheNationalSeparator) {
  struct Case {
    UCHAR h, m, s;
    BOOL32 use24Hour;
    CHAR separator;
    const char *text;
  } cases[] = {
      {9, 5, 7, FALSE, ':', "09:05:07"},   {21, 5, 7, FALSE, ':', "09:05:07"}, {0, 0, 0, FALSE, ':', "12:00:00"},
      {12, 30, 0, FALSE, '.', "12.30.00"}, {21, 5, 7, TRUE, '.', "21.05.07"},  {0, 59, 59, TRUE, ':', "00:59:59"},
  };
  for (const Case &c : cases) {
    DATETIME t = {};
    t.hours = c.h, t.minutes = c.m, t.seconds = c.s;
    CHAR text[9];
    DigitalTimeText(&t, c.use24Hour, c.separator, text);
    EXPECT_STREQ(text, c.text);
  }
}

TEST(DigitalText, CellsSplitTheExtentWithNarrowSeparators) {
  struct Case {
    LONG left, right;
    const char *text;
    LONG edges[8][2];
  } cases[] = {
      // 80 pels: 10 each; separators 3 narrower, digits 1 wider, one pel between cells.
      {0, 80, "12:34:56", {{0, 11}, {12, 23}, {24, 31}, {32, 43}, {44, 55}, {56, 63}, {64, 75}, {76, 87}}},
      // 83 pels: the first three cells get the remainder.
      {5, 88, "12.34.56", {{5, 17}, {18, 30}, {31, 39}, {40, 51}, {52, 63}, {64, 71}, {72, 83}, {84, 95}}},
  };
  for (const Case &c : cases) {
    RECTL extent = {c.left, 0, c.right, 20}, cells[8];
    DigitalCells(&extent, c.text, c.text[2], cells);
    for (int k = 0; k < 8; k++) {
      EXPECT_EQ(cells[k].xLeft, c.edges[k][0]) << c.text << " cell " << k;
      EXPECT_EQ(cells[k].xRight, c.edges[k][1]) << c.text << " cell " << k;
    }
  }
}

class DigitalWindowTest : public ClockWindowTest {
 protected:
  void SetUp() override {
    ClockWindowTest::SetUp();
    Preferences.analog = 0;
  }
  // The leftmost pel of the text colour in the left half of the window, or -1.
  LONG leftmostText() {
    RECTL r = clientRect();
    std::vector<LONG> pels = snapshot();
    LONG width = r.xRight;
    for (LONG x = 0; x < width / 2; x++)
      for (LONG y = 0; y < r.yTop; y++)
        if (pels[y * width + x] == kColours[COLOUR_HOUR_HAND]) return x;
    return -1;
  }
  // Whether the text colour appears in the rows from yFrom up to yTo.
  bool textInRows(LONG yFrom, LONG yTo) {
    RECTL r = clientRect();
    std::vector<LONG> pels = snapshot();
    for (LONG y = yFrom; y < yTo; y++)
      for (LONG x = 0; x < r.xRight; x++)
        if (pels[y * r.xRight + x] == kColours[COLOUR_HOUR_HAND]) return true;
    return false;
  }
};

TEST_F(DigitalWindowTest, ASecondLaterOnlyTheLastCellIsRedrawn) {
  paintAt(12, 34, 56);
  EXPECT_EQ(DigitalCellsRedrawn(), 0xFFu);
  EXPECT_TRUE(DigitalAmPmRedrawn());
  const std::vector<LONG> before = snapshot();
  tickAt(12, 34, 57);
  EXPECT_EQ(DigitalCellsRedrawn(), 0x80u);
  EXPECT_FALSE(DigitalAmPmRedrawn());
  // Only pels of the last cell changed: all in the right part of the time field (8/11 of the width).
  const std::vector<LONG> after = snapshot();
  RECTL r = clientRect();
  LONG timeRight = r.xRight * 8 / 11, changed = 0;
  for (size_t i = 0; i < after.size(); i++) {
    if (after[i] == before[i]) continue;
    changed++;
    LONG x = LONG(i % r.xRight);
    EXPECT_GT(x, timeRight * 3 / 4);
    EXPECT_LT(x, timeRight);
    if (x <= timeRight * 3 / 4 || x >= timeRight) break;
  }
  EXPECT_GT(changed, 0);
  tickAt(12, 34, 57);
  EXPECT_EQ(DigitalCellsRedrawn(), 0u) << "the same second draws nothing";
}

TEST_F(DigitalWindowTest, TwelveHourTimesLeaveTheFirstCellEmpty) {
  paintAt(10, 5, 7);
  const LONG withTen = leftmostText();
  paintAt(9, 5, 7);
  const LONG withNine = leftmostText();
  const LONG cell = clientRect().xRight * 8 / 11 / 8;
  EXPECT_GT(withNine - withTen, cell / 2) << "09:05:07 shows no leading zero";

  paintAt(12, 59, 59);
  const LONG withTwelve = leftmostText();
  tickAt(13, 0, 0);
  EXPECT_EQ(DigitalCellsRedrawn(), 0xDBu) << "12:59:59 -> 01:00:00 changes cells 0, 1, 3, 4, 6, 7";
  EXPECT_GT(leftmostText() - withTwelve, cell / 2) << "the first cell was erased and stays empty";

  Preferences.use24Hour = 1;
  paintAt(9, 5, 7);
  const LONG nine24 = leftmostText();
  paintAt(19, 5, 7);
  EXPECT_LE(nine24, leftmostText() + cell / 4) << "24-hour mode draws the leading zero";
}

TEST_F(DigitalWindowTest, AmPmFieldIsRedrawnOnlyAtNoonAndMidnight) {
  paintAt(11, 59, 58);
  struct Tick {
    UCHAR h, m, s;
    BOOL32 amPmRedrawn;
  } ticks[] = {{11, 59, 59, FALSE}, {12, 0, 0, TRUE}, {12, 0, 1, FALSE},
               {23, 59, 59, FALSE}, {0, 0, 0, TRUE},  {0, 0, 1, FALSE}};
  for (const Tick &t : ticks) {
    tickAt(t.h, t.m, t.s);
    EXPECT_EQ(DigitalAmPmRedrawn(), t.amPmRedrawn) << int(t.h) << ":" << int(t.m) << ":" << int(t.s);
  }
  // The field right of the time shows the text; in 24-hour mode there is none and the time is wider.
  RECTL r = clientRect();
  std::vector<LONG> pels = snapshot();
  bool amPmText = false;
  for (LONG y = 0; y < r.yTop; y++)
    for (LONG x = r.xRight * 8 / 11 + 1; x < r.xRight; x++)
      amPmText |= pels[y * r.xRight + x] == kColours[COLOUR_HOUR_HAND];
  EXPECT_TRUE(amPmText);
}

TEST_F(DigitalWindowTest, BlackTextOnBlackTurnsTheBackgroundBlue) {
  Preferences.colours[COLOUR_HOUR_HAND] = 0;
  Preferences.colours[COLOUR_BACKGROUND] = 0;
  paintAt(8, 0, 0);
  EXPECT_EQ(Preferences.colours[COLOUR_BACKGROUND], 0x0000FF);
  EXPECT_EQ(pel(1, 1), 0x0000FF);
  RECTL r = clientRect();
  EXPECT_EQ(pel(r.xRight - 2, r.yTop - 2), 0x0000FF);
}

TEST_F(DigitalWindowTest, MinimizedShowsHoursAndMinutesAboveTheAmPmField) {
  WinSetWindowPos(frame_, 0, 0, 0, 0, 0, SWP_MINIMIZE);
  ClockSize(client_);
  RECTL r = clientRect();
  ASSERT_GT(r.yTop, 8);
  paintAt(10, 20, 30);
  EXPECT_EQ(DigitalCellsRedrawn(), 0x1Fu);
  EXPECT_TRUE(DigitalAmPmRedrawn());
  EXPECT_TRUE(textInRows(r.yTop / 2, r.yTop)) << "time above";
  EXPECT_TRUE(textInRows(0, r.yTop / 2)) << "AM below";
  tickAt(10, 20, 31);
  EXPECT_EQ(DigitalCellsRedrawn(), 0u) << "seconds are not shown";
  tickAt(10, 21, 0);
  EXPECT_EQ(DigitalCellsRedrawn(), 0x1Fu);
}

TEST_F(DigitalWindowTest, ChosenFontRecordIsUsed) {
  auto ink = [this]() {
    paintAt(10, 8, 8);
    LONG ink = 0;
    for (LONG colour : snapshot()) ink += colour == kColours[COLOUR_HOUR_HAND];
    return ink;
  };
  // A font attributes record as the font dialog stores it: length 56, selection bits, face name; the selection is read
  // at offset 2.
  DigitalFontRecord[0] = 56;
  strcpy((char *)DigitalFontRecord + 8, "DejaVu Sans");
  const LONG plain = ink();
  DigitalFontRecord[2] = FATTR_SEL_UNDERSCORE;
  const LONG underlined = ink();
  EXPECT_GT(underlined, plain + plain / 20) << "underlined text covers more pels";
  EXPECT_EQ(DigitalCellsRedrawn(), 0xFFu);
}

// Each second copies only the changed cells from the character images; what it leaves on the
// screen must be exactly what a full paint of that second draws.
TEST_F(DigitalWindowTest, TickShowsTheSamePelsAsAFullPaint) {
  struct Case {
    const char *what;
    BOOL32 use24Hour;
    bool chosenFont;
    UCHAR from[3], to[3];
  } cases[] = {
      {"one digit", FALSE, false, {12, 34, 56}, {12, 34, 57}},
      {"12:59:59 -> 01:00:00, leading zero blank", FALSE, false, {12, 59, 59}, {13, 0, 0}},
      {"09:59:59 -> 10:00:00, blank becomes 1", FALSE, false, {9, 59, 59}, {10, 0, 0}},
      {"AM -> PM", FALSE, false, {11, 59, 59}, {12, 0, 0}},
      {"24-hour midnight", TRUE, false, {23, 59, 59}, {0, 0, 0}},
      {"chosen font, every cell", TRUE, true, {19, 59, 59}, {20, 0, 0}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Preferences.use24Hour = c.use24Hour;
    memset(DigitalFontRecord, 0, sizeof DigitalFontRecord);
    if (c.chosenFont) {
      DigitalFontRecord[0] = 56;
      strcpy((char *)DigitalFontRecord + 8, "DejaVu Serif");
    }
    paintAt(c.from[0], c.from[1], c.from[2]);
    tickAt(c.to[0], c.to[1], c.to[2]);
    EXPECT_NE(DigitalCellsRedrawn(), 0u);
    const std::vector<LONG> ticked = snapshot();
    paintAt(c.to[0], c.to[1], c.to[2]);
    const std::vector<LONG> painted = snapshot();
    size_t differing = 0;
    for (size_t i = 0; i < painted.size(); i++) differing += ticked[i] != painted[i];
    EXPECT_EQ(differing, 0u);
  }
}

// The character images belong to one font, size and colour: after any of them changes, a paint
// shows what a display drawing its images afresh shows, and differs from what it showed before.
TEST_F(DigitalWindowTest, ChangedFontSizeOrColourIsNotDrawnFromOldImages) {
  struct Change {
    const char *what;
    std::function<void()> apply;
  } changes[] = {
      {"text colour", [] { Preferences.colours[COLOUR_HOUR_HAND] = 0x10E010; }},
      {"background", [] { Preferences.colours[COLOUR_BACKGROUND] = 0x402000; }},
      {"font",
       [] {
         DigitalFontRecord[0] = 56;
         strcpy((char *)DigitalFontRecord + 8, "DejaVu Serif");
       }},
      {"underscore", [] { DigitalFontRecord[2] = FATTR_SEL_UNDERSCORE; }},
      {"window size",
       [this] {
         WinSetWindowPos(frame_, 0, 0, 0, 520, 400, SWP_SIZE);
         ClockSize(client_);
       }},
  };
  DigitalFontRecord[0] = 56;
  strcpy((char *)DigitalFontRecord + 8, "DejaVu Sans");
  for (const Change &change : changes) {
    SCOPED_TRACE(change.what);
    paintAt(10, 8, 8);
    const std::vector<LONG> before = snapshot();
    change.apply();
    paintAt(10, 8, 8);
    const std::vector<LONG> fromCache = snapshot();
    DigitalReleaseGlyphs();
    paintAt(10, 8, 8);
    EXPECT_TRUE(snapshot() == fromCache);
    EXPECT_FALSE(before == fromCache) << "the change shows";
  }
}

TEST_F(DigitalWindowTest, PaintSetsTheTitleToTheDate) {
  paintAt(10, 20, 30);
  CHAR title[64] = "";
  WinQueryWindowText(frame_, sizeof title, title);
  EXPECT_STREQ(title, "Thursday December 10, 2026");
}

}  // namespace
