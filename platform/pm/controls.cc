// The controls' common half: building a control of a class name, its group, and its text. Each
// class lives in a file of its own (control_button.cc, control_static.cc, control_entry.cc,
// control_listbox.cc, control_combo.cc, control_mle.cc, control_scroll.cc).
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <assert.h>
#include <string.h>

#include "control_internal.h"

namespace {

struct ControlClass {
  const char *name;
  QWidget *(*create)(WindowRec *rec, const char *text, QWidget *parent);
};

const ControlClass kControlClasses[] = {
    {WC_BUTTON, buttonCreate},   {WC_STATIC, staticCreate}, {WC_ENTRYFIELD, entryCreate},
    {WC_LISTBOX, listBoxCreate}, {WC_MLE, mleCreate},       {WC_SCROLLBAR, scrollBarCreate},
    {WC_COMBOBOX, comboCreate},
};

// The filter sees the widget and the parts that take the input (an editable combination box's
// entry field, a scroll area's viewport).
void installControlFilter(QWidget *w) {
  w->installEventFilter(ctlEventFilter());
  if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->lineEdit())
    combo->lineEdit()->installEventFilter(ctlEventFilter());
  if (auto *scroll = qobject_cast<QAbstractScrollArea *>(w)) scroll->viewport()->installEventFilter(ctlEventFilter());
}

// Text and list controls take the focus by Tab and click, static controls never, the others by
// Tab only when they are tab stops.
Qt::FocusPolicy controlFocusPolicy(const WindowRec *rec) {
  bool takesText = rec->ctl == CtlClass::EntryField || rec->ctl == CtlClass::Mle || rec->ctl == CtlClass::ListBox ||
                   rec->ctl == CtlClass::ComboBox;
  if ((rec->style & WS_TABSTOP) || takesText) return Qt::StrongFocus;
  return rec->ctl == CtlClass::Static ? Qt::NoFocus : Qt::ClickFocus;
}

}  // namespace

HWND ctlOwner(const WindowRec *rec) { return rec->owner ? rec->owner : rec->parent; }

void ctlNotify(HWND hwnd, USHORT code, MPARAM data) {
  WindowRec *rec = winFind(hwnd);
  if (!rec || rec->destroying) return;
  HWND owner = ctlOwner(rec);
  if (winIsLive(owner)) WinSendMsg(owner, WM_CONTROL, MPFROM2SHORT(rec->id, code), data ? data : MPFROMHWND(hwnd));
}

QString ctlLabelText(const char *text) {
  QString s = QString::fromUtf8(text ? text : "");
  s.replace("~", "");
  return s;
}

std::vector<HWND> ctlGroup(HWND hwnd) {
  std::vector<HWND> group;
  WindowRec *rec = winFind(hwnd);
  WindowRec *parent = rec ? winFind(rec->parent) : nullptr;
  if (!parent) return group;
  auto &list = parent->children;
  auto it = std::find(list.begin(), list.end(), hwnd);
  if (it == list.end()) return group;
  auto start = it;
  while (start != list.begin()) {
    WindowRec *r = winFind(*start);
    if (r && (r->style & WS_GROUP)) break;
    --start;
  }
  for (auto i = start; i != list.end(); ++i) {
    WindowRec *r = winFind(*i);
    if (!r) continue;
    if (i != start && (r->style & WS_GROUP)) break;
    group.push_back(*i);
  }
  return group;
}

// Builds the Qt widget of the class and wires its signals to notifications.
bool ctlCreate(WindowRec *rec, const char *className, const char *text, QWidget *parent) {
  assert(pmIsMainThread());
  const ControlClass *cls = nullptr;
  for (const ControlClass &c : kControlClasses)
    if (strcmp(c.name, className) == 0) cls = &c;
  if (!cls) return false;
  QWidget *w = cls->create(rec, text, parent);
  rec->kind = WinKind::Control;
  rec->className = className;
  winSetWidget(rec, w);
  installControlFilter(w);
  if (rec->style & WS_DISABLED) w->setEnabled(false);
  w->setFocusPolicy(controlFocusPolicy(rec));
  return true;
}

bool ctlSetText(WindowRec *rec, const char *text) {
  QString s = QString::fromUtf8(text ? text : "");
  QWidget *w = rec->widget;
  if (auto *edit = qobject_cast<QLineEdit *>(w))
    edit->setText(entryFitText(edit, s));
  else if (auto *mle = qobject_cast<QPlainTextEdit *>(w))
    mle->setPlainText(s);
  else if (auto *combo = qobject_cast<QComboBox *>(w)) {
    if (combo->isEditable())
      combo->setEditText(s);
    else
      combo->setCurrentIndex(combo->findText(s));
  } else if (auto *box = qobject_cast<QGroupBox *>(w))
    box->setTitle(ctlLabelText(text));
  // Text set at run time is data (a file name, a note): its '~' stays unless the control
  // draws mnemonics; template texts always mark their mnemonic with '~'.
  else if (auto *label = qobject_cast<QLabel *>(w))
    label->setText((rec->style & DT_MNEMONIC) ? ctlLabelText(text) : s);
  else if (auto *push = qobject_cast<QPushButton *>(w); push && !buttonIsUserDrawn(w))
    push->setText(s.replace("~", "&"));
  else if (auto *button = qobject_cast<QAbstractButton *>(w))
    button->setText(ctlLabelText(text));
  if (rec->ctl == CtlClass::Button) ctlRefreshAccessibleName(rec);
  rec->text = text ? text : "";
  return true;
}

bool ctlQueryText(WindowRec *rec, std::string *out) {
  QWidget *w = rec->widget;
  if (auto *edit = qobject_cast<QLineEdit *>(w))
    *out = edit->text().toStdString();
  else if (auto *mle = qobject_cast<QPlainTextEdit *>(w))
    *out = mle->toPlainText().toStdString();
  else if (auto *combo = qobject_cast<QComboBox *>(w))
    *out = combo->currentText().toStdString();
  else
    *out = rec->text;
  return true;
}
