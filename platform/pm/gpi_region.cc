// Clip regions: rectangles in device pels that limit where a presentation space draws (a QRegion at paint time).
#include "gpi_space.h"

// A region record; it becomes a QRegion in Qt pixels when a clipped space draws.
HRGN GpiCreateRegion(HPS hps, LONG lCount, PRECTL arclRectangles) {
  GPI_LOCKED;
  if (!psFromHandle(hps) || lCount < 0 || (lCount > 0 && !arclRectangles)) return RGN_ERROR;
  for (LONG i = 0; i < lCount; ++i)
    if (!rectInRange(arclRectangles[i])) return RGN_ERROR;
  Region *region = new Region();
  for (LONG i = 0; i < lCount; ++i)
    if (arclRectangles[i].xRight > arclRectangles[i].xLeft && arclRectangles[i].yTop > arclRectangles[i].yBottom)
      region->rects.push_back(arclRectangles[i]);
  return regionAdd(region);
}

// Frees a region; refused while it clips a space.
BOOL GpiDestroyRegion(HPS hps, HRGN hrgn) {
  GPI_LOCKED;
  Region *region = regionFromHandle(hrgn);
  if (!psFromHandle(hps) || !region || psFromHandle(region->selectedIn)) return FALSE;
  regionRemove(hrgn);
  return TRUE;
}

// Makes hrgn (0: none) the clip region; the previous one goes back to the caller in *phrgnOld.
LONG GpiSetClipRegion(HPS hps, HRGN hrgn, HRGN *phrgnOld) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  Region *next = regionFromHandle(hrgn);
  if (!ps || (hrgn && !next) || (next && next->selectedIn && next->selectedIn != hps)) return RGN_ERROR;
  if (Region *old = regionFromHandle(ps->clipRegion)) old->selectedIn = 0;
  if (phrgnOld) *phrgnOld = ps->clipRegion;
  ps->clipRegion = hrgn;
  if (!next) return RGN_NULL;
  next->selectedIn = hps;
  return next->rects.size() == 1 ? RGN_RECT : next->rects.empty() ? RGN_NULL : RGN_COMPLEX;
}
