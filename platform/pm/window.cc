// Window classes, creation, destruction, subclassing and the default window procedure.
#include <QApplication>
#include <QCursor>
#include <QWindow>
#include <map>

#include "win_internal.h"

namespace {

struct ClassInfo {
  PFNWP proc;
  ULONG style;
};
std::map<std::string, ClassInfo> &classes() {
  static std::map<std::string, ClassInfo> table;
  return table;
}

QWidget *widgetOf(HWND hwnd) {
  WindowRec *rec = winFind(hwnd);
  return rec ? rec->widget.data() : nullptr;
}

void destroyTree(HWND hwnd) {
  WindowRec *rec = winFind(hwnd);
  if (!rec || rec->destroying) return;
  rec->destroying = true;
  winCall(hwnd, WM_DESTROY, 0, 0);
  rec = winFind(hwnd);
  if (!rec) return;
  std::vector<HWND> children = rec->children;
  for (HWND child : children) destroyTree(child);
  // Windows it owns (dialogs, frames) go with it.
  for (HWND top : winTopLevels())
    if (WindowRec *owned = winFind(top); owned && owned->owner == hwnd) WinDestroyWindow(top);
  // Frame controls without a widget may sit under HWND_OBJECT; they die with their frame.
  for (HWND control : {rec->fidTitleBar, rec->fidSysMenu, rec->fidMinMax, rec->fidMenu})
    if (control) destroyTree(control);
  timersDestroyWindow(hwnd);
  if (rec->loop) {
    rec->dismissed = true;
    rec->loop->quit();
    rec->loop = nullptr;
  }
  // Only the top of the destroyed tree leaves its parent's list: the lists below it are what
  // freeTree walks to free every record of the tree.
  WindowRec *parent = winFind(rec->parent);
  if (parent && !parent->destroying) {
    auto &list = parent->children;
    list.erase(std::remove(list.begin(), list.end(), hwnd), list.end());
  }
}

void freeTree(HWND hwnd) {
  WindowRec *rec = winFind(hwnd);
  if (!rec) return;
  std::vector<HWND> children = rec->children;
  for (HWND child : children) freeTree(child);
  for (HWND control : {rec->fidTitleBar, rec->fidSysMenu, rec->fidMinMax, rec->fidMenu})
    if (control) freeTree(control);
  winFree(hwnd);
}

}  // namespace

// A class is a name, a procedure and class styles kept in a table.
BOOL WinRegisterClass(HAB, PCSZ pszClassName, PFNWP pfnWndProc, ULONG flStyle, ULONG) {
  if (!pszClassName || !*pszClassName) return FALSE;
  classes()[pszClassName] = {pfnWndProc, flStyle};
  return TRUE;
}

