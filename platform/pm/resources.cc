// Resources by id: exported data symbols of a resource module (DosQueryProcAddr), or tables
// tests register; strings, pointers and the system pointers.
#include <QApplication>
#include <QBitmap>
#include <QCursor>
#include <QPainter>
#include <QPixmap>
#include <map>
#include <mutex>

#include "color_table.h"
#include "dos_module.h"
#include "pm_test_hooks.h"
#include "res_format.h"
#include "win_internal.h"

namespace {

std::mutex registeredLock;
std::map<HMODULE, const PmTestResource *> registered;

// Pointer handles: 1-31 the system pointers (their SPTR_* number), then loaded ones.
constexpr HPOINTER kFirstLoaded = 32;
std::map<HPOINTER, QCursor> cursors;
HPOINTER nextPointer = kFirstLoaded;
HPOINTER currentPointer = SPTR_ARROW;

Qt::CursorShape systemShape(LONG id) {
  switch (id) {
    case SPTR_TEXT:
      return Qt::IBeamCursor;
    case SPTR_WAIT:
      return Qt::WaitCursor;
    case SPTR_SIZE:
    case SPTR_MOVE:
      return Qt::SizeAllCursor;
    case SPTR_SIZENWSE:
      return Qt::SizeFDiagCursor;
    case SPTR_SIZENESW:
      return Qt::SizeBDiagCursor;
    case SPTR_SIZEWE:
      return Qt::SizeHorCursor;
    case SPTR_SIZENS:
      return Qt::SizeVerCursor;
    case SPTR_ILLEGAL:
      return Qt::ForbiddenCursor;
    default:
      return Qt::ArrowCursor;
  }
}

// Decodes a TkPointerData image: hex digits pick a default colour, anything else is transparent.
QImage pointerImage(const TkPointerData *data) {
  QImage image(data->width, data->height, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  size_t length = data->rows ? strlen(data->rows) : 0;
  for (int y = 0; y < data->height; y++)
    for (int x = 0; x < data->width; x++) {
      size_t at = static_cast<size_t>(y) * data->width + x;
      if (at >= length) return image;
      char c = data->rows[at];
      int index = c >= '0' && c <= '9'   ? c - '0'
                  : c >= 'A' && c <= 'F' ? c - 'A' + 10
                  : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                         : -1;
      LONG rgb;
      if (index >= 0 && defaultColorRgb(index, &rgb)) image.setPixel(x, y, 0xFF000000u | static_cast<QRgb>(rgb));
    }
  return image;
}

const TkPointerData *pointerData(HMODULE hmod, ULONG id) {
  auto *data = static_cast<const TkPointerData *>(resFind(hmod, "TkPointer" + std::to_string(id)));
  if (!data) data = static_cast<const TkPointerData *>(resFind(hmod, "TkIcon" + std::to_string(id)));
  return data && data->width && data->height ? data : nullptr;
}

}  // namespace

void PmTestRegisterResources(HMODULE hmod, const PmTestResource *table) {
  std::lock_guard<std::mutex> guard(registeredLock);
  if (table)
    registered[hmod] = table;
  else
    registered.erase(hmod);
}

// Registered tables first, then dlsym through DosQueryProcAddr.
const void *resFind(HMODULE hmod, const std::string &name) {
  {
    std::lock_guard<std::mutex> guard(registeredLock);
    auto it = registered.find(hmod);
    if (it != registered.end())
      for (const PmTestResource *r = it->second; r->name; r++)
        if (name == r->name) return r->data;
  }
  if (!hmod) return nullptr;
  PFN symbol = nullptr;
  if (DosQueryProcAddr(hmod, 0, name.c_str(), &symbol) != NO_ERROR) return nullptr;
  return reinterpret_cast<const void *>(symbol);
}

// Looks the id up in the module's TkStringTable.
LONG WinLoadString(HAB, HMODULE hmod, ULONG id, LONG cchMax, PSZ pchBuffer) {
  if (pchBuffer && cchMax > 0) pchBuffer[0] = '\0';
  auto *table = static_cast<const TkStringEntry *>(resFind(hmod, "TkStringTable"));
  if (!table || !pchBuffer || cchMax <= 0) return 0;
  for (const TkStringEntry *e = table; e->id; e++)
    if (e->id == id) return copyOut(e->text ? e->text : "", cchMax, pchBuffer);
  return 0;
}

QPixmap pointerPixmap(HMODULE hmod, ULONG id) {
  const TkPointerData *data = pointerData(hmod, id);
  return data ? QPixmap::fromImage(pointerImage(data)) : QPixmap();
}

// A QCursor from the pointer image and its hot spot.
HPOINTER WinLoadPointer(HWND, HMODULE hmod, ULONG idres) {
  if (!pmEnsureApp()) return 0;
  const TkPointerData *data = pointerData(hmod, idres);
  if (!data) return 0;
  HPOINTER h = nextPointer++;
  cursors[h] = QCursor(QPixmap::fromImage(pointerImage(data)), data->hotX, data->hotY);
  return h;
}

// Drops the QCursor.
BOOL WinDestroyPointer(HPOINTER hptr) { return cursors.erase(hptr) ? TRUE : FALSE; }

// System pointers are Qt's cursor shapes; the handle is the SPTR_* number.
HPOINTER WinQuerySysPointer(HWND, LONG iptr, BOOL fCopy) {
  if (iptr <= 0 || iptr >= static_cast<LONG>(kFirstLoaded)) return 0;
  if (!fCopy) return static_cast<HPOINTER>(iptr);
  HPOINTER h = nextPointer++;
  cursors[h] = QCursor(systemShape(iptr));
  return h;
}

const QCursor *pointerCursor(HPOINTER hptr) {
  static std::map<HPOINTER, QCursor> system;
  if (hptr > 0 && hptr < kFirstLoaded) {
    auto it = system.find(hptr);
    if (it == system.end()) it = system.emplace(hptr, QCursor(systemShape(static_cast<LONG>(hptr)))).first;
    return &it->second;
  }
  auto it = cursors.find(hptr);
  return it == cursors.end() ? nullptr : &it->second;
}

// QWidget::setCursor on the top-level window under the pointer (else the active window).
BOOL WinSetPointer(HWND, HPOINTER hptrNew) {
  const QCursor *cursor = pointerCursor(hptrNew);
  if (!cursor && hptrNew) return FALSE;
  currentPointer = hptrNew;
  QWidget *target = QApplication::widgetAt(QCursor::pos());
  if (!target) target = QApplication::activeWindow();
  if (!target) return TRUE;
  if (cursor)
    target->setCursor(*cursor);
  else
    target->setCursor(Qt::BlankCursor);
  return TRUE;
}

// The pointer last set with WinSetPointer.
HPOINTER WinQueryPointer(HWND) { return currentPointer; }

// QCursor::setPos with y flipped.
BOOL WinSetPointerPos(HWND, LONG x, LONG y) {
  if (!pmEnsureApp()) return FALSE;
  QCursor::setPos(x, screenHeight() - 1 - y);
  return TRUE;
}

// QCursor::pos with y flipped.
BOOL WinQueryPointerPos(HWND, PPOINTL pptl) {
  if (!pptl || !pmEnsureApp()) return FALSE;
  QPoint p = QCursor::pos();
  *pptl = {p.x(), screenHeight() - 1 - p.y()};
  return TRUE;
}

// QWidget::mouseGrabber / grabMouse.
HWND WinQueryCapture(HWND) {
  QWidget *grabber = QWidget::mouseGrabber();
  return grabber ? winFromWidget(grabber) : 0;
}

// QWidget::grabMouse (0 or HWND_DESKTOP: releaseMouse).
BOOL WinSetCapture(HWND, HWND hwnd) {
  if (hwnd == 0 || hwnd == HWND_DESKTOP) {
    if (QWidget *grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    return TRUE;
  }
  WindowRec *rec = winFind(hwnd);
  if (!rec || !rec->widget) return FALSE;
  rec->widget->grabMouse();
  return TRUE;
}
