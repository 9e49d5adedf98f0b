// Off-screen bitmaps as QImages, selecting them into memory spaces, and copying pels between spaces with raster
// operations.
#include <cstring>
#include <vector>

#include "gpi_space.h"

namespace {

constexpr ULONG kMaxBitmapSide = 16384;
constexpr qint64 kMaxBitmapPels = qint64(1) << 26;  // 256 MiB of 32-bit pels

bool needsSource(LONG rop) { return rop != ROP_DSTINVERT && rop != ROP_ZERO && rop != ROP_ONE && rop != ROP_PATCOPY; }

bool knownRop(LONG rop) {
  switch (rop) {
    case ROP_SRCCOPY:
    case ROP_SRCPAINT:
    case ROP_SRCAND:
    case ROP_SRCINVERT:
    case ROP_SRCERASE:
    case ROP_NOTSRCCOPY:
    case ROP_NOTSRCERASE:
    case ROP_PATCOPY:
    case ROP_DSTINVERT:
    case ROP_ZERO:
    case ROP_ONE:
      return true;
    default:
      return false;
  }
}

// One pel of a raster operation: s source, d destination, pattern the space's colour (RGB).
QRgb ropPel(LONG rop, QRgb s, QRgb d, QRgb pattern) {
  QRgb r;
  switch (rop) {
    case ROP_SRCCOPY:
      r = s;
      break;
    case ROP_SRCPAINT:
      r = s | d;
      break;
    case ROP_SRCAND:
      r = s & d;
      break;
    case ROP_SRCINVERT:
      r = s ^ d;
      break;
    case ROP_SRCERASE:
      r = s & ~d;
      break;
    case ROP_NOTSRCCOPY:
      r = ~s;
      break;
    case ROP_NOTSRCERASE:
      r = ~(s | d);
      break;
    case ROP_PATCOPY:
      r = pattern;
      break;
    case ROP_DSTINVERT:
      r = ~d;
      break;
    case ROP_ZERO:
      r = 0;
      break;
    default:
      r = 0xFFFFFF;
      break;  // ROP_ONE
  }
  return (r & 0xFFFFFF) | 0xFF000000;
}

QPainter::CompositionMode ropComposition(LONG rop) {
  switch (rop) {
    case ROP_SRCPAINT:
      return QPainter::RasterOp_SourceOrDestination;
    case ROP_SRCAND:
      return QPainter::RasterOp_SourceAndDestination;
    case ROP_SRCINVERT:
      return QPainter::RasterOp_SourceXorDestination;
    case ROP_SRCERASE:
      return QPainter::RasterOp_SourceAndNotDestination;
    case ROP_NOTSRCCOPY:
      return QPainter::RasterOp_NotSource;
    case ROP_NOTSRCERASE:
      return QPainter::RasterOp_NotSourceAndNotDestination;
    case ROP_DSTINVERT:
      return QPainter::RasterOp_NotDestination;
    default:
      return QPainter::CompositionMode_Source;
  }
}

}  // namespace

// A QImage in Format_RGB32; the planes and bit count asked for do not change the format.
HBITMAP GpiCreateBitmap(HPS /*hps*/, PBITMAPINFOHEADER2 pbmpNew, ULONG flOptions, PBYTE /*pbInitData*/,
                        PBITMAPINFO2 /*pbmiInfoTable*/) {
  GPI_LOCKED;
  if (!pbmpNew || (flOptions & CBM_INIT) || pbmpNew->cx == 0 || pbmpNew->cy == 0 || pbmpNew->cx > kMaxBitmapSide ||
      pbmpNew->cy > kMaxBitmapSide || qint64(pbmpNew->cx) * pbmpNew->cy > kMaxBitmapPels)
    return GPI_ERROR;
  Bitmap *bm = new Bitmap();
  bm->image = QImage(int(pbmpNew->cx), int(pbmpNew->cy), QImage::Format_RGB32);
  if (bm->image.isNull()) {
    delete bm;
    return GPI_ERROR;
  }
  bm->image.fill(Qt::white);
  return bitmapAdd(bm);
}

