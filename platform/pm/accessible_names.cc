// Names of controls for assistive technology: the label before a field, a group box, or a short description.
#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "win_internal.h"

namespace {

// What a control without a label is called, by class.
const char *description(CtlClass ctl) {
  switch (ctl) {
    case CtlClass::EntryField:
      return "text field";
    case CtlClass::Mle:
      return "text area";
    case CtlClass::ListBox:
      return "list";
    case CtlClass::ComboBox:
      return "combination box";
    case CtlClass::ScrollBar:
      return "scroll bar";
    case CtlClass::Button:
      return "button";
    default:
      return "";
  }
}

// The titled group box among the control's siblings whose frame holds the control, or null.
QGroupBox *enclosingGroupBox(const WindowRec *parent, QWidget *w) {
  for (HWND sibling : parent->children) {
    WindowRec *rec = winFind(sibling);
    auto *box = rec ? qobject_cast<QGroupBox *>(rec->widget.data()) : nullptr;
    if (box && !box->title().isEmpty() && box->geometry().contains(w->geometry())) return box;
  }
  return nullptr;
}

// A radio button for assistive technology. The layer keeps radio groups itself (by WS_GROUP, not
// by parent widget), so Qt's own interface, seeing no automatic exclusivity, would call every
// radio button a check box.
class AccessibleRadio : public QAccessibleWidget {
 public:
  explicit AccessibleRadio(QWidget *w) : QAccessibleWidget(w, QAccessible::RadioButton) {}
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = radio()->isChecked();
    return s;
  }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    return widget()->accessibleName().isEmpty() ? radio()->text().remove('&') : widget()->accessibleName();
  }
  QStringList actionNames() const override { return QStringList(pressAction()) << QAccessibleWidget::actionNames(); }
  void doAction(const QString &action) override {
    if (action == pressAction())
      radio()->click();
    else
      QAccessibleWidget::doAction(action);
  }

 private:
  QRadioButton *radio() const { return static_cast<QRadioButton *>(widget()); }
};

QAccessibleInterface *radioFactory(const QString &className, QObject *object) {
  if (className == QLatin1String("QRadioButton") && object && object->isWidgetType())
    return new AccessibleRadio(static_cast<QWidget *>(object));
  return nullptr;
}

}  // namespace

// Buttons speak their text; other controls the static text placed just before them (made their
// buddy, so a later change of the label is what is spoken), else the group box around them, else
// what they are.
void ctlNameForAccessibility(HWND hwnd) {
  static const bool radios = (QAccessible::installFactory(radioFactory), true);
  (void)radios;
  WindowRec *rec = winFind(hwnd);
  WindowRec *parent = rec ? winFind(rec->parent) : nullptr;
  QWidget *w = rec ? rec->widget.data() : nullptr;
  if (!w || !parent || rec->ctl == CtlClass::Static) return;
  if (rec->ctl == CtlClass::Button) return ctlRefreshAccessibleName(rec);
  auto it = std::find(parent->children.begin(), parent->children.end(), hwnd);
  WindowRec *before = it != parent->children.begin() && it != parent->children.end() ? winFind(*(it - 1)) : nullptr;
  auto *label = before ? qobject_cast<QLabel *>(before->widget.data()) : nullptr;
  if (label && !label->text().trimmed().isEmpty()) {
    label->setBuddy(w);
    return;
  }
  QGroupBox *box = enclosingGroupBox(parent, w);
  w->setAccessibleName(box ? box->title() : QString::fromUtf8(description(rec->ctl)));
}

// A button without text (an empty calendar day, an owner-drawn button) is still called something.
void ctlRefreshAccessibleName(WindowRec *rec) {
  auto *button = qobject_cast<QAbstractButton *>(rec->widget.data());
  if (!button) return;
  button->setAccessibleName(button->text().isEmpty() ? QString::fromUtf8(description(CtlClass::Button)) : QString());
}
