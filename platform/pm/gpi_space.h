// Inside the drawing services: the records behind HPS, HDC and HBITMAP handles and the mapping from world coordinates
// to Qt pixels.
#pragma once
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "pm_gpi.h"
#include "ps_bridge.h"

// Kinds of device context the layer makes.
enum class DcKind { Memory, Window, Printer };

struct PrinterDevice;  // printer_device.h

struct DeviceContext {
  DcKind kind = DcKind::Memory;
  HWND hwnd = 0;                           // Window: the window drawn on
  PFNWINDOWDEVICE windowDevice = nullptr;  // Window: answers the backing image
  PFNPSRELEASED drawn = nullptr;           // Window: told after each drawing call
  std::shared_ptr<PrinterDevice> printer;  // Printer: the queue, job properties and open document
  HPS associated = 0;                      // the presentation space made on it, or 0
};

// A clip region: rectangles in device pels (y up), inclusive-exclusive.
struct Region {
  std::vector<RECTL> rects;
  HPS selectedIn = 0;
};

struct Bitmap {
  QImage image;  // Format_RGB32, y down
  HPS selectedIn = 0;
};

struct PresSpace {
  // Where it draws: a fixed device (PsCreateOnDevice), else the device context's surface.
  QPaintDevice *fixedDevice = nullptr;
  LONG fixedHeight = 0;
  HWND hwnd = 0;
  PFNPSRELEASED released = nullptr;
  HDC hdc = 0;
  HBITMAP bitmap = 0;  // memory spaces: the selected bitmap

  // Page: units, size, and the device rectangle the page maps onto.
  ULONG options = PU_PELS;
  SIZEL page = {0, 0};
  double unitX = 1.0, unitY = 1.0;  // default pels per page unit
  RECTL viewport = {0, 0, 0, 0};

  // Attributes.
  bool rgbMode = false;
  LONG logTable[256];  // index -> RGB (entries 0-15 start as the default table)
  LONG color = CLR_DEFAULT;
  LONG backColor = CLR_DEFAULT;
  LONG mix = FM_OVERPAINT;
  LONG backMix = BM_LEAVEALONE;
  POINTL current = {0, 0};
  QTransform model;  // world -> page
  ARCPARAMS arc = {1, 1, 0, 0};
  FIXED lineWidth = LINEWIDTH_NORMAL;
  LONG lineType = LINETYPE_SOLID;

  // Path: figures in device pels (y up, rounded) while collecting (pathState 1) or ended (2).
  int pathState = 0;
  QPainterPath path;
  bool figureOpen = false;  // the path's last figure takes further lines

  HRGN clipRegion = 0;  // the region drawing is clipped to, or 0

  // Fonts.
  std::map<LONG, FATTRS> logFonts;
  LONG charSet = LCID_DEFAULT;
  SIZEF charBox = {0, 0};
  bool charBoxSet = false;
  LONG charMode = CM_MODE1;
};

// One lock for the handle tables and everything reached through them.
std::recursive_mutex &gpiLock();
#define GPI_LOCKED std::lock_guard<std::recursive_mutex> gpiGuard(gpiLock())

// Handle tables; lookups answer null for a bad or stale handle.
PresSpace *psFromHandle(HPS hps);
DeviceContext *dcFromHandle(HDC hdc);
Bitmap *bitmapFromHandle(HBITMAP hbm);
HPS psAdd(PresSpace *ps);  // takes ownership
void psRemove(HPS hps);
HDC dcAdd(DeviceContext *dc);  // takes ownership
void dcRemove(HDC hdc);
HBITMAP bitmapAdd(Bitmap *bm);  // takes ownership
void bitmapRemove(HBITMAP hbm);
Region *regionFromHandle(HRGN hrgn);
HRGN regionAdd(Region *region);  // takes ownership
void regionRemove(HRGN hrgn);

// Puts the attributes of a space back to their defaults (colours, mixes, position, transform,
// path, fonts); the page and viewport are kept.
void psResetAttributes(PresSpace &ps);
// Lets go of what the space holds before it is freed: its bitmap, clip region and context
// become free for other spaces (none of them is deleted).
void psDetach(PresSpace &ps);
// Sets the page size and units and the default viewport for a device of the given resolution.
void psSetPage(PresSpace &ps, ULONG options, SIZEL page, double pelsPerMetreX, double pelsPerMetreY, SIZEL deviceSize);

// The display's resolution in pels per metre (from the primary screen, 96 dpi without one).
double displayPelsPerMetreX();
double displayPelsPerMetreY();

