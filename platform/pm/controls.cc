// The controls: entry field (QLineEdit), buttons (QPushButton, QCheckBox, QRadioButton, owner
// drawn), static text and group box (QLabel, QGroupBox), list box (QListWidget), multi-line edit
// (QPlainTextEdit), scroll bar (QScrollBar) and combination box (QComboBox), with their messages
// and notifications.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>

#include "ps_bridge.h"
#include "win_internal.h"

namespace {

// Tells the control's owner (its dialog) about a change: WM_CONTROL (id, code), control data.
void notify(HWND hwnd, USHORT code, MPARAM data = 0) {
  WindowRec *rec = winFind(hwnd);
  if (!rec || rec->destroying) return;
  HWND owner = rec->owner ? rec->owner : rec->parent;
  if (winIsLive(owner)) WinSendMsg(owner, WM_CONTROL, MPFROM2SHORT(rec->id, code), data ? data : MPFROMHWND(hwnd));
}

template <class W>
W *widgetAs(HWND hwnd) {
  WindowRec *rec = winFind(hwnd);
  return rec ? qobject_cast<W *>(rec->widget.data()) : nullptr;
}

QString fromUtf8OrLatin1(const char *data, int size) {
  QByteArray bytes(data, size);
  QString s = QString::fromUtf8(bytes);
  // Bytes that are not UTF-8 (older files) are read as Latin-1 rather than lost.
  if (s.contains(QChar::ReplacementCharacter) && !bytes.contains("\xEF\xBF\xBD")) s = QString::fromLatin1(bytes);
  return s;
}

// ---- Owner-drawn button: the owner paints it on BN_PAINT. ----
class UserButton : public QPushButton {
 public:
  explicit UserButton(HWND hwnd, QWidget *parent) : QPushButton(parent), hwnd_(hwnd) {}

