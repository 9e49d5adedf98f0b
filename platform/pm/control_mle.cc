// The multi-line edit control (QPlainTextEdit): the MLM_* messages, import and export through the
// owner's buffer, the text limit, and the MLN_* notifications.
#include <QPlainTextEdit>
#include <QTextBlock>

#include "control_internal.h"

namespace {

QString fromUtf8OrLatin1(const char *data, int size) {
  QByteArray bytes(data, size);
  QString s = QString::fromUtf8(bytes);
  // Bytes that are not UTF-8 (older files) are read as Latin-1 rather than lost.
  if (s.contains(QChar::ReplacementCharacter) && !bytes.contains("\xEF\xBF\xBD")) s = QString::fromLatin1(bytes);
  return s;
}

// Encodes text for export: UTF-8, line ends LF (MLFIE_NOTRANS) or CR LF (the other formats).
QByteArray exportForm(const QString &text, LONG format) {
  QString out = text;
  if (format != MLFIE_NOTRANS) out.replace("\n", "\r\n");
  return out.toUtf8();
}

// Takes `bytes` bytes of the import buffer, inserts them at *ipt and advances *ipt.
MRESULT mleImport(WindowRec *rec, QPlainTextEdit *edit, PIPT ipt, ULONG bytes) {
  bytes = std::min(bytes, rec->ieSize);
  if (!ipt || !rec->ieBuffer) return 0;
  QString piece = fromUtf8OrLatin1(rec->ieBuffer, static_cast<int>(bytes));
  piece.replace("\r\n", "\n");
  QTextCursor cursor(edit->document());
  cursor.setPosition(std::clamp<int>(*ipt, 0, edit->toPlainText().length()));
  cursor.insertText(piece);
  *ipt = cursor.position();
  return MRFROMLONG(bytes);
}

// Copies whole characters from *ipt into the export buffer, at most *pcb bytes; advances *ipt and
// lowers *pcb by what was copied; answers the bytes copied.
MRESULT mleExport(WindowRec *rec, const QString &text, PIPT ipt, PULONG pcb) {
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

// Deletes count characters from first (both clamped to the text); answers the number deleted.
MRESULT mleDelete(QPlainTextEdit *edit, const QString &text, LONG first, LONG count) {
  first = std::clamp<int>(first, 0, text.length());
  count = std::clamp<int>(count, 0, text.length() - first);
  QTextCursor cursor(edit->document());
  cursor.setPosition(first);
  cursor.setPosition(first + count, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  return MRFROMLONG(count);
}

MRESULT mleSetSelection(QPlainTextEdit *edit, const QString &text, LONG anchor, LONG cursorAt) {
  QTextCursor cursor = edit->textCursor();
  cursor.setPosition(std::clamp<int>(anchor, 0, text.length()));
  cursor.setPosition(std::clamp<int>(cursorAt, 0, text.length()), QTextCursor::KeepAnchor);
  edit->setTextCursor(cursor);
  return MRFROMSHORT(TRUE);
}

// The messages on the text, its limit, format and transfers; *handled false for any other.
MRESULT mleTextMessage(WindowRec *rec, QPlainTextEdit *edit, ULONG msg, MPARAM mp1, MPARAM mp2, bool *handled) {
  *handled = true;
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
    case MLM_IMPORT:
      return mleImport(rec, edit, static_cast<PIPT>(PVOIDFROMMP(mp1)), LONGFROMMP(mp2));
    case MLM_EXPORT:
      return mleExport(rec, text, static_cast<PIPT>(PVOIDFROMMP(mp1)), static_cast<PULONG>(PVOIDFROMMP(mp2)));
    case MLM_DELETE:
      return mleDelete(edit, text, LONGFROMMP(mp1), LONGFROMMP(mp2));
    case MLM_INSERT:
      edit->insertPlainText(QString::fromUtf8(static_cast<const char *>(PVOIDFROMMP(mp1))));
      return MRFROMSHORT(TRUE);
  }
  *handled = false;
  return 0;
}

// The messages on the selection, the view and the undo history; *handled false for any other.
MRESULT mleViewMessage(QPlainTextEdit *edit, ULONG msg, MPARAM mp1, MPARAM mp2, bool *handled) {
  *handled = true;
  switch (msg) {
    case MLM_SETSEL:
      return mleSetSelection(edit, edit->toPlainText(), LONGFROMMP(mp1), LONGFROMMP(mp2));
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
  *handled = false;
  return 0;
}

MRESULT mleProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  WindowRec *rec = winFind(hwnd);
  auto *edit = ctlWidgetAs<QPlainTextEdit>(hwnd);
  if (!rec || !edit) return WinDefWindowProc(hwnd, msg, mp1, mp2);
  bool handled = false;
  MRESULT r = mleTextMessage(rec, edit, msg, mp1, mp2, &handled);
  if (!handled) r = mleViewMessage(edit, msg, mp1, mp2, &handled);
  return handled ? r : WinDefWindowProc(hwnd, msg, mp1, mp2);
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

}  // namespace

QWidget *mleCreate(WindowRec *rec, const char *text, QWidget *parent) {
  rec->ctl = CtlClass::Mle;
  rec->proc = mleProc;
  HWND hwnd = rec->hwnd;
  auto *edit = new QPlainTextEdit(QString::fromUtf8(text ? text : ""), parent);
  edit->setLineWrapMode((rec->style & MLS_WORDWRAP) ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  edit->setReadOnly(rec->style & MLS_READONLY);
  edit->setTabChangesFocus(rec->style & MLS_IGNORETAB);
  QObject::connect(edit, &QPlainTextEdit::textChanged, [hwnd, edit] {
    mleEnforceLimit(edit);
    if (WindowRec *r = winFind(hwnd)) r->changed = true;
    ctlNotify(hwnd, MLN_CHANGE);
  });
  return edit;
}
