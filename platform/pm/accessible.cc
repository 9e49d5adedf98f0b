// Accessible roles of top-level windows: a frame is a window with its window menu, a dialog a
// dialog, a message box an alert; otherwise screen readers announce them as filler.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QMenu>
#include <QMessageBox>

#include "win_internal.h"

namespace {

// A frame: role Window, its window menu (the system pull-down) as a last child, and the menu
// action that opens it, so a screen reader reaches the menu Alt+Space opens.
class FrameAccessible : public QAccessibleWidget {
 public:
  FrameAccessible(QWidget *w, HWND frame) : QAccessibleWidget(w, QAccessible::Window), frame_(frame) {}

  int childCount() const override { return QAccessibleWidget::childCount() + (windowMenu() ? 1 : 0); }

  QAccessibleInterface *child(int index) const override {
    if (index == QAccessibleWidget::childCount())
      if (QMenu *menu = windowMenu()) return QAccessible::queryAccessibleInterface(menu);
    return QAccessibleWidget::child(index);
  }

  int indexOfChild(const QAccessibleInterface *child) const override {
    QMenu *menu = windowMenu();
    if (menu && child && child->object() == menu) return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (windowMenu()) names << showMenuAction();
    return names;
  }

  void doAction(const QString &name) override {
    if (name == showMenuAction())
      menuOpenSystem(frame_);
    else
      QAccessibleWidget::doAction(name);
  }

 private:
  QMenu *windowMenu() const { return winIsLive(frame_) ? menuSystemPullDown(frame_) : nullptr; }

  HWND frame_;
};

QAccessibleInterface *topLevelAccessible(const QString &, QObject *object) {
  auto *w = qobject_cast<QWidget *>(object);
  if (!w || !w->isWindow()) return nullptr;
  if (qobject_cast<QMessageBox *>(w)) return new QAccessibleWidget(w, QAccessible::AlertMessage);
  HWND hwnd = winFromWidget(w);
  WindowRec *rec = winFind(hwnd);
  if (!rec || rec->widget != w) return nullptr;
  if (rec->kind == WinKind::Frame) return new FrameAccessible(w, hwnd);
  if (rec->kind == WinKind::Dialog) return new QAccessibleWidget(w, QAccessible::Dialog);
  return nullptr;
}

}  // namespace

void accessibleInstall() {
  static bool installed = false;
  if (!installed) QAccessible::installFactory(topLevelAccessible);
  installed = true;
}
