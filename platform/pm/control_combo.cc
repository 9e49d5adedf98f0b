// The combination box control (QComboBox): list messages on its list, entry-field messages on its
// entry field, CBM_SHOWLIST, and the CBN_* notifications.
#include <QComboBox>
#include <QLineEdit>

#include "control_internal.h"

namespace {

MRESULT comboProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  WindowRec *rec = winFind(hwnd);
  auto *combo = ctlWidgetAs<QComboBox>(hwnd);
  if (!rec || !combo) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  bool handled = false;
  // List messages are tried first on the combo's own list. Entry messages follow only when the
  // combo is editable and so has a line edit.
  MRESULT r = listMessage({nullptr, combo}, msg, mp1, mp2, &handled);
  if (!handled && combo->lineEdit()) r = entryMessage(rec, combo->lineEdit(), msg, mp1, &handled);
  // A drop-down list has no line edit, so EM_QUERYCHANGED is answered here from the same flag,
  // which is cleared on read.
  if (!handled && msg == EM_QUERYCHANGED) {
    bool changed = rec->changed;
    rec->changed = false;
    return MRFROMSHORT(changed);
  }
  if (!handled && msg == CBM_SHOWLIST) {
    // A nonzero mp1 opens the list and zero closes it.
    SHORT1FROMMP(mp1) ? combo->showPopup() : combo->hidePopup();
    return MRFROMSHORT(TRUE);
  }
  return handled ? r : WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

QWidget *comboCreate(WindowRec *rec, const char *text, QWidget *parent) {
  rec->ctl = CtlClass::ComboBox;
  rec->proc = comboProc;
  HWND hwnd = rec->hwnd;
  auto *combo = new QComboBox(parent);
  // Only CBS_DROPDOWNLIST makes the combo non-editable; the other styles get a line edit to
  // receive the text.
  combo->setEditable(!(rec->style & CBS_DROPDOWNLIST));
  if (combo->lineEdit()) combo->lineEdit()->setText(QString::fromUtf8(text ? text : ""));
  QObject::connect(combo, &QComboBox::editTextChanged, [hwnd] {
    if (WindowRec *r = winFind(hwnd)) r->changed = true;
    ctlNotify(hwnd, CBN_EFCHANGE);
  });
  // This also fires when LM_SELECTITEM with LIT_NONE sets the index to -1.
  QObject::connect(combo, &QComboBox::currentIndexChanged, [hwnd] { ctlNotify(hwnd, CBN_LBSELECT); });
  return combo;
}
