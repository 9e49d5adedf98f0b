// Handle tables of the drawing services, coordinate mapping, and the one routine that puts shapes on a surface in a
// mix.
#include "gpi_space.h"
#include "printer_device.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {

// Handles carry their kind in the top byte so one kind is never taken for another.
constexpr ULONG kPsTag = 0x51000000;
constexpr ULONG kDcTag = 0x52000000;
constexpr ULONG kBitmapTag = 0x53000000;
constexpr ULONG kRegionTag = 0x54000000;
constexpr ULONG kSerialMask = 0x00FFFFFF;

template <typename T>
struct Table {
  std::unordered_map<ULONG, std::unique_ptr<T>> items;
  ULONG nextSerial = 1;
  ULONG tag;

  explicit Table(ULONG t) : tag(t) {}
  ULONG add(T *item) {
    ULONG handle = tag | nextSerial;
    nextSerial = (nextSerial % kSerialMask) + 1;
    items[handle].reset(item);
    return handle;
  }
  T *find(ULONG handle) {
    auto it = items.find(handle);
    return it == items.end() ? nullptr : it->second.get();
  }
};

Table<PresSpace> &spaces() {
  static Table<PresSpace> t(kPsTag);
  return t;
}
Table<DeviceContext> &contexts() {
  static Table<DeviceContext> t(kDcTag);
  return t;
}
Table<Bitmap> &bitmaps() {
  static Table<Bitmap> t(kBitmapTag);
  return t;
}
Table<Region> &regions() {
  static Table<Region> t(kRegionTag);
  return t;
}

constexpr double kDefaultPelsPerMetre = 96 / 0.0254;

double screenPelsPerMetre(bool horizontal) {
  if (!qGuiApp) return kDefaultPelsPerMetre;
  QScreen *screen = QGuiApplication::primaryScreen();
  if (!screen) return kDefaultPelsPerMetre;
  double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
  return dpi > 0 ? dpi / 0.0254 : kDefaultPelsPerMetre;
}

// Size of one page unit in metres (0 for units measured in pels).
double unitInMetres(ULONG options) {
  switch (options & 0x1C) {
    case PU_LOMETRIC:
      return 1e-4;
    case PU_HIMETRIC:
      return 1e-5;
    case PU_LOENGLISH:
      return 0.000254;
    case PU_HIENGLISH:
      return 0.0000254;
    case PU_TWIPS:
      return 0.0254 / 1440;
    default:
      return 0;
  }
}

// Combines the colour into every 32-bit pel of `image` inside `clip` that `mask` covers. Each pel
// takes the mix with the colour where covered and with the mix's neutral value (which leaves it as
// it is) elsewhere, so the inner loops have no branches.
template <typename Combine>
void combineRows(QImage &image, const QRegion &clip, const QImage &mask, QPoint origin, Combine combine) {
  for (const QRect &area : clip &QRegion(QRect(origin, mask.size()))) {
    for (int ty = area.top(); ty <= area.bottom(); ++ty) {
      const QRgb *m = reinterpret_cast<const QRgb *>(mask.constScanLine(ty - origin.y()));
      QRgb *t = reinterpret_cast<QRgb *>(image.scanLine(ty));
      for (int tx = area.left(); tx <= area.right(); ++tx) t[tx] = combine(t[tx], qAlpha(m[tx - origin.x()]) != 0);
    }
  }
}

void combineMasked(QImage &image, const QRegion &clip, const QImage &mask, QPoint origin, ULONG rgb, LONG mix) {
  switch (mix) {
    case FM_OR:
      combineRows(image, clip, mask, origin, [rgb](QRgb t, bool on) { return t | (on ? rgb : 0u); });
      break;
    case FM_AND:
      combineRows(image, clip, mask, origin,
                  [rgb](QRgb t, bool on) { return t & (on ? rgb | 0xFF000000u : 0xFFFFFFFFu); });
      break;
    default:  // FM_XOR, and FM_INVERT with white
      combineRows(image, clip, mask, origin, [rgb](QRgb t, bool on) { return t ^ (on ? rgb : 0u); });
      break;
  }
}

bool is32BitImage(const QImage *image) {
  return image && (image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32 ||
                   image->format() == QImage::Format_ARGB32_Premultiplied);
}

