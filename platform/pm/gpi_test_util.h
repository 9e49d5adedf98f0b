// Test helpers of the drawing services: a Qt application for fonts and palette, and an image canvas with a presentation
// space on it.
#pragma once
#include <QApplication>
#include <QImage>

#include "pm_gpi.h"
#include "ps_bridge.h"

// Makes the process's QApplication once (tests run headless on the offscreen platform).
inline void ensureQtApp() {
  static int argc = 1;
  static char name[] = "pm_test";
  static char *argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
  }
}

// A w × h image filled with one colour and a PU_PELS presentation space on it; pels are read
// back with y up, as the space sees them.
struct Canvas {
  QImage image;
  HPS hps = 0;

  Canvas(int w, int h, QRgb fill = 0xFFFFFF) : image(w, h, QImage::Format_RGB32) {
    image.fill(QColor::fromRgb(fill));
    hps = PsCreateOnDevice(&image, h, 0, nullptr);
  }
  ~Canvas() { PsRelease(hps); }
  Canvas(const Canvas &) = delete;
  Canvas &operator=(const Canvas &) = delete;

  QRgb at(int x, int yUp) const { return image.pixel(x, image.height() - 1 - yUp) & 0xFFFFFF; }
  // Bounding box (device pels, inclusive) of every pel that differs from `background`;
  // false when there is none.
  bool inkBounds(QRgb background, RECTL *box) const {
    bool any = false;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        if (at(x, y) == (background & 0xFFFFFF)) continue;
        if (!any) *box = {x, y, x, y};
        box->xLeft = std::min<LONG>(box->xLeft, x);
        box->xRight = std::max<LONG>(box->xRight, x);
        box->yBottom = std::min<LONG>(box->yBottom, y);
        box->yTop = std::max<LONG>(box->yTop, y);
        any = true;
      }
    return any;
  }
};
