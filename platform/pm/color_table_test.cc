// Tests of the colour table: default indices, RGB mode, loaded tables, nearest index and system colours.
#include "color_table.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

#include "gpi_test_util.h"

namespace {

class ColorTable : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite, so every Canvas below and the palette read in
  // the system-colour test have the application object already there.
  static void SetUpTestSuite() { ensureQtApp(); }
};

// What a box filled in `color` looks like, in index or RGB mode.
TEST_F(ColorTable, ColoursReachThePelsInEachMode) {
  struct Case {
    bool rgbMode;
    LONG color;
    QRgb pel;
  };
  // In index mode CLR_BACKGROUND gives white and CLR_NEUTRAL and CLR_DEFAULT give black. In RGB
  // mode a small number is read as 0xRRGGBB, so CLR_RED (2) paints 0x000002. CLR_WHITE and
  // CLR_DEFAULT still give white and black there.
  const Case cases[] = {
      {false, CLR_BLUE, 0x0000FF},       {false, CLR_DARKCYAN, 0x008080}, {false, CLR_PALEGRAY, 0xCCCCCC},
      {false, CLR_BACKGROUND, 0xFFFFFF}, {false, CLR_NEUTRAL, 0x000000},  {false, CLR_BLACK, 0x000000},
      {false, CLR_WHITE, 0xFFFFFF},      {false, CLR_DEFAULT, 0x000000},  {true, 0x123456, 0x123456},
      {true, CLR_RED, 0x000002},  // in RGB mode 2 is a very dark blue, not red
      {true, CLR_WHITE, 0xFFFFFF},       {true, CLR_DEFAULT, 0x000000},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << (c.rgbMode ? "rgb " : "index ") << c.color);
    // Each case gets a fresh canvas filled grey 0x808080. A box that paints nothing then fails
    // every case, since no expected pel is grey, and RGB mode set by one case cannot carry into
    // the next.
    Canvas canvas(8, 8, 0x808080);
    if (c.rgbMode) {
      // LCOLF_RGB with no entries switches the presentation space to RGB mode, where colour values
      // are taken as RGB values instead of indices.
      ASSERT_TRUE(GpiCreateLogColorTable(canvas.hps, 0, LCOLF_RGB, 0, 0, nullptr));
    }
    ASSERT_TRUE(GpiSetColor(canvas.hps, c.color));
    POINTL origin = {0, 0}, corner = {3, 3};
    GpiMove(canvas.hps, &origin);
    // The filled box runs from (0,0) to (3,3), so pel (1,1) lies inside it and away from its
    // edges.
    GpiBox(canvas.hps, DRO_FILL, &corner, 0, 0);
    EXPECT_EQ(canvas.at(1, 1), c.pel);
  }
}

TEST_F(ColorTable, QueryIndexAndRgbRoundTripTheSixteenColours) {
  Canvas canvas(1, 1);
  for (LONG i = 0; i < 16; ++i) {
    // Every default index 0..15 must have an RGB value; the nearest-index lookup is then asked to
    // map that value back.
    LONG rgb = GpiQueryRGBColor(canvas.hps, 0, i);
    ASSERT_NE(rgb, GPI_ALTERROR);
    // Black is both CLR_NEUTRAL (7) and a plain RGB; white CLR_BACKGROUND (0): the first wins.
    EXPECT_EQ(GpiQueryRGBColor(canvas.hps, 0, GpiQueryColorIndex(canvas.hps, 0, rgb)), rgb) << i;
  }
  struct Near {
    LONG rgb;
    LONG index;
  };
  // Values that are not exactly in the table go to the closest default index. For example 0x0A0AF0
  // is nearest CLR_BLUE (0x0000FF), and 0xD0D0D0 is nearest CLR_PALEGRAY (0xCCCCCC).
  for (Near n : {Near{0xFFFFFF, CLR_BACKGROUND}, Near{0x000000, CLR_NEUTRAL}, Near{0x7F7F7F, CLR_DARKGRAY},
                 Near{0x0A0AF0, CLR_BLUE}, Near{0x108070, CLR_DARKCYAN}, Near{0xD0D0D0, CLR_PALEGRAY}})
    EXPECT_EQ(GpiQueryColorIndex(canvas.hps, 0, n.rgb), n.index) << std::hex << n.rgb;
  // 0x1000000 needs more than 24 bits and 300 is not an index, so each query answers GPI_ALTERROR.
  EXPECT_EQ(GpiQueryColorIndex(canvas.hps, 0, 0x1000000), GPI_ALTERROR);
  EXPECT_EQ(GpiQueryRGBColor(canvas.hps, 0, 300), GPI_ALTERROR);

  // Once in RGB mode, both queries pass an RGB value through unchanged, while the negative
  // CLR_BLACK still maps to 0.
  GpiCreateLogColorTable(canvas.hps, 0, LCOLF_RGB, 0, 0, nullptr);
  EXPECT_EQ(GpiQueryColorIndex(canvas.hps, 0, 0x7F7F7F), 0x7F7F7F) << "RGB mode answers the value itself";
  EXPECT_EQ(GpiQueryRGBColor(canvas.hps, 0, 0x7F7F7F), 0x7F7F7F);
  EXPECT_EQ(GpiQueryRGBColor(canvas.hps, 0, CLR_BLACK), 0);
}

