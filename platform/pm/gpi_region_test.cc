// Tests of clip regions: every kind of drawing stays inside the region, and region ownership.
#include <gtest/gtest.h>

#include <functional>

#include "gpi_test_util.h"

namespace {

class Regions : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureQtApp(); }
};

TEST_F(Regions, DrawingStaysInsideTheClipRegion) {
  using Draw = std::function<void(HPS)>;
  // Each entry draws over the whole 40 × 40 canvas by a different path, so every path is checked
  // against the same clip.
  const std::pair<const char *, Draw> drawings[] = {
      {"box",
       [](HPS h) {
         POINTL a = {0, 0}, b = {39, 39};
         GpiMove(h, &a);
         GpiBox(h, DRO_FILL, &b, 0, 0);
       }},
      {"xor box",
       [](HPS h) {
         GpiSetMix(h, FM_XOR);
         POINTL a = {0, 0}, b = {39, 39};
         GpiMove(h, &a);
         GpiBox(h, DRO_FILL, &b, 0, 0);
       }},
      {"fill rect",
       [](HPS h) {
         RECTL r = {0, 0, 40, 40};
         WinFillRect(h, &r, CLR_RED);
       }},
      {"invert rect",
       [](HPS h) {
         RECTL r = {0, 0, 40, 40};
         WinInvertRect(h, &r);
       }},
      {"blit",
       [](HPS h) {
         POINTL p[] = {{0, 0}, {40, 40}};
         // Two points with ROP_ZERO need no source space and blacken the target.
         GpiBitBlt(h, 0, 2, p, ROP_ZERO, BBO_IGNORE);
       }},
      {"text",
       [](HPS h) {
         RECTL r = {0, 0, 40, 40};
         // DT_ERASERECT also fills the rectangle with the blue background, so the whole box is
         // drawn on, not just the glyphs.
         WinDrawText(h, -1, "XXXXXXXX", &r, CLR_RED, CLR_BLUE, DT_ERASERECT | DT_CENTER | DT_VCENTER);
       }},
  };
  for (const auto &[name, draw] : drawings) {
    SCOPED_TRACE(name);
    Canvas canvas(40, 40);
    GpiSetColor(canvas.hps, CLR_RED);
    RECTL parts[] = {{5, 5, 15, 15}, {25, 25, 35, 35}};
    HRGN region = GpiCreateRegion(canvas.hps, 2, parts);
    ASSERT_NE(region, RGN_ERROR);
    // Non-zero beforehand, so the check below proves that GpiSetClipRegion wrote 0 for no previous
    // region.
    HRGN old = 99;
    ASSERT_EQ(GpiSetClipRegion(canvas.hps, region, &old), RGN_COMPLEX);
    EXPECT_EQ(old, 0u);
    draw(canvas.hps);
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x) {
        bool inside = (x >= 5 && x < 15 && y >= 5 && y < 15) || (x >= 25 && x < 35 && y >= 25 && y < 35);
        if (!inside) {
          ASSERT_EQ(canvas.at(x, y), 0xFFFFFFu) << x << "," << y;
        }
      }
    // Each drawing must change a pel inside the first box, so a clip that stopped all drawing
    // would fail here.
    EXPECT_NE(canvas.at(10, 10), 0xFFFFFFu);
    EXPECT_FALSE(GpiDestroyRegion(canvas.hps, region)) << "still the clip region";
    EXPECT_EQ(GpiSetClipRegion(canvas.hps, 0, &old), RGN_NULL);
    EXPECT_EQ(old, region);
    EXPECT_TRUE(GpiDestroyRegion(canvas.hps, region));
  }
}

TEST_F(Regions, ARegionClipsOneSpaceAtATime) {
  Canvas a(10, 10), b(10, 10);
  RECTL r = {0, 0, 5, 5};
  // Created on a's space, yet the region may later clip b; creating it does not bind it to a.
  HRGN region = GpiCreateRegion(a.hps, 1, &r);
  EXPECT_EQ(GpiSetClipRegion(a.hps, region, nullptr), RGN_RECT);
  EXPECT_EQ(GpiSetClipRegion(b.hps, region, nullptr), RGN_ERROR);
  EXPECT_EQ(GpiSetClipRegion(a.hps, 12345, nullptr), RGN_ERROR);
  GpiSetClipRegion(a.hps, 0, nullptr);
  EXPECT_EQ(GpiSetClipRegion(b.hps, region, nullptr), RGN_RECT);
  GpiSetClipRegion(b.hps, 0, nullptr);
  // Any valid space can destroy a region that clips none.
  EXPECT_TRUE(GpiDestroyRegion(b.hps, region));
  EXPECT_EQ(GpiCreateRegion(a.hps, 1, nullptr), RGN_ERROR);
}

TEST_F(Regions, ReleasingASpaceFreesItsClipRegion) {
  Canvas a(10, 10);
  RECTL r = {0, 0, 5, 5};
  HRGN region = GpiCreateRegion(a.hps, 1, &r);
  {
    Canvas b(10, 10);
    // The block ends by releasing b's space while it still holds the region.
    ASSERT_EQ(GpiSetClipRegion(b.hps, region, nullptr), RGN_RECT);
  }
  // GpiSetClipRegion refuses a region whose recorded owner is another space, so success shows that
  // the release cleared the owner.
  EXPECT_EQ(GpiSetClipRegion(a.hps, region, nullptr), RGN_RECT) << "no longer held by the released space";
  GpiSetClipRegion(a.hps, 0, nullptr);
  EXPECT_TRUE(GpiDestroyRegion(a.hps, region));
}

}  // namespace