// A registered class gets a TkWidget child of the parent's widget; WC_* classes a Qt control;
// HWND_OBJECT children have no widget.
HWND WinCreateWindow(HWND hwndParent, PCSZ pszClass, PCSZ pszName, ULONG flStyle, LONG x, LONG y, LONG cx, LONG cy,
                     HWND hwndOwner, HWND, ULONG id, PVOID pCtlData, PVOID pPresParams) {
  if (!pszClass || !pmEnsureApp()) return 0;
  if (std::string(pszClass) == WC_FRAME) {
    ULONG flags = pCtlData ? *static_cast<PULONG>(pCtlData) : 0;
    HWND frame = WinCreateStdWindow(hwndParent, flStyle & ~WS_VISIBLE, &flags, nullptr, pszName, 0, 0, id, nullptr);
    if (frame) {
      WinSetWindowPos(frame, HWND_TOP, x, y, cx, cy, SWP_MOVE | SWP_SIZE);
      WinSetOwner(frame, hwndOwner);
      if (flStyle & WS_VISIBLE) WinShowWindow(frame, TRUE);
    }
    return frame;
  }
  WindowRec *parent = winFind(hwndParent);
  bool topLevel = hwndParent == HWND_DESKTOP || hwndParent == 0;
  if (!parent && !topLevel && hwndParent != HWND_OBJECT) return 0;
  auto cls = classes().find(pszClass);
  bool isControl = cls == classes().end();
  WindowRec *rec = winNew(isControl ? WinKind::Control : WinKind::Client);
  if (!rec) return 0;
  HWND hwnd = rec->hwnd;
  rec->className = pszClass;
  rec->parent = topLevel ? HWND_DESKTOP : hwndParent;
  rec->owner = hwndOwner;
  rec->id = id;
  rec->style = flStyle;
  rec->text = pszName ? pszName : "";
  QWidget *parentWidget = parent ? parent->widget.data() : nullptr;
  if (isControl) {
    if (!ctlCreate(rec, pszClass, pszName, parentWidget)) {
      winFree(hwnd);
      return 0;
    }
  } else {
    rec->proc = cls->second.proc;
    rec->classStyle = cls->second.style;
    if (hwndParent != HWND_OBJECT) {
      QWidget *w = tkWidgetCreate(hwnd, parentWidget);
      w->setFocusPolicy(Qt::StrongFocus);
      w->setAttribute(Qt::WA_OpaquePaintEvent);
      if (topLevel) w->setWindowTitle(QString::fromUtf8(rec->text.c_str()));
      winSetWidget(rec, w);
    } else {
      rec->kind = WinKind::Object;
    }
  }
  if (parent) parent->children.push_back(hwnd);
  if (QWidget *w = rec->widget) {
    int top = topLevel ? screenHeight() - y - cy : (parentWidget ? parentWidget->height() - y - cy : 0);
    w->setGeometry(x, top, cx, cy);
    if (flStyle & WS_DISABLED) w->setEnabled(false);
  }
  if (isControl && parent) ctlNameForAccessibility(hwnd);
  CREATESTRUCT create = {pPresParams, pCtlData, id,      HWND_TOP, hwndOwner, cy,        cx,
                         y,           x,        flStyle, pszName,  pszClass,  hwndParent};
  if (!isControl && winCall(hwnd, WM_CREATE, MPFROMP(pCtlData), MPFROMP(&create))) {
    WinDestroyWindow(hwnd);
    return 0;
  }
  rec = winFind(hwnd);
  if (rec && rec->widget && (flStyle & WS_VISIBLE)) rec->widget->show();
  return hwnd;
}

// WM_DESTROY goes to the window, then to its children; the widget is deleted when the event loop
// next runs (deleteLater), so a window may destroy itself inside one of its own messages.
BOOL WinDestroyWindow(HWND hwnd) {
  WindowRec *rec = winFind(hwnd);
  if (!rec || rec->destroying) return FALSE;
  QPointer<QWidget> widget = rec->widget;
  destroyTree(hwnd);
  freeTree(hwnd);
  if (widget) {
    widget->hide();
    widget->setProperty("tkHwnd", QVariant());
    widget->deleteLater();
  }
  return TRUE;
}

// The record's procedure pointer is swapped; the old one is answered for chaining.
PFNWP WinSubclassWindow(HWND hwnd, PFNWP pfnwp) {
  WindowRec *rec = winFind(hwnd);
  if (!rec || !pfnwp) return nullptr;
  PFNWP previous = rec->proc ? rec->proc : WinDefWindowProc;
  rec->proc = pfnwp;
  return previous;
}

// A live entry of the handle table.
BOOL WinIsWindow(HAB, HWND hwnd) { return winIsLive(hwnd); }

