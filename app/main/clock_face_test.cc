// Tests of the analog clock face: geometry and tables, and the face drawn into a headless window at fixed times.
#include "main/analog_face.h"
#include "main/clock_test_window.h"

namespace {

using clock_test::ClockWindowTest;
using clock_test::kColours;

// Each case pairs a client size and device resolution with the bitmap and page viewport expected.
// A 402 × 202 client with equal resolutions expects a 400 × 200 bitmap and a viewport from x 100
// to 300, centring the square face across the width.
TEST(FaceGeometry, CentresAFaceOfTheFullHeightOrWidthAndSurvivesTinyClients) {
  struct Case {
    const char *name;
    LONG cx, cy, hres, vres;
    SIZEL bitmap;
    RECTL viewport;
  } cases[] = {
      {"wide window, square pels", 402, 202, 3780, 3780, {400, 200}, {100, 1, 300, 199}},
      {"narrow window, square pels", 202, 402, 3780, 3780, {200, 400}, {1, 100, 199, 300}},
      {"pels twice as dense across", 302, 302, 2, 1, {300, 300}, {75, 1, 225, 299}},
      {"one pel, no resolution", 1, 1, 0, 0, {1, 1}, {0, 0, 1, 1}},
  };
  for (const Case &c : cases) {
    SIZEL bitmap;
    RECTL viewport;
    FaceGeometry(c.cx, c.cy, c.hres, c.vres, &bitmap, &viewport);
    EXPECT_EQ(bitmap.cx, c.bitmap.cx) << c.name;
    EXPECT_EQ(bitmap.cy, c.bitmap.cy) << c.name;
    EXPECT_EQ(viewport.xLeft, c.viewport.xLeft) << c.name;
    EXPECT_EQ(viewport.yBottom, c.viewport.yBottom) << c.name;
    EXPECT_EQ(viewport.xRight, c.viewport.xRight) << c.name;
    EXPECT_EQ(viewport.yTop, c.viewport.yTop) << c.name;
  }
}

// The cases fit (hours mod 12) × 5 + minutes / 12. For example, 6:30 gives 30 + 2 = 32, and 23:59
// gives 55 + 4 = 59.
TEST(FaceTables, HourHandPositionsAndShades) {
  struct Position {
    UCHAR hours, minutes;
    LONG position;
  } positions[] = {{23, 59, 59}, {0, 11, 0}, {6, 30, 32}, {12, 0, 0}, {15, 0, 15}, {11, 12, 56}};
  for (const Position &p : positions)
    EXPECT_EQ(HourHandPosition(p.hours, p.minutes), p.position) << int(p.hours) << ":" << int(p.minutes);

  // The cases fit a dark shade that is each byte less 80, floored at 0, and a light shade that is
  // each byte plus 64, capped at 255. For example, 0xFF gives 0xAF dark, and 0xBE gives 0xFE
  // light.
  struct Shade {
    LONG rgb, dark, light;
  } shades[] = {
      {0x5051FF, 0x0001AF, 0x9091FF},  // 80 stays dark at 0, 81 goes to 1; 255 stays light at 255
      {0xBEBF00, 0x6E6F00, 0xFEFF40},  // 190 is the last byte that gets 64 lighter
      {0x000000, 0x000000, 0x404040},
  };
  for (const Shade &s : shades) {
    EXPECT_EQ(DarkShade(s.rgb), s.dark) << std::hex << s.rgb;
    EXPECT_EQ(LightShade(s.rgb), s.light) << std::hex << s.rgb;
  }
}

// Two units of 16.16 fixed point is 2/65536.
TEST(FaceTables, SineTableFollowsTheSineWithinTwoUnits) {
  for (int p = 0; p < 60; p++) EXPECT_NEAR(SineTable[p], std::sin(p * 6 * M_PI / 180) * 65536, 2.0) << p;
}

// Which side of a hand at position p its shadow falls on: +1 right of the hand, -1 left.
double shadowSide(double p) {
  // The shadow moves by (3, -3). Its part along the hand's right-hand normal (cos a, -sin a) is
  // 3(cos a + sin a), so the sign picks the side.
  double a = p * 6 * M_PI / 180;
  return std::cos(a) + std::sin(a) > 0 ? 1 : -1;
}

// For example, 20:40 puts the hour hand at 8 × 5 + 40 / 12 = 43. Each probe is pushed against
// shadowSide so it lands on the hand and not its shadow.
TEST_F(ClockWindowTest, HandsPointAtTheTimeInThePreferenceColours) {
  struct Case {
    UCHAR hours, minutes;
    LONG hourPosition, minutePosition;
  } cases[] = {{3, 0, 15, 0}, {6, 0, 30, 0}, {9, 0, 45, 0}, {0, 15, 1, 15}, {12, 45, 3, 45}, {20, 40, 43, 40}};
  for (const Case &c : cases) {
    showAt(c.hours, c.minutes, 52);
    SCOPED_TRACE(testing::Message() << int(c.hours) << ":" << int(c.minutes));
    EXPECT_EQ(handPel(c.hourPosition, 25, -2 * shadowSide(c.hourPosition)), kColours[COLOUR_HOUR_HAND]);
    EXPECT_EQ(handPel(c.minutePosition, 45, -1.2 * shadowSide(c.minutePosition)), kColours[COLOUR_MINUTE_HAND]);
    // Only hands lying along an axis are checked, so the one-pel centre line falls on the probe.
    if (c.hourPosition % 15 == 0) {
      EXPECT_EQ(handPel(c.hourPosition, 25, 0), 0) << "centre line";
    }
    // Positions near either hand are skipped, and so is 50, next to the second hand at 52.
    for (LONG q = 0; q < 60; q += 5) {
      if (labs(q - c.hourPosition) < 5 || labs(q - c.minutePosition) < 5 || q == 50) continue;
      EXPECT_EQ(handPel(q, 30, 0), kColours[COLOUR_FACE]) << "no hand at position " << q;
    }
    EXPECT_EQ(pel(1, 1), kColours[COLOUR_BACKGROUND]);
  }
}

// At 3:00 the hour hand at 26 from the centre is about 3.1 half-wide. Its shadow, 3 lower, spans
// -6.1 to 0.1, so y 95 is shadow and y 105 is face. The minute hand's shadow lies 3 to the right
// in the same way.
TEST_F(ClockWindowTest, ShadowsAreTheDarkFaceShadeMovedRightAndDown) {
  showAt(3, 0, 40);
  const LONG shadow = DarkShade(kColours[COLOUR_FACE]);
  struct Probe {
    const char *what;
    double x, y;
    LONG colour;
  } probes[] = {
      {"below the hour hand at 3", 126, 95, shadow},
      {"above the hour hand at 3", 126, 105, kColours[COLOUR_FACE]},
      {"right of the minute hand at 12", 105, 130, shadow},
      {"left of the minute hand at 12", 95, 130, kColours[COLOUR_FACE]},
  };
  for (const Probe &p : probes) EXPECT_EQ(facePel(p.x, p.y), p.colour) << p.what;
}

// Light (1) or dark (0) shade of each facet (bottom, left, top, right) of each mark, 12 first.
const int kFacetLight[12][4] = {{0, 1, 1, 0}, {1, 1, 1, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 1}, {1, 0, 0, 1},
                                {1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 1, 1, 0}};
// A point inside each facet and the flat top of the mark at 12 o'clock.
const double kFacetPoint[5][2] = {{0, 81.9}, {-2.1, 85}, {0, 88.1}, {2.1, 85}, {0, 85}};

TEST_F(ClockWindowTest, HourMarksAreBevelledInTheMarkShades) {
  showAt(3, 0, 40);
  const LONG dark = DarkShade(kColours[COLOUR_HOUR_MARKS]), light = LightShade(kColours[COLOUR_HOUR_MARKS]);
  // Each 12 o'clock point (x, y) is turned clockwise by mark × 30 degrees about the centre (100,
  // 100). At mark 3, (0, 88.1) goes to (188.1, 100).
  for (int mark = 0; mark < 12; mark++) {
    double a = mark * 30 * M_PI / 180;
    for (int part = 0; part < 5; part++) {
      double x = kFacetPoint[part][0], y = kFacetPoint[part][1];
      LONG expected = part == 4 ? kColours[COLOUR_HOUR_MARKS] : kFacetLight[mark][part] ? light : dark;
      EXPECT_EQ(facePel(100 + x * std::cos(a) + y * std::sin(a), 100 - x * std::sin(a) + y * std::cos(a)), expected)
          << "mark " << mark << " part " << part;
    }
  }
}

// The second hand is drawn with an exclusive or, so the face colour becomes its complement, and a
// second drawing puts the face back.
TEST_F(ClockWindowTest, SecondHandIsInvertedAndDrawingItTwiceRestoresTheFace) {
  const LONG inverted = kColours[COLOUR_FACE] ^ 0xFFFFFF;
  showAt(9, 20, 0);  // hands at 46 and 20, clear of the second hand at 0 and 15
  const std::vector<LONG> face = snapshot();
  EXPECT_EQ(handPel(0, 50, 0), inverted);
  EXPECT_EQ(handPel(15, 50, 0), kColours[COLOUR_FACE]);
  // The tick draws the saved second again to remove it, then draws the new one.
  tickAt(9, 20, 15);
  EXPECT_EQ(handPel(0, 50, 0), kColours[COLOUR_FACE]) << "the hand at zero is gone";
  EXPECT_EQ(handPel(15, 50, 0), inverted) << "the hand at fifteen";
  tickAt(9, 20, 0);
  EXPECT_EQ(snapshot(), face) << "hand at 15 removed, hand at 0 drawn again";
}

// The title is emptied first, so the check shows that the minute tick set it. The later size and
// paint compose the whole face, which must match the disc-and-hands update.
TEST_F(ClockWindowTest, MinuteUpdateGivesTheSameImageAsAFullRepaint) {
  showAt(3, 0, 59);
  WinSetWindowText(frame_, "");
  tickAt(3, 1, 0);
  const std::vector<LONG> ticked = snapshot();
  CHAR title[64] = "";
  WinQueryWindowText(frame_, sizeof title, title);
  EXPECT_STREQ(title, "Thursday December 10, 2026");
  ClockSetSavedTime();
  ClockSize(client_);
  ClockPaint(client_);
  EXPECT_EQ(snapshot(), ticked);
}

TEST_F(ClockWindowTest, ForcedFullRedrawMovesTheHandsWithinTheSameMinute) {
  showAt(3, 0, 5);
  setTime(5, 0, 6);  // the clock was set two hours on
  // The saved minute becomes 2 while the time is still in minute 0, so the tick redraws the hands.
  // The hour hand moves from 15 to 25.
  ClockForceFullRedraw();
  ClockTick(client_);
  EXPECT_EQ(handPel(25, 25, -2 * shadowSide(25)), kColours[COLOUR_HOUR_HAND]);
  EXPECT_EQ(handPel(15, 25, -2 * shadowSide(15)), kColours[COLOUR_FACE]);
}

TEST_F(ClockWindowTest, TickBeforeThePaintOfASizeChangeShowsTheWholeFace) {
  showAt(3, 0, 0);
  WinSetWindowPos(frame_, 0, 0, 0, 400, 420, SWP_SIZE);
  // ClockSize sets the full-redraw flag, so the tick composes the whole face into the new bitmap.
  ClockSize(client_);  // a new, blank off-screen bitmap
  tickAt(3, 0, 1);
  EXPECT_EQ(pel(1, 1), kColours[COLOUR_BACKGROUND]);
  EXPECT_EQ(facePel(100, 185), kColours[COLOUR_HOUR_MARKS]);
  EXPECT_EQ(handPel(15, 25, -2 * shadowSide(15)), kColours[COLOUR_HOUR_HAND]);
}

TEST_F(ClockWindowTest, MinimizedFaceHasFlatMarksAndNoShadowsOrCentreLines) {
  WinSetWindowPos(frame_, 0, 0, 0, 0, 0, SWP_MINIMIZE);
  ClockSize(client_);
  RECTL r = clientRect();
  ASSERT_GT(r.xRight, 60);
  ASSERT_GT(r.yTop, 60);
  showAt(3, 0, 40);
  EXPECT_EQ(handPel(15, 25, 0), kColours[COLOUR_HOUR_HAND]) << "no centre line";
  EXPECT_EQ(facePel(126, 95), kColours[COLOUR_FACE]) << "no shadow";
  EXPECT_EQ(facePel(100, 185), kColours[COLOUR_HOUR_MARKS]) << "flat top";
  // The left facet point lies 85 from the centre, outside the disc of 80, so with no facets it
  // shows background.
  EXPECT_EQ(facePel(100 - 2.1, 185), kColours[COLOUR_BACKGROUND]) << "no facet";
}

TEST_F(ClockWindowTest, WithoutResourcesTheWindowStillAnswersPaintsAndTicks) {
  ClockReleaseResources();
  // The first release zeroes every handle, so the second release does nothing to them. ClockPaint
  // then answers with an empty paint, ClockTick draws nothing, and ClockSize returns before
  // touching bitmaps.
  ClockReleaseResources();
  showAt(3, 0, 1);
  tickAt(3, 0, 2);
  ClockSize(client_);
  EXPECT_TRUE(ClockCreateResources(client_));
}

}  // namespace
