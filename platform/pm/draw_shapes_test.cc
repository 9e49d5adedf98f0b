// Tests of lines, boxes, arcs, paths, model transforms and mixes, read back as pels of an image.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "gpi_test_util.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kRed = 0xFF0000;

class DrawShapes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureQtApp(); }
};

// Sets the current position through GpiMove, which also ends any open figure, so inside a path the
// next line starts a new subpath.
void moveTo(HPS hps, LONG x, LONG y) {
  POINTL p = {x, y};
  GpiMove(hps, &p);
}

// GpiBox spans from the current position to the given point, so the move must come first; zero
// rounding gives a plain four-corner polygon.
void box(HPS hps, LONG control, LONG x0, LONG y0, LONG x1, LONG y1) {
  moveTo(hps, x0, y0);
  POINTL p = {x1, y1};
  GpiBox(hps, control, &p, 0, 0);
}

// GpiLine is GpiPolyLine with one point: it draws from the current position and leaves the
// position at (x1, y1).
void line(HPS hps, LONG x0, LONG y0, LONG x1, LONG y1) {
  moveTo(hps, x0, y0);
  POINTL p = {x1, y1};
  GpiLine(hps, &p);
}

// Under the default transform world units are pels with y counted upward, and both corners are
// inked, so a box from 0 to 10 covers 11 pels each way: (10, 0) is ink and (11, 0) is not.
TEST_F(DrawShapes, BoxAtOriginLandsAtTheBottomOfTheImageWithBothCornersIncluded) {
  struct Case {
    LONG control;
    bool interiorFilled;
  };
  // Each control inks the corners and edge midpoints; only the fill controls also ink the centre
  // (5, 5).
  for (Case c : {Case{DRO_FILL, true}, Case{DRO_OUTLINE, false}, Case{DRO_OUTLINEFILL, true}}) {
    SCOPED_TRACE(c.control);
    Canvas canvas(30, 40);
    GpiSetColor(canvas.hps, CLR_RED);
    box(canvas.hps, c.control, 0, 0, 10, 10);
    for (POINTL corner : {POINTL{0, 0}, POINTL{10, 0}, POINTL{0, 10}, POINTL{10, 10}, POINTL{5, 0}, POINTL{10, 5}})
      EXPECT_EQ(canvas.at(corner.x, corner.y), kRed) << corner.x << "," << corner.y;
    EXPECT_EQ(canvas.at(5, 5), c.interiorFilled ? kRed : kWhite);
    EXPECT_EQ(canvas.at(11, 0), kWhite);
    EXPECT_EQ(canvas.at(0, 11), kWhite);
    // On a 40-row image, world y 0 is Qt row 39, and Qt row 0 is world y 39, which stays white.
    EXPECT_EQ(canvas.image.pixel(0, 39) & 0xFFFFFF, kRed) << "y is flipped: the box is at the image's bottom";
    EXPECT_EQ(canvas.image.pixel(0, 0) & 0xFFFFFF, kWhite);
  }
}

// GpiBox halves the rounding values, so 12 and 8 become corner radii of 6 and 4, each capped at
// half the box's side; the exact corner pels (5, 5) and (35, 25) then fall outside the arcs.
TEST_F(DrawShapes, RoundedBoxLeavesItsCornersEmpty) {
  Canvas canvas(40, 40);
  GpiSetColor(canvas.hps, CLR_RED);
  POINTL from = {5, 5}, to = {35, 25};
  GpiMove(canvas.hps, &from);
  ASSERT_EQ(GpiBox(canvas.hps, DRO_OUTLINEFILL, &to, 12, 8), GPI_OK);
  EXPECT_EQ(canvas.at(5, 5), kWhite);
  EXPECT_EQ(canvas.at(35, 25), kWhite);
  EXPECT_EQ(canvas.at(20, 5), kRed);
  EXPECT_EQ(canvas.at(5, 15), kRed);
  EXPECT_EQ(canvas.at(20, 15), kRed);
  // A negative rounding, or a control that matches none of DRO_FILL, DRO_OUTLINE and
  // DRO_OUTLINEFILL, is refused with GPI_ERROR.
  EXPECT_EQ(GpiBox(canvas.hps, DRO_FILL, &to, -1, 0), GPI_ERROR);
  EXPECT_EQ(GpiBox(canvas.hps, 7, &to, 0, 0), GPI_ERROR);
}

