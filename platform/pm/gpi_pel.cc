// Reading one pel back from a presentation space's surface.
#include "gpi_space.h"

LONG GpiQueryPel(HPS hps, PPOINTL pptlPoint) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || !pptlPoint) return GPI_ALTERROR;
  Surface surface = psSurface(*ps);
  if (!surface.image) return GPI_ALTERROR;
  QPointF pel = psWorldToPel(*ps, *pptlPoint);
  int x = int(pel.x()), y = surface.height - 1 - int(pel.y());
  if (!surface.image->rect().contains(x, y)) return CLR_NOINDEX;
  LONG rgb = LONG(surface.image->pixel(x, y) & 0xFFFFFF);
  return GpiQueryColorIndex(hps, 0, rgb);  // the value itself in RGB mode
}