QPen pelPen(const PresSpace &ps, QColor color) {
  QPen pen(color);
  pen.setCosmetic(true);
  pen.setWidthF(std::max(1.0, ps.lineWidth / 65536.0));
  switch (ps.lineType) {
    case LINETYPE_DOT:
    case LINETYPE_ALTERNATE:
      pen.setStyle(Qt::DotLine);
      break;
    case LINETYPE_SHORTDASH:
    case LINETYPE_LONGDASH:
      pen.setStyle(Qt::DashLine);
      break;
    case LINETYPE_DASHDOT:
      pen.setStyle(Qt::DashDotLine);
      break;
    case LINETYPE_DOUBLEDOT:
    case LINETYPE_DASHDOUBLEDOT:
      pen.setStyle(Qt::DashDotDotLine);
      break;
    case LINETYPE_INVISIBLE:
      pen.setStyle(Qt::NoPen);
      break;
    default:
      pen.setStyle(Qt::SolidLine);
      break;
  }
  return pen;
}

// The figures of a path of straight lines; unlike QPainterPath::toSubpathPolygons it keeps a
// figure of one point, which is what a line to its own start leaves (Qt drops such a lineTo).
std::vector<QPolygonF> figuresOf(const QPainterPath &path) {
  std::vector<QPolygonF> figures;
  for (int i = 0; i < path.elementCount(); ++i) {
    QPainterPath::Element e = path.elementAt(i);
    if (e.isMoveTo() || figures.empty()) figures.emplace_back();
    figures.back() << QPointF(e.x, e.y);
  }
  return figures;
}

// Paints fill and outline of a shape already in Qt pixel coordinates with a plain painter.
void paintOn(QPainter &p, const PresSpace &ps, const QPainterPath &shape, bool fill, bool outline, QColor color) {
  p.setRenderHint(QPainter::Antialiasing, false);
  if (fill) p.fillPath(shape, color);
  if (fill || outline) {
    p.setPen(fill ? QPen(color, 0) : pelPen(ps, color));
    p.setBrush(Qt::NoBrush);
    for (QPolygonF figure : figuresOf(shape)) {
      if (fill && figure.size() > 2 && figure.first() != figure.last()) figure << figure.first();
      // A figure that stays on one pel (a line to its own start) still marks that pel.
      if (figure.boundingRect().isNull())
        p.drawPoint(figure.first());
      else
        p.drawPolyline(figure);
    }
  }
}

}  // namespace

std::recursive_mutex &gpiLock() {
  static std::recursive_mutex lock;
  return lock;
}

PresSpace *psFromHandle(HPS hps) { return spaces().find(hps); }
DeviceContext *dcFromHandle(HDC hdc) { return contexts().find(hdc); }
Bitmap *bitmapFromHandle(HBITMAP hbm) { return bitmaps().find(hbm); }
HPS psAdd(PresSpace *ps) { return spaces().add(ps); }
void psRemove(HPS hps) { spaces().items.erase(hps); }
HDC dcAdd(DeviceContext *dc) { return contexts().add(dc); }
void dcRemove(HDC hdc) { contexts().items.erase(hdc); }
HBITMAP bitmapAdd(Bitmap *bm) { return bitmaps().add(bm); }
void bitmapRemove(HBITMAP hbm) { bitmaps().items.erase(hbm); }
Region *regionFromHandle(HRGN hrgn) { return regions().find(hrgn); }
HRGN regionAdd(Region *region) { return regions().add(region); }
void regionRemove(HRGN hrgn) { regions().items.erase(hrgn); }

double displayPelsPerMetreX() { return screenPelsPerMetre(true); }
double displayPelsPerMetreY() { return screenPelsPerMetre(false); }

void psResetAttributes(PresSpace &ps) {
  psResetColorTable(ps);
  ps.color = CLR_DEFAULT;
  ps.backColor = CLR_DEFAULT;
  ps.mix = FM_OVERPAINT;
  ps.backMix = BM_LEAVEALONE;
  ps.current = {0, 0};
  ps.model.reset();
  ps.arc = {1, 1, 0, 0};
  ps.lineWidth = LINEWIDTH_NORMAL;
  ps.lineType = LINETYPE_SOLID;
  ps.pathState = 0;
  ps.path = QPainterPath();
  ps.logFonts.clear();
  ps.charSet = LCID_DEFAULT;
  ps.charBox = {0, 0};
  ps.charBoxSet = false;
  ps.charMode = CM_MODE1;
}

