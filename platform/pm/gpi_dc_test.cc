// Tests of presentation spaces: page units, the page viewport, device capabilities, window contexts and the
// paint-surface bridge.
#include <gtest/gtest.h>

#include <cmath>

#include "gpi_test_util.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kRed = 0xFF0000;

class Spaces : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureQtApp(); }
};

// A backing image handed to a window context through the surface contract, and what its callbacks saw.
struct WindowSurface {
  // The members are static so that plain function pointers can be handed to DcCreateForWindow and
  // PsCreateOnDevice; their values persist from one test to the next.
  static inline QImage image;
  static inline int drawnCalls = 0;
  static inline int releasedCalls = 0;
  static inline HWND lastHwnd = 0;
  // Reports the image's height and returns the image, or null once the image has been cleared.
  static QPaintDevice *device(HWND, LONG *height) {
    *height = image.height();
    return image.isNull() ? nullptr : &image;
  }
  // Counts each call and keeps the window handle, so tests can check which window was told.
  static void drawn(HWND hwnd) {
    ++drawnCalls;
    lastHwnd = hwnd;
  }
  static void released(HWND hwnd) {
    ++releasedCalls;
    lastHwnd = hwnd;
  }
};

// Fills the box between two corners, given in the space's page units, with the current colour: a
// move, then GpiBox.
void fillBox(HPS hps, LONG x0, LONG y0, LONG x1, LONG y1) {
  POINTL a = {x0, y0}, b = {x1, y1};
  GpiMove(hps, &a);
  GpiBox(hps, DRO_FILL, &b, 0, 0);
}

TEST_F(Spaces, PageViewportMapsArbitraryUnitsOntoDevicePels) {
  WindowSurface::image = QImage(120, 100, QImage::Format_RGB32);
  WindowSurface::image.fill(Qt::white);
  // Window 7, with drawn called after drawing; no release callback is involved.
  HDC hdc = DcCreateForWindow(7, WindowSurface::device, WindowSurface::drawn);
  SIZEL page = {200, 200};
  // A 200 × 200 page in arbitrary units; GpiQueryPS returns the page size and the options, whose
  // unit bits are checked.
  HPS hps = GpiCreatePS(0, hdc, &page, PU_ARBITRARY | GPIT_MICRO | GPIA_ASSOC);
  ASSERT_NE(hps, 0u);
  SIZEL back;
  EXPECT_EQ(GpiQueryPS(hps, &back) & 0x1C, ULONG(PU_ARBITRARY));
  EXPECT_EQ(back.cx, 200);
  // The clock's layout: a square face of 80 pels centred in a 120 × 100 window.
  RECTL viewport = {20, 10, 100, 90};
  ASSERT_TRUE(GpiSetPageViewport(hps, &viewport));
  RECTL read;
  GpiQueryPageViewport(hps, &read);
  EXPECT_EQ(read.xRight, 100);
  GpiSetColor(hps, CLR_RED);
  fillBox(hps, 100, 100, 150, 150);  // page centre to three quarters: pels 60..80, 50..70
  // QImage row 0 is the top, so y counted from the bottom maps to row height − 1 − y.
  auto at = [](int x, int y) {
    return WindowSurface::image.pixel(x, WindowSurface::image.height() - 1 - y) & 0xFFFFFF;
  };
  // The scale is 80 pels per 200 units, 0.4. Across, page 100 maps to 20 + 40 = 60 and 150 to 20 +
  // 60 = 80. Up, 100 maps to 10 + 40 = 50 and 150 to 10 + 60 = 70, and both corners are filled.
  EXPECT_EQ(at(60, 50), kRed);
  EXPECT_EQ(at(80, 70), kRed);
  EXPECT_EQ(at(59, 50), kWhite);
  EXPECT_EQ(at(81, 70), kWhite);
  EXPECT_EQ(at(60, 71), kWhite);
  EXPECT_GT(WindowSurface::drawnCalls, 0);
  EXPECT_EQ(WindowSurface::lastHwnd, 7u);

  // The window's image is asked for at each call, so a resized window is drawn on at its new size.
  WindowSurface::image = QImage(50, 40, QImage::Format_RGB32);
  WindowSurface::image.fill(Qt::white);
  RECTL corner = {0, 0, 2, 2};
  WinFillRect(hps, &corner, CLR_BLUE);
  // Row 39 is the bottom row of the 40-high image, so device pel (0,0) is blue.
  EXPECT_EQ(WindowSurface::image.pixel(0, 39) & 0xFFFFFF, 0x0000FFu);

  PsRelease(hps);  // not a bridge space: nothing happens
  EXPECT_EQ(GpiQueryPS(hps, &back) & 0x1C, ULONG(PU_ARBITRARY));
  EXPECT_TRUE(GpiDestroyPS(hps));
  EXPECT_EQ(DevCloseDC(hdc), DEV_OK);
  // Clears the shared image so that device() returns null afterwards.
  WindowSurface::image = QImage();
}

