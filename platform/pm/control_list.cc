// The list messages (LM_*) shared by the list box and the combination box's list.
#include <QComboBox>
#include <QListWidget>

#include "control_internal.h"

namespace {

// Where LM_INSERTITEM puts text: at index, in sorted place, or at the end for any other index.
int insertPosition(const ListItems &items, SHORT index, const QString &text) {
  // Sorted insertion walks past every item that compares less than or equal, ignoring case, so
  // equal texts go after existing ones. For example, with items "apple" and "Cherry", "banana"
  // ascending lands at 1. With sign -1 the order flips for descending.
  int count = items.count();
  if (index == LIT_SORTASCENDING || index == LIT_SORTDESCENDING) {
    int sign = index == LIT_SORTASCENDING ? 1 : -1;
    int at = 0;
    while (at < count && sign * QString::compare(items.text(at), text, Qt::CaseInsensitive) <= 0) at++;
    return at;
  }
  // A negative index that is not a sort code, or one past the count, appends at the end.
  return index < 0 || index > count ? count : index;
}

MRESULT selectItem(ListItems items, SHORT index, bool valid, MPARAM mp2) {
  // LIT_NONE clears every selection: a list box clears its selection and a combo sets its index to
  // -1.
  if (index == LIT_NONE) {
    if (items.list)
      items.list->clearSelection();
    else
      items.combo->setCurrentIndex(-1);
    return MRFROMSHORT(TRUE);
  }
  if (!valid) return 0;
  // A nonzero mp2 selects the item and zero deselects it.
  items.select(index, SHORT1FROMMP(mp2) != 0);
  return MRFROMSHORT(TRUE);
}

MRESULT queryTopIndex(const ListItems &items) {
  if (!items.list || items.count() == 0) return MRFROMSHORT(static_cast<USHORT>(LIT_NONE));
  // The item at viewport pixel (2,2) is taken as the top visible row; when no item is there, 0 is
  // answered.
  QListWidgetItem *top = items.list->itemAt(2, 2);
  return MRFROMSHORT(top ? items.list->row(top) : 0);
}

}  // namespace

int ListItems::count() const { return list ? list->count() : combo->count(); }
QString ListItems::text(int i) const { return list ? list->item(i)->text() : combo->itemText(i); }
void ListItems::insert(int i, const QString &s) { list ? list->insertItem(i, s) : combo->insertItem(i, s); }
// takeItem only detaches the item from the list, so delete frees it.
void ListItems::remove(int i) { list ? delete list->takeItem(i) : combo->removeItem(i); }
void ListItems::clear() { list ? list->clear() : combo->clear(); }
void ListItems::setText(int i, const QString &s) { list ? list->item(i)->setText(s) : combo->setItemText(i, s); }
bool ListItems::selected(int i) const { return list ? list->item(i)->isSelected() : combo->currentIndex() == i; }

void ListItems::select(int i, bool on) {
  if (list) {
    // In a single-selection list, setCurrentRow also moves the current item so it follows the
    // selection.
    if (on && list->selectionMode() == QAbstractItemView::SingleSelection) list->setCurrentRow(i);
    list->item(i)->setSelected(on);
  } else {
    // A combo has only one current item, so deselecting sets -1 whatever i is.
    combo->setCurrentIndex(on ? i : -1);
  }
}

ULONG ListItems::handle(int i) const {
  // The handle is stored as item data in the UserRole; an item never given one answers 0 from
  // toUInt.
  return (list ? list->item(i)->data(Qt::UserRole) : combo->itemData(i)).toUInt();
}

void ListItems::setHandle(int i, ULONG h) { list ? list->item(i)->setData(Qt::UserRole, h) : combo->setItemData(i, h); }

MRESULT listMessage(ListItems items, ULONG msg, MPARAM mp1, MPARAM mp2, bool *handled) {
  *handled = true;
  int count = items.count();
  // The index is read as signed so the negative LIT_* codes compare correctly. valid covers
  // 0..count-1 only.
  SHORT index = static_cast<SHORT>(SHORT1FROMMP(mp1));
  bool valid = index >= 0 && index < count;
  switch (msg) {
    case LM_QUERYITEMCOUNT:
      return MRFROMSHORT(count);
    case LM_INSERTITEM: {
      auto *given = static_cast<const char *>(PVOIDFROMMP(mp2));
      QString text = QString::fromUtf8(given ? given : "");
      int at = insertPosition(items, index, text);
      items.insert(at, text);
      return MRFROMSHORT(at);
    }
    case LM_DELETEITEM:
      if (valid) items.remove(index);
      // The remaining count is returned; an invalid index deletes nothing.
      return MRFROMSHORT(items.count());
    case LM_DELETEALL:
      items.clear();
      return MRFROMSHORT(TRUE);
    case LM_SELECTITEM:
      return selectItem(items, index, valid, mp2);
    case LM_QUERYSELECTION: {
      // LIT_FIRST starts at 0, and any other index starts just after it, so repeated calls step
      // through a multiple selection.
      for (int i = index == LIT_FIRST ? 0 : index + 1; i < count; i++)
        if (items.selected(i)) return MRFROMSHORT(i);
      return MRFROMSHORT(static_cast<USHORT>(LIT_NONE));
    }
    case LM_QUERYITEMTEXT:
      if (!valid) return 0;
      return MRFROMLONG(
          copyOut(items.text(index).toStdString(), SHORT2FROMMP(mp1), static_cast<char *>(PVOIDFROMMP(mp2))));
    case LM_QUERYITEMTEXTLENGTH:
      // The length is in UTF-8 bytes, not characters, matching the UTF-8 text that
      // LM_QUERYITEMTEXT copies out.
      return valid ? MRFROMSHORT(items.text(index).toUtf8().size()) : MRFROMSHORT(static_cast<USHORT>(LIT_ERROR));
    case LM_SETITEMTEXT:
      if (!valid) return 0;
      items.setText(index, QString::fromUtf8(static_cast<const char *>(PVOIDFROMMP(mp2))));
      return MRFROMSHORT(TRUE);
    case LM_SETITEMHANDLE:
      if (!valid) return 0;
      items.setHandle(index, LONGFROMMP(mp2));
      return MRFROMSHORT(TRUE);
    case LM_QUERYITEMHANDLE:
      return valid ? MRFROMLONG(items.handle(index)) : 0;
    case LM_SETTOPINDEX:
      if (items.list && valid) items.list->scrollToItem(items.list->item(index), QAbstractItemView::PositionAtTop);
      // The answer is whether the index is valid, even for a combo, where nothing scrolls.
      return MRFROMSHORT(valid);
    case LM_QUERYTOPINDEX:
      return queryTopIndex(items);
  }
  *handled = false;
  return 0;
}
