// Tests of memory device contexts, bitmaps and GpiBitBlt.
#include <gtest/gtest.h>

#include "gpi_test_util.h"

namespace {

// Colours are compared as 24-bit RGB values, so white is written without an alpha byte.
constexpr QRgb kWhite = 0xFFFFFF;

class Bitmaps : public ::testing::Test {
 protected:
  // Every test here draws through Qt, so the application is ensured once for the suite before its
  // tests run.
  static void SetUpTestSuite() { ensureQtApp(); }
};

// A memory context, a PU_PELS space on it and a selected w × h bitmap, freed in order.
struct MemorySpace {
  HDC hdc = 0;
  HPS hps = 0;
  HBITMAP hbm = 0;

  // A zero page size with PU_PELS leaves the page size to GpiCreatePS. The 24-bit bitmap is
  // selected at once so that fill and GpiBitBlt have pels to draw on and read from.
  MemorySpace(ULONG w, ULONG h) {
    hdc = DevOpenDC(0, OD_MEMORY, "*", 0, nullptr, 0);
    SIZEL page = {0, 0};
    hps = GpiCreatePS(0, hdc, &page, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
    BITMAPINFOHEADER2 info = {};
    info.cbFix = sizeof info;
    info.cx = w;
    info.cy = h;
    info.cPlanes = 1;
    info.cBitCount = 24;
    hbm = GpiCreateBitmap(hps, &info, 0, nullptr, nullptr);
    GpiSetBitmap(hps, hbm);
  }
  // The order matters. GpiDeleteBitmap refuses a bitmap that is still selected, and DevCloseDC
  // refuses a context while a space is associated with it. So the bitmap is deselected, deleted,
  // the space destroyed, and only then the context closed.
  ~MemorySpace() {
    GpiSetBitmap(hps, 0);
    GpiDeleteBitmap(hbm);
    GpiDestroyPS(hps);
    DevCloseDC(hdc);
  }
  // The right and top edges are exclusive: fill(0, 0, 5, 5) paints pels 0..4 each way. The colour
  // is an index unless the space was given an RGB colour table.
  void fill(LONG x0, LONG y0, LONG x1, LONG y1, LONG color) {
    RECTL r = {x0, y0, x1, y1};
    WinFillRect(hps, &r, color);
  }
};

TEST_F(Bitmaps, BitBltCopiesAMemoryBitmapIntoPlace) {
  MemorySpace memory(20, 10);
  ASSERT_NE(memory.hbm, 0u);
  memory.fill(0, 0, 20, 10, CLR_BLUE);
  memory.fill(0, 0, 5, 5, CLR_RED);  // lower-left corner red
  Canvas canvas(40, 30);
  // Target lower-left (10,12), target upper-right (30,22) exclusive, source lower-left (0,0): an
  // unstretched 20 × 10 copy. The 5 × 5 red corner therefore lands on pels 10..14 across and
  // 12..16 up.
  POINTL points[] = {{10, 12}, {30, 22}, {0, 0}};
  ASSERT_EQ(GpiBitBlt(canvas.hps, memory.hps, 3, points, ROP_SRCCOPY, BBO_IGNORE), GPI_OK);
  EXPECT_EQ(canvas.at(10, 12), 0xFF0000u);
  EXPECT_EQ(canvas.at(14, 16), 0xFF0000u);
  EXPECT_EQ(canvas.at(15, 17), 0x0000FFu);
  EXPECT_EQ(canvas.at(29, 21), 0x0000FFu);
  EXPECT_EQ(canvas.at(30, 21), kWhite) << "the upper right is exclusive";
  EXPECT_EQ(canvas.at(29, 22), kWhite);
  EXPECT_EQ(canvas.at(9, 12), kWhite);
}

TEST_F(Bitmaps, RasterOperationsCombineSourceAndDestination) {
  struct Case {
    LONG rop;
    QRgb result;  // source 0x00FF0F onto destination 0x0F0FF0
  };
  // Each expected value follows bitwise from the two colours. For example, SRCPAINT is 0x00FF0F |
  // 0x0F0FF0 = 0x0FFFFF, and SRCERASE is source AND NOT destination, 0x00FF0F & 0xF0F00F =
  // 0x00F00F. NOTSRCERASE is NOT (source OR destination) = 0xF00000.
  const Case cases[] = {
      {ROP_SRCCOPY, 0x00FF0F},    {ROP_SRCPAINT, 0x0FFFFF},    {ROP_SRCAND, 0x000F00},  {ROP_SRCINVERT, 0x0FF0FF},
      {ROP_NOTSRCCOPY, 0xFF00F0}, {ROP_DSTINVERT, 0xF0F00F},   {ROP_ZERO, 0x000000},    {ROP_ONE, 0xFFFFFF},
      {ROP_SRCERASE, 0x00F00F},   {ROP_NOTSRCERASE, 0xF00000}, {ROP_PATCOPY, 0xFF0000},
  };
  MemorySpace memory(4, 4);
  // Switches the source space to RGB colours, so the fill value 0x00FF0F is taken as a colour, not
  // an index.
  GpiCreateLogColorTable(memory.hps, 0, LCOLF_RGB, 0, 0, nullptr);
  memory.fill(0, 0, 4, 4, 0x00FF0F);
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.rop);
    // A fresh canvas per case, since each operation changes the destination that the next one
    // would otherwise read.
    Canvas canvas(4, 4, 0x0F0FF0);
    GpiSetColor(canvas.hps, CLR_RED);  // the pattern of ROP_PATCOPY
    POINTL points[] = {{0, 0}, {4, 4}, {0, 0}};
    ASSERT_EQ(GpiBitBlt(canvas.hps, memory.hps, 3, points, c.rop, BBO_IGNORE), GPI_OK);
    EXPECT_EQ(canvas.at(2, 2), c.result);
  }
  Canvas canvas(4, 4);
  POINTL points[] = {{0, 0}, {4, 4}, {0, 0}};
  EXPECT_EQ(GpiBitBlt(canvas.hps, memory.hps, 3, points, 0x5A, BBO_IGNORE), GPI_ERROR) << "unsupported operation";
  EXPECT_EQ(GpiBitBlt(canvas.hps, 0, 3, points, ROP_SRCCOPY, BBO_IGNORE), GPI_ERROR) << "no source";
  // With only two points and an operation that reads no source, a null source space is accepted.
  EXPECT_EQ(GpiBitBlt(canvas.hps, 0, 2, points, ROP_ZERO, BBO_IGNORE), GPI_OK) << "no source needed";
}