TEST_F(Spaces, PhysicalPageUnitsUseTheDisplayResolution) {
  struct Case {
    ULONG units;
    LONG perInch;  // page units per inch
  };
  const Case cases[] = {
      {PU_LOENGLISH, 100}, {PU_HIENGLISH, 1000}, {PU_TWIPS, 1440}, {PU_LOMETRIC, 254}, {PU_HIMETRIC, 2540}};
  HDC info = DevOpenDC(0, OD_MEMORY, "*", 0, nullptr, 0);
  LONG caps[2];
  // Two items starting at the vertical resolution: caps[0] is vertical and caps[1] horizontal,
  // both in pels per metre.
  ASSERT_TRUE(DevQueryCaps(info, CAPS_VERTICAL_RESOLUTION, 2, caps));
  double pelsPerInch = caps[1] * 0.0254;  // horizontal, pels per metre to per inch
  for (const Case &c : cases) {
    SCOPED_TRACE(c.units);
    HDC hdc = DevOpenDC(0, OD_MEMORY, "*", 0, nullptr, 0);
    SIZEL page = {0, 0};
    HPS hps = GpiCreatePS(0, hdc, &page, c.units | GPIA_ASSOC);
    ASSERT_NE(hps, 0u);
    BITMAPINFOHEADER2 bmp = {};
    bmp.cbFix = sizeof bmp;
    bmp.cx = bmp.cy = 200;
    HBITMAP hbm = GpiCreateBitmap(hps, &bmp, 0, nullptr, nullptr);
    GpiSetBitmap(hps, hbm);
    GpiSetColor(hps, CLR_RED);
    fillBox(hps, 0, 0, c.perInch, c.perInch / 2);  // one inch wide, half an inch high
    RECTL viewport;
    GpiQueryPageViewport(hps, &viewport);
    SIZEL size;
    GpiQueryPS(hps, &size);
    // The viewport width over the page width gives pels per page unit. Multiplied by the units per
    // inch, it should match the display's pels per inch to within one pel.
    EXPECT_NEAR(double(viewport.xRight) / size.cx * c.perInch, pelsPerInch, 1.0);
    // Read the pels through a blit into a canvas.
    Canvas canvas(200, 200);
    POINTL points[] = {{0, 0}, {200, 200}, {0, 0}};
    // The memory space's bitmap is read back by copying it into a canvas, whose at() can then be
    // used.
    GpiBitBlt(canvas.hps, hps, 3, points, ROP_SRCCOPY, BBO_IGNORE);
    LONG inch = LONG(std::lround(pelsPerInch));
    // Edges are tested two pels inside and outside the expected inch and half inch, leaving room
    // for rounding.
    EXPECT_EQ(canvas.at(inch - 2, 0), kRed);
    EXPECT_EQ(canvas.at(inch + 2, 0), kWhite);
    EXPECT_EQ(canvas.at(0, inch / 2 - 2), kRed);
    EXPECT_EQ(canvas.at(0, inch / 2 + 2), kWhite);
    GpiSetBitmap(hps, 0);
    GpiDeleteBitmap(hbm);
    GpiDestroyPS(hps);
    DevCloseDC(hdc);
  }
  DevCloseDC(info);
}

TEST_F(Spaces, DeviceCapabilitiesAndBadArguments) {
  HDC hdc = DevOpenDC(0, OD_MEMORY, "*", 0, nullptr, 0);
  LONG caps[CAPS_ITEM_COUNT];
  ASSERT_TRUE(DevQueryCaps(hdc, 0, CAPS_ITEM_COUNT, caps));
  EXPECT_GT(caps[CAPS_WIDTH], 0);
  EXPECT_GT(caps[CAPS_HEIGHT], 0);
  EXPECT_GT(caps[CAPS_HORIZONTAL_RESOLUTION], 1000);
  EXPECT_EQ(caps[CAPS_COLOR_PLANES], 1);
  EXPECT_EQ(caps[CAPS_COLOR_BITCOUNT], 24);
  EXPECT_FALSE(DevQueryCaps(hdc, CAPS_COLOR_BITCOUNT, 2, caps)) << "past the last item";
  EXPECT_FALSE(DevQueryCaps(0, 0, 1, caps));
  SIZEL page = {10, 10};
  EXPECT_EQ(GpiCreatePS(0, hdc, &page, PU_PELS), 0u) << "only associated spaces";
  EXPECT_EQ(GpiCreatePS(0, hdc, &page, 0x0020 | GPIA_ASSOC), 0u) << "no such unit";
  EXPECT_EQ(GpiCreatePS(0, 12345, &page, PU_PELS | GPIA_ASSOC), 0u);
  EXPECT_FALSE(GpiDestroyPS(12345));
  // A window context needs a device callback; without one, no context is made.
  EXPECT_EQ(DcCreateForWindow(1, nullptr, nullptr), 0u);
  EXPECT_EQ(DevCloseDC(hdc), DEV_OK);
}

