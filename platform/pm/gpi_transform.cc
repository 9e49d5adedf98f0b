// Model transforms: MATRIXLF in 16.16 fixed point as a QTransform, and the matrix helpers.
#include <cmath>
#include <cstring>

#include "gpi_space.h"

namespace {

QTransform toTransform(const MATRIXLF &m) {
  return QTransform(m.fxM11 / 65536.0, m.fxM12 / 65536.0, m.fxM21 / 65536.0, m.fxM22 / 65536.0, m.lM31, m.lM32);
}

FIXED toFixed(double v) { return FIXED(std::lround(v * 65536.0)); }

MATRIXLF toMatrix(const QTransform &t) {
  return {toFixed(t.m11()),          toFixed(t.m12()),          0, toFixed(t.m21()), toFixed(t.m22()), 0,
          LONG(std::lround(t.dx())), LONG(std::lround(t.dy())), 1};
}

// A transform combined as the options say: replace, after (add) or before (preempt) `current`.
QTransform combine(const QTransform &current, const QTransform &step, LONG options) {
  switch (options) {
    case TRANSFORM_ADD:
      return current * step;
    case TRANSFORM_PREEMPT:
      return step * current;
    default:
      return step;
  }
}

bool validOptions(LONG options) {
  return options == TRANSFORM_REPLACE || options == TRANSFORM_ADD || options == TRANSFORM_PREEMPT;
}

// Applies `step` to the matrix in memory (the matrix helpers touch no presentation space).
BOOL combineInto(PMATRIXLF pmatlf, LONG lOptions, const QTransform &step) {
  if (!pmatlf || !validOptions(lOptions)) return FALSE;
  *pmatlf = toMatrix(combine(toTransform(*pmatlf), step, lOptions));
  return TRUE;
}

QTransform aboutCentre(const QTransform &t, PPOINTL centre) {
  if (!centre) return t;
  return QTransform::fromTranslate(-centre->x, -centre->y) * t * QTransform::fromTranslate(centre->x, centre->y);
}

}  // namespace

// The model transform is a QTransform applied to every world point before the page mapping.
BOOL GpiSetModelTransformMatrix(HPS hps, LONG lCount, PMATRIXLF pmatlf, LONG lOptions) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || lCount < 0 || lCount > 9 || (lCount > 0 && !pmatlf) || !validOptions(lOptions)) return FALSE;
  MATRIXLF m = {MAKEFIXED(1, 0), 0, 0, 0, MAKEFIXED(1, 0), 0, 0, 0, 1};
  if (lCount > 0) memcpy(&m, pmatlf, sizeof(LONG) * lCount);
  ps->model = combine(ps->model, toTransform(m), lOptions);
  return TRUE;
}

BOOL GpiQueryModelTransformMatrix(HPS hps, LONG lCount, PMATRIXLF pmatlf) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || lCount < 0 || lCount > 9 || (lCount > 0 && !pmatlf)) return FALSE;
  MATRIXLF m = toMatrix(ps->model);
  if (lCount > 0) memcpy(pmatlf, &m, sizeof(LONG) * lCount);
  return TRUE;
}

// Points pass the model transform and the page viewport forwards or backwards (QTransform::inverted).
BOOL GpiConvert(HPS hps, LONG lSrc, LONG lTarg, LONG lCount, PPOINTL aptlPoints) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || lSrc < CVTC_WORLD || lSrc > CVTC_DEVICE || lTarg < CVTC_WORLD || lTarg > CVTC_DEVICE || lCount < 0 ||
      (lCount > 0 && !aptlPoints))
    return FALSE;
  // Each space as the transform from it to device pels.
  auto toDevice = [ps](LONG space) {
    if (space == CVTC_WORLD) return psWorldToDeviceTransform(*ps);
    return space == CVTC_DEVICE ? QTransform() : psPageToDeviceTransform(*ps);
  };
  bool invertible = false;
  QTransform fromDevice = toDevice(lTarg).inverted(&invertible);
  if (!invertible) return FALSE;
  QTransform convert = toDevice(lSrc) * fromDevice;
  for (LONG i = 0; i < lCount; ++i) {
    QPointF p = convert.map(QPointF(aptlPoints[i].x, aptlPoints[i].y));
    aptlPoints[i] = {LONG(std::lround(p.x())), LONG(std::lround(p.y()))};
  }
  return TRUE;
}

// QTransform::fromTranslate combined into the caller's matrix.
BOOL GpiTranslate(HPS /*hps*/, PMATRIXLF pmatlf, LONG lOptions, PPOINTL pptlTranslation) {
  if (!pptlTranslation) return FALSE;
  return combineInto(pmatlf, lOptions, QTransform::fromTranslate(pptlTranslation->x, pptlTranslation->y));
}

// A rotation counter-clockwise (y up) by fxAngle degrees about the centre point.
BOOL GpiRotate(HPS /*hps*/, PMATRIXLF pmatlf, LONG lOptions, FIXED fxAngle, PPOINTL pptlCentre) {
  double radians = fxAngle / 65536.0 * M_PI / 180.0;
  double c = std::cos(radians), s = std::sin(radians);
  return combineInto(pmatlf, lOptions, aboutCentre(QTransform(c, s, -s, c, 0, 0), pptlCentre));
}

// QTransform::fromScale about the centre point.
BOOL GpiScale(HPS /*hps*/, PMATRIXLF pmatlf, LONG lOptions, PFIXED afxScale, PPOINTL pptlCentre) {
  if (!afxScale) return FALSE;
  QTransform scale = QTransform::fromScale(afxScale[0] / 65536.0, afxScale[1] / 65536.0);
  return combineInto(pmatlf, lOptions, aboutCentre(scale, pptlCentre));
}