void psDetach(PresSpace &ps) {
  if (Bitmap *bm = bitmapFromHandle(ps.bitmap)) bm->selectedIn = 0;
  if (Region *region = regionFromHandle(ps.clipRegion)) region->selectedIn = 0;
  if (DeviceContext *dc = dcFromHandle(ps.hdc)) dc->associated = 0;
  ps.bitmap = 0;
  ps.clipRegion = 0;
}

void psSetPage(PresSpace &ps, ULONG options, SIZEL page, double pelsPerMetreX, double pelsPerMetreY, SIZEL deviceSize) {
  ps.options = options;
  double metres = unitInMetres(options);
  ps.unitX = metres > 0 ? metres * pelsPerMetreX : 1.0;
  ps.unitY = metres > 0 ? metres * pelsPerMetreY : 1.0;
  if (page.cx <= 0 || page.cy <= 0) {
    page.cx = std::max<LONG>(1, std::lround(deviceSize.cx / ps.unitX));
    page.cy = std::max<LONG>(1, std::lround(deviceSize.cy / ps.unitY));
  }
  ps.page = page;
  ps.viewport = {0, 0, LONG(std::lround(page.cx * ps.unitX)), LONG(std::lround(page.cy * ps.unitY))};
}

Surface psSurface(PresSpace &ps) {
  Surface s;
  if (ps.fixedDevice) {
    s.device = ps.fixedDevice;
    s.height = ps.fixedHeight;
  } else if (Bitmap *bm = bitmapFromHandle(ps.bitmap)) {
    s.device = &bm->image;
    s.height = bm->image.height();
  } else if (DeviceContext *dc = dcFromHandle(ps.hdc); dc && dc->kind == DcKind::Window && dc->windowDevice) {
    s.device = dc->windowDevice(dc->hwnd, &s.height);
  } else if (dc && dc->kind == DcKind::Printer) {
    s.shared = printerPage(*dc->printer, &s.device, &s.height);
  }
  if (!s.device) return s;
  if (s.device->devType() == QInternal::Image) s.image = static_cast<QImage *>(s.device);
  s.clip = QRegion(0, 0, s.device->width(), s.device->height());
  if (Region *region = regionFromHandle(ps.clipRegion)) {
    QRegion allowed;
    for (const RECTL &r : region->rects) allowed += deviceRectToQt(r, s.height);
    s.clip &= allowed;
  }
  return s;
}

namespace {
// Per window, the bounds of what drawing changed on its image and the window has not shown yet;
// kept only for spaces whose window is told, so the window's next paint clears it.
std::map<HWND, QRect> windowDamage;
}  // namespace

void psNotifyDrawn(PresSpace &ps, const QRect &changed) {
  DeviceContext *dc = dcFromHandle(ps.hdc);
  bool windowContext = !ps.fixedDevice && dc && dc->kind == DcKind::Window && dc->drawn;
  if (ps.fixedDevice && ps.hwnd && ps.released) windowDamage[ps.hwnd] |= changed;
  if (windowContext) {
    windowDamage[dc->hwnd] |= changed;
    dc->drawn(dc->hwnd);
  }
}

QRect psWindowDamage(HWND hwnd) {
  GPI_LOCKED;
  auto it = windowDamage.find(hwnd);
  return it == windowDamage.end() ? QRect() : it->second;
}

void psClearWindowDamage(HWND hwnd) {
  GPI_LOCKED;
  windowDamage.erase(hwnd);
}

QTransform psPageToDeviceTransform(const PresSpace &ps) {
  double sx = double(ps.viewport.xRight - ps.viewport.xLeft) / ps.page.cx;
  double sy = double(ps.viewport.yTop - ps.viewport.yBottom) / ps.page.cy;
  return QTransform(sx, 0, 0, sy, ps.viewport.xLeft, ps.viewport.yBottom);
}

QTransform psWorldToDeviceTransform(const PresSpace &ps) { return ps.model * psPageToDeviceTransform(ps); }

QPointF psWorldToDevice(const PresSpace &ps, double x, double y) {
  return psWorldToDeviceTransform(ps).map(QPointF(x, y));
}

double psDeviceToPageX(const PresSpace &ps, double dx) {
  double span = ps.viewport.xRight - ps.viewport.xLeft;
  return span == 0 ? 0 : dx * ps.page.cx / span;
}

double psDeviceToPageY(const PresSpace &ps, double dy) {
  double span = ps.viewport.yTop - ps.viewport.yBottom;
  return span == 0 ? 0 : dy * ps.page.cy / span;
}

