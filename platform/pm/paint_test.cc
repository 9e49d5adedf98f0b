// Window painting tests: drawing records the part of the window it changed, and nothing outside it.
#include <QImage>

#include "gpi_space.h"
#include "win_internal.h"
#include "win_test_util.h"

namespace {

class PaintTest : public PmTest {};

struct DrawCase {
  const char *name;
  void (*draw)(HPS hps);
};

void fillRect(HPS hps) {
  RECTL r = {20, 10, 60, 40};
  WinFillRect(hps, &r, 0xFF0000);
}
void invertRect(HPS hps) {
  RECTL r = {100, 50, 150, 90};
  WinInvertRect(hps, &r);
}
void invertedLine(HPS hps) {
  POINTL from = {10, 10}, to = {180, 90};
  GpiSetMix(hps, FM_INVERT);
  GpiMove(hps, &from);
  GpiLine(hps, &to);
}
void wideLine(HPS hps) {
  POINTL from = {150, 5}, to = {40, 80};
  GpiSetColor(hps, 0x0000FF);
  GpiSetLineWidth(hps, LINEWIDTH_THICK);
  GpiMove(hps, &from);
  GpiLine(hps, &to);
}
void charString(HPS hps) {
  POINTL at = {30, 30};
  GpiSetColor(hps, 0x000000);
  GpiCharStringAt(hps, &at, 11, "Tockley 7:W");
}
void drawnText(HPS hps) {
  RECTL r = {0, 0, 200, 100};
  WinDrawText(hps, -1, "12:34:56", &r, 0x000000, 0xFFFFFF, DT_CENTER | DT_VCENTER);
}

const DrawCase kCases[] = {
    {"fill", fillRect},      {"invert", invertRect}, {"inverted line", invertedLine},
    {"wide line", wideLine}, {"chars", charString},  {"text", drawnText},
};

// Every pel that differs between the two images lies inside `within`; answers how many differ.
int changedOutside(const QImage &before, const QImage &after, const QRect &within, int *changed) {
  int outside = 0;
  *changed = 0;
  for (int y = 0; y < before.height(); ++y)
    for (int x = 0; x < before.width(); ++x)
      if (before.pixel(x, y) != after.pixel(x, y)) {
        ++*changed;
        outside += !within.contains(x, y);
      }
  return outside;
}

// Through a space of WinGetPS (told at release) and one on the window's device context (told at
// each call), every drawing call records a part that holds all it changed and is less than the
// whole window, so the window shows the change by repainting that part alone.
TEST_F(PaintTest, DrawingRecordsThePartItChanged) {
  HWND hwnd = makeRecorder(true);
  HDC hdc = WinOpenWindowDC(hwnd);
  SIZEL page = {0, 0};
  HPS windowPs = GpiCreatePS(hab_, hdc, &page, PU_PELS | GPIA_ASSOC);
  ASSERT_NE(windowPs, 0u);
  for (bool onContext : {false, true}) {
    for (const DrawCase &c : kCases) {
      SCOPED_TRACE(std::string(c.name) + (onContext ? " on the window context" : " through WinGetPS"));
      HPS hps = onContext ? windowPs : WinGetPS(hwnd);
      ASSERT_NE(hps, 0u);
      GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
      psClearWindowDamage(hwnd);
      QImage before = winFind(hwnd)->backing.copy();
      c.draw(hps);
      GpiSetMix(hps, FM_OVERPAINT);
      GpiSetLineWidth(hps, LINEWIDTH_NORMAL);
      if (!onContext) WinReleasePS(hps);
      const QImage &after = winFind(hwnd)->backing;
      QRect damage = psWindowDamage(hwnd);
      int changed = 0;
      EXPECT_EQ(changedOutside(before, after, damage, &changed), 0)
          << "damage " << damage.x() << "," << damage.y() << " " << damage.width() << "x" << damage.height();
      EXPECT_GT(changed, 0);
      EXPECT_LT(damage.width() * damage.height(), after.width() * after.height());
    }
  }
  // The window's paint shows what was recorded and forgets it.
  ASSERT_TRUE(PmTestPumpUntil([&] { return psWindowDamage(hwnd).isEmpty(); }));
  GpiDestroyPS(windowPs);
  WinDestroyWindow(hwnd);
}

}  // namespace
