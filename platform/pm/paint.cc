// Painting windows: presentation spaces on each window's backing image, shown at the next paint.
#include <QWidget>

#include "gpi_space.h"
#include "ps_bridge.h"
#include "win_internal.h"

namespace {

// Keeps the backing image the size of the widget (new areas in the window colour).
QImage *backingOf(HWND hwnd) {
  WindowRec *rec = winFind(hwnd);
  if (!rec || !rec->widget) return nullptr;
  QSize size = rec->widget->size().expandedTo(QSize(1, 1));
  if (rec->backing.size() != size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(rec->widget->palette().color(QPalette::Window));
    rec->backing = image;
  }
  return &rec->backing;
}

QPaintDevice *windowDevice(HWND hwnd, LONG *height) {
  QImage *image = backingOf(hwnd);
  if (height) *height = image ? image->height() : 0;
  return image;
}

}  // namespace

// The part of the backing image that drawing changed is copied to the screen by the widget's next
// paintEvent (all of it when the drawing recorded no part), so a small change sends little to the
// display. The part is one rectangle: a repaint of several would be blended span by span, which Qt
// spreads over helper threads that all wake.
void paintRelease(HWND hwnd) {
  QRect changed = psWindowDamage(hwnd);
  WindowRec *rec = winFind(hwnd);
  if (!rec || !rec->widget) return;
  if (changed.isEmpty())
    rec->widget->update();
  else
    rec->widget->update(changed);
}

// A presentation space on the backing image (PsCreateOnDevice); the whole window is the area.
HPS WinBeginPaint(HWND hwnd, HPS, PRECTL prclPaint) {
  QImage *image = backingOf(hwnd);
  if (!image) return 0;
  WindowRec *rec = winFind(hwnd);
  rec->needPaint = false;
  if (prclPaint) *prclPaint = {0, 0, image->width(), image->height()};
  return PsCreateOnDevice(image, image->height(), hwnd, paintRelease);
}

// PsRelease; the image reaches the screen at the next paintEvent.
BOOL WinEndPaint(HPS hps) {
  if (!hps) return FALSE;
  PsRelease(hps);
  return TRUE;
}

// PsCreateOnDevice on the backing image, as WinBeginPaint but outside WM_PAINT.
HPS WinGetPS(HWND hwnd) {
  QImage *image = backingOf(hwnd);
  return image ? PsCreateOnDevice(image, image->height(), hwnd, paintRelease) : 0;
}

// PsRelease, as WinEndPaint.
BOOL WinReleasePS(HPS hps) { return WinEndPaint(hps); }

// A device context whose presentation spaces follow the backing image through resizes.
HDC WinOpenWindowDC(HWND hwnd) {
  if (!winFind(hwnd)) return 0;
  return DcCreateForWindow(hwnd, windowDevice, paintRelease);
}
