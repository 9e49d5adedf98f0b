// Window text, positions, visibility, focus, relations and window words.
#include <QApplication>
#include <QScreen>
#include <map>

#include "win_internal.h"

namespace {

QRect screenRect() {
  QScreen *screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

bool isTopLevel(const WindowRec *rec) { return rec->widget && rec->widget->isWindow(); }

// The window's lower-left corner in its parent's coordinates (the screen's for top levels). A top
// level is placed by the top-left corner of its window-manager frame (QWidget::pos), so its title
// bar lands where the program put the window; the client area lies below the decorations.
QPoint pmOrigin(const WindowRec *rec) {
  QRect g = rec->widget->geometry();
  if (isTopLevel(rec)) return QPoint(rec->widget->x(), screenHeight() - rec->widget->y() - g.height());
  QWidget *parent = rec->widget->parentWidget();
  return QPoint(g.x(), (parent ? parent->height() : 0) - g.y() - g.height());
}

std::map<HENUM, std::pair<std::vector<HWND>, size_t>> enums;
HENUM nextEnum = 1;

}  // namespace

// Frames and dialogs: the window title; controls: their widget's text; others: a stored string.
BOOL WinSetWindowText(HWND hwnd, PCSZ pszText) {
  WindowRec *rec = winFind(hwnd);
  if (!rec) return FALSE;
  std::string text = pszText ? pszText : "";
  if (rec->kind == WinKind::Control) return ctlSetText(rec, text.c_str());
  if (rec->kind == WinKind::FrameControl && rec->id == FID_TITLEBAR) return WinSetWindowText(rec->owner, pszText);
  rec->text = text;
  if (rec->widget && rec->widget->isWindow()) rec->widget->setWindowTitle(QString::fromUtf8(text.c_str()));
  if (rec->kind == WinKind::Frame && rec->fidTitleBar)
    if (WindowRec *title = winFind(rec->fidTitleBar)) title->text = text;
  return TRUE;
}

// The widget's text for controls (QLineEdit::text ...), the stored title otherwise.
LONG WinQueryWindowText(HWND hwnd, LONG cchBufferMax, PCHAR pchBuffer) {
  WindowRec *rec = winFind(hwnd);
  if (pchBuffer && cchBufferMax > 0) pchBuffer[0] = '\0';
  if (!rec) return 0;
  std::string text = rec->text;
  if (rec->kind == WinKind::Control) ctlQueryText(rec, &text);
  if (rec->kind == WinKind::FrameControl && rec->id == FID_TITLEBAR)
    if (WindowRec *frame = winFind(rec->owner)) text = frame->text;
  return copyOut(text, cchBufferMax, pchBuffer);
}

// Bytes of the UTF-8 text WinQueryWindowText would copy.
LONG WinQueryWindowTextLength(HWND hwnd) {
  WindowRec *rec = winFind(hwnd);
  if (!rec) return 0;
  std::string text = rec->text;
  if (rec->kind == WinKind::Control) ctlQueryText(rec, &text);
  return static_cast<LONG>(text.size());
}

// QWidget::setGeometry with y flipped; SWP_MINIMIZE/MAXIMIZE/RESTORE -> showMinimized/...
BOOL WinSetWindowPos(HWND hwnd, HWND hwndInsertBehind, LONG x, LONG y, LONG cx, LONG cy, ULONG fl) {
  WindowRec *rec = winFind(hwnd);
  if (!rec || !rec->widget) return FALSE;
  QWidget *w = rec->widget;
  if (fl & (SWP_MOVE | SWP_SIZE)) {
    QPoint origin = pmOrigin(rec);
    int newX = (fl & SWP_MOVE) ? x : origin.x();
    int newY = (fl & SWP_MOVE) ? y : origin.y();
    int newCx = (fl & SWP_SIZE) ? cx : w->width();
    int newCy = (fl & SWP_SIZE) ? cy : w->height();
    if (isTopLevel(rec)) {
      // move() places the frame, decorations included; setGeometry() would place the client area
      // and push the title bar above it, off the screen for a window at the top.
      w->resize(std::max(newCx, 0), std::max(newCy, 0));
      w->move(newX, screenHeight() - newY - newCy);
    } else {
      int parentHeight = w->parentWidget() ? w->parentWidget()->height() : 0;
      w->setGeometry(newX, parentHeight - newY - newCy, std::max(newCx, 0), std::max(newCy, 0));
    }
  }
  if (fl & SWP_HIDE) w->hide();
  if (fl & SWP_MINIMIZE)
    w->showMinimized();
  else if (fl & SWP_MAXIMIZE)
    w->showMaximized();
  else if (fl & SWP_RESTORE)
    w->showNormal();
  else if (fl & SWP_SHOW)
    w->show();
  if (fl & SWP_ZORDER) {
    if (hwndInsertBehind == HWND_BOTTOM)
      w->lower();
    else
      w->raise();
  }
  if (fl & SWP_ACTIVATE) {
    w->raise();
    w->activateWindow();
  }
  return TRUE;
}

// WinSetWindowPos for each record in turn.
BOOL WinSetMultWindowPos(HAB, PSWP pswp, ULONG cswp) {
  if (!pswp) return FALSE;
  BOOL ok = TRUE;
  for (ULONG i = 0; i < cswp; i++)
    ok &= WinSetWindowPos(pswp[i].hwnd, pswp[i].hwndInsertBehind, pswp[i].x, pswp[i].y, pswp[i].cx, pswp[i].cy,
                          pswp[i].fl);
  return ok;
}

// Geometry of the widget (the client area of top-level windows), lower-left origin.
BOOL WinQueryWindowPos(HWND hwnd, PSWP pswp) {
  WindowRec *rec = winFind(hwnd);
  if (!rec || !pswp) return FALSE;
  *pswp = SWP{};
  pswp->hwnd = hwnd;
  if (!rec->widget) return TRUE;
  QWidget *w = rec->widget;
  QPoint origin = pmOrigin(rec);
  pswp->x = origin.x();
  pswp->y = origin.y();
  pswp->cx = w->width();
  pswp->cy = w->height();
  if (w->isVisible())
    pswp->fl |= SWP_SHOW;
  else
    pswp->fl |= SWP_HIDE;
  if (w->isMinimized()) pswp->fl |= SWP_MINIMIZE;
  if (w->isMaximized()) pswp->fl |= SWP_MAXIMIZE;
  return TRUE;
}

// QWidget::size; HWND_DESKTOP: the primary QScreen.
BOOL WinQueryWindowRect(HWND hwnd, PRECTL prcl) {
  if (!prcl) return FALSE;
  if (hwnd == HWND_DESKTOP) {
    pmEnsureApp();
    QRect screen = screenRect();
    *prcl = {0, 0, screen.width(), screen.height()};
    return TRUE;
  }
  WindowRec *rec = winFind(hwnd);
  if (!rec) return FALSE;
  *prcl = {0, 0, 0, 0};
  if (rec->widget) *prcl = {0, 0, rec->widget->width(), rec->widget->height()};
  return TRUE;
}

// QWidget::mapTo/FromGlobal with y flipped on both sides.
BOOL WinMapWindowPoints(HWND hwndFrom, HWND hwndTo, PPOINTL prgptl, LONG cwpt) {
  auto widgetFor = [](HWND h) -> QWidget * {
    if (h == HWND_DESKTOP) return nullptr;
    WindowRec *rec = winFind(h);
    return rec ? rec->widget.data() : nullptr;
  };
  QWidget *from = widgetFor(hwndFrom), *to = widgetFor(hwndTo);
  if ((hwndFrom != HWND_DESKTOP && !from) || (hwndTo != HWND_DESKTOP && !to) || !prgptl) return FALSE;
  for (LONG i = 0; i < cwpt; i++) {
    QPoint p(prgptl[i].x, (from ? from->height() : screenHeight()) - 1 - prgptl[i].y);
    QPoint global = from ? from->mapToGlobal(p) : p;
    QPoint local = to ? to->mapFromGlobal(global) : global;
    prgptl[i].x = local.x();
    prgptl[i].y = (to ? to->height() : screenHeight()) - 1 - local.y();
  }
  return TRUE;
}

// QWidget::setVisible; WS_VISIBLE follows.
BOOL WinShowWindow(HWND hwnd, BOOL fShow) {
  WindowRec *rec = winFind(hwnd);
  if (!rec) return FALSE;
  if (fShow)
    rec->style |= WS_VISIBLE;
  else
    rec->style &= ~WS_VISIBLE;
  if (rec->widget) rec->widget->setVisible(fShow);
  return TRUE;
}

// QWidget::isVisible (the window and all its parents shown).
BOOL WinIsWindowVisible(HWND hwnd) {
  WindowRec *rec = winFind(hwnd);
  if (!rec) return FALSE;
  return rec->widget ? rec->widget->isVisible() : (rec->style & WS_VISIBLE) != 0;
}

// Visible, not minimised and not fully off the screen.
BOOL WinIsWindowShowing(HWND hwnd) {
  WindowRec *rec = winFind(hwnd);
  if (!rec || !rec->widget || !rec->widget->isVisible()) return FALSE;
  QWidget *top = rec->widget->window();
  return !top->isMinimized() && top->frameGeometry().intersects(screenRect());
}

// QWidget::setEnabled, then WM_ENABLE.
BOOL WinEnableWindow(HWND hwnd, BOOL fEnable) {
  WindowRec *rec = winFind(hwnd);
  if (!rec) return FALSE;
  if (fEnable)
    rec->style &= ~WS_DISABLED;
  else
    rec->style |= WS_DISABLED;
  if (rec->widget) rec->widget->setEnabled(fEnable);
  winCall(hwnd, WM_ENABLE, MPFROMSHORT(fEnable ? TRUE : FALSE), 0);
  return TRUE;
}

// QWidget::isEnabled.
BOOL WinIsWindowEnabled(HWND hwnd) {
  WindowRec *rec = winFind(hwnd);
  if (!rec) return FALSE;
  return rec->widget ? rec->widget->isEnabled() : !(rec->style & WS_DISABLED);
}

// QWidget::setFocus; a frame passes the focus to its client; top levels are activated.
BOOL WinSetFocus(HWND, HWND hwndFocus) {
  WindowRec *rec = winFind(hwndFocus);
  if (!rec || !rec->widget) return FALSE;
  if (rec->kind == WinKind::Frame && rec->client) return WinSetFocus(HWND_DESKTOP, rec->client);
  QWidget *top = rec->widget->window();
  if (top->isVisible()) top->activateWindow();
  rec->widget->setFocus(Qt::OtherFocusReason);
  return TRUE;
}

// QApplication::focusWidget, else the focus widget of the active window.
HWND WinQueryFocus(HWND) {
  QWidget *focus = QApplication::focusWidget();
  if (!focus && QApplication::activeWindow()) focus = QApplication::activeWindow()->focusWidget();
  return focus ? winFromWidget(focus) : 0;
}

// QApplication::activeWindow.
HWND WinQueryActiveWindow(HWND) {
  QWidget *active = QApplication::activeWindow();
  return active ? winFromWidget(active) : 0;
}

// QWidget::raise and activateWindow on its top-level window.
BOOL WinSetActiveWindow(HWND, HWND hwnd) {
  WindowRec *rec = winFind(hwnd);
  if (!rec || !rec->widget) return FALSE;
  rec->widget->window()->raise();
  rec->widget->window()->activateWindow();
  return TRUE;
}

// Relations from the records (children in creation order stand for z order).
HWND WinQueryWindow(HWND hwnd, LONG cmd) {
  WindowRec *rec = winFind(hwnd);
  if (!rec) return 0;
  switch (cmd) {
    case QW_PARENT:
      return rec->parent;
    case QW_OWNER:
      return rec->owner;
    case QW_FRAMEOWNER:
      return rec->owner;
    case QW_TOP:
    case QW_BOTTOM: {
      if (rec->children.empty()) return 0;
      return cmd == QW_TOP ? rec->children.front() : rec->children.back();
    }
    case QW_NEXT:
    case QW_PREV: {
      WindowRec *parent = winFind(rec->parent);
      if (!parent) return 0;
      auto &list = parent->children;
      auto it = std::find(list.begin(), list.end(), hwnd);
      if (it == list.end()) return 0;
      if (cmd == QW_NEXT) return ++it == list.end() ? 0 : *it;
      return it == list.begin() ? 0 : *--it;
    }
  }
  return 0;
}

// Frame controls only change the parent they report (WM_UPDATEFRAME applies it); windows with
// a widget are re-parented (HWND_OBJECT hides them).
BOOL WinSetParent(HWND hwnd, HWND hwndNewParent, BOOL) {
  WindowRec *rec = winFind(hwnd);
  if (!rec) return FALSE;
  if (WindowRec *old = winFind(rec->parent)) {
    auto &list = old->children;
    list.erase(std::remove(list.begin(), list.end(), hwnd), list.end());
  }
  rec->parent = hwndNewParent;
  WindowRec *parent = winFind(hwndNewParent);
  // The menu bar and the system menu belong to the frame's decorations: their widgets stay where
  // they are (a system menu shown as a child would pop up over the window).
  bool frameControl = rec->kind == WinKind::FrameControl ||
                      (rec->kind == WinKind::Menu && (rec->id == FID_MENU || rec->id == FID_SYSMENU));
  if (parent && !frameControl) parent->children.push_back(hwnd);
  if (frameControl || !rec->widget) return TRUE;
  if (hwndNewParent == HWND_OBJECT) {
    rec->widget->hide();
  } else if (parent && parent->widget) {
    rec->widget->setParent(parent->widget);
    if (rec->style & WS_VISIBLE) rec->widget->show();
  } else if (hwndNewParent == HWND_DESKTOP) {
    rec->widget->setParent(nullptr);
  }
  return TRUE;
}

// The owner is a field of the record (Qt has no owner).
BOOL WinSetOwner(HWND hwnd, HWND hwndNewOwner) {
  WindowRec *rec = winFind(hwnd);
  if (!rec) return FALSE;
  rec->owner = hwndNewOwner;
  return TRUE;
}

// Walks the records' parent links.
BOOL WinIsChild(HWND hwnd, HWND hwndParent) {
  for (WindowRec *rec = winFind(hwnd); rec; rec = winFind(rec->parent))
    if (rec->parent == hwndParent) return TRUE;
  return FALSE;
}

// A frame's controls count as its children while the frame is their parent.
HWND WinWindowFromID(HWND hwndParent, ULONG id) {
  WindowRec *parent = winFind(hwndParent);
  if (!parent) return 0;
  // A dialog's title bar is made when it is first asked for; its text is the dialog's title.
  if (id == FID_TITLEBAR && parent->kind == WinKind::Dialog && (parent->frameFlags & FCF_TITLEBAR) &&
      !parent->fidTitleBar)
    parent->fidTitleBar = frameControlCreate(parent, FID_TITLEBAR, WC_TITLEBAR);
  for (HWND child : parent->children)
    if (WindowRec *rec = winFind(child); rec && rec->id == id) return child;
  for (HWND control : {parent->fidTitleBar, parent->fidSysMenu, parent->fidMinMax, parent->fidMenu})
    if (WindowRec *rec = winFind(control); rec && rec->id == id && rec->parent == hwndParent) return control;
  return 0;
}

// WinWindowFromID for each id of the range.
LONG WinMultWindowFromIDs(HWND hwndParent, PHWND prghwnd, ULONG idFirst, ULONG idLast) {
  if (!prghwnd || idLast < idFirst || !winFind(hwndParent)) return 0;
  LONG found = 0;
  for (ULONG id = idFirst; id <= idLast; id++) {
    prghwnd[id - idFirst] = WinWindowFromID(hwndParent, id);
    if (prghwnd[id - idFirst]) found++;
  }
  return found;
}

// Window words are fields of the record.
ULONG WinQueryWindowULong(HWND hwnd, LONG index) {
  WindowRec *rec = winFind(hwnd);
  if (!rec) return 0;
  switch (index) {
    case QWL_USER:
      return rec->user;
    case QWL_STYLE:
      return rec->style;
    case QWS_ID:
      return rec->id;
    case QWL_HMQ:
      return 1;
  }
  return 0;
}

// Window words are fields of the record.
BOOL WinSetWindowULong(HWND hwnd, LONG index, ULONG ul) {
  WindowRec *rec = winFind(hwnd);
  if (!rec) return FALSE;
  if (index == QWL_USER)
    rec->user = ul;
  else if (index == QWL_STYLE)
    rec->style = ul;
  else
    return FALSE;
  return TRUE;
}

// The low 16 bits of the window word.
USHORT WinQueryWindowUShort(HWND hwnd, LONG index) { return static_cast<USHORT>(WinQueryWindowULong(hwnd, index)); }

// Pointers do not fit a 32-bit window word on this system: QWL_USER has a pointer slot of its own.
PVOID WinQueryWindowPtr(HWND hwnd, LONG index) {
  WindowRec *rec = winFind(hwnd);
  if (!rec) return nullptr;
  if (index == QWL_USER) return rec->userPtr;
  if (index == QWP_PFNWP) return reinterpret_cast<PVOID>(rec->proc);
  return nullptr;
}

// The pointer slot of QWL_USER in the record.
BOOL WinSetWindowPtr(HWND hwnd, LONG index, PVOID p) {
  WindowRec *rec = winFind(hwnd);
  if (!rec || index != QWL_USER) return FALSE;
  rec->userPtr = p;
  return TRUE;
}

// Screen values from QScreen; sizes of frame parts are this desktop's usual ones.
LONG WinQuerySysValue(HWND, LONG iSysValue) {
  pmEnsureApp();
  switch (iSysValue) {
    case SV_CXSCREEN:
      return screenRect().width();
    case SV_CYSCREEN:
      return screenRect().height();
    case SV_CXPOINTER:
    case SV_CYPOINTER:
    case SV_CXICON:
    case SV_CYICON:
      return 32;
    case SV_CXBORDER:
    case SV_CYBORDER:
      return 1;
    case SV_CYTITLEBAR:
    case SV_CYMENU:
      return 24;
    case SV_DBLCLKTIME:
      return QApplication::doubleClickInterval();
    case SV_CXDBLCLK:
      return 4;
    case SV_CMOUSEBUTTONS:
      return 3;
  }
  return 0;
}

// QScreen::availableGeometry of the primary screen, flipped to a lower-left origin.
BOOL WinQueryDesktopWorkArea(HWND, PRECTL prcl) {
  pmEnsureApp();
  if (!prcl) return FALSE;
  QScreen *screen = QGuiApplication::primaryScreen();
  QRect area = screen ? screen->availableGeometry() : screenRect();
  prcl->xLeft = area.x();
  prcl->xRight = area.x() + area.width();
  prcl->yBottom = screenHeight() - area.y() - area.height();
  prcl->yTop = screenHeight() - area.y();
  return TRUE;
}

// Every window belongs to this process and its main thread.
BOOL WinQueryWindowProcess(HWND hwnd, PULONG ppid, PULONG ptid) {
  if (!winFind(hwnd)) return FALSE;
  if (ppid) *ppid = static_cast<ULONG>(QCoreApplication::applicationPid());
  if (ptid) *ptid = 1;
  return TRUE;
}

// QWidget::repaint: WM_PAINT now if the window is invalid.
BOOL WinUpdateWindow(HWND hwnd) {
  WindowRec *rec = winFind(hwnd);
  if (!rec || !rec->widget) return FALSE;
  rec->widget->repaint();
  return TRUE;
}

// Marks the window for WM_PAINT and schedules a QWidget::update (the whole window is repainted).
BOOL WinInvalidateRect(HWND hwnd, const RECTL *, BOOL fIncludeChildren) {
  std::vector<HWND> targets;
  if (hwnd == HWND_DESKTOP || hwnd == 0)
    targets = winTopLevels();
  else
    targets.push_back(hwnd);
  bool any = false;
  while (!targets.empty()) {
    HWND h = targets.back();
    targets.pop_back();
    WindowRec *rec = winFind(h);
    if (!rec) continue;
    any = true;
    rec->needPaint = true;
    if (rec->widget) rec->widget->update();
    if (fIncludeChildren || rec->kind == WinKind::Frame || hwnd == HWND_DESKTOP)
      targets.insert(targets.end(), rec->children.begin(), rec->children.end());
  }
  return any;
}

// Enumeration takes a snapshot of the children (top levels for the desktop).
HENUM WinBeginEnumWindows(HWND hwndParent) {
  std::vector<HWND> list;
  if (hwndParent == HWND_DESKTOP)
    list = winTopLevels();
  else if (WindowRec *rec = winFind(hwndParent))
    list = rec->children;
  else
    return 0;
  HENUM h = nextEnum++;
  enums[h] = {list, 0};
  return h;
}

// The next window of the snapshot that is still alive.
HWND WinGetNextWindow(HENUM henum) {
  auto it = enums.find(henum);
  if (it == enums.end()) return 0;
  auto &[list, pos] = it->second;
  while (pos < list.size())
    if (winIsLive(list[pos++])) return list[pos - 1];
  return 0;
}

// Drops the snapshot.
BOOL WinEndEnumWindows(HENUM henum) { return enums.erase(henum) ? TRUE : FALSE; }
