// The widget behind client, frame and dialog windows: Qt's paint, size, mouse, key, focus and
// close events become messages for the window procedure.
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "gpi_space.h"
#include "ps_bridge.h"
#include "win_internal.h"

namespace {

// Pairs a Qt key code with its virtual key; keyToChar scans the table forward and keeps the last
// match, while vkToQtKey returns the first match.
struct KeyMap {
  int qt;
  USHORT vk;
};
// Qt keys that have a virtual key of their own.
const KeyMap kKeys[] = {
    {Qt::Key_Backspace, VK_BACKSPACE},
    {Qt::Key_Tab, VK_TAB},
    {Qt::Key_Backtab, VK_BACKTAB},
    {Qt::Key_Return, VK_NEWLINE},
    {Qt::Key_Enter, VK_ENTER},
    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CTRL},
    {Qt::Key_Alt, VK_ALT},
    {Qt::Key_AltGr, VK_ALTGRAF},
    {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_CapsLock, VK_CAPSLOCK},
    {Qt::Key_Escape, VK_ESC},
    {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PAGEUP},
    {Qt::Key_PageDown, VK_PAGEDOWN},
    {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Print, VK_PRINTSCRN},
    {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_ScrollLock, VK_SCRLLOCK},
    {Qt::Key_NumLock, VK_NUMLOCK},
    {Qt::Key_SysReq, VK_SYSRQ},
    {Qt::Key_F1, VK_F1},
    {Qt::Key_F2, VK_F2},
    {Qt::Key_F3, VK_F3},
    {Qt::Key_F4, VK_F4},
    {Qt::Key_F5, VK_F5},
    {Qt::Key_F6, VK_F6},
    {Qt::Key_F7, VK_F7},
    {Qt::Key_F8, VK_F8},
    {Qt::Key_F9, VK_F9},
    {Qt::Key_F10, VK_F10},
    {Qt::Key_F11, VK_F11},
    {Qt::Key_F12, VK_F12},
};

// Only Shift, Ctrl and Alt are carried over, so Ctrl+Shift gives KC_SHIFT | KC_CTRL, and Meta or
// keypad modifiers are dropped.
USHORT kcFromModifiers(Qt::KeyboardModifiers m) {
  USHORT fs = 0;
  if (m & Qt::ShiftModifier) fs |= KC_SHIFT;
  if (m & Qt::ControlModifier) fs |= KC_CTRL;
  if (m & Qt::AltModifier) fs |= KC_ALT;
  return fs;
}

// Left maps to `one`, right to `two` and middle to `three`; any other button gives 0, which
// mouse() treats as nothing to send.
ULONG buttonMessage(Qt::MouseButton b, ULONG one, ULONG two, ULONG three) {
  switch (b) {
    case Qt::LeftButton:
      return one;
    case Qt::RightButton:
      return two;
    case Qt::MiddleButton:
      return three;
    default:
      return 0;
  }
}

// Holds only the HWND and looks the record up again at each event, because any winCall may destroy
// the window and free its record.
class TkWidget : public QWidget {
 public:
  // Tracking lets mouseMoveEvent, and so WM_MOUSEMOVE, arrive while no button is held.
  TkWidget(HWND hwnd, QWidget *parent) : QWidget(parent), hwnd_(hwnd) { setMouseTracking(true); }

 protected:
  // Procedure-painted windows: WM_PAINT draws on the backing image, which is then shown.
  void paintEvent(QPaintEvent *) override {
    WindowRec *rec = winFind(hwnd_);
    // Frames get no WM_PAINT and nothing is drawn here.
    if (!rec || rec->kind == WinKind::Frame) return;
    psClearWindowDamage(hwnd_);  // what drawing changed so far is shown now
    // A size change replaces the backing image and forces a full procedure paint; expandedTo keeps
    // a 0x0 widget at a valid 1x1 image.
    if (rec->backing.size() != size()) {
      QImage grown(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
      grown.fill(palette().color(QPalette::Window));
      rec->backing = grown;
      rec->needPaint = true;
    }
    if (rec->needPaint && !rec->destroying) {
      // The flag is cleared before the call, so a paint request made while the procedure runs is
      // kept for the next paint event.
      rec->needPaint = false;
      eraseBackground(rec);
      winCall(hwnd_, WM_PAINT, 0, 0);
      // The procedure may have destroyed the window during WM_PAINT, so the old pointer must not
      // be used.
      rec = winFind(hwnd_);
      if (!rec) return;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, rec->backing);
  }

  void resizeEvent(QResizeEvent *e) override {
    WindowRec *rec = winFind(hwnd_);
    if (!rec || rec->destroying) return;
    // Every resize asks for a repaint, but WM_SIZE is sent only when the size really changed.
    rec->needPaint = true;
    if (e->oldSize() == e->size()) return;
    // The first resize has an invalid old size, sent as 0x0: showing at 200x100 gives mp1 (0,0)
    // and mp2 (200,100).
    QSize old = e->oldSize().isValid() ? e->oldSize() : QSize(0, 0);
    winCall(hwnd_, WM_SIZE, MPFROM2SHORT(old.width(), old.height()),
            MPFROM2SHORT(e->size().width(), e->size().height()));
  }

  void moveEvent(QMoveEvent *) override {
    if (winIsLive(hwnd_)) winCall(hwnd_, WM_MOVE, 0, 0);
  }

  // The system's close (title-bar button, window manager) is the system command Close.
  void closeEvent(QCloseEvent *e) override {
    // Qt must not close the widget itself; the procedure decides what SC_CLOSE does.
    e->ignore();
    if (winIsLive(hwnd_)) winCall(hwnd_, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), MPFROM2SHORT(CMDSRC_OTHER, TRUE));
  }

