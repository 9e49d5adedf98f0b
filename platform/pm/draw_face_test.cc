// Test of a face composed the way the clock window draws it: an arbitrary-unit page on a memory bitmap, rotated hands
// filled as paths, copied to the window, a second hand inverted.
#include <gtest/gtest.h>

#include <cmath>

#include "gpi_test_util.h"

namespace {

constexpr LONG kBackground = 0x008080;
constexpr LONG kFace = 0xCCCCCC;
constexpr LONG kHand = 0x0000FF;

QImage windowImage;
QPaintDevice *windowDevice(HWND, LONG *height) {
  *height = windowImage.height();
  return &windowImage;
}

FIXED sine(int p) { return FIXED(std::lround(std::sin((p % 60) * 6 * M_PI / 180) * 65536)); }

// The model transform that turns a shape drawn for 12 o'clock to position p about (100, 100).
void rotateTo(HPS hps, int p) {
  MATRIXLF m = {sine(p + 15), sine(p + 30), 0, sine(p), sine(p + 15), 0, 100, 100, 1};
  GpiSetModelTransformMatrix(hps, 9, &m, TRANSFORM_REPLACE);
}

void hand(HPS hps, int p) {
  rotateTo(hps, p);
  POINTL outline[] = {{0, 54}, {-6, 0}, {0, -14}, {6, 0}};
  POINTL start = {6, 0};
  GpiBeginPath(hps, 1);
  GpiMove(hps, &start);
  GpiPolyLine(hps, 4, outline);
  GpiEndPath(hps);
  GpiFillPath(hps, 1, FPATH_ALTERNATE);
}

void secondHand(HPS hps, int p) {
  rotateTo(hps, p);
  POINTL a = {0, -15}, b = {0, 74};
  GpiMove(hps, &a);
  GpiLine(hps, &b);
}

TEST(DrawFace, ComposedOffScreenCopiedAndSecondHandInverted) {
  ensureQtApp();
  const LONG w = 160, h = 120;  // window
  windowImage = QImage(w, h, QImage::Format_RGB32);
  windowImage.fill(Qt::white);
  HDC windowDc = DcCreateForWindow(3, windowDevice, nullptr);
  SIZEL page = {200, 200};
  HPS window = GpiCreatePS(0, windowDc, &page, PU_ARBITRARY | GPIT_MICRO | GPIA_ASSOC);
  HDC memoryDc = DevOpenDC(0, OD_MEMORY, "*", 0, nullptr, windowDc);
  HPS memory = GpiCreatePS(0, memoryDc, &page, PU_ARBITRARY | GPIT_MICRO | GPIA_ASSOC);
  ASSERT_NE(window, 0u);
  ASSERT_NE(memory, 0u);
  GpiCreateLogColorTable(memory, 0, LCOLF_RGB, 0, 0, nullptr);
  GpiCreateLogColorTable(window, 0, LCOLF_RGB, 0, 0, nullptr);

  // Bitmap of the window less two pels each way; a square face of its height, centred.
  BITMAPINFOHEADER2 info = {};
  info.cbFix = sizeof info;
  info.cx = w - 2;
  info.cy = h - 2;
  info.cPlanes = 1;
  info.cBitCount = 24;
  HBITMAP bitmap = GpiCreateBitmap(memory, &info, 0, nullptr, nullptr);
  ASSERT_EQ(GpiSetBitmap(memory, bitmap), 0u);
  LONG vh = h - 2 - 2, vw = h - 2;
  LONG left = (w - 2 - vw) / 2, bottom = (h - 2 - vh) / 2;
  RECTL viewport = {left, bottom, w - 2 - left, h - 2 - bottom};
  GpiSetPageViewport(memory, &viewport);
  GpiSetPageViewport(window, &viewport);

  RECTL all = {0, 0, w, h};
  WinFillRect(memory, &all, kBackground);
  MATRIXLF centre = {MAKEFIXED(1, 0), 0, 0, 0, MAKEFIXED(1, 0), 0, 100, 100, 1};
  GpiSetModelTransformMatrix(memory, 9, &centre, TRANSFORM_REPLACE);
  POINTL origin = {0, 0};
  GpiMove(memory, &origin);
  GpiSetColor(memory, kFace);
  GpiFullArc(memory, DRO_OUTLINEFILL, MAKEFIXED(80, 0));
  GpiSetColor(memory, kHand);
  hand(memory, 15);  // three o'clock

  POINTL copy[] = {{0, 0}, {w, h}, {0, 0}};
  ASSERT_EQ(GpiBitBlt(window, memory, 3, copy, ROP_SRCCOPY, BBO_IGNORE), GPI_OK);
  auto at = [](LONG x, LONG y) { return LONG(windowImage.pixel(x, windowImage.height() - 1 - y) & 0xFFFFFF); };
  // Page (100, 100) is the viewport's centre; one page unit is vw / 200 pels.
  double scale = vw / 200.0;
  auto pel = [&](double px, double py) {
    return POINTL{LONG(std::lround(left + px * scale)), LONG(std::lround(bottom + py * scale))};
  };
  POINTL handTip = pel(100 + 45, 100), handBack = pel(100 - 45, 100), faceEdge = pel(100, 100 + 70);
  EXPECT_EQ(at(handTip.x, handTip.y), kHand) << "the hour hand points right at three o'clock";
  EXPECT_EQ(at(handBack.x, handBack.y), kFace);
  EXPECT_EQ(at(faceEdge.x, faceEdge.y), kFace);
  EXPECT_EQ(at(2, 2), kBackground);
  EXPECT_EQ(at(w - 1, h - 1), 0xFFFFFF) << "beyond the bitmap the window keeps its pels";

  const QImage composed = windowImage.copy();
  GpiSetMix(window, FM_INVERT);  // in the default colour, as the clock draws it
  secondHand(window, 0);         // twelve o'clock
  POINTL up = pel(100, 100 + 60);
  EXPECT_EQ(at(up.x, up.y), kFace ^ 0xFFFFFF);
  secondHand(window, 0);  // removed
  secondHand(window, 1);  // next second
  EXPECT_EQ(at(up.x, up.y), kFace) << "the old second hand is gone";
  secondHand(window, 1);
  EXPECT_EQ(windowImage, composed);

  GpiSetBitmap(memory, 0);
  EXPECT_TRUE(GpiDeleteBitmap(bitmap));
  EXPECT_TRUE(GpiDestroyPS(memory));
  EXPECT_EQ(DevCloseDC(memoryDc), DEV_OK);
  EXPECT_TRUE(GpiDestroyPS(window));
  EXPECT_EQ(DevCloseDC(windowDc), DEV_OK);
}

}  // namespace