TEST_F(DrawShapes, LinesIncludeBothEndsAndMoveTheCurrentPosition) {
  Canvas canvas(30, 30);
  GpiSetColor(canvas.hps, CLR_BLUE);
  line(canvas.hps, 2, 3, 20, 3);
  EXPECT_EQ(canvas.at(2, 3), 0x0000FFu);
  EXPECT_EQ(canvas.at(20, 3), 0x0000FFu);
  EXPECT_EQ(canvas.at(21, 3), kWhite);
  EXPECT_EQ(canvas.at(2, 4), kWhite);
  POINTL pos;
  ASSERT_TRUE(GpiQueryCurrentPosition(canvas.hps, &pos));
  EXPECT_EQ(pos.x, 20);
  EXPECT_EQ(pos.y, 3);

  // The polyline continues from (20, 3): it rises along x = 20 to (20, 20), then runs left to (5,
  // 20).
  POINTL rest[] = {{20, 20}, {5, 20}};
  EXPECT_EQ(GpiPolyLine(canvas.hps, 2, rest), GPI_OK);
  EXPECT_EQ(canvas.at(20, 12), 0x0000FFu);
  EXPECT_EQ(canvas.at(10, 20), 0x0000FFu);
  // A count of zero is refused before lines() runs, because lines() takes the new current position
  // from the last point.
  EXPECT_EQ(GpiPolyLine(canvas.hps, 0, rest), GPI_ERROR);
}

// A full arc traces centre + multiplier × (P cos t + R sin t, S cos t + Q sin t); with P = 2, Q =
// 1 and multiplier 10 the radii are 20 across and 10 up.
TEST_F(DrawShapes, FullArcUsesArcParamsAndMultiplier) {
  Canvas canvas(60, 40);
  GpiSetColor(canvas.hps, CLR_GREEN);
  ARCPARAMS wide = {2, 1, 0, 0};  // twice as wide as high
  GpiSetArcParams(canvas.hps, &wide);
  moveTo(canvas.hps, 30, 20);
  ASSERT_EQ(GpiFullArc(canvas.hps, DRO_OUTLINEFILL, MAKEFIXED(10, 0)), GPI_OK);
  EXPECT_EQ(canvas.at(30, 20), 0x00FF00u);
  EXPECT_EQ(canvas.at(49, 20), 0x00FF00u);  // x radius 20
  EXPECT_EQ(canvas.at(52, 20), kWhite);
  EXPECT_EQ(canvas.at(30, 29), 0x00FF00u);  // y radius 10
  EXPECT_EQ(canvas.at(30, 32), kWhite);

  // With P = Q = 1 and multiplier 8 the arc is a circle of radius 8, so (38, 20) lies on the rim.
  ARCPARAMS outline = {1, 1, 0, 0};
  GpiSetArcParams(canvas.hps, &outline);
  moveTo(canvas.hps, 30, 20);
  canvas.image.fill(Qt::white);
  GpiFullArc(canvas.hps, DRO_OUTLINE, MAKEFIXED(8, 0));
  EXPECT_EQ(canvas.at(30, 20), kWhite) << "an outline leaves the centre";
  EXPECT_EQ(canvas.at(38, 20), 0x00FF00u);
}

