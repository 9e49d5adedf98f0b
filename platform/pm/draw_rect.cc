// Rectangles in window coordinates: WinFillRect and WinInvertRect.
#include "gpi_space.h"

// QPainter::fillRect of the rectangle flipped to Qt's rows; always overpaints.
BOOL WinFillRect(HPS hps, PRECTL prcl, LONG lColor) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  LONG rgb;
  if (!ps || !prcl || !rectInRange(*prcl) || !psColorToRgb(*ps, lColor, &rgb)) return FALSE;
  Surface surface = psSurface(*ps);
  if (!surface.device || prcl->xRight <= prcl->xLeft || prcl->yTop <= prcl->yBottom) return TRUE;
  QRect area = deviceRectToQt(*prcl, surface.height);
  {
    SurfacePainter painter(surface);
    QPainter &p = *painter;
    p.fillRect(area, QColor::fromRgb(QRgb(rgb)));
  }
  psNotifyDrawn(*ps, area);
  return TRUE;
}

// Flips the colour bits of every pel (per pel on 32-bit images, else QPainter::RasterOp_NotDestination).
BOOL WinInvertRect(HPS hps, PRECTL prcl) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || !prcl || !rectInRange(*prcl)) return FALSE;
  Surface surface = psSurface(*ps);
  if (!surface.device) return TRUE;
  QRegion area = surface.clip & deviceRectToQt(*prcl, surface.height);
  if (area.isEmpty()) return TRUE;
  QImage *image = surface.image;
  if (image && image->depth() == 32) {
    for (const QRect &r : area)
      for (int y = r.top(); y <= r.bottom(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image->scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) row[x] ^= 0x00FFFFFF;
      }
  } else {
    SurfacePainter painter(surface);
    QPainter &p = *painter;
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    p.fillRect(area.boundingRect(), Qt::black);
  }
  psNotifyDrawn(*ps, area.boundingRect());
  return TRUE;
}
