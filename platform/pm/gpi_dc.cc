// Device contexts and presentation spaces: memory, window and printer contexts, page units and the page viewport.
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include "gpi_space.h"
#include "printer_device.h"

namespace {

SIZEL screenSize() {
  if (qGuiApp && QGuiApplication::primaryScreen()) {
    QSize s = QGuiApplication::primaryScreen()->size();
    return {s.width(), s.height()};
  }
  return {1024, 768};
}

// Size of what a context draws on now: the window's image, a printer's page, else the screen.
SIZEL deviceSize(DeviceContext &dc) {
  if (dc.kind == DcKind::Window && dc.windowDevice) {
    LONG height = 0;
    if (QPaintDevice *dev = dc.windowDevice(dc.hwnd, &height)) return {dev->width(), height};
  }
  if (dc.kind == DcKind::Printer) return printerPageSize(dc.printer->job);
  return screenSize();
}

// Pels per metre of the context's device: the display's, or a printer's resolution.
double pelsPerMetreX(const DeviceContext *dc) {
  return dc && dc->kind == DcKind::Printer ? kPrinterDpi / 0.0254 : displayPelsPerMetreX();
}
double pelsPerMetreY(const DeviceContext *dc) {
  return dc && dc->kind == DcKind::Printer ? kPrinterDpi / 0.0254 : displayPelsPerMetreY();
}

bool isPageUnit(ULONG units) {
  return units == PU_ARBITRARY || units == PU_PELS || units == PU_LOMETRIC || units == PU_HIMETRIC ||
         units == PU_LOENGLISH || units == PU_HIENGLISH || units == PU_TWIPS;
}

}  // namespace

// A memory context is a record only; its pels live in the QImage of the bitmap selected later.
// Printer contexts: printer_dc.cc.
HDC DevOpenDC(HAB /*hab*/, LONG lType, PCSZ /*pszToken*/, LONG lCount, PDEVOPENDATA pdopData, HDC /*hdcComp*/) {
  if (lType == OD_QUEUED || lType == OD_INFO) return pdopData ? printerOpenDC(lType, lCount, pdopData) : DEV_ERROR;
  GPI_LOCKED;
  if (lType != OD_MEMORY) return DEV_ERROR;
  return dcAdd(new DeviceContext());
}

HDC DcCreateForWindow(HWND hwnd, PFNWINDOWDEVICE device, PFNPSRELEASED drawn) {
  GPI_LOCKED;
  if (!device) return 0;
  DeviceContext *dc = new DeviceContext();
  dc->kind = DcKind::Window;
  dc->hwnd = hwnd;
  dc->windowDevice = device;
  dc->drawn = drawn;
  return dcAdd(dc);
}

// Frees the context record; a space still associated keeps it open (the caller destroys it first).
HMF DevCloseDC(HDC hdc) {
  GPI_LOCKED;
  DeviceContext *dc = dcFromHandle(hdc);
  if (!dc || psFromHandle(dc->associated)) return DEV_ERROR;
  if (dc->printer) printerDropDocument(*dc->printer);
  dcRemove(hdc);
  return DEV_OK;
}