// Both squares wind the same way, so the winding count inside the inner one is 2. The winding rule
// fills any nonzero count, while the alternate rule leaves even counts empty.
TEST_F(DrawShapes, AlternateFillLeavesTheInnerOfTwoNestedFiguresEmptyWindingFillsIt) {
  struct Case {
    LONG rule;
    QRgb inner;
  };
  for (Case c : {Case{FPATH_ALTERNATE, kWhite}, Case{FPATH_WINDING, kRed}}) {
    SCOPED_TRACE(c.rule);
    Canvas canvas(60, 60);
    GpiSetColor(canvas.hps, CLR_RED);
    ASSERT_TRUE(GpiBeginPath(canvas.hps, 1));
    // Both squares run the same way round, so only the alternate rule leaves a hole.
    for (LONG inset : {10, 20}) {
      moveTo(canvas.hps, inset, inset);
      POINTL corners[] = {{60 - inset, inset}, {60 - inset, 60 - inset}, {inset, 60 - inset}};
      GpiPolyLine(canvas.hps, 3, corners);
      // Closing ends the subpath; the moveTo for the next inset also ends the figure, so each
      // square becomes a separate subpath.
      GpiCloseFigure(canvas.hps);
    }
    // While a path is being collected, lines go into the space's QPainterPath and nothing is
    // painted.
    EXPECT_EQ(canvas.at(15, 15), kWhite) << "nothing is drawn while a path is collected";
    ASSERT_TRUE(GpiEndPath(canvas.hps));
    ASSERT_EQ(GpiFillPath(canvas.hps, 1, c.rule), GPI_OK);
    EXPECT_EQ(canvas.at(15, 15), kRed);
    EXPECT_EQ(canvas.at(30, 30), c.inner);
    EXPECT_EQ(canvas.at(5, 5), kWhite);
    // Filling takes the ended path out of the space and resets its state, so a second fill finds
    // no path.
    EXPECT_EQ(GpiFillPath(canvas.hps, 1, c.rule), GPI_ERROR) << "a filled path is gone";
  }
}

// The path calls must come in order: begin, then end, then fill or outline. Only path id 1 is
// accepted, and a second begin while collecting fails.
TEST_F(DrawShapes, PathCallsOutOfOrderFail) {
  Canvas canvas(10, 10);
  EXPECT_FALSE(GpiEndPath(canvas.hps));
  EXPECT_EQ(GpiOutlinePath(canvas.hps, 1, 0), GPI_ERROR);
  EXPECT_FALSE(GpiBeginPath(canvas.hps, 2));
  ASSERT_TRUE(GpiBeginPath(canvas.hps, 1));
  EXPECT_FALSE(GpiBeginPath(canvas.hps, 1));
  EXPECT_EQ(GpiFillPath(canvas.hps, 1, FPATH_ALTERNATE), GPI_ERROR) << "the path is not ended";
}

// A box added to a path becomes a closed figure whatever its control; outlining then strokes only
// its edges and leaves the inside untouched.
TEST_F(DrawShapes, OutlinePathDrawsOnlyTheFigureLines) {
  Canvas canvas(40, 40);
  GpiSetColor(canvas.hps, CLR_RED);
  GpiBeginPath(canvas.hps, 1);
  box(canvas.hps, DRO_OUTLINE, 5, 5, 30, 30);
  GpiEndPath(canvas.hps);
  ASSERT_EQ(GpiOutlinePath(canvas.hps, 1, 0), GPI_OK);
  EXPECT_EQ(canvas.at(5, 17), kRed);
  EXPECT_EQ(canvas.at(30, 30), kRed);
  EXPECT_EQ(canvas.at(17, 17), kWhite);
}

// The clock's rotation: M11 = M22 = sin((p + 15) * 6°), M12 = sin((p + 30) * 6°), M21 = sin(p * 6°)
// in 16.16, with the centre in M31, M32.
MATRIXLF rotationAt(int p, LONG cx, LONG cy) {
  // For example, at p = 0 the matrix has M11 = sin 90° = 65536, M12 = sin 180° = 0 and M21 = 0: no
  // rotation, just the shift to the centre. At p = 15 it has M11 = 0, M12 = −65536 and M21 =
  // 65536, so (0, 20) maps to (30 + 20, 30), pointing right.
  auto sine = [](int q) { return FIXED(std::lround(std::sin(q % 60 * 6 * M_PI / 180) * 65536)); };
  return {sine(p + 15), sine(p + 30), 0, sine(p), sine(p + 15), 0, cx, cy, 1};
}

