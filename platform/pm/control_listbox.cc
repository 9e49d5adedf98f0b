// The list box control (QListWidget): its LN_* notifications; its messages are the list messages.
#include <QListWidget>

#include "control_internal.h"

namespace {

// Hands each message to listMessage with the QListWidget and no combination box. If that handler
// leaves the message unhandled, or the window's widget is not a QListWidget, the message goes to
// WinDefWindowProc.
MRESULT listBoxProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  auto *list = ctlWidgetAs<QListWidget>(hwnd);
  bool handled = false;
  MRESULT r = list ? listMessage({list, nullptr}, msg, mp1, mp2, &handled) : 0;
  return handled ? r : WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// LS_MULTIPLESEL wins when both selection styles are set. With neither style, the list allows a
// single selection.
QAbstractItemView::SelectionMode selectionMode(ULONG style) {
  if (style & LS_MULTIPLESEL) return QAbstractItemView::MultiSelection;
  return (style & LS_EXTENDEDSEL) ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection;
}

}  // namespace

QWidget *listBoxCreate(WindowRec *rec, const char *, QWidget *parent) {
  rec->ctl = CtlClass::ListBox;
  rec->proc = listBoxProc;
  HWND hwnd = rec->hwnd;
  auto *list = new QListWidget(parent);
  list->setSelectionMode(selectionMode(rec->style));
  // The lambdas capture the HWND rather than the record, so ctlNotify looks the window up again
  // and stays silent while it is being destroyed.
  QObject::connect(list, &QListWidget::itemSelectionChanged, [hwnd] { ctlNotify(hwnd, LN_SELECT); });
  QObject::connect(list, &QListWidget::itemActivated, [hwnd] { ctlNotify(hwnd, LN_ENTER); });
  return list;
}
