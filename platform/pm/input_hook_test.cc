// Input hook tests: key releases, Ctrl+Alt key presses and button releases reach the hook once
// each; install and release rules.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include "win_internal.h"
#include "win_test_util.h"

namespace {

std::vector<QMSG> hooked;

BOOL recordingHook(HAB, PQMSG pqmsg, ULONG) {
  hooked.push_back(*pqmsg);
  return FALSE;
}
BOOL otherHook(HAB, PQMSG, ULONG) { return FALSE; }

PFN asPfn(PFNINPUTHOOK hook) { return reinterpret_cast<PFN>(reinterpret_cast<void (*)(void)>(hook)); }

class InputHookTest : public PmTest {
 protected:
  void TearDown() override {
    WinReleaseHook(hab_, 0, HK_INPUT, asPfn(recordingHook), 0);
    PmTest::TearDown();
  }
};

TEST_F(InputHookTest, KeysAndButtonsReachTheHookOnce) {
  // A child control inside a window: its unhandled keys travel up to the parent.
  HWND parent = makeRecorder(true);
  HWND button =
      WinCreateWindow(parent, WC_BUTTON, "b", WS_VISIBLE, 0, 0, 40, 20, parent, HWND_TOP, 5, nullptr, nullptr);
  QWidget *target = nullptr;
  for (QWidget *w : QApplication::allWidgets())
    if (w->property("tkHwnd").toUInt() == button) target = w;
  ASSERT_NE(target, nullptr);
  // Input arrives at the window, which passes keys to the focus and clicks to the child under them.
  target->setFocus();
  QWindow *window = target->window()->windowHandle();
  ASSERT_NE(window, nullptr);
  QPointF inButton = target->mapTo(target->window(), QPointF(3, 3));
  ASSERT_TRUE(WinSetHook(hab_, 0, HK_INPUT, asPfn(recordingHook), 0));
  EXPECT_FALSE(WinSetHook(hab_, 0, HK_INPUT, asPfn(otherHook), 0));
  EXPECT_FALSE(WinReleaseHook(hab_, 0, HK_INPUT, asPfn(otherHook), 0));
  struct Input {
    std::function<void()> send;
    ULONG msg;
    USHORT fsSet;
    USHORT ch;
  };
  const Input inputs[] = {
      {[&] {
         QKeyEvent e(QEvent::KeyRelease, Qt::Key_Q, Qt::NoModifier, "q");
         QApplication::sendEvent(window, &e);
       },
       WM_CHAR, KC_KEYUP | KC_CHAR, 'q'},
      {[&] {
         QKeyEvent e(QEvent::KeyPress, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier, "");
         QApplication::sendEvent(window, &e);
       },
       WM_CHAR, KC_CTRL | KC_ALT | KC_CHAR, 'l'},
      {[&] {
         QMouseEvent e(QEvent::MouseButtonRelease, inButton, window->mapToGlobal(inButton), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
         QApplication::sendEvent(window, &e);
       },
       WM_BUTTON1UP, 0, 0},
      {[&] {
         QMouseEvent e(QEvent::MouseButtonRelease, inButton, window->mapToGlobal(inButton), Qt::RightButton,
                       Qt::NoButton, Qt::NoModifier);
         QApplication::sendEvent(window, &e);
       },
       WM_BUTTON2UP, 0, 0},
  };
  for (const Input &in : inputs) {
    SCOPED_TRACE(in.msg);
    hooked.clear();
    in.send();
    ASSERT_EQ(hooked.size(), 1u);
    EXPECT_EQ(hooked[0].msg, in.msg);
    EXPECT_EQ(SHORT1FROMMP(hooked[0].mp1) & in.fsSet, in.fsSet);
    if (in.msg == WM_CHAR) {
      EXPECT_EQ(CHAR1FROMMP(hooked[0].mp2), in.ch);
    }
  }
  ASSERT_TRUE(WinReleaseHook(hab_, 0, HK_INPUT, asPfn(recordingHook), 0));
  hooked.clear();
  QKeyEvent after(QEvent::KeyRelease, Qt::Key_Q, Qt::NoModifier, "q");
  QApplication::sendEvent(window, &after);
  EXPECT_TRUE(hooked.empty());
  EXPECT_FALSE(WinSetHook(hab_, 0, 7, asPfn(recordingHook), 0));
  WinDestroyWindow(parent);
}

// Only a session whose input the program can see all of gets the curtain and the input hook.
TEST_F(InputHookTest, AWaylandSessionGetsTheSessionLockAndNoHook) {
  struct Case {
    const char *platform;
    bool waylandSession;
    ULONG kind;
  } cases[] = {
      {"xcb", false, LOCKKIND_CURTAIN},     {"xcb", true, LOCKKIND_CURTAIN},          // X, also under XWayland
      {"wayland", true, LOCKKIND_SESSION},  {"wayland-egl", false, LOCKKIND_SESSION},  // the session's display
      {"offscreen", true, LOCKKIND_SESSION}, {"offscreen", false, LOCKKIND_CURTAIN},  // no display of its own
  };
  for (const Case &c : cases)
    EXPECT_EQ(pmLockKindFor(c.platform, c.waylandSession), c.kind) << c.platform << " " << c.waylandSession;

  qputenv("WAYLAND_DISPLAY", "wayland-0");
  EXPECT_EQ(WinQueryLockKind(), (ULONG)LOCKKIND_SESSION);
  EXPECT_FALSE(WinSetHook(hab_, 0, HK_INPUT, asPfn(recordingHook), 0));
  qunsetenv("WAYLAND_DISPLAY");
  EXPECT_EQ(WinQueryLockKind(), (ULONG)LOCKKIND_CURTAIN);
}

}  // namespace
