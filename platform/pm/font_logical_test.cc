// Tests of fonts: the font list, logical fonts from FATTRS and their identifiers, and the metrics of the current font.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gpi_test_util.h"

namespace {

class Fonts : public ::testing::Test {
 protected:
  // Font queries need a QGuiApplication; without one the font list is built empty and kept.
  static void SetUpTestSuite() { ensureQtApp(); }
};

// Lists the fonts matching a face in two calls: the first with no room returns the total, the
// second asks for exactly that many.
std::vector<FONTMETRICS> queryFonts(HPS hps, PCSZ face) {
  LONG count = 0;
  LONG total = GpiQueryFonts(hps, QF_PUBLIC, face, &count, sizeof(FONTMETRICS), nullptr);
  std::vector<FONTMETRICS> fonts(size_t(std::max<LONG>(total, 0)));
  count = total;
  // A full request leaves none unreturned.
  EXPECT_EQ(GpiQueryFonts(hps, QF_PUBLIC, face, &count, sizeof(FONTMETRICS), fonts.data()), 0);
  EXPECT_EQ(count, total);
  return fonts;
}

TEST_F(Fonts, QueryFontsListsFamiliesWithMatchNumbersInTwoCalls) {
  Canvas canvas(1, 1);
  std::vector<FONTMETRICS> all = queryFonts(canvas.hps, nullptr);
  ASSERT_FALSE(all.empty());
  for (size_t i = 0; i < all.size(); ++i) {
    // Match numbers follow list order from 1.
    EXPECT_EQ(all[i].lMatch, LONG(i + 1));
    EXPECT_NE(all[i].szFacename[0], 0);
    EXPECT_GT(all[i].lMaxBaselineExt, 0);
    EXPECT_GT(all[i].sNominalPointSize, 0);
  }
  std::vector<FONTMETRICS> one = queryFonts(canvas.hps, "dejavu sans");  // families match without case
  ASSERT_FALSE(one.empty());
  for (const FONTMETRICS &fm : one) {
    EXPECT_STREQ(fm.szFamilyname, "DejaVu Sans");
    EXPECT_TRUE(fm.fsDefn & FM_DEFN_OUTLINE);
  }
  EXPECT_TRUE(queryFonts(canvas.hps, "No Such Family").empty());

  LONG two = 2;
  FONTMETRICS first[2];
  // Asking for 2 copies two records and answers how many remain.
  EXPECT_EQ(GpiQueryFonts(canvas.hps, QF_PUBLIC, nullptr, &two, sizeof(FONTMETRICS), first), LONG(all.size()) - 2);
  EXPECT_EQ(two, 2);
  LONG none = 0;
  EXPECT_EQ(GpiQueryFonts(canvas.hps, QF_PRIVATE, nullptr, &none, sizeof(FONTMETRICS), nullptr), 0)
      << "no private fonts";
  LONG bad = 1;
  // A positive count with no array is refused.
  EXPECT_EQ(GpiQueryFonts(canvas.hps, QF_PUBLIC, nullptr, &bad, sizeof(FONTMETRICS), nullptr), GPI_ALTERROR);
}

TEST_F(Fonts, LogicalFontFromQueriedMetricsIsTheFontDrawn) {
  Canvas canvas(1, 1);
  std::vector<FONTMETRICS> mono = queryFonts(canvas.hps, "DejaVu Sans Mono");
  ASSERT_FALSE(mono.empty());
  FATTRS fat = {};
  fat.usRecordLength = sizeof fat;
  // Face name and match number from the query pick that exact entry, so the create reports
  // FONT_MATCH.
  strcpy(fat.szFacename, mono[0].szFacename);
  fat.lMatch = mono[0].lMatch;
  fat.lMaxBaselineExt = 30;  // a fixed size: no character box set
  EXPECT_EQ(GpiCreateLogFont(canvas.hps, nullptr, 5, &fat), FONT_MATCH);
  ASSERT_TRUE(GpiSetCharSet(canvas.hps, 5));
  EXPECT_EQ(GpiQueryCharSet(canvas.hps), 5);
  FONTMETRICS fm;
  ASSERT_TRUE(GpiQueryFontMetrics(canvas.hps, sizeof fm, &fm));
  EXPECT_STREQ(fm.szFamilyname, "DejaVu Sans Mono");
  // The pixel size is scaled in proportion so ascent plus descent comes near 30; that one-step
  // estimate and its rounding need the slack.
  EXPECT_NEAR(fm.lMaxBaselineExt, 30, 2);
  EXPECT_EQ(fm.fsType & FM_TYPE_FIXED, FM_TYPE_FIXED);
  EXPECT_EQ(fm.lMatch, mono[0].lMatch);
  POINTL i[TXTBOX_COUNT], w[TXTBOX_COUNT];
  GpiQueryTextBox(canvas.hps, 4, "iiii", TXTBOX_COUNT, i);
  GpiQueryTextBox(canvas.hps, 4, "WWWW", TXTBOX_COUNT, w);
  // With fixed pitch four narrow and four wide glyphs advance the same distance.
  EXPECT_EQ(i[TXTBOX_CONCAT].x, w[TXTBOX_CONCAT].x) << "fixed pitch";

  fat.fsSelection = FATTR_SEL_BOLD;
  ASSERT_NE(GpiCreateLogFont(canvas.hps, nullptr, 6, &fat), GPI_ERROR);
  GpiSetCharSet(canvas.hps, 6);
  GpiQueryFontMetrics(canvas.hps, sizeof fm, &fm);
  EXPECT_TRUE(fm.fsSelection & FM_SEL_BOLD);
}

TEST_F(Fonts, LogicalFontIdentifiersAreCheckedAndDeletingTheCurrentFontFallsBack) {
  Canvas canvas(1, 1);
  FATTRS fat = {};
  fat.usRecordLength = sizeof fat;
  strcpy(fat.szFacename, "DejaVu Serif");
  // Identifiers must lie from 1 to 254.
  for (LONG bad : {0, 255, -1}) EXPECT_EQ(GpiCreateLogFont(canvas.hps, nullptr, bad, &fat), GPI_ERROR) << bad;
  ASSERT_EQ(GpiCreateLogFont(canvas.hps, nullptr, 100, &fat), FONT_MATCH);
  EXPECT_EQ(GpiCreateLogFont(canvas.hps, nullptr, 100, &fat), GPI_ERROR) << "identifier in use";
  FATTRS shortRecord = fat;
  shortRecord.usRecordLength = 50;
  EXPECT_EQ(GpiCreateLogFont(canvas.hps, nullptr, 101, &shortRecord), GPI_ERROR);
  FATTRS unknown = fat;
  strcpy(unknown.szFacename, "No Such Face");
  EXPECT_EQ(GpiCreateLogFont(canvas.hps, nullptr, 102, &unknown), FONT_DEFAULT) << "Qt substitutes a face";
  // Identifier 7 was never created, so it cannot become the current set.
  EXPECT_FALSE(GpiSetCharSet(canvas.hps, 7));
  ASSERT_TRUE(GpiSetCharSet(canvas.hps, 100));
  ASSERT_TRUE(GpiDeleteSetId(canvas.hps, 100));
  // Deleting identifier 100 while it is current leaves LCID_DEFAULT current.
  EXPECT_EQ(GpiQueryCharSet(canvas.hps), LCID_DEFAULT);
  EXPECT_FALSE(GpiDeleteSetId(canvas.hps, 100));
  EXPECT_EQ(GpiCreateLogFont(canvas.hps, nullptr, 100, &fat), FONT_MATCH) << "the identifier is free again";
  EXPECT_TRUE(GpiDeleteSetId(canvas.hps, LCID_ALL));
  EXPECT_FALSE(GpiSetCharSet(canvas.hps, 102));
}

TEST_F(Fonts, CharModeAndBoxAreKeptAndValidated) {
  Canvas canvas(1, 1);
  // A new space starts in CM_MODE1.
  EXPECT_EQ(GpiQueryCharMode(canvas.hps), CM_MODE1);
  ASSERT_TRUE(GpiSetCharMode(canvas.hps, CM_MODE3));
  EXPECT_EQ(GpiQueryCharMode(canvas.hps), CM_MODE3);
  EXPECT_FALSE(GpiSetCharMode(canvas.hps, 4));
  SIZEF box;
  ASSERT_TRUE(GpiQueryCharBox(canvas.hps, &box));
  EXPECT_GT(box.cy, MAKEFIXED(4, 0)) << "the system font's size until one is set";
  // Box sides are 16.16 fixed point, here 10.5 wide and 20 high; they read back unchanged.
  SIZEF set = {MAKEFIXED(10, 0x8000), MAKEFIXED(20, 0)};
  GpiSetCharBox(canvas.hps, &set);
  GpiQueryCharBox(canvas.hps, &box);
  EXPECT_EQ(box.cx, set.cx);
  EXPECT_EQ(box.cy, set.cy);
  // The system font follows the box in CM_MODE3.
  FONTMETRICS fm;
  GpiQueryFontMetrics(canvas.hps, sizeof fm, &fm);
  // With no logical font, CM_MODE3 and a set box size the system font by the box height, so the em
  // comes to about 20.
  EXPECT_NEAR(fm.lEmHeight, 20, 1);
}

// Ink pels and text width of "MW" drawn at 60 pels with the given attributes.
struct Drawn {
  // Pels drawn in any colour but white over the whole canvas.
  int ink;
  // The advance of "MW", from the TXTBOX_CONCAT point of its text box.
  LONG width;
};
Drawn drawWith(USHORT selection, LONG averageWidth) {
  Canvas canvas(300, 100);
  FATTRS fat = {};
  fat.usRecordLength = sizeof fat;
  strcpy(fat.szFacename, "DejaVu Sans");
  fat.fsSelection = selection;
  // A nonzero maximum baseline extent and no character box: the font is sized from this record,
  // not from a box.
  fat.lMaxBaselineExt = 60;
  // Zero leaves the font's own widths; a positive value scales them so the average character width
  // matches.
  fat.lAveCharWidth = averageWidth;
  GpiCreateLogFont(canvas.hps, nullptr, 1, &fat);
  GpiSetCharSet(canvas.hps, 1);
  POINTL at = {10, 30};
  GpiCharStringAt(canvas.hps, &at, 2, "MW");
  Drawn d = {0, 0};
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 300; ++x) d.ink += canvas.at(x, y) != 0xFFFFFF;
  POINTL box[TXTBOX_COUNT];
  GpiQueryTextBox(canvas.hps, 2, "MW", TXTBOX_COUNT, box);
  d.width = box[TXTBOX_CONCAT].x;
  return d;
}