// The selected bitmap's QImage becomes the memory space's drawing surface.
HBITMAP GpiSetBitmap(HPS hps, HBITMAP hbm) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  DeviceContext *dc = ps ? dcFromHandle(ps->hdc) : nullptr;
  if (!ps || ps->fixedDevice || !dc || dc->kind != DcKind::Memory) return HBM_ERROR;
  Bitmap *next = bitmapFromHandle(hbm);
  if ((hbm && !next) || (next && next->selectedIn && next->selectedIn != hps)) return HBM_ERROR;
  HBITMAP previous = ps->bitmap;
  if (Bitmap *old = bitmapFromHandle(previous)) old->selectedIn = 0;
  ps->bitmap = hbm;
  if (next) next->selectedIn = hps;
  return previous;
}

// Frees the QImage; refused while a space draws on it, so no space is left on freed pels.
BOOL GpiDeleteBitmap(HBITMAP hbm) {
  GPI_LOCKED;
  Bitmap *bm = bitmapFromHandle(hbm);
  if (!bm || psFromHandle(bm->selectedIn)) return FALSE;
  bitmapRemove(hbm);
  return TRUE;
}

// The source pels for the target pixels `part` of a target rectangle toQt that the source
// rectangle fromQt is stretched onto (nearest pel; a pel off the source reads as black).
QImage sampleSource(const QImage &source, QRect fromQt, QRect toQt, QRect part) {
  QImage pels(part.size(), QImage::Format_RGB32);
  // The source column of each target column, -1 off the source: worked out once, not per pel.
  std::vector<int> columns(size_t(part.width()));
  for (int x = 0; x < part.width(); ++x) {
    qint64 sx = fromQt.left() + qint64(part.left() + x - toQt.left()) * fromQt.width() / toQt.width();
    columns[size_t(x)] = sx >= 0 && sx < source.width() ? int(sx) : -1;
  }
  // Rows of a 32-bit RGB source are read in place; pixel() answers the same pel with full alpha.
  bool rgb32 = source.format() == QImage::Format_RGB32;
  for (int y = 0; y < part.height(); ++y) {
    qint64 sy = fromQt.top() + qint64(part.top() + y - toQt.top()) * fromQt.height() / toQt.height();
    QRgb *row = reinterpret_cast<QRgb *>(pels.scanLine(y));
    bool onRow = sy >= 0 && sy < source.height();
    const QRgb *in = onRow && rgb32 ? reinterpret_cast<const QRgb *>(source.constScanLine(int(sy))) : nullptr;
    for (int x = 0; x < part.width(); ++x) {
      int sx = columns[size_t(x)];
      if (!onRow || sx < 0)
        row[x] = 0xFF000000u;
      else
        row[x] = in ? in[sx] | 0xFF000000u : source.pixel(sx, int(sy));
    }
  }
  return pels;
}

// The plain copy of an unstretched source lying wholly on its image into another 32-bit image:
// the rows are copied straight across, without a sampled image in between (a clock copies a few
// small cells a second this way). Answers false, copying nothing, when another path must do it.
bool copyRowsAcross(const QImage &source, QRect fromQt, QImage *target, QRect toQt, const QRegion &visible) {
  if (!target || target == &source || target->depth() != 32 || source.format() != QImage::Format_RGB32 ||
      fromQt.size() != toQt.size() || !source.rect().contains(fromQt))
    return false;
  QPoint shift = fromQt.topLeft() - toQt.topLeft();
  // The rows are reached from the first pel of each image: asking the target for every row would
  // check whether it is shared once per row.
  uchar *out = target->bits();
  const uchar *in = source.constBits();
  const qsizetype outStride = target->bytesPerLine(), inStride = source.bytesPerLine();
  for (const QRect &r : visible)
    for (int y = r.top(); y <= r.bottom(); ++y)
      std::memcpy(reinterpret_cast<QRgb *>(out + y * outStride) + r.left(),
                  reinterpret_cast<const QRgb *>(in + (y + shift.y()) * inStride) + r.left() + shift.x(),
                  size_t(r.width()) * sizeof(QRgb));
  return true;
}