  void mousePressEvent(QMouseEvent *e) override {
    mouse(e, buttonMessage(e->button(), WM_BUTTON1DOWN, WM_BUTTON2DOWN, WM_BUTTON3DOWN));
  }
  void mouseReleaseEvent(QMouseEvent *e) override {
    // framePointerMoved sees the release first, so a pending frame move is dropped once the button
    // is up.
    framePointerMoved(window(), e->globalPosition().toPoint(), e->buttons());
    mouse(e, buttonMessage(e->button(), WM_BUTTON1UP, WM_BUTTON2UP, WM_BUTTON3UP));
  }
  void mouseDoubleClickEvent(QMouseEvent *e) override {
    mouse(e, buttonMessage(e->button(), WM_BUTTON1DBLCLK, WM_BUTTON2DBLCLK, WM_BUTTON3DBLCLK));
  }
  void mouseMoveEvent(QMouseEvent *e) override {
    // WM_MOUSEMOVE may destroy the top-level widget; the QPointer then reads null and the frame
    // call is skipped.
    QPointer<QWidget> top = window();
    // A zero answer resets the widget's cursor to the one it inherits.
    if (!mouse(e, WM_MOUSEMOVE)) unsetCursor();
    if (top) framePointerMoved(top, e->globalPosition().toPoint(), e->buttons());
  }

  void keyPressEvent(QKeyEvent *e) override { key(e, false); }
  void keyReleaseEvent(QKeyEvent *e) override { key(e, true); }

  // In dialogs Tab is a WM_CHAR for the dialog procedure (WinDefDlgProc moves the focus).
  bool focusNextPrevChild(bool next) override {
    WindowRec *rec = winFind(hwnd_);
    if (!rec || rec->kind != WinKind::Dialog) return QWidget::focusNextPrevChild(next);
    USHORT vk = next ? VK_TAB : VK_BACKTAB;
    // Forward is VK_TAB and backward is Shift with VK_BACKTAB, with a repeat count of 1 and no
    // scan code; returning true stops Qt moving the focus itself.
    winCall(hwnd_, WM_CHAR, MPFROMSH2CH(KC_VIRTUALKEY | (next ? 0 : KC_SHIFT), 1, 0), MPFROM2SHORT(0, vk));
    return true;
  }

  void focusInEvent(QFocusEvent *) override {
    // mp2 is TRUE when the focus is gained, and focusOutEvent sends FALSE.
    if (winIsLive(hwnd_)) winCall(hwnd_, WM_SETFOCUS, 0, MPFROMSHORT(TRUE));
  }
  void focusOutEvent(QFocusEvent *) override {
    if (winIsLive(hwnd_)) winCall(hwnd_, WM_SETFOCUS, 0, MPFROMSHORT(FALSE));
  }

  void changeEvent(QEvent *e) override {
    QWidget::changeEvent(e);
    WindowRec *rec = winFind(hwnd_);
    // Only top-level widgets report activation and state changes; child widgets skip both.
    if (!rec || rec->destroying || !isWindow()) return;
    if (e->type() == QEvent::ActivationChange) {
      winCall(hwnd_, WM_ACTIVATE, MPFROMSHORT(isActiveWindow()), MPFROMHWND(hwnd_));
    } else if (e->type() == QEvent::WindowStateChange) {
      SWP swp;
      // WM_MINMAXFRAME gets the position as queried after the state change.
      WinQueryWindowPos(hwnd_, &swp);
      winCall(hwnd_, WM_MINMAXFRAME, MPFROMP(&swp), 0);
    }
  }