// Default colours come from the table in either mode: foreground CLR_NEUTRAL, background
// CLR_BACKGROUND.
LONG psForegroundRgb(const PresSpace &ps) {
  LONG rgb;
  return ps.color != CLR_DEFAULT && psColorToRgb(ps, ps.color, &rgb) ? rgb : ps.logTable[CLR_NEUTRAL];
}

LONG psBackgroundRgb(const PresSpace &ps) {
  LONG rgb;
  return ps.backColor != CLR_DEFAULT && psColorToRgb(ps, ps.backColor, &rgb) ? rgb : ps.logTable[CLR_BACKGROUND];
}

namespace {
QPainter::CompositionMode rasterOpOf(LONG mix) {
  return mix == FM_OR    ? QPainter::RasterOp_SourceOrDestination
         : mix == FM_AND ? QPainter::RasterOp_SourceAndDestination
                         : QPainter::RasterOp_SourceXorDestination;
}

QRgb combinedRgb(LONG mix, QRgb rgb) { return mix == FM_INVERT ? 0xFFFFFF : rgb & 0xFFFFFF; }

// Whether Qt's raster operation may combine the shape straight into the surface: OR and AND change
// nothing when a pel is met twice (by a fill and its boundary), and the one segment of a plain
// line meets each pel once. Anything else is combined through a coverage mask.
bool combinesDirectly(LONG mix, const QPainterPath &shape, bool fill) {
  if (mix == FM_OR || mix == FM_AND) return true;
  return !fill && shape.elementCount() == 2 && shape.elementAt(1).isLineTo();
}
}  // namespace

void psCombineMask(PresSpace &ps, const Surface &surface, const QImage &mask, QPoint origin, QRgb rgb) {
  rgb = combinedRgb(ps.mix, rgb);
  if (is32BitImage(surface.image)) {
    combineMasked(*surface.image, surface.clip, mask, origin, rgb, ps.mix);
    return;
  }
  // Other surfaces: the colour where covered and the mix's neutral value elsewhere, through Qt's
  // raster operations.
  QImage source(mask.size(), QImage::Format_RGB32);
  source.fill(ps.mix == FM_AND ? 0xFFFFFFFFu : 0xFF000000u);
  QImage colored(mask.size(), QImage::Format_ARGB32_Premultiplied);
  colored.fill(QColor::fromRgb(rgb));
  colored.setAlphaChannel(mask.convertToFormat(QImage::Format_Alpha8));
  {
    QPainter s(&source);
    s.drawImage(0, 0, colored);
  }
  SurfacePainter painter(surface);
  QPainter &p = *painter;
  p.setCompositionMode(rasterOpOf(ps.mix));
  p.drawImage(origin, source);
}

void psPaintShape(PresSpace &ps, const QPainterPath &area, bool fill, bool outline) {
  if (ps.mix == FM_LEAVEALONE) return;
  Surface surface = psSurface(ps);
  if (!surface.device) return;
  QPainterPath shape = QTransform(1, 0, 0, -1, 0, surface.height - 1).map(area);
  ULONG rgb = ULONG(psForegroundRgb(ps)) & 0xFFFFFF;
  int margin = int(std::ceil(ps.lineWidth / 65536.0)) + 1;  // the boundary's reach past the shape
  QRect reach = shape.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin);
  if (!isCombiningMix(ps.mix)) {
    SurfacePainter painter(surface);
    QPainter &p = *painter;
    paintOn(p, ps, shape, fill, outline, QColor::fromRgb(rgb));
  } else if (combinesDirectly(ps.mix, shape, fill)) {
    SurfacePainter painter(surface);
    QPainter &p = *painter;
    p.setCompositionMode(rasterOpOf(ps.mix));
    paintOn(p, ps, shape, fill, outline, QColor::fromRgb(combinedRgb(ps.mix, rgb)));
  } else {
    // Coverage first, so pels shared by the fill and its boundary are combined once.
    QRect bounds = reach & surface.clip.boundingRect();
    if (bounds.isEmpty()) return;
    QImage mask(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
      QPainter m(&mask);
      m.translate(-bounds.topLeft());
      paintOn(m, ps, shape, fill, outline, Qt::white);
    }
    psCombineMask(ps, surface, mask, bounds.topLeft(), rgb);
  }
  psNotifyDrawn(ps, reach);
}
