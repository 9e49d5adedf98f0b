// Lines, boxes and full arcs: drawn at once, or added to the path being collected.
#include <cmath>

#include "gpi_space.h"

namespace {

// Adds a closed figure to the path being collected, or draws it.
LONG closedFigure(PresSpace &ps, const QPolygonF &figure, LONG control) {
  if (control != DRO_FILL && control != DRO_OUTLINE && control != DRO_OUTLINEFILL) return GPI_ERROR;
  QPainterPath shape;
  shape.addPolygon(figure);
  shape.closeSubpath();
  if (ps.pathState == 1) {
    ps.path.addPath(shape);
    ps.figureOpen = false;
  } else {
    psPaintShape(ps, shape, control & DRO_FILL, control & DRO_OUTLINE);
  }
  return GPI_OK;
}

QPolygonF roundedToPels(const QPolygonF &polygon) {
  QPolygonF out;
  for (const QPointF &p : polygon) out << toPel(p);
  return out;
}

// Lines from the current position through the points: drawn, or added to the path's figure.
LONG lines(PresSpace &ps, LONG count, const POINTL *points) {
  QPointF start = psWorldToPel(ps, ps.current);
  if (ps.pathState == 1) {
    if (!ps.figureOpen) ps.path.moveTo(start);
    for (LONG i = 0; i < count; ++i) ps.path.lineTo(psWorldToPel(ps, points[i]));
    ps.figureOpen = true;
  } else {
    QPainterPath line(start);
    for (LONG i = 0; i < count; ++i) line.lineTo(psWorldToPel(ps, points[i]));
    psPaintShape(ps, line, false, true);
  }
  ps.current = points[count - 1];
  return GPI_OK;
}

}  // namespace

// The current position is world coordinates kept on the space; the next path line starts a figure.
BOOL GpiMove(HPS hps, PPOINTL pptlPoint) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || !pptlPoint) return FALSE;
  ps->current = *pptlPoint;
  ps->figureOpen = false;
  return TRUE;
}

BOOL GpiSetCurrentPosition(HPS hps, PPOINTL pptlPoint) { return GpiMove(hps, pptlPoint); }

BOOL GpiQueryCurrentPosition(HPS hps, PPOINTL pptlPoint) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || !pptlPoint) return FALSE;
  *pptlPoint = ps->current;
  return TRUE;
}

// QPainter::drawPolyline with an aliased cosmetic pen, both ends included.
LONG GpiLine(HPS hps, PPOINTL pptlEndPoint) { return GpiPolyLine(hps, 1, pptlEndPoint); }

LONG GpiPolyLine(HPS hps, LONG lCount, PPOINTL aptlPoints) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || lCount <= 0 || !aptlPoints) return GPI_ERROR;
  return lines(*ps, lCount, aptlPoints);
}

// A rectangle (or rounded rectangle) in world coordinates mapped to a device polygon.
LONG GpiBox(HPS hps, LONG lControl, PPOINTL pptlPoint, LONG lHRound, LONG lVRound) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || !pptlPoint || lHRound < 0 || lVRound < 0) return GPI_ERROR;
  QRectF box = QRectF(QPointF(ps->current.x, ps->current.y), QPointF(pptlPoint->x, pptlPoint->y)).normalized();
  QTransform toDevice = psWorldToDeviceTransform(*ps);
  QPolygonF figure;
  if (lHRound == 0 || lVRound == 0) {
    figure = roundedToPels(toDevice.map(QPolygonF(box)));
    figure.removeLast();  // QPolygonF(QRectF) repeats the first corner
  } else {
    QPainterPath rounded;
    rounded.addRoundedRect(box, std::min(lHRound / 2.0, box.width() / 2), std::min(lVRound / 2.0, box.height() / 2));
    figure = roundedToPels(toDevice.map(rounded).toFillPolygon());
  }
  return closedFigure(*ps, figure, lControl);
}

BOOL GpiSetArcParams(HPS hps, PARCPARAMS parcpArcParams) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || !parcpArcParams) return FALSE;
  ps->arc = *parcpArcParams;
  return TRUE;
}

BOOL GpiQueryArcParams(HPS hps, PARCPARAMS parcpArcParams) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || !parcpArcParams) return FALSE;
  *parcpArcParams = ps->arc;
  return TRUE;
}

// The ellipse as a device polygon fine enough that neighbouring vertices are a few pels apart.
LONG GpiFullArc(HPS hps, LONG lControl, FIXED fxMultiplier) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || fxMultiplier < 0) return GPI_ERROR;
  double m = fxMultiplier / 65536.0;
  QTransform toDevice = psWorldToDeviceTransform(*ps);
  QPointF centre(ps->current.x, ps->current.y);
  auto at = [&](double t) {
    double c = std::cos(t), s = std::sin(t);
    return toDevice.map(centre + m * QPointF(ps->arc.lP * c + ps->arc.lR * s, ps->arc.lS * c + ps->arc.lQ * s));
  };
  double radius =
      std::max(QLineF(at(0), toDevice.map(centre)).length(), QLineF(at(M_PI / 2), toDevice.map(centre)).length());
  int steps = int(std::clamp(radius * M_PI, 16.0, 1440.0));  // about two pels of rim per vertex
  QPolygonF figure;
  for (int i = 0; i < steps; ++i) figure << at(2 * M_PI * i / steps);
  return closedFigure(*ps, roundedToPels(figure), lControl);
}

// Cosmetic pen width in pels (whole multiples of LINEWIDTH_NORMAL).
BOOL GpiSetLineWidth(HPS hps, FIXED fxLineWidth) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || fxLineWidth < 0) return FALSE;
  ps->lineWidth = fxLineWidth == LINEWIDTH_DEFAULT ? LINEWIDTH_NORMAL : fxLineWidth;
  return TRUE;
}

// Qt pen styles for the line types.
BOOL GpiSetLineType(HPS hps, LONG lLineType) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || lLineType < LINETYPE_DEFAULT || lLineType > LINETYPE_ALTERNATE) return FALSE;
  ps->lineType = lLineType == LINETYPE_DEFAULT ? LINETYPE_SOLID : lLineType;
  return TRUE;
}
