// Rectangles in window coordinates: WinFillRect and WinInvertRect.
#include "gpi_space.h"

// QPainter::fillRect of the rectangle flipped to Qt's rows; always overpaints.
BOOL WinFillRect(HPS hps, PRECTL prcl, LONG lColor) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  LONG rgb;
  if (!ps || !prcl || !psColorToRgb(*ps, lColor, &rgb)) return FALSE;
  Surface surface = psSurface(*ps);
  if (!surface.device || prcl->xRight <= prcl->xLeft || prcl->yTop <= prcl->yBottom) return TRUE;
  {
    QPainter p(surface.device);
    p.fillRect(deviceRectToQt(*prcl, surface.height), QColor::fromRgb(QRgb(rgb)));
  }
  psNotifyDrawn(*ps);
  return TRUE;
}

// Flips the colour bits of every pel (per pel on 32-bit images, else QPainter::RasterOp_NotDestination).
BOOL WinInvertRect(HPS hps, PRECTL prcl) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || !prcl) return FALSE;
  Surface surface = psSurface(*ps);
  if (!surface.device) return TRUE;
  QRect area = deviceRectToQt(*prcl, surface.height) & QRect(0, 0, surface.device->width(), surface.device->height());
  if (area.isEmpty()) return TRUE;
  QImage *image = surface.image;
  if (image && image->depth() == 32) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
      QRgb *row = reinterpret_cast<QRgb *>(image->scanLine(y));
      for (int x = area.left(); x <= area.right(); ++x) row[x] ^= 0x00FFFFFF;
    }
  } else {
    QPainter p(surface.device);
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    p.fillRect(area, Qt::black);
  }
  psNotifyDrawn(*ps);
  return TRUE;
}