TEST_F(Bitmaps, FourPointsStretchAndASpaceCopiesOntoItself) {
  MemorySpace memory(4, 2);
  memory.fill(0, 0, 2, 2, CLR_RED);
  memory.fill(2, 0, 4, 2, CLR_GREEN);
  Canvas canvas(20, 20);
  // Four points give a target and a source rectangle: a 4 × 2 source onto a 16 × 8 target scales
  // by four each way. Source column 1 therefore ends at target column 7, and green starts at 8.
  POINTL points[] = {{0, 0}, {16, 8}, {0, 0}, {4, 2}};
  ASSERT_EQ(GpiBitBlt(canvas.hps, memory.hps, 4, points, ROP_SRCCOPY, BBO_IGNORE), GPI_OK);
  EXPECT_EQ(canvas.at(7, 7), 0xFF0000u);
  EXPECT_EQ(canvas.at(8, 0), 0x00FF00u);
  EXPECT_EQ(canvas.at(15, 7), 0x00FF00u);
  EXPECT_EQ(canvas.at(16, 7), kWhite);

  // Overlapping copy within one image: the source is read before anything is written.
  POINTL shift[] = {{4, 0}, {20, 8}, {0, 0}};
  // Target 4..19 from source 0..15 moves everything right by four: red 0..7 becomes 4..11 and
  // green 8..15 becomes 12..19. Had pels been written while still being read, red would spread
  // past 11.
  ASSERT_EQ(GpiBitBlt(canvas.hps, canvas.hps, 3, shift, ROP_SRCCOPY, BBO_IGNORE), GPI_OK);
  EXPECT_EQ(canvas.at(11, 0), 0xFF0000u);
  EXPECT_EQ(canvas.at(12, 0), 0x00FF00u);
  EXPECT_EQ(canvas.at(19, 7), 0x00FF00u);
}

TEST_F(Bitmaps, CopyingMoreThanTheSourceHoldsLeavesTheRestOfTheTarget) {
  MemorySpace memory(18, 8);  // a window less two pels each way, as the clock keeps it
  memory.fill(0, 0, 18, 8, CLR_BLUE);
  Canvas canvas(20, 10, 0x00FF00);
  // A 20 × 10 copy from an 18 × 8 source: target pels beyond source column 17 or row 7 keep the
  // canvas green.
  POINTL points[] = {{0, 0}, {20, 10}, {0, 0}};
  ASSERT_EQ(GpiBitBlt(canvas.hps, memory.hps, 3, points, ROP_SRCCOPY, BBO_IGNORE), GPI_OK);
  EXPECT_EQ(canvas.at(17, 7), 0x0000FFu);
  EXPECT_EQ(canvas.at(18, 7), 0x00FF00u);
  EXPECT_EQ(canvas.at(17, 8), 0x00FF00u);
  // Source origin (-10,-10) makes the 5 × 5 copy read only source pels -10..-6, none of which
  // exist. The call still succeeds and writes nothing.
  POINTL off[] = {{0, 0}, {5, 5}, {-10, -10}};
  EXPECT_EQ(GpiBitBlt(canvas.hps, memory.hps, 3, off, ROP_SRCCOPY, BBO_IGNORE), GPI_OK);
  EXPECT_EQ(canvas.at(0, 0), 0x0000FFu) << "unchanged: the source has no pels there";
}

