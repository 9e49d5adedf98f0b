// Test of drawing from several threads at once, each on its own memory presentation space (as print jobs do).
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "gpi_test_util.h"
#include "pm_gpi.h"

namespace {

// Draws boxes and text into a bitmap of its own; true when every box landed in its colour.
bool drawInOwnSpace(LONG color, int rounds) {
  HDC hdc = DevOpenDC(0, OD_MEMORY, "*", 0, nullptr, 0);
  SIZEL page = {0, 0};
  HPS hps = GpiCreatePS(0, hdc, &page, PU_PELS | GPIA_ASSOC);
  BITMAPINFOHEADER2 info = {};
  info.cbFix = sizeof info;
  info.cx = 64;
  info.cy = 32;
  HBITMAP hbm = GpiCreateBitmap(hps, &info, 0, nullptr, nullptr);
  GpiSetBitmap(hps, hbm);
  bool ok = hdc && hps && hbm;
  for (int i = 0; i < rounds && ok; ++i) {
    GpiSetColor(hps, color);
    POINTL a = {0, 0}, b = {10, 10};
    GpiMove(hps, &a);
    GpiBox(hps, DRO_FILL, &b, 0, 0);
    POINTL at = {12, 4};
    GpiCharStringAt(hps, &at, 4, "Text");
    POINTL inside = {5, 5};
    ok = GpiQueryPel(hps, &inside) == color;
  }
  GpiSetBitmap(hps, 0);
  GpiDeleteBitmap(hbm);
  GpiDestroyPS(hps);
  DevCloseDC(hdc);
  return ok;
}

TEST(GpiThreads, SpacesOnSeveralThreadsDrawIndependently) {
  ensureQtApp();
  const LONG colors[] = {CLR_RED, CLR_BLUE, CLR_GREEN, CLR_DARKCYAN};
  std::vector<char> results(4, 0);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < 4; ++i) threads.emplace_back([&, i] { results[i] = drawInOwnSpace(colors[i], 50); });
  for (std::thread &t : threads) t.join();
  for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(results[i]) << "thread " << i;
}

}  // namespace