// Frames route menu and control messages to their client; WM_TRACKFRAME starts a system move
// or resize (QWindow::startSystemMove/startSystemResize); WM_CLOSE ends the message loop.
MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  WindowRec *rec = winFind(hwnd);
  if (!rec) return 0;
  MRESULT helpResult;
  if (helpForWindow(hwnd, msg, mp1, mp2, &helpResult)) return helpResult;
  bool frame = rec->kind == WinKind::Frame;
  switch (msg) {
    case WM_PAINT:
      rec->backing.fill(rec->widget ? rec->widget->palette().color(QPalette::Window) : QColor(Qt::white));
      rec->needPaint = false;
      return 0;
    case WM_CLOSE:
      WinPostMsg(hwnd, WM_QUIT, 0, 0);
      return 0;
    case WM_CONTROLPOINTER:
      return mp2;
    case WM_COMMAND:
    case WM_INITMENU:
    case WM_MENUSELECT:
    case WM_MENUEND:
    case WM_CONTROL:
    case WM_MINMAXFRAME:
      if (frame && rec->client) return winCall(rec->client, msg, mp1, mp2);
      return 0;
    case WM_SYSCOMMAND: {
      if (!frame) {
        WindowRec *parent = winFind(rec->parent);
        return parent && parent->kind == WinKind::Frame ? winCall(parent->hwnd, msg, mp1, mp2) : 0;
      }
      QWidget *w = rec->widget;
      switch (SHORT1FROMMP(mp1)) {
        case SC_CLOSE:
          WinPostMsg(rec->client ? rec->client : hwnd, WM_CLOSE, 0, 0);
          return 0;
        case SC_MINIMIZE:
          if (w) w->showMinimized();
          return 0;
        case SC_MAXIMIZE:
          if (w) w->showMaximized();
          return 0;
        case SC_RESTORE:
          if (w) w->showNormal();
          return 0;
        case SC_MOVE:
          return WinSendMsg(hwnd, WM_TRACKFRAME, MPFROMSHORT(TF_MOVE | TF_SETPOINTERPOS), 0);
        case SC_SIZE:
          return WinSendMsg(hwnd, WM_TRACKFRAME, MPFROMSHORT(TF_RIGHT | TF_BOTTOM | TF_SETPOINTERPOS), 0);
      }
      return 0;
    }
    case WM_TRACKFRAME: {
      QWidget *w = widgetOf(hwnd);
      if (!w || !w->windowHandle()) return 0;
      USHORT fl = SHORT1FROMMP(mp1);
      if ((fl & TF_MOVE) == TF_MOVE) {
        // Started at once, the window manager would take the pointer before the button comes up
        // and swallow the second click of a double click; it starts when the pointer moves.
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
          rec->trackPending = true;
          rec->trackFrom = QCursor::pos();
          return MRFROMSHORT(TRUE);
        }
        return MRFROMSHORT(w->windowHandle()->startSystemMove());
      }
      Qt::Edges edges;
      if (fl & TF_LEFT) edges |= Qt::LeftEdge;
      if (fl & TF_RIGHT) edges |= Qt::RightEdge;
      if (fl & TF_TOP) edges |= Qt::TopEdge;
      if (fl & TF_BOTTOM) edges |= Qt::BottomEdge;
      return MRFROMSHORT(w->windowHandle()->startSystemResize(edges));
    }
    case WM_UPDATEFRAME:
      if (frame) frameApplyControls(rec);
      return 0;
    case WM_CHAR:
      // Unhandled keys of a client go to its frame (and from there nowhere).
      return 0;
    case WM_ERASEBACKGROUND:
    case WM_TRANSLATEACCEL:
    case WM_CREATE:
      return 0;
  }
  if (rec->kind == WinKind::Menu) return menuProc(hwnd, msg, mp1, mp2);
  return 0;
}

void framePointerMoved(QWidget *topLevel, QPoint global, Qt::MouseButtons buttons) {
  WindowRec *rec = winFind(winFromWidget(topLevel));
  if (!rec || !rec->trackPending || rec->widget != topLevel) return;
  if (buttons == Qt::NoButton) {
    rec->trackPending = false;
  } else if ((global - rec->trackFrom).manhattanLength() >= QApplication::startDragDistance()) {
    rec->trackPending = false;
    if (topLevel->windowHandle()) topLevel->windowHandle()->startSystemMove();
  }
}

// The class name of controls is their WC_* name.
BOOL WinQueryClassName(HWND hwnd, LONG cchMax, PCHAR pch) {
  WindowRec *rec = winFind(hwnd);
  if (!rec) return FALSE;
  return copyOut(rec->className, cchMax, pch) > 0;
}
