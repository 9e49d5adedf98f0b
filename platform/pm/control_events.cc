// The controls' event filter: focus notifications, owner-chosen pointers over controls, and arrow
// keys on buttons passed to the owner.
#include <QEvent>
#include <QKeyEvent>

#include "control_internal.h"

namespace {

void notifyFocus(HWND hwnd, const WindowRec *rec, bool in) {
  if (rec->ctl == CtlClass::EntryField)
    ctlNotify(hwnd, in ? EN_SETFOCUS : EN_KILLFOCUS);
  else if (rec->ctl == CtlClass::ListBox)
    ctlNotify(hwnd, in ? LN_SETFOCUS : LN_KILLFOCUS);
  else if (rec->ctl == CtlClass::Mle)
    ctlNotify(hwnd, in ? MLN_SETFOCUS : MLN_KILLFOCUS);
}

// The owner may choose the pointer over the control (WM_CONTROLPOINTER); the arrow is Qt's own.
void choosePointer(QWidget *w, const WindowRec *rec) {
  HPOINTER arrow = WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE);
  auto chosen = static_cast<HPOINTER>(
      LONGFROMMR(WinSendMsg(ctlOwner(rec), WM_CONTROLPOINTER, MPFROMSHORT(rec->id), MPFROMLONG(arrow))));
  const QCursor *cursor = chosen && chosen != arrow ? pointerCursor(chosen) : nullptr;
  if (cursor)
    w->setCursor(*cursor);
  else
    w->unsetCursor();
}

// Arrow keys on a button go to the owner as WM_CHAR (a dialog moves through the group); true
// when the key was passed on.
bool passArrowKey(const WindowRec *rec, QKeyEvent *key) {
  bool arrow = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_Left ||
               key->key() == Qt::Key_Right;
  if (rec->ctl != CtlClass::Button || !arrow) return false;
  MPARAM mp1, mp2;
  if (!keyToChar(key, false, &mp1, &mp2)) return false;
  WinSendMsg(ctlOwner(rec), WM_CHAR, mp1, mp2);
  return true;
}

class ControlFilter : public QObject {
 public:
  bool eventFilter(QObject *watched, QEvent *e) override {
    auto *w = qobject_cast<QWidget *>(watched);
    HWND hwnd = w ? winFromWidget(w) : 0;
    WindowRec *rec = winFind(hwnd);
    if (!rec || rec->kind != WinKind::Control || rec->destroying) return false;
    switch (e->type()) {
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        notifyFocus(hwnd, rec, e->type() == QEvent::FocusIn);
        return false;
      case QEvent::Enter:
      case QEvent::MouseMove:
        choosePointer(w, rec);
        return false;
      case QEvent::KeyPress:
        return passArrowKey(rec, static_cast<QKeyEvent *>(e));
      default:
        return false;
    }
  }
};

}  // namespace

QObject *ctlEventFilter() {
  static ControlFilter *filter = new ControlFilter;
  return filter;
}