TEST_F(DrawShapes, ModelTransformRotatesALineAboutTheCentre) {
  struct Case {
    int position;  // 0-59 clockwise from 12 o'clock
    POINTL inkAt;  // a pel of the rotated line (0,0)-(0,20) about (30,30)
    POINTL emptyAt;
  };
  // Positions 0, 15, 30 and 45 point up, right, down and left: the rotation runs clockwise.
  const Case cases[] = {
      {0, {30, 45}, {45, 30}}, {15, {45, 30}, {30, 45}}, {30, {30, 15}, {30, 45}}, {45, {15, 30}, {45, 30}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.position);
    Canvas canvas(60, 60);
    GpiSetColor(canvas.hps, CLR_RED);
    MATRIXLF m = rotationAt(c.position, 30, 30);
    ASSERT_TRUE(GpiSetModelTransformMatrix(canvas.hps, 9, &m, TRANSFORM_REPLACE));
    line(canvas.hps, 0, 0, 0, 20);
    EXPECT_EQ(canvas.at(c.inkAt.x, c.inkAt.y), kRed);
    EXPECT_EQ(canvas.at(c.emptyAt.x, c.emptyAt.y), kWhite);
  }
}

TEST_F(DrawShapes, TransformAddAppliesAfterAndHelpersBuildMatrices) {
  Canvas canvas(60, 60);
  GpiSetColor(canvas.hps, CLR_RED);
  MATRIXLF m = rotationAt(15, 30, 30);
  GpiSetModelTransformMatrix(canvas.hps, 9, &m, TRANSFORM_REPLACE);
  MATRIXLF shift = {MAKEFIXED(1, 0), 0, 0, 0, MAKEFIXED(1, 0), 0, 3, -3, 1};
  // TRANSFORM_ADD composes the shift after the existing rotation: (0, 10) rotates to (40, 30),
  // then shifts to (43, 27).
  ASSERT_TRUE(GpiSetModelTransformMatrix(canvas.hps, 9, &shift, TRANSFORM_ADD));
  line(canvas.hps, 0, 10, 0, 10);  // (10, 0) after rotation, then (+3, -3)
  EXPECT_EQ(canvas.at(43, 27), kRed);

  MATRIXLF built = {MAKEFIXED(1, 0), 0, 0, 0, MAKEFIXED(1, 0), 0, 0, 0, 1};
  POINTL centre = {0, 0};
  // GpiRotate and GpiTranslate only fill in the given matrix; it takes effect when it is set as
  // the model transform below.
  ASSERT_TRUE(GpiRotate(canvas.hps, &built, TRANSFORM_REPLACE, MAKEFIXED(90, 0), &centre));
  POINTL by = {30, 30};
  ASSERT_TRUE(GpiTranslate(canvas.hps, &built, TRANSFORM_ADD, &by));
  GpiSetModelTransformMatrix(canvas.hps, 9, &built, TRANSFORM_REPLACE);
  canvas.image.fill(Qt::white);
  line(canvas.hps, 10, 0, 10, 0);  // counter-clockwise: (10,0) -> (0,10), then + (30,30)
  EXPECT_EQ(canvas.at(30, 40), kRed);

  MATRIXLF back;
  ASSERT_TRUE(GpiQueryModelTransformMatrix(canvas.hps, 9, &back));
  // The read-back shows the translation in M31 and sin 90° in 16.16 in M12, as the rotation built
  // it.
  EXPECT_EQ(back.lM31, 30);
  EXPECT_EQ(back.fxM12, MAKEFIXED(1, 0));
}

