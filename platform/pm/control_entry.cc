// The entry field control (QLineEdit): the EM_* messages and EN_* notifications.
#include <QLineEdit>

#include "control_internal.h"

namespace {

MRESULT entryProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  WindowRec *rec = winFind(hwnd);
  auto *edit = ctlWidgetAs<QLineEdit>(hwnd);
  bool handled = false;
  // Without a record or a QLineEdit, every message goes to WinDefWindowProc.
  MRESULT r = rec && edit ? entryMessage(rec, edit, msg, mp1, &handled) : 0;
  return handled ? r : WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

MRESULT entryMessage(WindowRec *rec, QLineEdit *edit, ULONG msg, MPARAM mp1, bool *handled) {
  *handled = true;
  switch (msg) {
    // Reading clears the flag, so a second query answers FALSE until textChanged sets it again,
    // including for text set by the program.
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
      // Both ends are clamped to the text length. For text "abc" and mp1 (1,10), the selection
      // starts at 1 with length 2.
      int first = std::min<int>(SHORT1FROMMP(mp1), length);
      int last = std::min<int>(SHORT2FROMMP(mp1), length);
      edit->setSelection(first, last - first);
      return MRFROMSHORT(TRUE);
    }
    case EM_QUERYSEL: {
      // With no selection, both halves carry the cursor position.
      if (!edit->hasSelectedText()) return MRFROM2SHORT(edit->cursorPosition(), edit->cursorPosition());
      int start = edit->selectionStart();
      // The end is the start plus the selected length, so "bc" selected in "abc" gives (1,3).
      return MRFROM2SHORT(start, start + edit->selectedText().length());
    }
    case EM_SETREADONLY: {
      bool previous = edit->isReadOnly();
      // The previous read-only state is returned.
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
    // These are accepted but change nothing and answer 0.
    case EM_SETINSERTMODE:
      return 0;
  }
  *handled = false;
  return 0;
}

QWidget *entryCreate(WindowRec *rec, const char *text, QWidget *parent) {
  rec->ctl = CtlClass::EntryField;
  rec->proc = entryProc;
  HWND hwnd = rec->hwnd;
  auto *edit = new QLineEdit(QString::fromUtf8(text ? text : ""), parent);
  if (rec->style & ES_READONLY) edit->setReadOnly(true);
  if (rec->style & ES_UNREADABLE) edit->setEchoMode(QLineEdit::Password);
  edit->setAlignment((rec->style & ES_CENTER)  ? Qt::AlignHCenter
                     : (rec->style & ES_RIGHT) ? Qt::AlignRight
                                               : Qt::AlignLeft);
  // The widget gets a frame only with ES_MARGIN.
  edit->setFrame(rec->style & ES_MARGIN);
  QObject::connect(edit, &QLineEdit::textChanged, [hwnd] {
    if (WindowRec *r = winFind(hwnd)) r->changed = true;
    ctlNotify(hwnd, EN_CHANGE);
  });
  return edit;
}