// Capabilities from QScreen (size, dots per inch) and the application font, or the printer's
// page; 32-bit RGB colour.
BOOL DevQueryCaps(HDC hdc, LONG lStart, LONG lCount, PLONG alArray) {
  GPI_LOCKED;
  DeviceContext *dc = dcFromHandle(hdc);
  if (!dc || !alArray || lStart < 0 || lCount < 0 || lStart + lCount > CAPS_ITEM_COUNT) return FALSE;
  bool printer = dc->kind == DcKind::Printer;
  SIZEL size = printer ? deviceSize(*dc) : screenSize();  // window and memory contexts are the display's
  QFontMetrics metrics = qGuiApp ? QFontMetrics(QGuiApplication::font()) : QFontMetrics(QFont());
  // A printer's characters: 12 points at 10 per inch.
  int charHeight = printer ? kPrinterDpi / 6 : metrics.height();
  int charWidth = printer ? kPrinterDpi / 10 : metrics.averageCharWidth();
  for (LONG i = 0; i < lCount; ++i) {
    LONG value = 0;
    switch (lStart + i) {
      case CAPS_HEIGHT:
        value = size.cy;
        break;
      case CAPS_WIDTH:
        value = size.cx;
        break;
      case CAPS_HEIGHT_IN_CHARS:
        value = size.cy / std::max(1, charHeight);
        break;
      case CAPS_WIDTH_IN_CHARS:
        value = size.cx / std::max(1, charWidth);
        break;
      case CAPS_VERTICAL_RESOLUTION:
        value = std::lround(pelsPerMetreY(dc));
        break;
      case CAPS_HORIZONTAL_RESOLUTION:
        value = std::lround(pelsPerMetreX(dc));
        break;
      case CAPS_CHAR_HEIGHT:
      case CAPS_SMALL_CHAR_HEIGHT:
        value = charHeight;
        break;
      case CAPS_CHAR_WIDTH:
      case CAPS_SMALL_CHAR_WIDTH:
        value = charWidth;
        break;
      case CAPS_COLORS:
        value = 1 << 24;
        break;
      case CAPS_COLOR_PLANES:
        value = 1;
        break;
      case CAPS_COLOR_BITCOUNT:
        value = 24;
        break;
      default:
        value = 0;
        break;
    }
    alArray[i] = value;
  }
  return TRUE;
}

// A presentation space record on a memory, window or printer context; drawing opens a QPainter per
// call (a printer's document keeps one).
HPS GpiCreatePS(HAB /*hab*/, HDC hdc, PSIZEL psizlPage, ULONG flOptions) {
  GPI_LOCKED;
  DeviceContext *dc = dcFromHandle(hdc);
  ULONG units = flOptions & 0x1C;
  if (!dc || !(flOptions & GPIA_ASSOC) || psFromHandle(dc->associated) || !isPageUnit(units)) return GPI_ERROR;
  PresSpace *ps = new PresSpace();
  ps->hdc = hdc;
  psResetAttributes(*ps);
  psSetPage(*ps, flOptions, psizlPage ? *psizlPage : SIZEL{0, 0}, pelsPerMetreX(dc), pelsPerMetreY(dc),
            deviceSize(*dc));
  HPS hps = psAdd(ps);
  dc->associated = hps;
  return hps;
}

// New page units recompute the default viewport for the surface the space draws on.
BOOL GpiSetPS(HPS hps, PSIZEL psizlsize, ULONG flOptions) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || !isPageUnit(flOptions & 0x1C)) return FALSE;
  DeviceContext *dc = ps->fixedDevice ? nullptr : dcFromHandle(ps->hdc);
  SIZEL size;
  if (dc && dc->kind == DcKind::Printer) {
    size = deviceSize(*dc);
  } else {
    Surface surface = psSurface(*ps);
    size = surface.device ? SIZEL{surface.device->width(), surface.height} : screenSize();
  }
  psSetPage(*ps, flOptions, psizlsize ? *psizlsize : SIZEL{0, 0}, pelsPerMetreX(dc), pelsPerMetreY(dc), size);
  return TRUE;
}

// Frees the space; its bitmap, clip region and context stay alive for their own delete calls.
BOOL GpiDestroyPS(HPS hps) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || ps->fixedDevice) return FALSE;
  psDetach(*ps);
  psRemove(hps);
  return TRUE;
}

ULONG GpiQueryPS(HPS hps, PSIZEL psizlPage) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps) return GPI_ERROR;
  if (psizlPage) *psizlPage = ps->page;
  return ps->options;
}

// The viewport only changes the page-to-device scale used when points are mapped.
BOOL GpiSetPageViewport(HPS hps, PRECTL prclViewport) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || !prclViewport) return FALSE;
  ps->viewport = *prclViewport;
  return TRUE;
}

BOOL GpiQueryPageViewport(HPS hps, PRECTL prclViewport) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || !prclViewport) return FALSE;
  *prclViewport = ps->viewport;
  return TRUE;
}

BOOL GpiResetPS(HPS hps, ULONG /*flOptions*/) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps) return FALSE;
  psResetAttributes(*ps);
  return TRUE;
}