TEST_F(DrawShapes, InvertMixTwiceRestoresTheImage) {
  using Draw = std::function<void(HPS)>;
  const std::pair<const char *, Draw> drawings[] = {
      {"line", [](HPS h) { line(h, 3, 3, 50, 37); }},
      {"polyline",
       [](HPS h) {
         moveTo(h, 5, 5);
         POINTL pts[] = {{40, 5}, {40, 30}, {5, 5}};
         GpiPolyLine(h, 3, pts);
       }},
      {"filled box", [](HPS h) { box(h, DRO_OUTLINEFILL, 4, 4, 30, 20); }},
      {"arc",
       [](HPS h) {
         moveTo(h, 30, 20);
         GpiFullArc(h, DRO_OUTLINEFILL, MAKEFIXED(12, 0));
       }},
      {"path",
       [](HPS h) {
         GpiBeginPath(h, 1);
         moveTo(h, 2, 2);
         POINTL pts[] = {{50, 2}, {26, 38}};
         GpiPolyLine(h, 2, pts);
         GpiEndPath(h);
         GpiFillPath(h, 1, FPATH_ALTERNATE);
       }},
      {"text",
       [](HPS h) {
         POINTL at = {2, 10};
         GpiCharStringAt(h, &at, 5, "Hello");
       }},
  };
  for (LONG mix : {FM_INVERT, FM_XOR}) {
    for (const auto &[name, draw] : drawings) {
      SCOPED_TRACE(testing::Message() << name << " mix " << mix);
      Canvas canvas(60, 40);
      // Every pel starts with a different colour, so a draw that changes nothing, or changes pels
      // twice, would show in the comparison.
      for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) canvas.image.setPixel(x, y, qRgb(x * 4, y * 6, (x * y) & 0xFF));
      const QImage original = canvas.image.copy();
      // An RGB logical colour table makes 0x35C0F0 a direct colour rather than a palette index.
      GpiCreateLogColorTable(canvas.hps, 0, LCOLF_RGB, 0, 0, nullptr);
      GpiSetColor(canvas.hps, 0x35C0F0);
      ASSERT_TRUE(GpiSetMix(canvas.hps, mix));
      draw(canvas.hps);
      EXPECT_NE(canvas.image, original) << "the first draw changes pels";
      draw(canvas.hps);
      EXPECT_EQ(canvas.image, original) << "the second draw restores them";
    }
  }
}

TEST_F(DrawShapes, InvertFlipsTheDestinationWhateverTheColourXorUsesIt) {
  struct Case {
    LONG mix;
    LONG color;
    QRgb result;  // on a 0x30C0F0 background
  };
  // Invert ignores the colour: 0x30C0F0 ^ 0xFFFFFF = 0xCF3F0F. XOR uses the colour: 0x30C0F0 ^
  // 0x00FF00 = 0x303FF0, and XOR with the default black leaves the pel unchanged.
  const Case cases[] = {{FM_INVERT, CLR_DEFAULT, 0xCF3F0F},  // the default colour is black, yet it shows
                        {FM_INVERT, 0x00FF00, 0xCF3F0F},
                        {FM_XOR, 0x00FF00, 0x303FF0},
                        {FM_XOR, CLR_DEFAULT, 0x30C0F0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.mix << " " << c.color);
    Canvas canvas(20, 20, 0x30C0F0);
    GpiCreateLogColorTable(canvas.hps, 0, LCOLF_RGB, 0, 0, nullptr);
    GpiSetColor(canvas.hps, c.color);
    GpiSetMix(canvas.hps, c.mix);
    line(canvas.hps, 0, 5, 19, 5);
    EXPECT_EQ(canvas.at(10, 5), c.result);
    EXPECT_EQ(canvas.at(10, 6), 0x30C0F0u);
  }
}

// A pel combined twice under an exclusive-or mix would come back unchanged: every pel the
// overpainted shape covers must be flipped, and no other.
TEST_F(DrawShapes, ExclusiveOrCombinesEveryCoveredPelExactlyOnce) {
  const std::vector<std::function<void(HPS)>> drawings = {
      [](HPS h) { line(h, 3, 3, 36, 3); },
      [](HPS h) { line(h, 20, 20, 37, 31); },  // the second hand's kind of slope
      [](HPS h) { line(h, 36, 2, 4, 37); },
      [](HPS h) {
        GpiSetLineWidth(h, 3 * LINEWIDTH_NORMAL);
        line(h, 5, 30, 34, 8);
      },
      [](HPS h) {
        moveTo(h, 4, 4);
        POINTL pts[] = {{30, 10}, {8, 33}, {35, 35}};
        GpiPolyLine(h, 3, pts);
      },
      [](HPS h) { box(h, DRO_OUTLINEFILL, 6, 6, 30, 25); },
  };
  for (size_t i = 0; i < drawings.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "drawing " << i);
    // Painting white on black and inverting black give the same image only if each covered pel is
    // flipped exactly once. Shared polyline vertices and the width-3 line are the cases where a
    // pel could be combined twice.
    Canvas painted(40, 40, 0), inverted(40, 40, 0);
    GpiSetColor(painted.hps, CLR_WHITE);
    drawings[i](painted.hps);
    GpiSetMix(inverted.hps, FM_INVERT);
    drawings[i](inverted.hps);
    RECTL ink;
    // This guards against a trivial pass: two untouched canvases would also compare equal.
    EXPECT_TRUE(painted.inkBounds(0, &ink)) << "the drawing covers pels";
    EXPECT_EQ(inverted.image, painted.image);
  }
}