// The surface a space draws on now: device (null when there is none), its height, and the
// Qt pixels drawing may touch (the device, less what the clip region leaves out). On a printer
// the surface is the current page of the open document (begun by this call when the document
// has moved on to a new page), and drawing shares the document's one painter.
struct Surface {
  QPaintDevice *device = nullptr;
  LONG height = 0;
  QImage *image = nullptr;  // the device as an image, when it is one
  QRegion clip;
  QPainter *shared = nullptr;  // a printer page: the painter of the document
};
Surface psSurface(PresSpace &ps);
// Tells the window that drawing through ps changed `changed` (Qt pixels on the surface) of its
// image: the window is told at once (window device contexts) or when the space is released.
void psNotifyDrawn(PresSpace &ps, const QRect &changed);
// The bounds of what drawing changed on a window's image (Qt pixels) since the window last
// showed it (psClearWindowDamage); empty when no drawing was recorded. One rectangle that only
// grows, so the repaints asked for in between add up to one rectangle too. Main thread only.
QRect psWindowDamage(HWND hwnd);
void psClearWindowDamage(HWND hwnd);

// A painter on the surface for one drawing call, clipped to it: a painter of its own on the
// device, or on a printer page the document's painter, whose state is restored afterwards (a
// printer takes one painter for a whole document).
class SurfacePainter {
 public:
  explicit SurfacePainter(const Surface &surface) : painter_(surface.shared ? surface.shared : &own_) {
    if (surface.shared)
      painter_->save();
    else
      own_.begin(surface.device);
    painter_->setClipRegion(surface.clip);
  }
  ~SurfacePainter() {
    if (painter_ != &own_) painter_->restore();
  }
  SurfacePainter(const SurfacePainter &) = delete;
  SurfacePainter &operator=(const SurfacePainter &) = delete;
  QPainter &operator*() { return *painter_; }
  QPainter *operator->() { return painter_; }

 private:
  QPainter own_;
  QPainter *painter_;
};

// Coordinates: world -> device pels (y up) -> Qt pixels (y down).
QPointF psWorldToDevice(const PresSpace &ps, double x, double y);
// Page to device pels (the page viewport), and world to device pels (model transform first).
QTransform psPageToDeviceTransform(const PresSpace &ps);
QTransform psWorldToDeviceTransform(const PresSpace &ps);
// Page units per device pel along each axis (the inverse of the viewport scale).
double psDeviceToPageX(const PresSpace &ps, double dx);
double psDeviceToPageY(const PresSpace &ps, double dy);
// Device coordinates are kept within ±2^27 pels, the range of the system's long coordinates, so
// no pixel arithmetic overflows; a point beyond is pulled back to the edge of that range.
constexpr LONG kMaxCoordinate = 1 << 27;
inline double clampCoordinate(double v) { return std::clamp<double>(v, -kMaxCoordinate, kMaxCoordinate); }
// A device point (y up) on the pel it falls on.
inline QPointF toPel(QPointF d) {
  return QPointF(std::round(clampCoordinate(d.x())), std::round(clampCoordinate(d.y())));
}
// A world point as the device pel (y up) it falls on.
inline QPointF psWorldToPel(const PresSpace &ps, const POINTL &p) { return toPel(psWorldToDevice(ps, p.x, p.y)); }
// True when every side of a device rectangle lies within the coordinate range.
inline bool rectInRange(const RECTL &r) {
  for (LONG v : {r.xLeft, r.yBottom, r.xRight, r.yTop})
    if (v < -kMaxCoordinate || v > kMaxCoordinate) return false;
  return true;
}
// A device rectangle (inclusive-exclusive, y up, within range) as a Qt rectangle.
inline QRect deviceRectToQt(const RECTL &r, LONG height) {
  return QRect(r.xLeft, height - r.yTop, r.xRight - r.xLeft, r.yTop - r.yBottom);
}

// Index mode with the 16 default colours (the other indices black).
void psResetColorTable(PresSpace &ps);
// The RGB value (0xRRGGBB) of a colour in the space's colour mode; false when it has none.
bool psColorToRgb(const PresSpace &ps, LONG color, LONG *rgb);
// The RGB value of the space's foreground or background colour (defaults resolved).
LONG psForegroundRgb(const PresSpace &ps);
LONG psBackgroundRgb(const PresSpace &ps);

// Combines rgb by the space's combining mix (FM_OR, FM_AND, FM_XOR; FM_INVERT flips every colour
// bit whatever rgb is) into every pel of the surface that `mask` covers (alpha not 0); mask pixel
// (0, 0) lies at Qt point origin.
void psCombineMask(PresSpace &ps, const Surface &surface, const QImage &mask, QPoint origin, QRgb rgb);
// True for the mixes that combine with the destination rather than paint over it.
inline bool isCombiningMix(LONG mix) { return mix == FM_XOR || mix == FM_INVERT || mix == FM_OR || mix == FM_AND; }

// Draws a shape given in device pels (y up) in the foreground colour, mix, line width and type:
// the fill of `area` by its fill rule (when fill is set) and the lines of its figures (when
// outline is set; a filled shape always gets its boundary, so fills include their edges as the
// system expects). Under the exclusive-or mixes every covered pel is combined exactly once, so
// drawing a shape twice restores the image. Notifies the window.
void psPaintShape(PresSpace &ps, const QPainterPath &area, bool fill, bool outline);