TEST_F(Bitmaps, AnUnstretchedCopyPutsEachSourcePelInPlaceWithinTheClip) {
  // A source whose every pel differs, copied at an offset into a target clipped to two boxes:
  // each pel inside both the target rectangle and the clip is its source pel, every other keeps
  // the target's colour.
  MemorySpace memory(12, 9);
  HPS src = memory.hps;
  GpiCreateLogColorTable(src, 0, LCOLF_RGB, 0, 0, nullptr);
  for (LONG y = 0; y < 9; ++y)
    for (LONG x = 0; x < 12; ++x) memory.fill(x, y, x + 1, y + 1, 0x100000 * y + 0x10 * x + 1);
  Canvas canvas(30, 20, 0x00FF00);
  RECTL boxes[] = {{5, 4, 11, 9}, {13, 2, 25, 7}};
  HRGN clip = GpiCreateRegion(canvas.hps, 2, boxes);
  ASSERT_EQ(GpiSetClipRegion(canvas.hps, clip, nullptr), RGN_COMPLEX);
  POINTL points[] = {{6, 3}, {16, 10}, {2, 1}};  // a 10 × 7 copy from source (2, 1)
  ASSERT_EQ(GpiBitBlt(canvas.hps, src, 3, points, ROP_SRCCOPY, BBO_IGNORE), GPI_OK);
  auto inside = [](const RECTL &r, LONG x, LONG y) {
    return x >= r.xLeft && x < r.xRight && y >= r.yBottom && y < r.yTop;
  };
  for (LONG y = 0; y < 20; ++y)
    for (LONG x = 0; x < 30; ++x) {
      // A pel is copied only if it lies in the 6..15 by 3..9 target and in either clip box, with
      // right and top edges exclusive as in inside().
      bool copied = inside({6, 3, 16, 10}, x, y) && (inside(boxes[0], x, y) || inside(boxes[1], x, y));
      // Target (6,3) reads source (2,1), so the source pel is (x − 4, y − 2). For example, target
      // (10,5), which lies in the first box, expects source (6,3), colour 0x300061.
      LONG sx = x - 4, sy = y - 2;
      QRgb expected = copied ? QRgb(0x100000 * sy + 0x10 * sx + 1) : 0x00FF00u;
      ASSERT_EQ(canvas.at(x, y), expected) << x << "," << y;
    }
}

TEST_F(Bitmaps, FarAndOutOfRangeCoordinatesAreSafe) {
  MemorySpace memory(4, 4);
  memory.fill(0, 0, 4, 4, CLR_RED);
  Canvas canvas(10, 10);
  // Stretched onto a rectangle far larger than the target: only the visible pels are computed.
  POINTL huge[] = {{0, 0}, {100000000, 100000000}, {0, 0}, {4, 4}};
  EXPECT_EQ(GpiBitBlt(canvas.hps, memory.hps, 4, huge, ROP_SRCCOPY, BBO_IGNORE), GPI_OK);
  // The whole 10 × 10 canvas lies within the image of source pel (0,0), so even the far corner is
  // red.
  EXPECT_EQ(canvas.at(9, 9), 0xFF0000u);
  // The span from INT32_MIN to INT32_MAX is wider than a 32-bit LONG can hold, and the blit is
  // expected to be refused.
  POINTL beyond[] = {{INT32_MIN, 0}, {INT32_MAX, 10}, {0, 0}};
  EXPECT_EQ(GpiBitBlt(canvas.hps, memory.hps, 3, beyond, ROP_SRCCOPY, BBO_IGNORE), GPI_ERROR);
  RECTL wide = {INT32_MIN, 0, INT32_MAX, 5};
  // WinFillRect, WinInvertRect and WinDrawText are each expected to refuse the same too-wide
  // rectangle, returning false or 0.
  EXPECT_FALSE(WinFillRect(canvas.hps, &wide, CLR_BLUE));
  EXPECT_FALSE(WinInvertRect(canvas.hps, &wide));
  EXPECT_EQ(WinDrawText(canvas.hps, -1, "x", &wide, CLR_BLACK, CLR_WHITE, 0), 0);
  POINTL far = {INT32_MAX, INT32_MAX}, origin = {0, 0};
  GpiMove(canvas.hps, &origin);
  EXPECT_EQ(GpiLine(canvas.hps, &far), GPI_OK) << "a line to a far point is drawn as far as it shows";
  // (3,3) lies on the diagonal from the origin and is expected black.
  EXPECT_EQ(canvas.at(3, 3), 0x000000u);
  POINTL low = {INT32_MIN, INT32_MIN}, high = {INT32_MAX, INT32_MAX};
  GpiSetColor(canvas.hps, CLR_GREEN);
  GpiMove(canvas.hps, &low);
  EXPECT_EQ(GpiBox(canvas.hps, DRO_OUTLINEFILL, &high, 0, 0), GPI_OK);
  EXPECT_EQ(canvas.at(0, 0), 0x00FF00u) << "a box larger than the range covers the whole surface";
  EXPECT_EQ(canvas.at(9, 9), 0x00FF00u);
  GpiMove(canvas.hps, &origin);
  // Only the return value is checked: a full arc with a multiplier of 30000 must not fail.
  EXPECT_EQ(GpiFullArc(canvas.hps, DRO_FILL, MAKEFIXED(30000, 0)), GPI_OK);
}

