// Covering every screen with one window that holds the keyboard and pointer (the screen lock's curtain).
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include "win_internal.h"

namespace {

QPointer<QWidget> cover;
QMetaObject::Connection screenAdded, screenRemoved;

// The rectangle every screen lies in.
QRect allScreens() {
  QRect all;
  for (QScreen *screen : QGuiApplication::screens()) all |= screen->geometry();
  return all;
}

void followScreens() {
  if (cover) cover->setGeometry(allScreens());
}

// A grab fails while the window is not yet on the screen or another client holds one: try again
// for about two seconds, letting the window be mapped in between.
bool grabWithRetries(QWindow *window) {
  for (int attempt = 0; attempt < 40; attempt++) {
    QCoreApplication::processEvents();
    if (window->setKeyboardGrabEnabled(true)) {
      if (window->setMouseGrabEnabled(true)) return true;
      window->setKeyboardGrabEnabled(false);
    }
    QThread::msleep(50);
  }
  return false;
}

}  // namespace

BOOL WinCoverScreens(HWND hwndFrame) {
  WindowRec *rec = winFind(hwndFrame);
  if (!rec || !rec->widget || cover) return FALSE;
  QWidget *top = rec->widget->window();
  // Override-redirect: no window manager decorates, moves or stacks it under another window.
  top->setWindowFlags(Qt::Window | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  top->setGeometry(allScreens());
  top->show();
  top->raise();
  top->activateWindow();
  QWindow *window = top->windowHandle();
  if (!window || !grabWithRetries(window)) {
    top->hide();
    return FALSE;
  }
  cover = top;
  screenAdded = QObject::connect(qApp, &QGuiApplication::screenAdded, [](QScreen *screen) {
    QObject::connect(screen, &QScreen::geometryChanged, cover.data(), followScreens);
    followScreens();
  });
  screenRemoved = QObject::connect(qApp, &QGuiApplication::screenRemoved, followScreens);
  for (QScreen *screen : QGuiApplication::screens())
    QObject::connect(screen, &QScreen::geometryChanged, top, followScreens);
  return TRUE;
}

void WinUncoverScreens(void) {
  QObject::disconnect(screenAdded);
  QObject::disconnect(screenRemoved);
  if (!cover) return;
  if (QWindow *window = cover->windowHandle()) {
    window->setKeyboardGrabEnabled(false);
    window->setMouseGrabEnabled(false);
  }
  cover = nullptr;
}
