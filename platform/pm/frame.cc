// Standard frame windows: the top-level widget, its frame controls (title bar, system menu,
// min/max buttons, menu bar) as window decorations, and its client.
#include <QMenuBar>
#include <QVBoxLayout>

#include "res_format.h"
#include "win_internal.h"

HWND frameControlCreate(WindowRec *frame, ULONG id, const char *className) {
  WindowRec *rec = winNew(WinKind::FrameControl);
  if (!rec) return 0;
  rec->id = id;
  rec->className = className;
  rec->parent = frame->hwnd;
  rec->owner = frame->hwnd;
  rec->style = WS_VISIBLE;
  return rec->hwnd;
}

namespace {

bool parentedTo(HWND control, HWND frame) {
  WindowRec *rec = winFind(control);
  return rec && rec->parent == frame;
}

}  // namespace

// A top-level TkWidget with a QVBoxLayout: the QMenuBar (QLayout::setMenuBar) above the client.
HWND WinCreateStdWindow(HWND hwndParent, ULONG flStyle, PULONG pflCreateFlags, PCSZ pszClientClass, PCSZ pszTitle,
                        ULONG flStyleClient, HMODULE hmod, ULONG idResources, PHWND phwndClient) {
  if (phwndClient) *phwndClient = 0;
  if (!pmEnsureApp()) return 0;
  ULONG fcf = pflCreateFlags ? *pflCreateFlags : 0;
  WindowRec *frame = winNew(WinKind::Frame);
  if (!frame) return 0;
  HWND hwnd = frame->hwnd;
  frame->className = WC_FRAME;
  frame->parent = hwndParent ? hwndParent : HWND_DESKTOP;
  frame->id = idResources;
  frame->style = flStyle;
  frame->frameFlags = fcf;
  frame->text = pszTitle ? pszTitle : "";
  QWidget *w = tkWidgetCreate(hwnd, nullptr);
  auto *layout = new QVBoxLayout(w);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  winSetWidget(frame, w);
  w->setWindowTitle(QString::fromUtf8(frame->text.c_str()));
  if (fcf & FCF_TITLEBAR) frame->fidTitleBar = frameControlCreate(frame, FID_TITLEBAR, WC_TITLEBAR);
  if (fcf & FCF_SYSMENU) frame->fidSysMenu = menuCreateSystem(hwnd);
  if (fcf & FCF_MINMAX) frame->fidMinMax = frameControlCreate(frame, FID_MINMAX, "TkMinMax");
  if (fcf & FCF_MENU) WinLoadMenu(hwnd, hmod, idResources);
  if (fcf & FCF_ACCELTABLE) {
    HACCEL accel = WinLoadAccelTable(0, hmod, idResources);
    if (accel) WinSetAccelTable(0, accel, hwnd);
  }
  if (fcf & FCF_ICON) {
    QPixmap icon = pointerPixmap(hmod, idResources);
    if (!icon.isNull()) w->setWindowIcon(icon);
  }
  frameApplyControls(frame);
  if (fcf & FCF_SHELLPOSITION) {
    QSize size(480, 360);
    w->resize(size);
  }
  if (pszClientClass && *pszClientClass) {
    HWND client = WinCreateWindow(hwnd, pszClientClass, nullptr, flStyleClient | WS_VISIBLE, 0, 0, 0, 0, hwnd, HWND_TOP,
                                  FID_CLIENT, nullptr, nullptr);
    frame = winFind(hwnd);
    if (!client || !frame) {
      WinDestroyWindow(hwnd);
      return 0;
    }
    frame->client = client;
    if (WindowRec *clientRec = winFind(client); clientRec && clientRec->widget) {
      layout->addWidget(clientRec->widget, 1);
      w->setFocusProxy(clientRec->widget);
    }
    if (phwndClient) *phwndClient = client;
  }
  if (flStyle & WS_VISIBLE) w->show();
  return hwnd;
}

// Window flags from which controls have the frame as parent: all hidden gives a frameless
// window; the menu bar is shown while FID_MENU belongs to the frame.
void frameApplyControls(WindowRec *frame) {
  QWidget *w = frame->widget;
  if (!w) return;
  HWND hwnd = frame->hwnd;
  bool title = parentedTo(frame->fidTitleBar, hwnd);
  bool sysMenu = parentedTo(frame->fidSysMenu, hwnd);
  bool minMax = parentedTo(frame->fidMinMax, hwnd);
  bool menu = parentedTo(frame->fidMenu, hwnd);
  Qt::WindowFlags flags = Qt::Window;
  if (!title && !sysMenu && !minMax) {
    flags |= Qt::FramelessWindowHint;
  } else {
    flags |= Qt::CustomizeWindowHint;
    if (title) flags |= Qt::WindowTitleHint;
    if (sysMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minMax && (frame->frameFlags & FCF_MINBUTTON)) flags |= Qt::WindowMinimizeButtonHint;
    if (minMax && (frame->frameFlags & FCF_MAXBUTTON)) flags |= Qt::WindowMaximizeButtonHint;
  }
  if (w->windowFlags() != flags) {
    // Changing the flags of a shown window hides it; keep its place and show it again.
    bool visible = w->isVisible();
    QRect geometry = w->geometry();
    w->setWindowFlags(flags);
    w->setGeometry(geometry);
    if (visible) w->show();
  }
  if (WindowRec *menuRec = winFind(frame->fidMenu); menuRec && menuRec->widget) menuRec->widget->setVisible(menu);
}
