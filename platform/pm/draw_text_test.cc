// Tests of text: WinDrawText alignment, extent, word break and erasing, GpiCharStringAt and GpiQueryTextBox.
#include <gtest/gtest.h>

#include <cstring>

#include "gpi_test_util.h"

namespace {

// Pel values are compared without their alpha byte, so reads through `image.pixel` are masked with
// 0xFFFFFF before they are compared with this.
constexpr QRgb kWhite = 0xFFFFFF;

class DrawText : public ::testing::Test {
 protected:
  // Runs once for the suite, before any test builds a Canvas, because fonts and font metrics need
  // a Qt application.
  static void SetUpTestSuite() { ensureQtApp(); }
};

// An outline font sized by the character box, so text is large enough to measure.
void useLargeFont(HPS hps, LONG pels) {
  // Zeroing the attributes leaves every field not set below at zero; the record length must be the
  // structure's own size.
  FATTRS fat = {};
  fat.usRecordLength = sizeof fat;
  strcpy(fat.szFacename, "DejaVu Sans");
  fat.fsFontUse = FATTR_FONTUSE_OUTLINE;
  // The logical font is created under id 1 and then selected by that id, so the two calls must
  // come in this order. A failed ASSERT here returns only from this helper, and the calling test
  // goes on.
  ASSERT_NE(GpiCreateLogFont(hps, nullptr, 1, &fat), GPI_ERROR);
  ASSERT_TRUE(GpiSetCharSet(hps, 1));
  SIZEF box = {MAKEFIXED(pels, 0), MAKEFIXED(pels, 0)};
  ASSERT_TRUE(GpiSetCharBox(hps, &box));
}

TEST_F(DrawText, QueryExtentAgreesWithTheDrawnPels) {
  const ULONG aligns[] = {DT_LEFT | DT_TOP, DT_CENTER | DT_VCENTER, DT_RIGHT | DT_BOTTOM, DT_CENTER | DT_BOTTOM};
  // Each alignment gets a fresh canvas, so ink left by the previous pass cannot widen the measured
  // ink box.
  for (ULONG align : aligns) {
    SCOPED_TRACE(align);
    Canvas canvas(200, 80);
    useLargeFont(canvas.hps, 24);
    const RECTL area = {10, 5, 190, 75};
    RECTL extent = area;
    // The count is 8 because -1 takes the whole string by strlen and it holds no line end; the
    // query writes the text's box into `extent` and draws nothing.
    LONG counted = WinDrawText(canvas.hps, -1, "12:34:56", &extent, CLR_BLACK, CLR_WHITE, DT_QUERYEXTENT | align);
    EXPECT_EQ(counted, 8);
    EXPECT_EQ(canvas.image.pixel(100, 40) & 0xFFFFFF, kWhite) << "a query draws nothing";
    RECTL drawArea = area;
    EXPECT_EQ(WinDrawText(canvas.hps, -1, "12:34:56", &drawArea, CLR_BLACK, CLR_WHITE, align), 8);
    RECTL ink;
    ASSERT_TRUE(canvas.inkBounds(kWhite, &ink));
    // Ink lies inside the extent (inclusive ink box vs. exclusive extent) and fills most of it.
    EXPECT_GE(ink.xLeft, extent.xLeft - 1);
    EXPECT_LE(ink.xRight, extent.xRight);
    EXPECT_GE(ink.yBottom, extent.yBottom);
    EXPECT_LE(ink.yTop, extent.yTop);
    // The ink must cover over 80 percent of the extent's width; for example, a 100-pel extent
    // needs more than 80 pels of ink.
    EXPECT_GT(ink.xRight - ink.xLeft, (extent.xRight - extent.xLeft) * 8 / 10);
    EXPECT_GT(ink.yTop - ink.yBottom, (extent.yTop - extent.yBottom) / 2);
    // The extent sits where the alignment puts it.
    LONG leftGap = extent.xLeft - area.xLeft, rightGap = area.xRight - extent.xRight;
    LONG bottomGap = extent.yBottom - area.yBottom, topGap = area.yTop - extent.yTop;
    if (align & DT_CENTER) {
      // Centring floors x, so the two gaps may differ by one pel.
      EXPECT_LE(std::abs(leftGap - rightGap), 1);
    } else if (align & DT_RIGHT) {
      // A right gap of exactly 0 holds because floor(190 - 101.4) = 88 and ceil(88 + 101.4) = 190;
      // the floor and the ceiling cancel for any width.
      EXPECT_EQ(rightGap, 0);
    } else {
      EXPECT_EQ(leftGap, 0);
    }
    if (align & DT_VCENTER) {
      EXPECT_LE(std::abs(bottomGap - topGap), 1);
    } else if (align & DT_BOTTOM) {
      EXPECT_EQ(bottomGap, 0);
    } else {
      EXPECT_EQ(topGap, 0);
    }
  }
}

// "alpha " with its blank is measured, so a box 2 pels wider holds "alpha" but not "alpha beta".
TEST_F(DrawText, WordBreakCountsWholeWordsAndTheBlanksAfterThem) {
  Canvas canvas(400, 40);
  useLargeFont(canvas.hps, 12);
  RECTL probe = {0, 0, 400, 40};
  WinDrawText(canvas.hps, 6, "alpha beta", &probe, CLR_BLACK, CLR_WHITE, DT_QUERYEXTENT);
  LONG alphaWidth = probe.xRight - probe.xLeft;
  struct Case {
    const char *text;
    LONG width;
    LONG counted;
  };
  // The first word is always taken without measuring, which is why "alphabetagamma" counts all 14
  // bytes; "one\ntwo" counts 3 letters plus the line end.
  const Case cases[] = {
      {"alpha beta gamma", 400, 16},            // everything fits
      {"alpha beta gamma", alphaWidth + 2, 6},  // "alpha" and its blank
      {"alpha   beta", alphaWidth + 2, 8},      // every blank after the word counts
      {"alphabetagamma", 10, 14},               // a word wider than the box is drawn (clipped) whole
      {"one\ntwo", 400, 4},                     // one line: the line end counts, the next line waits
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    RECTL r = {0, 0, c.width, 40};
    EXPECT_EQ(WinDrawText(canvas.hps, -1, c.text, &r, CLR_BLACK, CLR_WHITE, DT_WORDBREAK | DT_QUERYEXTENT), c.counted);
  }
}

TEST_F(DrawText, EraseRectFillsTheBackgroundAndTextAttrsUseTheSpaceColours) {
  Canvas canvas(100, 40, 0x00FF00);
  useLargeFont(canvas.hps, 14);
  RECTL r = {10, 10, 90, 30};
  // The canvas starts green. The text is centred in an 80 by 20 rectangle, so pel (11, 11) is
  // background fill away from the glyphs.
  WinDrawText(canvas.hps, -1, "Ab", &r, CLR_RED, CLR_BLUE, DT_ERASERECT | DT_CENTER | DT_VCENTER);
  EXPECT_EQ(canvas.at(11, 11), 0x0000FFu);
  EXPECT_EQ(canvas.at(9, 11), 0x00FF00u) << "outside the rectangle untouched";
  bool red = false;
  // Smoothed glyph edges blend colours, so the test only needs some pel inside the rectangle to be
  // exactly red.
  for (int x = 10; x < 90; ++x)
    for (int y = 10; y < 30; ++y) red = red || canvas.at(x, y) == 0xFF0000u;
  EXPECT_TRUE(red) << "glyphs in the foreground colour";

  GpiSetColor(canvas.hps, CLR_YELLOW);
  GpiSetBackColor(canvas.hps, CLR_DARKGRAY);
  // With DT_TEXTATTRS the space's colour and back colour replace the CLR_RED and CLR_BLUE
  // arguments.
  WinDrawText(canvas.hps, -1, "Ab", &r, CLR_RED, CLR_BLUE, DT_ERASERECT | DT_TEXTATTRS | DT_CENTER | DT_VCENTER);
  EXPECT_EQ(canvas.at(11, 11), 0x808080u);
  bool yellow = false;
  for (int x = 10; x < 90; ++x)
    for (int y = 10; y < 30; ++y) yellow = yellow || canvas.at(x, y) == 0xFFFF00u;
  EXPECT_TRUE(yellow);
}

TEST_F(DrawText, TextIsClippedToItsRectangle) {
  Canvas canvas(100, 40);
  useLargeFont(canvas.hps, 30);
  RECTL r = {20, 10, 30, 30};
  // A 30-pel "WWWW" is far wider than the 10-pel rectangle, so any ink outside it would show that
  // clipping failed.
  WinDrawText(canvas.hps, -1, "WWWW", &r, CLR_BLACK, CLR_WHITE, DT_LEFT | DT_VCENTER);
  RECTL ink;
  ASSERT_TRUE(canvas.inkBounds(kWhite, &ink));
  // The ink box is inclusive and the rectangle's right and top edges are exclusive, hence 29 and
  // not 30.
  EXPECT_GE(ink.xLeft, 20);
  EXPECT_LE(ink.xRight, 29);
  EXPECT_GE(ink.yBottom, 10);
  EXPECT_LE(ink.yTop, 29);
}

TEST_F(DrawText, MnemonicMarkIsNotDrawnAndUnderlinesItsCharacter) {
  Canvas plain(120, 40), marked(120, 40);
  for (Canvas *c : {&plain, &marked}) useLargeFont(c->hps, 20);
  RECTL r1 = {0, 0, 120, 40}, r2 = r1;
  // No descenders, so the lowest ink of the marked text is the underline.
  WinDrawText(plain.hps, -1, "Hide", &r1, CLR_BLACK, CLR_WHITE, DT_LEFT | DT_VCENTER);
  // The returned count is in source bytes, so the removed '~' still counts: 5 for "~Hide".
  LONG counted = WinDrawText(marked.hps, -1, "~Hide", &r2, CLR_BLACK, CLR_WHITE, DT_LEFT | DT_VCENTER | DT_MNEMONIC);
  EXPECT_EQ(counted, 5);
  RECTL a, b;
  plain.inkBounds(kWhite, &a);
  marked.inkBounds(kWhite, &b);
  EXPECT_EQ(a.xLeft, b.xLeft) << "the '~' takes no room";
  EXPECT_LT(b.yBottom, a.yBottom) << "an underline below the text";
}

TEST_F(DrawText, CharStringAtPlacesTheBaselineAndAdvancesByTheTextBox) {
  Canvas canvas(200, 60);
  useLargeFont(canvas.hps, 20);
  POINTL start = {10, 20};
  ASSERT_EQ(GpiCharStringAt(canvas.hps, &start, 4, "HHHH"), GPI_OK);
  POINTL box[TXTBOX_COUNT];
  ASSERT_TRUE(GpiQueryTextBox(canvas.hps, 4, "HHHH", TXTBOX_COUNT, box));
  POINTL pos;
  GpiQueryCurrentPosition(canvas.hps, &pos);
  // The current position and the text box both take the same rounded advance, so they match
  // exactly.
  EXPECT_EQ(pos.x, 10 + box[TXTBOX_CONCAT].x);
  EXPECT_EQ(pos.y, 20);
  RECTL ink;
  ASSERT_TRUE(canvas.inkBounds(kWhite, &ink));
  EXPECT_EQ(ink.yBottom, 20) << "'H' stands on the baseline";
  // A tolerance of two pels around 73 percent of the em covers rasterising.
  EXPECT_NEAR(ink.yTop - ink.yBottom + 1, 20 * 0.73, 2) << "cap height of a 20-pel em";
  EXPECT_LE(ink.xRight, 10 + box[TXTBOX_TOPRIGHT].x);
  EXPECT_GT(box[TXTBOX_TOPLEFT].y, 0);
  EXPECT_LT(box[TXTBOX_BOTTOMLEFT].y, 0);
  EXPECT_EQ(box[TXTBOX_TOPRIGHT].x, box[TXTBOX_CONCAT].x);

  // GpiCharString starts where GpiCharStringAt left the current position, so new ink lies further
  // right.
  ASSERT_EQ(GpiCharString(canvas.hps, 1, "H"), GPI_OK);  // continues at the current position
  RECTL after;
  canvas.inkBounds(kWhite, &after);
  EXPECT_GT(after.xRight, ink.xRight);
  // GpiCharStringAt needs a start point, whereas GpiCharStringPosAt falls back to the current
  // position when it gets none.
  EXPECT_EQ(GpiCharStringAt(canvas.hps, nullptr, 1, "H"), GPI_ERROR);
}

TEST_F(DrawText, CharacterBoxScalesTheTextBoxInWorldUnits) {
  struct Case {
    ULONG units;
    LONG boxSide;  // world units
  };
  // 0.25 inch in each unit system, and 24 pels.
  for (Case c : {Case{PU_PELS, 24}, Case{PU_TWIPS, 360}, Case{PU_LOENGLISH, 25}}) {
    SCOPED_TRACE(c.units);
    HDC hdc = DevOpenDC(0, OD_MEMORY, "*", 0, nullptr, 0);
    SIZEL page = {0, 0};
    HPS hps = GpiCreatePS(0, hdc, &page, c.units | GPIA_ASSOC);
    // A 1-pel box only creates and selects the outline font; the box under test is set next.
    useLargeFont(hps, 1);
    SIZEF box = {MAKEFIXED(c.boxSide, 0), MAKEFIXED(c.boxSide, 0)};
    GpiSetCharBox(hps, &box);
    FONTMETRICS fm;
    ASSERT_TRUE(GpiQueryFontMetrics(hps, sizeof fm, &fm));
    // The tolerance is a tenth of the side plus one, for example about 37 of 360 twips.
    EXPECT_NEAR(fm.lEmHeight, c.boxSide, c.boxSide / 10.0 + 1);
    POINTL narrow[TXTBOX_COUNT], wide[TXTBOX_COUNT];
    GpiQueryTextBox(hps, 6, "MMMMMM", TXTBOX_COUNT, narrow);
    SIZEF wider = {MAKEFIXED(2 * c.boxSide, 0), MAKEFIXED(c.boxSide, 0)};
    GpiSetCharBox(hps, &wider);
    GpiQueryTextBox(hps, 6, "MMMMMM", TXTBOX_COUNT, wide);
    // Doubling only cx scales the horizontal advance, so six 'M's become twice as wide.
    EXPECT_NEAR(double(wide[TXTBOX_CONCAT].x) / narrow[TXTBOX_CONCAT].x, 2.0, 0.1) << "cx stretches";
    EXPECT_NEAR(wide[TXTBOX_TOPLEFT].y, narrow[TXTBOX_TOPLEFT].y, 1) << "cy keeps the height";
    GpiDestroyPS(hps);
    DevCloseDC(hdc);
  }
}

TEST_F(DrawText, CharStringPosAtFillsClipsAndSpacesByVector) {
  Canvas canvas(120, 40, 0x00FF00);
  useLargeFont(canvas.hps, 20);
  GpiSetBackColor(canvas.hps, CLR_BLUE);
  RECTL rect = {10, 5, 40, 35};
  POINTL start = {12, 12};
  ASSERT_EQ(GpiCharStringPosAt(canvas.hps, &start, &rect, CHS_OPAQUE | CHS_CLIP, 6, "WWWWWW", nullptr), GPI_OK);
  // CHS_OPAQUE fills the whole rectangle with the back colour; these are its inclusive opposite
  // corners.
  EXPECT_EQ(canvas.at(10, 5), 0x0000FFu);
  EXPECT_EQ(canvas.at(39, 34), 0x0000FFu);
  // ASSERT stops at the first green pel that was painted over, so it is not reported once per pel.
  for (int x = 40; x < 120; ++x)
    for (int y = 0; y < 40; ++y) ASSERT_EQ(canvas.at(x, y), 0x00FF00u) << "clipped at the rectangle: " << x;
  POINTL pos;
  GpiQueryCurrentPosition(canvas.hps, &pos);
  // The advance comes from the whole string, not from the clipped part that shows.
  EXPECT_GT(pos.x, 40) << "the position moves past the whole text";

  Canvas spaced(120, 40);
  useLargeFont(spaced.hps, 20);
  LONG advances[] = {40, 40};
  POINTL at = {0, 10};
  // Each narrow 'I' is drawn at its own advance, the second at x = 40, leaving the middle column
  // empty.
  ASSERT_EQ(GpiCharStringPosAt(spaced.hps, &at, nullptr, CHS_VECTOR | CHS_LEAVEPOS, 2, "II", advances), GPI_OK);
  RECTL ink;
  ASSERT_TRUE(spaced.inkBounds(0xFFFFFF, &ink));
  EXPECT_LT(ink.xLeft, 10);
  EXPECT_GE(ink.xRight, 40) << "the second character starts 40 units on";
  for (int y = 0; y < 40; ++y) EXPECT_EQ(spaced.at(25, y), 0xFFFFFFu) << "nothing between the two";
  GpiQueryCurrentPosition(spaced.hps, &pos);
  // With CHS_LEAVEPOS the current position keeps the value it had before the call, even though a
  // start point was given.
  EXPECT_EQ(pos.x, 0) << "CHS_LEAVEPOS";
  // CHS_CLIP without a rectangle is refused as an error.
  EXPECT_EQ(GpiCharStringPosAt(spaced.hps, &at, nullptr, CHS_CLIP, 2, "II", nullptr), GPI_ERROR);
}

}  // namespace
