// Inside the controls: the helpers the control files share, and each control class's builder.
// Main thread only.
#pragma once
#include <QString>

#include "win_internal.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QObject;

// The window a control reports to: its owner, or its parent when it has none.
HWND ctlOwner(const WindowRec *rec);
// Tells the control's owner (its dialog) about a change: WM_CONTROL (id, code), control data
// (the control's own handle when data is 0). Nothing is sent while the control is destroyed.
void ctlNotify(HWND hwnd, USHORT code, MPARAM data = 0);
// A template text shown as a label: the '~' mnemonic marks are taken out.
QString ctlLabelText(const char *text);

// The control's widget as a W, nullptr when it has none or it is another class.
template <class W>
W *ctlWidgetAs(HWND hwnd) {
  WindowRec *rec = winFind(hwnd);
  return rec ? qobject_cast<W *>(rec->widget.data()) : nullptr;
}

// The builders: each makes its class's widget under parent with the text given, sets rec->ctl
// (and rec->proc where the class has messages) and wires the widget's signals to notifications.
QWidget *buttonCreate(WindowRec *rec, const char *text, QWidget *parent);
QWidget *staticCreate(WindowRec *rec, const char *text, QWidget *parent);
QWidget *entryCreate(WindowRec *rec, const char *text, QWidget *parent);
QWidget *listBoxCreate(WindowRec *rec, const char *text, QWidget *parent);
QWidget *mleCreate(WindowRec *rec, const char *text, QWidget *parent);
QWidget *scrollBarCreate(WindowRec *rec, const char *text, QWidget *parent);
QWidget *comboCreate(WindowRec *rec, const char *text, QWidget *parent);

// True for an owner-drawn button (its text is never shown).
bool buttonIsUserDrawn(const QWidget *w);

// The entry-field messages on edit (also the entry field of a combination box); *handled is
// false when msg is not one of them.
MRESULT entryMessage(WindowRec *rec, QLineEdit *edit, ULONG msg, MPARAM mp1, bool *handled);

// The items of a list box or of a combination box's list: exactly one of list and combo is set.
struct ListItems {
  QListWidget *list = nullptr;
  QComboBox *combo = nullptr;
  int count() const;
  QString text(int i) const;
  void insert(int i, const QString &s);
  void remove(int i);
  void clear();
  void setText(int i, const QString &s);
  bool selected(int i) const;
  void select(int i, bool on);
  ULONG handle(int i) const;
  void setHandle(int i, ULONG h);
};
// The list messages (LM_*) on items; *handled is false when msg is not one of them.
MRESULT listMessage(ListItems items, ULONG msg, MPARAM mp1, MPARAM mp2, bool *handled);

// The event filter every control's widget has: focus notifications, owner-chosen pointers and
// arrow keys on buttons.
QObject *ctlEventFilter();