TEST_F(DrawShapes, LeaveAloneMixDrawsNothingAndBadMixIsRefused) {
  Canvas canvas(20, 20);
  GpiSetColor(canvas.hps, CLR_RED);
  // FM_LEAVEALONE is a valid mix, but it leaves every pel as it was.
  ASSERT_TRUE(GpiSetMix(canvas.hps, FM_LEAVEALONE));
  box(canvas.hps, DRO_FILL, 0, 0, 10, 10);
  EXPECT_EQ(canvas.at(5, 5), kWhite);
  // A mix value that is not recognised is refused, and the previous mix stays in force.
  EXPECT_FALSE(GpiSetMix(canvas.hps, 99));
  EXPECT_EQ(GpiQueryMix(canvas.hps), FM_LEAVEALONE);
}

// WinFillRect takes the left and bottom edges and excludes the right and top: {2, 3, 12, 8} covers
// x 2 to 11 and y 3 to 7.
TEST_F(DrawShapes, FillAndInvertRectUseWindowCoordinatesInclusiveExclusive) {
  Canvas canvas(30, 30);
  RECTL r = {2, 3, 12, 8};
  ASSERT_TRUE(WinFillRect(canvas.hps, &r, CLR_DARKCYAN));
  EXPECT_EQ(canvas.at(2, 3), 0x008080u);
  EXPECT_EQ(canvas.at(11, 7), 0x008080u);
  EXPECT_EQ(canvas.at(12, 7), kWhite);
  EXPECT_EQ(canvas.at(11, 8), kWhite);

  const QImage before = canvas.image.copy();
  RECTL inv = {0, 0, 20, 20};
  // Inverting XORs the colour bits: white becomes black, 0x008080 becomes 0xFF7F7F, and pels
  // outside the rectangle stay as they were.
  ASSERT_TRUE(WinInvertRect(canvas.hps, &inv));
  EXPECT_EQ(canvas.at(0, 0), 0x000000u);
  EXPECT_EQ(canvas.at(2, 3), 0xFF7F7Fu);
  EXPECT_EQ(canvas.at(25, 25), kWhite);
  WinInvertRect(canvas.hps, &inv);
  EXPECT_EQ(canvas.image, before);

  // In index mode colour 300 has no RGB value, so the fill is refused; a null presentation-space
  // handle is refused too.
  EXPECT_FALSE(WinFillRect(canvas.hps, &r, 300)) << "index mode has no colour 300";
  EXPECT_FALSE(WinFillRect(0, &r, CLR_RED));
}

TEST_F(DrawShapes, LineWidthAndInvisibleLineType) {
  Canvas canvas(30, 30);
  GpiSetColor(canvas.hps, CLR_RED);
  // A pen three pels wide covers the rows above and below the line.
  ASSERT_TRUE(GpiSetLineWidth(canvas.hps, MAKEFIXED(3, 0)));
  line(canvas.hps, 5, 15, 25, 15);
  EXPECT_EQ(canvas.at(15, 16), kRed);
  EXPECT_EQ(canvas.at(15, 14), kRed);
  canvas.image.fill(Qt::white);
  GpiSetLineWidth(canvas.hps, LINEWIDTH_NORMAL);
  ASSERT_TRUE(GpiSetLineType(canvas.hps, LINETYPE_INVISIBLE));
  line(canvas.hps, 5, 15, 25, 15);
  EXPECT_EQ(canvas.at(15, 15), kWhite);
  // Line types outside the range LINETYPE_DEFAULT to LINETYPE_ALTERNATE are refused.
  EXPECT_FALSE(GpiSetLineType(canvas.hps, 42));
}

}  // namespace
