// Paths: figures collected between GpiBeginPath and GpiEndPath, then filled by a fill rule or outlined.
#include "gpi_space.h"

namespace {

// Takes the ended path out of the space for drawing; false when there is none.
bool takeEndedPath(PresSpace &ps, LONG idPath, QPainterPath *path) {
  if (idPath != 1 || ps.pathState != 2) return false;
  *path = ps.path;
  ps.path = QPainterPath();
  ps.pathState = 0;
  return true;
}

}  // namespace

// Starts collecting: later lines, boxes and arcs build a QPainterPath in device pels.
BOOL GpiBeginPath(HPS hps, LONG idPath) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || idPath != 1 || ps->pathState == 1) return FALSE;
  ps->path = QPainterPath();
  ps->pathState = 1;
  ps->figureOpen = false;
  return TRUE;
}

BOOL GpiEndPath(HPS hps) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || ps->pathState != 1) return FALSE;
  ps->pathState = 2;
  return TRUE;
}

// QPainterPath::closeSubpath on the open figure.
BOOL GpiCloseFigure(HPS hps) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || ps->pathState != 1) return FALSE;
  if (ps->figureOpen) ps->path.closeSubpath();
  ps->figureOpen = false;
  return TRUE;
}

// QPainter::fillPath with Qt::OddEvenFill (alternate) or Qt::WindingFill, boundary included.
LONG GpiFillPath(HPS hps, LONG idPath, LONG lOptions) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  QPainterPath path;
  if (!ps || !takeEndedPath(*ps, idPath, &path)) return GPI_ERROR;
  path.setFillRule((lOptions & FPATH_WINDING) ? Qt::WindingFill : Qt::OddEvenFill);
  psPaintShape(*ps, path, true, false);
  return GPI_OK;
}

// QPainter::drawPolyline per figure with the space's pen.
LONG GpiOutlinePath(HPS hps, LONG idPath, LONG /*lOptions*/) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  QPainterPath path;
  if (!ps || !takeEndedPath(*ps, idPath, &path)) return GPI_ERROR;
  psPaintShape(*ps, path, false, true);
  return GPI_OK;
}

// Stroked like an outline: the pen carries the line width.
LONG GpiStrokePath(HPS hps, LONG idPath, ULONG flOptions) { return GpiOutlinePath(hps, idPath, LONG(flOptions)); }
