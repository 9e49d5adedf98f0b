// Test hooks: responders for message boxes, modal dialogs, file dialogs and job properties.
#include "pm_test_hooks.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "win_internal.h"

namespace {

// Each responder starts empty; while one is empty its hook returns false and leaves the caller to
// go on without it.
std::function<ULONG(const PmMessageBox &)> messageBoxResponder;
std::function<void(HWND, ULONG)> dialogResponder;
std::function<LONG(PFILEDLG)> fileDialogResponder;
std::function<bool(const char *, PDRIVDATA)> jobPropertiesResponder;

}  // namespace

void PmTestSetMessageBoxResponder(std::function<ULONG(const PmMessageBox &)> responder) {
  messageBoxResponder = std::move(responder);
}

void PmTestSetDialogResponder(std::function<void(HWND, ULONG)> responder) { dialogResponder = std::move(responder); }

void PmTestSetFileDialogResponder(std::function<LONG(PFILEDLG)> responder) {
  fileDialogResponder = std::move(responder);
}

void PmTestSetJobPropertiesResponder(std::function<bool(const char *, PDRIVDATA)> responder) {
  jobPropertiesResponder = std::move(responder);
}

bool hookMessageBox(const PmMessageBox &box, ULONG *answer) {
  if (!messageBoxResponder) return false;
  *answer = messageBoxResponder(box);
  return true;
}

// True only while a dialog responder is set.
bool hookDialogActive() { return static_cast<bool>(dialogResponder); }

// Runs the responder inside the dialog's loop; a dialog it leaves open ends with DID_CANCEL.
void hookRunDialog(HWND hwndDlg, ULONG idDlg) {
  // A dialog that ended on its own before its loop came round needs no answer.
  WindowRec *before = winFind(hwndDlg);
  if (!dialogResponder || !before || before->dismissed) return;
  // The copy keeps the running callable alive if the responder sets a new one through
  // PmTestSetDialogResponder.
  auto responder = dialogResponder;  // the responder may replace itself
  responder(hwndDlg, idDlg);
  // The window is looked up again because the responder may have destroyed it, leaving `before`
  // dangling.
  WindowRec *rec = winFind(hwndDlg);
  if (rec && !rec->dismissed) WinDismissDlg(hwndDlg, DID_CANCEL);
}

bool hookFileDialog(PFILEDLG pfild, LONG *answer) {
  if (!fileDialogResponder) return false;
  *answer = fileDialogResponder(pfild);
  return true;
}

bool hookJobProperties(const char *queue, PDRIVDATA pDrivData, bool *accepted) {
  if (!jobPropertiesResponder) return false;
  *accepted = jobPropertiesResponder(queue, pDrivData);
  return true;
}

// Lists the texts of the dialog's direct children that do not fit their widget: labels with text,
// check boxes and radio buttons only. An unknown dialog gives an empty list.
std::vector<std::string> PmTestClippedTexts(HWND hwndDlg) {
  std::vector<std::string> clipped;
  WindowRec *dlg = winFind(hwndDlg);
  if (!dlg) return clipped;
  for (HWND child : dlg->children) {
    WindowRec *rec = winFind(child);
    QWidget *w = rec ? rec->widget.data() : nullptr;
    bool fits = true;
    QString text;
    if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty()) {
      text = label->text();
      QRect box = label->contentsRect();
      // A wrapped label is too small when the height it needs at its width exceeds its height. An
      // unwrapped one is too small when its text's advance exceeds its width, e.g. 130 px of text
      // in a 120 px box.
      if (label->wordWrap())
        fits = label->heightForWidth(box.width()) <= box.height();
      else
        fits = label->fontMetrics().horizontalAdvance(label->text()) <= box.width();
    } else if (auto *button = qobject_cast<QAbstractButton *>(w);
               button && (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w))) {
      text = button->text();
      // A check box or radio button is clipped when its preferred width is wider than its actual
      // one.
      fits = w->sizeHint().width() <= w->width();
    }
    if (!fits) clipped.push_back(text.toStdString());
  }
  return clipped;
}