TEST_F(ColorTable, LoadedTablesAndResetBackToDefaults) {
  Canvas canvas(1, 1);
  LONG consecutive[] = {0x111111, 0x222222};
  // LCOLF_CONSECRGB loads the array from the start index, so 0x111111 goes to index 16 and
  // 0x222222 to index 17.
  ASSERT_TRUE(GpiCreateLogColorTable(canvas.hps, 0, LCOLF_CONSECRGB, 16, 2, consecutive));
  EXPECT_EQ(GpiQueryRGBColor(canvas.hps, 0, 17), 0x222222);
  LONG pairs[] = {CLR_BLUE, 0xABCDEF};
  // LCOLF_INDRGB takes (index, RGB) pairs, so a count of 2 is one pair that overrides CLR_BLUE.
  ASSERT_TRUE(GpiCreateLogColorTable(canvas.hps, 0, LCOLF_INDRGB, 0, 2, pairs));
  EXPECT_EQ(GpiQueryRGBColor(canvas.hps, 0, CLR_BLUE), 0xABCDEF);
  // LCOL_RESET with LCOLF_DEFAULT restores the 16 defaults and drops the entry loaded at 17, which
  // afterwards reads as black.
  ASSERT_TRUE(GpiCreateLogColorTable(canvas.hps, LCOL_RESET, LCOLF_DEFAULT, 0, 0, nullptr));
  EXPECT_EQ(GpiQueryRGBColor(canvas.hps, 0, CLR_BLUE), 0x0000FF);
  EXPECT_EQ(GpiQueryRGBColor(canvas.hps, 0, 17), 0x000000);

  // Starting at 255 with 2 entries would need index 256.
  EXPECT_FALSE(GpiCreateLogColorTable(canvas.hps, 0, LCOLF_CONSECRGB, 255, 2, consecutive)) << "past index 255";
  // A count of 1 cannot form an (index, RGB) pair.
  EXPECT_FALSE(GpiCreateLogColorTable(canvas.hps, 0, LCOLF_INDRGB, 0, 1, pairs)) << "odd pair count";
  EXPECT_FALSE(GpiCreateLogColorTable(canvas.hps, 0, 42, 0, 0, nullptr));
  // 42 is not a known format, and a zero handle has no presentation space; both calls are refused.
  EXPECT_FALSE(GpiCreateLogColorTable(0, 0, LCOLF_RGB, 0, 0, nullptr));
}

TEST_F(ColorTable, SystemColoursFollowTheApplicationPalette) {
  const QPalette palette = QGuiApplication::palette();
  struct Case {
    LONG sysColor;
    QPalette::ColorRole role;
  };
  for (Case c : {Case{SYSCLR_WINDOW, QPalette::Base}, Case{SYSCLR_WINDOWTEXT, QPalette::Text},
                 Case{SYSCLR_DIALOGBACKGROUND, QPalette::Window}, Case{SYSCLR_HILITEBACKGROUND, QPalette::Highlight}}) {
    // The alpha byte is masked off, giving the 0xRRGGBB form that both WinQuerySysColor and
    // GpiQueryRGBColor return.
    LONG expected = LONG(palette.color(c.role).rgb() & 0xFFFFFF);
    EXPECT_EQ(WinQuerySysColor(HWND_DESKTOP, c.sysColor, 0), expected) << c.sysColor;
    Canvas canvas(1, 1);
    EXPECT_EQ(GpiQueryRGBColor(canvas.hps, 0, c.sysColor), expected);
  }
  LONG rgb;
  // Only real system colours pass, so the default index CLR_BLACK is refused.
  EXPECT_FALSE(sysColorRgb(-1, &rgb)) << "CLR_BLACK is not a system colour";
  EXPECT_FALSE(sysColorRgb(-51, &rgb));
}

TEST_F(ColorTable, BadColoursAreRefusedAndTheOldOneKept) {
  Canvas canvas(1, 1);
  // Refused colours must leave CLR_RED as the current colour. In RGB mode, 0x1000000 is refused as
  // a background while 0xFFFFFF is accepted.
  ASSERT_TRUE(GpiSetColor(canvas.hps, CLR_RED));
  EXPECT_FALSE(GpiSetColor(canvas.hps, 256));
  EXPECT_FALSE(GpiSetColor(canvas.hps, -100));
  EXPECT_EQ(GpiQueryColor(canvas.hps), CLR_RED);
  GpiCreateLogColorTable(canvas.hps, 0, LCOLF_RGB, 0, 0, nullptr);
  EXPECT_FALSE(GpiSetBackColor(canvas.hps, 0x1000000));
  EXPECT_TRUE(GpiSetBackColor(canvas.hps, 0xFFFFFF));
  EXPECT_EQ(GpiQueryBackColor(canvas.hps), 0xFFFFFF);
}

}  // namespace