 protected:
  void paintEvent(QPaintEvent *) override {
    WindowRec *rec = winFind(hwnd_);
    if (!rec || rec->destroying) return;
    QImage image(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(palette().color(QPalette::Button));
    ULONG state = (isDown() || rec->checked ? BDS_HILITED : 0) | (isEnabled() ? 0 : BDS_DISABLED) |
                  (isDefault() ? BDS_DEFAULT : 0);
    USERBUTTON ub = {hwnd_, 0, state, lastState_};
    ub.hps = PsCreateOnDevice(&image, image.height(), hwnd_, nullptr);
    if (ub.hps) {
      notify(hwnd_, BN_PAINT, MPFROMP(&ub));
      PsRelease(ub.hps);
    }
    lastState_ = state;
    QPainter painter(this);
    painter.drawImage(0, 0, image);
  }

 private:
  HWND hwnd_;
  ULONG lastState_ = 0;
};

// The radio buttons of the control's group.
std::vector<HWND> radioGroup(HWND hwnd) {
  std::vector<HWND> radios;
  for (HWND member : ctlGroup(hwnd))
    if (WindowRec *r = winFind(member); r && qobject_cast<QRadioButton *>(r->widget.data())) radios.push_back(member);
  return radios;
}

LONG buttonStyle(const WindowRec *rec) { return rec->style & BS_PRIMARYSTYLES; }

int checkState(WindowRec *rec) {
  if (auto *box = qobject_cast<QCheckBox *>(rec->widget.data())) {
    Qt::CheckState s = box->checkState();
    return s == Qt::Checked ? 1 : s == Qt::PartiallyChecked ? 2 : 0;
  }
  if (auto *radio = qobject_cast<QRadioButton *>(rec->widget.data())) return radio->isChecked() ? 1 : 0;
  return rec->checked ? 1 : 0;
}

void setCheckState(WindowRec *rec, int state) {
  QWidget *w = rec->widget;
  QSignalBlocker block(w);
  if (auto *box = qobject_cast<QCheckBox *>(w))
    box->setCheckState(state == 1 ? Qt::Checked : state == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
  else if (auto *radio = qobject_cast<QRadioButton *>(w))
    radio->setChecked(state != 0);
  else {
    rec->checked = state != 0;
    w->update();
  }
}

// Auto check boxes and auto radio buttons change themselves (radio: the group's others go off);
// the others keep their state for the owner to set. Push buttons post WM_COMMAND.
void buttonClicked(HWND hwnd) {
  WindowRec *rec = winFind(hwnd);
  if (!rec || rec->destroying) return;
  LONG style = buttonStyle(rec);
  HWND owner = rec->owner ? rec->owner : rec->parent;
  if (style == BS_PUSHBUTTON) {
    ULONG msg = (rec->style & BS_HELP) ? WM_HELP : (rec->style & BS_SYSCOMMAND) ? WM_SYSCOMMAND : WM_COMMAND;
    WinPostMsg(owner, msg, MPFROMSHORT(rec->id), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
    return;
  }
  if (style == BS_AUTORADIOBUTTON) {
    for (HWND other : radioGroup(hwnd))
      if (WindowRec *r = winFind(other)) setCheckState(r, other == hwnd ? 1 : 0);
  } else if (style == BS_RADIOBUTTON || style == BS_CHECKBOX || style == BS_3STATE) {
    // Qt has toggled it; the owner decides.
    int now = checkState(rec);
    setCheckState(rec, style == BS_3STATE ? (now + 2) % 3 : !now);
  }
  notify(hwnd, BN_CLICKED);
}

MRESULT buttonProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  WindowRec *rec = winFind(hwnd);
  if (!rec || !rec->widget) return 0;
  auto *button = qobject_cast<QAbstractButton *>(rec->widget.data());
  switch (msg) {
    case BM_CLICK:
      if (button && button->isEnabled()) button->click();
      return 0;
    case BM_QUERYCHECK:
      return MRFROMSHORT(checkState(rec));
    case BM_SETCHECK: {
      int previous = checkState(rec);
      setCheckState(rec, SHORT1FROMMP(mp1));
      return MRFROMSHORT(previous);
    }
    case BM_QUERYCHECKINDEX: {
      std::vector<HWND> group = radioGroup(hwnd);
      for (size_t i = 0; i < group.size(); i++)
        if (WindowRec *r = winFind(group[i]); r && checkState(r)) return MRFROMSHORT(i);
      return MRFROMSHORT(static_cast<USHORT>(-1));
    }
    case BM_SETHILITE: {
      bool previous = button && button->isDown();
      if (button) button->setDown(SHORT1FROMMP(mp1));
      return MRFROMSHORT(previous);
    }
    case BM_QUERYHILITE:
      return MRFROMSHORT(button && button->isDown());
    case BM_SETDEFAULT:
      if (auto *push = qobject_cast<QPushButton *>(button)) push->setDefault(SHORT1FROMMP(mp1));
      return MRFROMSHORT(TRUE);
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// ---- Entry field. ----
MRESULT entryMessage(WindowRec *rec, QLineEdit *edit, ULONG msg, MPARAM mp1, bool *handled) {
  *handled = true;
  switch (msg) {
    case EM_QUERYCHANGED: {
      bool changed = rec->changed;
      rec->changed = false;
      return MRFROMSHORT(changed);
    }
    case EM_SETTEXTLIMIT:
      entrySetByteLimit(edit, SHORT1FROMMP(mp1));
      return MRFROMSHORT(TRUE);
    case EM_SETSEL: {
      int length = edit->text().length();
      int first = std::min<int>(SHORT1FROMMP(mp1), length);
      int last = std::min<int>(SHORT2FROMMP(mp1), length);
      edit->setSelection(first, last - first);
      return MRFROMSHORT(TRUE);
    }
    case EM_QUERYSEL: {
      if (!edit->hasSelectedText()) return MRFROM2SHORT(edit->cursorPosition(), edit->cursorPosition());
      int start = edit->selectionStart();
      return MRFROM2SHORT(start, start + edit->selectedText().length());
    }
    case EM_SETREADONLY: {
      bool previous = edit->isReadOnly();
      edit->setReadOnly(SHORT1FROMMP(mp1));
      return MRFROMSHORT(previous);
    }
    case EM_QUERYREADONLY:
      return MRFROMSHORT(edit->isReadOnly());
    case EM_CUT:
      edit->cut();
      return MRFROMSHORT(TRUE);
    case EM_COPY:
      edit->copy();
      return MRFROMSHORT(TRUE);
    case EM_PASTE:
      edit->paste();
      return MRFROMSHORT(TRUE);
    case EM_CLEAR:
      edit->del();
      return MRFROMSHORT(TRUE);
    case EM_QUERYFIRSTCHAR:
    case EM_SETFIRSTCHAR:
    case EM_SETINSERTMODE:
      return 0;
  }
  *handled = false;
  return 0;
}

MRESULT entryProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  WindowRec *rec = winFind(hwnd);
  auto *edit = widgetAs<QLineEdit>(hwnd);
  bool handled = false;
  MRESULT r = rec && edit ? entryMessage(rec, edit, msg, mp1, &handled) : 0;
  return handled ? r : WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// ---- List items, shared by the list box and the combination box. ----
struct ListItems {
  QListWidget *list = nullptr;
  QComboBox *combo = nullptr;
  int count() const { return list ? list->count() : combo->count(); }
  QString text(int i) const { return list ? list->item(i)->text() : combo->itemText(i); }
  void insert(int i, const QString &s) { list ? list->insertItem(i, s) : combo->insertItem(i, s); }
  void remove(int i) { list ? delete list->takeItem(i) : combo->removeItem(i); }
  void clear() { list ? list->clear() : combo->clear(); }
  void setText(int i, const QString &s) { list ? list->item(i)->setText(s) : combo->setItemText(i, s); }
  bool selected(int i) const { return list ? list->item(i)->isSelected() : combo->currentIndex() == i; }
  void select(int i, bool on) {
    if (list) {
      if (on && list->selectionMode() == QAbstractItemView::SingleSelection) list->setCurrentRow(i);
      list->item(i)->setSelected(on);
    } else {
      combo->setCurrentIndex(on ? i : -1);
    }
  }
  ULONG handle(int i) const {
    return (list ? list->item(i)->data(Qt::UserRole) : combo->itemData(i)).toUInt();
  }
  void setHandle(int i, ULONG h) {
    list ? list->item(i)->setData(Qt::UserRole, h) : combo->setItemData(i, h);
  }
};

MRESULT listMessage(ListItems items, ULONG msg, MPARAM mp1, MPARAM mp2, bool *handled) {
  *handled = true;
  int count = items.count();
  SHORT index = static_cast<SHORT>(SHORT1FROMMP(mp1));
  bool valid = index >= 0 && index < count;
  switch (msg) {
    case LM_QUERYITEMCOUNT:
      return MRFROMSHORT(count);
    case LM_INSERTITEM: {
      QString text = QString::fromUtf8(static_cast<const char *>(PVOIDFROMMP(mp2)) ? static_cast<const char *>(PVOIDFROMMP(mp2)) : "");
      int at = index;
      if (index == LIT_SORTASCENDING || index == LIT_SORTDESCENDING) {
        int sign = index == LIT_SORTASCENDING ? 1 : -1;
        at = 0;
        while (at < count && sign * QString::compare(items.text(at), text, Qt::CaseInsensitive) <= 0) at++;
      } else if (index < 0 || index > count) {
        at = count;
      }
      items.insert(at, text);
      return MRFROMSHORT(at);
    }
    case LM_DELETEITEM:
      if (valid) items.remove(index);
      return MRFROMSHORT(items.count());
    case LM_DELETEALL:
      items.clear();
      return MRFROMSHORT(TRUE);
    case LM_SELECTITEM:
      if (index == LIT_NONE) {
        if (items.list) items.list->clearSelection();
        else items.combo->setCurrentIndex(-1);
        return MRFROMSHORT(TRUE);
      }
      if (!valid) return 0;
      items.select(index, SHORT1FROMMP(mp2) != 0);
      return MRFROMSHORT(TRUE);
    case LM_QUERYSELECTION: {
      for (int i = index == LIT_FIRST ? 0 : index + 1; i < count; i++)
        if (items.selected(i)) return MRFROMSHORT(i);
      return MRFROMSHORT(static_cast<USHORT>(LIT_NONE));
    }
    case LM_QUERYITEMTEXT:
      if (!valid) return 0;
      return MRFROMLONG(copyOut(items.text(index).toStdString(), SHORT2FROMMP(mp1), static_cast<char *>(PVOIDFROMMP(mp2))));
    case LM_QUERYITEMTEXTLENGTH:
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
      return MRFROMSHORT(valid);
    case LM_QUERYTOPINDEX: {
      if (!items.list || count == 0) return MRFROMSHORT(static_cast<USHORT>(LIT_NONE));
      QListWidgetItem *top = items.list->itemAt(2, 2);
      return MRFROMSHORT(top ? items.list->row(top) : 0);
    }
  }
  *handled = false;
  return 0;
}

MRESULT listBoxProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  auto *list = widgetAs<QListWidget>(hwnd);
  bool handled = false;
  MRESULT r = list ? listMessage({list, nullptr}, msg, mp1, mp2, &handled) : 0;
  return handled ? r : WinDefWindowProc(hwnd, msg, mp1, mp2);
}

MRESULT comboProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  WindowRec *rec = winFind(hwnd);
  auto *combo = widgetAs<QComboBox>(hwnd);
  if (!rec || !combo) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  bool handled = false;
  MRESULT r = listMessage({nullptr, combo}, msg, mp1, mp2, &handled);
  if (!handled && combo->lineEdit()) r = entryMessage(rec, combo->lineEdit(), msg, mp1, &handled);
  if (!handled && msg == EM_QUERYCHANGED) {
    bool changed = rec->changed;
    rec->changed = false;
    return MRFROMSHORT(changed);
  }
  if (!handled && msg == CBM_SHOWLIST) {
    SHORT1FROMMP(mp1) ? combo->showPopup() : combo->hidePopup();
    return MRFROMSHORT(TRUE);
  }
  return handled ? r : WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// ---- Multi-line edit. ----
// Encodes text for export: UTF-8, line ends LF (MLFIE_NOTRANS) or CR LF (the other formats).
QByteArray exportForm(const QString &text, LONG format) {
  QString out = text;
  if (format != MLFIE_NOTRANS) out.replace("\n", "\r\n");
  return out.toUtf8();
}

MRESULT mleProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  WindowRec *rec = winFind(hwnd);
  auto *edit = widgetAs<QPlainTextEdit>(hwnd);
  if (!rec || !edit) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  QString text = edit->toPlainText();
  switch (msg) {
    case MLM_QUERYCHANGED:
      return MRFROMSHORT(rec->changed);
    case MLM_SETCHANGED: {
      bool previous = rec->changed;
      rec->changed = SHORT1FROMMP(mp1) != 0;
      return MRFROMSHORT(previous);
    }
    case MLM_SETTEXTLIMIT:
      edit->setProperty("tkLimit", QVariant::fromValue<int>(LONGFROMMP(mp1)));
      return 0;
    case MLM_QUERYTEXTLIMIT:
      return MRFROMLONG(edit->property("tkLimit").isValid() ? edit->property("tkLimit").toInt() : -1);
    case MLM_QUERYTEXTLENGTH:
    case MLM_QUERYFORMATTEXTLENGTH:
      return MRFROMLONG(exportForm(text, rec->mleFormat).size());
    case MLM_FORMAT:
      rec->mleFormat = LONGFROMMP(mp1);
      return MRFROMSHORT(TRUE);
    case MLM_SETIMPORTEXPORT:
      rec->ieBuffer = static_cast<char *>(PVOIDFROMMP(mp1));
      rec->ieSize = LONGFROMMP(mp2);
      return MRFROMSHORT(TRUE);
    // Takes mp2 bytes of the import buffer, inserts them at *mp1 and advances *mp1.
    case MLM_IMPORT: {
      auto *ipt = static_cast<PIPT>(PVOIDFROMMP(mp1));
      ULONG bytes = std::min(LONGFROMMP(mp2), rec->ieSize);
      if (!ipt || !rec->ieBuffer) return 0;
      QString piece = fromUtf8OrLatin1(rec->ieBuffer, static_cast<int>(bytes));
      piece.replace("\r\n", "\n");
      QTextCursor cursor(edit->document());
      cursor.setPosition(std::clamp<int>(*ipt, 0, text.length()));
      cursor.insertText(piece);
      *ipt = cursor.position();
      return MRFROMLONG(bytes);
    }
    // Copies whole characters from *mp1 into the export buffer, at most *mp2 bytes; advances
    // *mp1 and lowers *mp2 by what was copied; answers the bytes copied.
    case MLM_EXPORT: {
      auto *ipt = static_cast<PIPT>(PVOIDFROMMP(mp1));
      auto *pcb = static_cast<PULONG>(PVOIDFROMMP(mp2));
      if (!ipt || !pcb || !rec->ieBuffer) return 0;
      ULONG room = std::min(*pcb, rec->ieSize);
      int pos = std::clamp<int>(*ipt, 0, text.length());
      ULONG copied = 0;
      while (pos < text.length()) {
        int n = text[pos].isHighSurrogate() && pos + 1 < text.length() ? 2 : 1;
        QByteArray piece = exportForm(text.mid(pos, n), rec->mleFormat);
        if (copied + piece.size() > room) break;
        memcpy(rec->ieBuffer + copied, piece.data(), piece.size());
        copied += piece.size();
        pos += n;
      }
      *ipt = pos;
      *pcb -= copied;
      return MRFROMLONG(copied);
    }
    case MLM_DELETE: {
      int first = std::clamp<int>(LONGFROMMP(mp1), 0, text.length());
      int count = std::clamp<int>(LONGFROMMP(mp2), 0, text.length() - first);
      QTextCursor cursor(edit->document());
      cursor.setPosition(first);
      cursor.setPosition(first + count, QTextCursor::KeepAnchor);
      cursor.removeSelectedText();
      return MRFROMLONG(count);
    }
    case MLM_INSERT:
      edit->insertPlainText(QString::fromUtf8(static_cast<const char *>(PVOIDFROMMP(mp1))));
      return MRFROMSHORT(TRUE);
    case MLM_SETSEL: {
      QTextCursor cursor = edit->textCursor();
      cursor.setPosition(std::clamp<int>(LONGFROMMP(mp1), 0, text.length()));
      cursor.setPosition(std::clamp<int>(LONGFROMMP(mp2), 0, text.length()), QTextCursor::KeepAnchor);
      edit->setTextCursor(cursor);
      return MRFROMSHORT(TRUE);
    }
    case MLM_QUERYSEL:
      return MRFROMLONG(edit->textCursor().position());
    case MLM_SETREADONLY: {
      bool previous = edit->isReadOnly();
      edit->setReadOnly(SHORT1FROMMP(mp1));
      return MRFROMSHORT(previous);
    }
    case MLM_QUERYREADONLY:
      return MRFROMSHORT(edit->isReadOnly());
    case MLM_SETWRAP:
      edit->setLineWrapMode(SHORT1FROMMP(mp1) ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
      return MRFROMSHORT(TRUE);
    case MLM_QUERYWRAP:
      return MRFROMSHORT(edit->lineWrapMode() != QPlainTextEdit::NoWrap);
    case MLM_QUERYLINECOUNT:
      return MRFROMLONG(edit->document()->blockCount());
    case MLM_DISABLEREFRESH:
    case MLM_ENABLEREFRESH:
      edit->setUpdatesEnabled(msg == MLM_ENABLEREFRESH);
      return MRFROMSHORT(TRUE);
    case MLM_RESETUNDO:
      edit->document()->clearUndoRedoStacks();
      return MRFROMSHORT(TRUE);
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// Keeps the text within MLM_SETTEXTLIMIT: what goes over is taken off before the cursor.
void mleEnforceLimit(QPlainTextEdit *edit) {
  QVariant limit = edit->property("tkLimit");
  if (!limit.isValid() || limit.toInt() < 0) return;
  int over = edit->document()->characterCount() - 1 - limit.toInt();
  if (over <= 0) return;
  QTextCursor cursor = edit->textCursor();
  int end = cursor.position();
  int start = std::max(0, end - over);
  cursor.setPosition(start);
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
}

// ---- Scroll bar. ----
MRESULT scrollProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  auto *bar = widgetAs<QScrollBar>(hwnd);
  if (!bar) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  switch (msg) {
    case SBM_SETSCROLLBAR:
      bar->setRange(static_cast<SHORT>(SHORT1FROMMP(mp2)), static_cast<SHORT>(SHORT2FROMMP(mp2)));
      bar->setValue(static_cast<SHORT>(SHORT1FROMMP(mp1)));
      bar->setSliderPosition(bar->value());
      return MRFROMSHORT(TRUE);
    case SBM_SETPOS:
      bar->setValue(static_cast<SHORT>(SHORT1FROMMP(mp1)));
      bar->setSliderPosition(bar->value());
      return MRFROMSHORT(TRUE);
    case SBM_QUERYPOS:
      return MRFROMSHORT(bar->value());
    case SBM_QUERYRANGE:
      return MRFROM2SHORT(bar->minimum(), bar->maximum());
    // Thumb length visible/total of the bar: Qt's page step p gives p / (range + p).
    case SBM_SETTHUMBSIZE: {
      int visible = SHORT1FROMMP(mp1), total = SHORT2FROMMP(mp1);
      int range = bar->maximum() - bar->minimum();
      int page = total > visible && visible > 0 ? std::max(1, visible * range / (total - visible)) : std::max(1, range);
      bar->setPageStep(page);
      return MRFROMSHORT(TRUE);
    }
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// The scroll bar does not move by itself: it tells its owner, which sets the position.
void scrollAction(HWND hwnd, int action) {
  WindowRec *rec = winFind(hwnd);
  auto *bar = widgetAs<QScrollBar>(hwnd);
  if (!rec || !bar || rec->destroying) return;
  USHORT cmd = 0;
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: cmd = SB_LINEUP; break;
    case QAbstractSlider::SliderSingleStepAdd: cmd = SB_LINEDOWN; break;
    case QAbstractSlider::SliderPageStepSub: cmd = SB_PAGEUP; break;
    case QAbstractSlider::SliderPageStepAdd: cmd = SB_PAGEDOWN; break;
    case QAbstractSlider::SliderMove: cmd = SB_SLIDERTRACK; break;
    default: return;
  }
  int position = bar->sliderPosition();
  if (cmd != SB_SLIDERTRACK) bar->setSliderPosition(bar->value());
  HWND owner = rec->owner ? rec->owner : rec->parent;
  ULONG msg = bar->orientation() == Qt::Vertical ? WM_VSCROLL : WM_HSCROLL;
  WinSendMsg(owner, msg, MPFROMSHORT(rec->id), MPFROM2SHORT(cmd == SB_SLIDERTRACK ? position : 0, cmd));
}

// Focus notifications, owner-chosen pointers over controls, and arrow keys on buttons.
class ControlFilter : public QObject {
 public:
  bool eventFilter(QObject *watched, QEvent *e) override {
    auto *w = qobject_cast<QWidget *>(watched);
    HWND hwnd = w ? winFromWidget(w) : 0;
    WindowRec *rec = winFind(hwnd);
    if (!rec || rec->kind != WinKind::Control || rec->destroying) return false;
    switch (e->type()) {
      case QEvent::FocusIn:
      case QEvent::FocusOut: {
        bool in = e->type() == QEvent::FocusIn;
        if (rec->ctl == CtlClass::EntryField) notify(hwnd, in ? EN_SETFOCUS : EN_KILLFOCUS);
        else if (rec->ctl == CtlClass::ListBox) notify(hwnd, in ? LN_SETFOCUS : LN_KILLFOCUS);
        else if (rec->ctl == CtlClass::Mle) notify(hwnd, in ? MLN_SETFOCUS : MLN_KILLFOCUS);
        return false;
      }
      case QEvent::Enter:
      case QEvent::MouseMove: {
        HWND owner = rec->owner ? rec->owner : rec->parent;
        HPOINTER arrow = WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE);
        auto chosen = static_cast<HPOINTER>(LONGFROMMR(WinSendMsg(owner, WM_CONTROLPOINTER, MPFROMSHORT(rec->id), MPFROMLONG(arrow))));
        const QCursor *cursor = chosen && chosen != arrow ? pointerCursor(chosen) : nullptr;
        if (cursor) w->setCursor(*cursor);
        else w->unsetCursor();
        return false;
      }
      case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(e);
        bool arrow = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_Left ||
                     key->key() == Qt::Key_Right;
        if (rec->ctl != CtlClass::Button || !arrow) return false;
        MPARAM mp1, mp2;
        if (!keyToChar(key, false, &mp1, &mp2)) return false;
        HWND owner = rec->owner ? rec->owner : rec->parent;
        WinSendMsg(owner, WM_CHAR, mp1, mp2);
        return true;
      }
      default:
        return false;
    }
  }
};

ControlFilter *controlFilter() {
  static ControlFilter *filter = new ControlFilter;
  return filter;
}

Qt::Alignment textAlignment(ULONG style) {
  Qt::Alignment a = (style & DT_CENTER) ? Qt::AlignHCenter : (style & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
  a |= (style & DT_VCENTER) ? Qt::AlignVCenter : (style & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
  return a;
}

QString labelText(const char *text) {
  QString s = QString::fromUtf8(text ? text : "");
  s.replace("~", "");
  return s;
}

QWidget *makeStatic(WindowRec *rec, const char *text, QWidget *parent) {
  ULONG kind = rec->style & 0x3F;
  if (kind == SS_GROUPBOX) {
    auto *box = new QGroupBox(labelText(text), parent);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
  }
  auto *label = new QLabel(parent);
  // Static text is shown as given: a file name or note never turns into markup.
  label->setTextFormat(Qt::PlainText);
  if (kind == SS_ICON || kind == SS_SYSICON) {
    ULONG id = text && text[0] == '#' ? strtoul(text + 1, nullptr, 10) : 0;
    label->setPixmap(pointerPixmap(NULLHANDLE, id));
  } else if (kind == SS_TEXT) {
    label->setText(labelText(text));
    label->setAlignment(textAlignment(rec->style));
    label->setWordWrap(rec->style & DT_WORDBREAK);
  } else {
    label->setFrameShape(kind >= SS_FGNDFRAME ? QFrame::Box : QFrame::NoFrame);
    label->setAutoFillBackground(kind < SS_FGNDFRAME);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, palette.color(kind == SS_FGNDRECT ? QPalette::WindowText : QPalette::Window));
    label->setPalette(palette);
  }
  return label;
}

}  // namespace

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
  std::string cls = className;
  HWND hwnd = rec->hwnd;
  QWidget *w = nullptr;
  QString qtext = QString::fromUtf8(text ? text : "");
  if (cls == WC_BUTTON) {
    rec->ctl = CtlClass::Button;
    rec->proc = buttonProc;
    LONG style = rec->style & BS_PRIMARYSTYLES;
    QAbstractButton *button;
    if (style == BS_USERBUTTON) {
      button = new UserButton(hwnd, parent);
    } else if (style == BS_CHECKBOX || style == BS_AUTOCHECKBOX || style == BS_3STATE || style == BS_AUTO3STATE) {
      auto *box = new QCheckBox(labelText(text), parent);
      box->setTristate(style == BS_3STATE || style == BS_AUTO3STATE);
      button = box;
    } else if (style == BS_RADIOBUTTON || style == BS_AUTORADIOBUTTON) {
      button = new QRadioButton(labelText(text), parent);
      button->setAutoExclusive(false);
    } else {
      auto *push = new QPushButton(qtext.replace("~", "&"), parent);
      push->setDefault(rec->style & BS_DEFAULT);
      push->setAutoDefault(false);
      button = push;
    }
    QObject::connect(button, &QAbstractButton::clicked, [hwnd] { buttonClicked(hwnd); });
    w = button;
  } else if (cls == WC_STATIC) {
    rec->ctl = CtlClass::Static;
    rec->text = text ? text : "";
    w = makeStatic(rec, text, parent);
  } else if (cls == WC_ENTRYFIELD) {
    rec->ctl = CtlClass::EntryField;
    rec->proc = entryProc;
    auto *edit = new QLineEdit(qtext, parent);
    if (rec->style & ES_READONLY) edit->setReadOnly(true);
    if (rec->style & ES_UNREADABLE) edit->setEchoMode(QLineEdit::Password);
    edit->setAlignment((rec->style & ES_CENTER) ? Qt::AlignHCenter : (rec->style & ES_RIGHT) ? Qt::AlignRight : Qt::AlignLeft);
    edit->setFrame(rec->style & ES_MARGIN);
    QObject::connect(edit, &QLineEdit::textChanged, [hwnd] {
      if (WindowRec *r = winFind(hwnd)) r->changed = true;
      notify(hwnd, EN_CHANGE);
    });
    w = edit;
  } else if (cls == WC_LISTBOX) {
    rec->ctl = CtlClass::ListBox;
    rec->proc = listBoxProc;
    auto *list = new QListWidget(parent);
    list->setSelectionMode((rec->style & LS_MULTIPLESEL)   ? QAbstractItemView::MultiSelection
                           : (rec->style & LS_EXTENDEDSEL) ? QAbstractItemView::ExtendedSelection
                                                           : QAbstractItemView::SingleSelection);
    QObject::connect(list, &QListWidget::itemSelectionChanged, [hwnd] { notify(hwnd, LN_SELECT); });
    QObject::connect(list, &QListWidget::itemActivated, [hwnd] { notify(hwnd, LN_ENTER); });
    w = list;
  } else if (cls == WC_MLE) {
    rec->ctl = CtlClass::Mle;
    rec->proc = mleProc;
    auto *edit = new QPlainTextEdit(qtext, parent);
    edit->setLineWrapMode((rec->style & MLS_WORDWRAP) ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    edit->setReadOnly(rec->style & MLS_READONLY);
    edit->setTabChangesFocus(rec->style & MLS_IGNORETAB);
    QObject::connect(edit, &QPlainTextEdit::textChanged, [hwnd, edit] {
      mleEnforceLimit(edit);
      if (WindowRec *r = winFind(hwnd)) r->changed = true;
      notify(hwnd, MLN_CHANGE);
    });
    w = edit;
  } else if (cls == WC_SCROLLBAR) {
    rec->ctl = CtlClass::ScrollBar;
    rec->proc = scrollProc;
    auto *bar = new QScrollBar((rec->style & SBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent);
    bar->setTracking(false);
    QObject::connect(bar, &QAbstractSlider::actionTriggered, [hwnd](int action) { scrollAction(hwnd, action); });
    QObject::connect(bar, &QAbstractSlider::sliderReleased, [hwnd] {
      WindowRec *r = winFind(hwnd);
      auto *b = widgetAs<QScrollBar>(hwnd);
      if (!r || !b) return;
      HWND owner = r->owner ? r->owner : r->parent;
      ULONG msg = b->orientation() == Qt::Vertical ? WM_VSCROLL : WM_HSCROLL;
      WinSendMsg(owner, msg, MPFROMSHORT(r->id), MPFROM2SHORT(b->sliderPosition(), SB_SLIDERPOSITION));
      WinSendMsg(owner, msg, MPFROMSHORT(r->id), MPFROM2SHORT(0, SB_ENDSCROLL));
    });
    w = bar;
  } else if (cls == WC_COMBOBOX) {
    rec->ctl = CtlClass::ComboBox;
    rec->proc = comboProc;
    auto *combo = new QComboBox(parent);
    combo->setEditable(!(rec->style & CBS_DROPDOWNLIST));
    if (combo->lineEdit()) combo->lineEdit()->setText(qtext);
    QObject::connect(combo, &QComboBox::editTextChanged, [hwnd] {
      if (WindowRec *r = winFind(hwnd)) r->changed = true;
      notify(hwnd, CBN_EFCHANGE);
    });
    QObject::connect(combo, &QComboBox::currentIndexChanged, [hwnd] { notify(hwnd, CBN_LBSELECT); });
    w = combo;
  } else {
    return false;
  }
  rec->kind = WinKind::Control;
  rec->className = cls;
  winSetWidget(rec, w);
  w->installEventFilter(controlFilter());
  if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->lineEdit())
    combo->lineEdit()->installEventFilter(controlFilter());
  if (auto *scroll = qobject_cast<QAbstractScrollArea *>(w)) scroll->viewport()->installEventFilter(controlFilter());
  if (rec->style & WS_DISABLED) w->setEnabled(false);
  w->setFocusPolicy((rec->style & WS_TABSTOP) || rec->ctl == CtlClass::EntryField || rec->ctl == CtlClass::Mle ||
                            rec->ctl == CtlClass::ListBox || rec->ctl == CtlClass::ComboBox
                        ? Qt::StrongFocus
                        : (rec->ctl == CtlClass::Static ? Qt::NoFocus : Qt::ClickFocus));
  return true;
}

bool ctlSetText(WindowRec *rec, const char *text) {
  QString s = QString::fromUtf8(text ? text : "");
  QWidget *w = rec->widget;
  if (auto *edit = qobject_cast<QLineEdit *>(w)) edit->setText(entryFitText(edit, s));
  else if (auto *mle = qobject_cast<QPlainTextEdit *>(w)) mle->setPlainText(s);
  else if (auto *combo = qobject_cast<QComboBox *>(w)) {
    if (combo->isEditable()) combo->setEditText(s);
    else combo->setCurrentIndex(combo->findText(s));
  } else if (auto *box = qobject_cast<QGroupBox *>(w)) box->setTitle(labelText(text));
  // Text set at run time is data (a file name, a note): its '~' stays unless the control
  // draws mnemonics; template texts always mark their mnemonic with '~'.
  else if (auto *label = qobject_cast<QLabel *>(w)) label->setText((rec->style & DT_MNEMONIC) ? labelText(text) : s);
  else if (auto *push = qobject_cast<QPushButton *>(w); push && !dynamic_cast<UserButton *>(w)) push->setText(s.replace("~", "&"));
  else if (auto *button = qobject_cast<QAbstractButton *>(w)) button->setText(labelText(text));
  if (rec->ctl == CtlClass::Button) ctlRefreshAccessibleName(rec);
  rec->text = text ? text : "";
  return true;
}

bool ctlQueryText(WindowRec *rec, std::string *out) {
  QWidget *w = rec->widget;
  if (auto *edit = qobject_cast<QLineEdit *>(w)) *out = edit->text().toStdString();
  else if (auto *mle = qobject_cast<QPlainTextEdit *>(w)) *out = mle->toPlainText().toStdString();
  else if (auto *combo = qobject_cast<QComboBox *>(w)) *out = combo->currentText().toStdString();
  else *out = rec->text;
  return true;
}

// The 16 default colour indices (0 = background white, 7 = neutral black), -1 black, -2 white.
unsigned defaultColorRgb(LONG index) {
  static const unsigned kTable[16] = {0xFFFFFF, 0x0000FF, 0xFF0000, 0xFF00FF, 0x00FF00, 0x00FFFF,
                                      0xFFFF00, 0x000000, 0x808080, 0x000080, 0x800000, 0x800080,
                                      0x008000, 0x008080, 0x808000, 0xCCCCCC};
  if (index == -1) return 0x000000;
  if (index == -2) return 0xFFFFFF;
  return index >= 0 && index < 16 ? kTable[index] : 0x000000;
}

// Colours go into the widget's QPalette (text roles for foreground, base/window for background).
BOOL WinSetPresParam(HWND hwnd, ULONG id, ULONG cbParam, PVOID pbParam) {
  WindowRec *rec = winFind(hwnd);
  if (!rec || !rec->widget || !pbParam || cbParam < 4) return FALSE;
  ULONG value;
  memcpy(&value, pbParam, 4);
  QWidget *w = rec->widget;
  QPalette palette = w->palette();
  switch (id) {
    case PP_FOREGROUNDCOLORINDEX:
    case PP_FOREGROUNDCOLOR: {
      QColor color(QRgb(id == PP_FOREGROUNDCOLOR ? value : defaultColorRgb(static_cast<LONG>(value))));
      for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) palette.setColor(role, color);
      rec->fgColorIndex = id == PP_FOREGROUNDCOLORINDEX ? static_cast<LONG>(value) : -255;
      break;
    }
    case PP_BACKGROUNDCOLORINDEX:
      // A system colour index gives the control back the theme's background (-42: a button's own).
      if (static_cast<LONG>(value) < -2) {
        QPalette theme = QApplication::palette(w);
        for (auto role : {QPalette::Base, QPalette::Window, QPalette::Button}) palette.setColor(role, theme.color(role));
        w->setAutoFillBackground(false);
        break;
      }
      [[fallthrough]];
    case PP_BACKGROUNDCOLOR: {
      QColor color(QRgb(id == PP_BACKGROUNDCOLOR ? value : defaultColorRgb(static_cast<LONG>(value))));
      for (auto role : {QPalette::Base, QPalette::Window, QPalette::Button}) palette.setColor(role, color);
      w->setAutoFillBackground(true);
      break;
    }
    default:
      return FALSE;
  }
  w->setPalette(palette);
  winCall(hwnd, WM_PRESPARAMCHANGED, MPFROMLONG(id), 0);
  return TRUE;
}

// Answers the foreground colour (index or RGB) as set; 0 bytes when it was never set.
ULONG WinQueryPresParam(HWND hwnd, ULONG id1, ULONG id2, PULONG pulId, ULONG cbBuf, PVOID pbBuf, ULONG) {
  WindowRec *rec = winFind(hwnd);
  if (!rec || !rec->widget || !pbBuf || cbBuf < 4) return 0;
  for (ULONG id : {id1, id2}) {
    ULONG value;
    if (id == PP_FOREGROUNDCOLORINDEX && rec->fgColorIndex != -255) value = static_cast<ULONG>(rec->fgColorIndex);
    else if (id == PP_FOREGROUNDCOLOR) value = rec->widget->palette().color(QPalette::Text).rgb() & 0xFFFFFF;
    else continue;
    memcpy(pbBuf, &value, 4);
    if (pulId) *pulId = id;
    return 4;
  }
  return 0;
}