// Samples the source into an image of the visible target first (so a space may copy onto
// itself), then combines per pel on 32-bit targets and by QPainter composition modes on others.
LONG GpiBitBlt(HPS hpsTarget, HPS hpsSource, LONG lCount, PPOINTL aptlPoints, LONG lRop, ULONG flOptions) {
  GPI_LOCKED;
  PresSpace *target = psFromHandle(hpsTarget);
  PresSpace *source = psFromHandle(hpsSource);
  bool withSource = needsSource(lRop);
  if (!target || !aptlPoints || !knownRop(lRop) || flOptions > BBO_IGNORE) return GPI_ERROR;
  if (withSource && (!source || lCount < 3 || lCount > 4)) return GPI_ERROR;
  if (!withSource && lCount < 2) return GPI_ERROR;
  RECTL to = {aptlPoints[0].x, aptlPoints[0].y, aptlPoints[1].x, aptlPoints[1].y};
  if (!rectInRange(to)) return GPI_ERROR;
  if (to.xRight <= to.xLeft || to.yTop <= to.yBottom) return GPI_OK;
  Surface out = psSurface(*target);
  if (!out.device) return GPI_OK;
  QRect toQt = deviceRectToQt(to, out.height);

  Surface in;
  QRect fromQt;
  if (withSource) {
    RECTL from = {aptlPoints[2].x, aptlPoints[2].y, aptlPoints[2].x + (to.xRight - to.xLeft),
                  aptlPoints[2].y + (to.yTop - to.yBottom)};
    if (lCount == 4) from.xRight = aptlPoints[3].x, from.yTop = aptlPoints[3].y;
    if (!rectInRange(from) || from.xRight <= from.xLeft || from.yTop <= from.yBottom) return GPI_ERROR;
    in = psSurface(*source);
    if (!in.device) return GPI_OK;
    if (!in.image) return GPI_ERROR;  // the layer's surfaces are images; anything else cannot be read
    fromQt = deviceRectToQt(from, in.height);
    if (lCount == 3) {
      // Pels beyond the source's edges have nothing to give: only the part on the source is
      // copied and the target keeps its pels elsewhere (a bitmap smaller than the window).
      QRect onSource = fromQt & in.image->rect();
      if (onSource.isEmpty()) return GPI_OK;
      toQt = QRect(toQt.topLeft() + (onSource.topLeft() - fromQt.topLeft()), onSource.size());
      fromQt = onSource;
    }
  }
  QRegion visible = out.clip & toQt;
  QRect part = visible.boundingRect();
  if (part.isEmpty()) return GPI_OK;
  if (lRop == ROP_SRCCOPY && copyRowsAcross(*in.image, fromQt, out.image, toQt, visible)) {
    psNotifyDrawn(*target, part);
    return GPI_OK;
  }
  QImage pels = withSource ? sampleSource(*in.image, fromQt, toQt, part) : QImage();

  QRgb pattern = QRgb(psForegroundRgb(*target));
  QImage *image = out.image;
  if (image && image->depth() == 32) {
    for (const QRect &r : visible)
      for (int y = r.top(); y <= r.bottom(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(image->scanLine(y));
        const QRgb *src = withSource ? reinterpret_cast<const QRgb *>(pels.constScanLine(y - part.top())) : nullptr;
        if (lRop == ROP_SRCCOPY) {  // the common plain copy: whole rows at once
          std::memcpy(row + r.left(), src + (r.left() - part.left()), size_t(r.width()) * sizeof(QRgb));
          continue;
        }
        for (int x = r.left(); x <= r.right(); ++x)
          row[x] = ropPel(lRop, src ? src[x - part.left()] : 0, row[x], pattern);
      }
  } else {
    SurfacePainter painter(out);
    QPainter &p = *painter;
    p.setCompositionMode(ropComposition(lRop));
    if (withSource)
      p.drawImage(part.topLeft(), pels);
    else
      p.fillRect(part, lRop == ROP_ONE       ? QColor(Qt::white)
                       : lRop == ROP_PATCOPY ? QColor::fromRgb(pattern)
                                             : QColor(Qt::black));
  }
  psNotifyDrawn(*target, part);
  return GPI_OK;
}