TEST_F(Spaces, BridgeSpaceDrawsInPelsAndTellsTheWindowOnRelease) {
  QImage image(30, 20, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  WindowSurface::releasedCalls = 0;
  // The page size matches the 30 × 20 image in pels, and 9 is the window handle that the release
  // callback receives.
  HPS hps = PsCreateOnDevice(&image, 20, 9, WindowSurface::released);
  ASSERT_NE(hps, 0u);
  SIZEL page;
  EXPECT_EQ(GpiQueryPS(hps, &page) & 0x1C, ULONG(PU_PELS));
  EXPECT_EQ(page.cx, 30);
  EXPECT_EQ(page.cy, 20);
  GpiSetColor(hps, CLR_RED);
  GpiSetMix(hps, FM_XOR);
  fillBox(hps, 0, 0, 4, 4);
  // White XOR red is 0x00FFFF. Comparing against qRgb, which has full alpha, shows that the alpha
  // byte was not XORed.
  EXPECT_EQ(image.pixel(0, 19), qRgb(0x00, 0xFF, 0xFF)) << "white xor red, alpha kept";
  EXPECT_FALSE(GpiDestroyPS(hps)) << "bridge spaces are released, not destroyed";
  PsRelease(hps);
  EXPECT_EQ(WindowSurface::releasedCalls, 1);
  EXPECT_EQ(WindowSurface::lastHwnd, 9u);
  PsRelease(hps);
  EXPECT_EQ(WindowSurface::releasedCalls, 1) << "a stale handle is ignored";
  // No device, no space.
  EXPECT_EQ(PsCreateOnDevice(nullptr, 10, 0, nullptr), 0u);
}

TEST_F(Spaces, ResetPutsAttributesBackButKeepsThePage) {
  Canvas canvas(20, 20);
  RECTL viewport = {0, 0, 40, 40};
  GpiSetPageViewport(canvas.hps, &viewport);
  GpiSetColor(canvas.hps, CLR_RED);
  GpiSetMix(canvas.hps, FM_INVERT);
  GpiCreateLogColorTable(canvas.hps, 0, LCOLF_RGB, 0, 0, nullptr);
  // GpiResetPS resets attributes only, so the page and its viewport stay.
  ASSERT_TRUE(GpiResetPS(canvas.hps, GRES_ATTRS));
  EXPECT_EQ(GpiQueryColor(canvas.hps), CLR_DEFAULT);
  EXPECT_EQ(GpiQueryMix(canvas.hps), FM_OVERPAINT);
  // The RGB table is gone after the reset, so CLR_RED is an index again, mapped to 0xFF0000.
  EXPECT_EQ(GpiQueryRGBColor(canvas.hps, 0, CLR_RED), 0xFF0000);
  RECTL read;
  GpiQueryPageViewport(canvas.hps, &read);
  EXPECT_EQ(read.xRight, 40);
}

TEST_F(Spaces, ConvertPassesTheModelTransformAndViewportBothWays) {
  Canvas canvas(100, 100);
  SIZEL page = {200, 200};
  ASSERT_TRUE(GpiSetPS(canvas.hps, &page, PU_ARBITRARY));
  RECTL viewport = {10, 20, 110, 120};  // half scale, shifted
  GpiSetPageViewport(canvas.hps, &viewport);
  // The last row of the matrix translates by (100,100). World (0,0) is then page (100,100), and at
  // half scale from (10,20) that is device (60,70).
  MATRIXLF shift = {MAKEFIXED(1, 0), 0, 0, 0, MAKEFIXED(1, 0), 0, 100, 100, 1};
  GpiSetModelTransformMatrix(canvas.hps, 9, &shift, TRANSFORM_REPLACE);
  struct Case {
    LONG from, to;
    POINTL in, out;
  };
  // Device (110,120) goes back to page ((110 − 10) × 2, (120 − 20) × 2) = (200,200). The expected
  // model point equals that page point.
  const Case cases[] = {
      {CVTC_WORLD, CVTC_DEVICE, {0, 0}, {60, 70}},       {CVTC_PAGE, CVTC_DEVICE, {0, 0}, {10, 20}},
      {CVTC_WORLD, CVTC_PAGE, {10, -10}, {110, 90}},     {CVTC_DEVICE, CVTC_WORLD, {60, 70}, {0, 0}},
      {CVTC_DEVICE, CVTC_MODEL, {110, 120}, {200, 200}},
  };
  for (const Case &c : cases) {
    POINTL p = c.in;
    ASSERT_TRUE(GpiConvert(canvas.hps, c.from, c.to, 1, &p));
    EXPECT_EQ(p.x, c.out.x) << c.from << "->" << c.to;
    EXPECT_EQ(p.y, c.out.y) << c.from << "->" << c.to;
  }
  POINTL p = {0, 0};
  // 0 is not a coordinate space, so the conversion fails.
  EXPECT_FALSE(GpiConvert(canvas.hps, 0, CVTC_DEVICE, 1, &p));
  EXPECT_FALSE(GpiSetPS(canvas.hps, &page, 0x0020));
}

}  // namespace