 private:
  // A frame's client is asked first whether the frame should fill its background (TRUE: the
  // window colour is put down before WM_PAINT).
  void eraseBackground(WindowRec *rec) {
    WindowRec *parent = winFind(rec->parent);
    // Only a client whose parent is a frame is asked; the area is the whole backing image.
    if (rec->kind != WinKind::Client || !parent || parent->kind != WinKind::Frame) return;
    RECTL area = {0, 0, rec->backing.width(), rec->backing.height()};
    HPS hps = PsCreateOnDevice(&rec->backing, rec->backing.height(), hwnd_, nullptr);
    bool fill = winCall(hwnd_, WM_ERASEBACKGROUND, MPFROMLONG(hps), MPFROMP(&area)) != 0;
    // A presentation space is released only when one was made.
    if (hps) PsRelease(hps);
    // The record is found again after the call, and the fill uses the Base colour, not the Window
    // colour used for a fresh image.
    if ((rec = winFind(hwnd_)) && fill) rec->backing.fill(palette().color(QPalette::Base));
  }

  // Sends a mouse message; answers the procedure's answer.
  bool mouse(QMouseEvent *e, ULONG msg) {
    if (!msg || !winIsLive(hwnd_)) return false;
    int x = static_cast<int>(e->position().x());
    // y is flipped so the bottom row is 0: in a widget 100 high, Qt y 0 becomes 99 and y 99
    // becomes 0.
    int y = height() - 1 - static_cast<int>(e->position().y());
    // mp2 has 0 in its low short and the KC_ modifier flags in its high short.
    return winCall(hwnd_, msg, MPFROM2SHORT(x, y), MPFROM2SHORT(0, kcFromModifiers(e->modifiers()))) != 0;
  }

  void key(QKeyEvent *e, bool release) {
    WindowRec *rec = winFind(hwnd_);
    if (!rec || rec->destroying) return;
    // A list box has already answered Enter with LN_ENTER.
    if (rec->kind == WinKind::Dialog && qobject_cast<QListWidget *>(QApplication::focusWidget()) &&
        (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter))
      return;
    MPARAM mp1, mp2;
    // Keys that keyToChar rejects go to QWidget's own handling.
    if (!keyToChar(e, release, &mp1, &mp2)) return QWidget::keyPressEvent(e);
    // A zero answer ignores the event, so Qt passes the key on to the parent widget.
    if (!winCall(hwnd_, WM_CHAR, mp1, mp2)) e->ignore();
  }

  HWND hwnd_;
};

}  // namespace

// A plain QWidget subclass; top-level when parent is null.
QWidget *tkWidgetCreate(HWND hwnd, QWidget *parent) { return new TkWidget(hwnd, parent); }

int screenHeight() {
  QScreen *screen = QGuiApplication::primaryScreen();
  // 768 is used when Qt reports no primary screen.
  return screen ? screen->geometry().height() : 768;
}

// KC_CHAR with the character (Latin-1 / UTF-16 code), KC_VIRTUALKEY with VK_*, KC_SCANCODE always.
bool keyToChar(const QKeyEvent *e, bool release, MPARAM *mp1, MPARAM *mp2) {
  // KC_SCANCODE is set even when the native scan code is 0.
  USHORT fs = KC_SCANCODE | kcFromModifiers(e->modifiers());
  if (release) fs |= KC_KEYUP;
  if (e->isAutoRepeat()) fs |= KC_PREVDOWN;
  USHORT vk = 0;
  for (const KeyMap &k : kKeys)
    if (k.qt == e->key()) vk = k.vk;
  if (vk) fs |= KC_VIRTUALKEY;
  USHORT ch = 0;
  QString text = e->text();
  // Printable text wins; control characters below 0x20 and DEL fall through to the cases below.
  if (!text.isEmpty() && text[0].unicode() >= 0x20 && text[0].unicode() != 0x7F) {
    ch = text[0].unicode();
  } else if ((e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && e->key() >= 0x20 && e->key() < 0x7F) {
    // Ctrl and Alt combinations carry the key's own character, as the system's key tests expect.
    ch = static_cast<USHORT>(QChar(e->key()).toLower().unicode());
  } else if (vk == VK_NEWLINE || vk == VK_ENTER) {
    // Enter keys send a carriage return even when Qt's text is empty.
    ch = '\r';
  } else if (vk == VK_ESC) {
    ch = 0x1B;
  } else if (vk == VK_TAB) {
    ch = '\t';
  }
  if (ch) fs |= KC_CHAR;
  // Fails only when there is no character, no virtual key and no native scan code.
  if (!ch && !vk && !e->nativeScanCode()) return false;
  *mp1 = MPFROMSH2CH(fs, e->isAutoRepeat() ? 2 : 1, e->nativeScanCode() & 0xFF);
  *mp2 = MPFROM2SHORT(ch, vk);
  return true;
}

int vkToQtKey(USHORT vk) {
  for (const KeyMap &k : kKeys)
    if (k.vk == vk) return k.qt;
  // 0 when the virtual key is not in the table.
  return 0;
}