TEST_F(Fonts, SelectionBitsAndAverageWidthShapeFixedSizeText) {
  Drawn plain = drawWith(FATTR_SEL_BOLD, 0);
  Drawn hollow = drawWith(FATTR_SEL_BOLD | FATTR_SEL_OUTLINE, 0);
  // Same glyphs drawn as outlines: the ink drops while the advance stays within a pel.
  EXPECT_LT(hollow.ink, plain.ink * 3 / 4) << "outline text draws only the glyph edges";
  EXPECT_GT(hollow.ink, 0);
  EXPECT_NEAR(hollow.width, plain.width, 1);

  FONTMETRICS fm;
  Canvas canvas(1, 1);
  FATTRS fat = {};
  fat.usRecordLength = sizeof fat;
  strcpy(fat.szFacename, "DejaVu Sans");
  fat.lMaxBaselineExt = 60;
  GpiCreateLogFont(canvas.hps, nullptr, 1, &fat);
  GpiSetCharSet(canvas.hps, 1);
  // The font's natural average width at 60 pels, the base the width comparison below doubles.
  GpiQueryFontMetrics(canvas.hps, sizeof fm, &fm);
  Drawn wide = drawWith(0, fm.lAveCharWidth * 2);
  Drawn natural = drawWith(0, fm.lAveCharWidth);
  EXPECT_NEAR(double(wide.width) / natural.width, 2.0, 0.1) << "widths follow the asked average width";
}

}  // namespace