TEST_F(Bitmaps, BitmapsStayWithOneSpaceAndAreNotFreedWhileSelected) {
  HDC hdc1 = DevOpenDC(0, OD_MEMORY, "*", 0, nullptr, 0);
  HDC hdc2 = DevOpenDC(0, OD_MEMORY, "*", 0, nullptr, 0);
  SIZEL page = {100, 100};
  HPS ps1 = GpiCreatePS(0, hdc1, &page, PU_PELS | GPIA_ASSOC);
  HPS ps2 = GpiCreatePS(0, hdc2, &page, PU_PELS | GPIA_ASSOC);
  ASSERT_NE(ps1, 0u);
  ASSERT_NE(ps2, 0u);
  EXPECT_EQ(GpiCreatePS(0, hdc1, &page, PU_PELS | GPIA_ASSOC), 0u) << "one space per context";
  BITMAPINFOHEADER2 info = {};
  info.cbFix = sizeof info;
  info.cx = 8;
  info.cy = 8;
  HBITMAP a = GpiCreateBitmap(ps1, &info, 0, nullptr, nullptr);
  HBITMAP b = GpiCreateBitmap(ps1, &info, 0, nullptr, nullptr);
  ASSERT_NE(a, 0u);
  // GpiSetBitmap returns the bitmap it replaces, or 0 when none was selected.
  EXPECT_EQ(GpiSetBitmap(ps1, a), 0u);
  EXPECT_EQ(GpiSetBitmap(ps2, a), HBM_ERROR) << "already selected elsewhere";
  EXPECT_FALSE(GpiDeleteBitmap(a)) << "still selected";
  EXPECT_EQ(GpiSetBitmap(ps1, b), a);
  EXPECT_TRUE(GpiDeleteBitmap(a));
  EXPECT_EQ(GpiSetBitmap(ps1, a), HBM_ERROR) << "deleted";
  EXPECT_EQ(DevCloseDC(hdc1), DEV_ERROR) << "a space is associated";
  EXPECT_TRUE(GpiDestroyPS(ps1));
  EXPECT_TRUE(GpiDeleteBitmap(b)) << "destroying the space deselects its bitmap";
  EXPECT_EQ(DevCloseDC(hdc1), DEV_OK);
  // The handle is gone after the first close, so a second close fails.
  EXPECT_EQ(DevCloseDC(hdc1), DEV_ERROR);
  GpiDestroyPS(ps2);
  DevCloseDC(hdc2);

  info.cx = 0;
  // Without a space, a zero width and a width of 1 << 20 are both expected to be refused.
  EXPECT_EQ(GpiCreateBitmap(0, &info, 0, nullptr, nullptr), 0u);
  info.cx = 1u << 20;
  EXPECT_EQ(GpiCreateBitmap(0, &info, 0, nullptr, nullptr), 0u);
  // DevOpenDC hands queued contexts to the printer code only with open data; with none it fails.
  EXPECT_EQ(DevOpenDC(0, OD_QUEUED, "*", 0, nullptr, 0), 0u);
}

TEST_F(Bitmaps, DrawingWithoutASelectedBitmapDoesNothing) {
  HDC hdc = DevOpenDC(0, OD_MEMORY, "*", 0, nullptr, 0);
  SIZEL page = {0, 0};
  HPS hps = GpiCreatePS(0, hdc, &page, PU_PELS | GPIA_ASSOC);
  RECTL r = {0, 0, 10, 10};
  // With no bitmap selected, the calls still report success; there is just nothing to draw on.
  EXPECT_TRUE(WinFillRect(hps, &r, CLR_RED));
  POINTL p = {5, 5};
  EXPECT_EQ(GpiLine(hps, &p), GPI_OK);
  GpiDestroyPS(hps);
  DevCloseDC(hdc);
}

}  // namespace
