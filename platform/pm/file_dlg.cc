// The standard file dialog: QFileDialog in the folder and with the pattern of szFullFile.
#include <QFileDialog>

#include "pm_test_hooks.h"
#include "win_internal.h"

namespace {

// A name pattern that matches letters in either case ("*.EVD" -> "*.[eE][vV][dD]"): record files
// keep whatever case they were given.
QString caseBlind(const QString &pattern) {
  QString out;
  for (QChar c : pattern) {
    if (c.toLower() != c.toUpper())
      out += QString("[%1%2]").arg(c.toLower(), c.toUpper());
    else
      out += c;
  }
  return out;
}

}  // namespace

// szFullFile "folder/pattern" (a backslash also separates) gives the start folder and the name
// filter; the chosen path comes back in szFullFile. A path that does not fit is not chosen.
HWND WinFileDlg(HWND, HWND hwndOwner, PFILEDLG pfild) {
  if (!pfild || !pmEnsureApp()) return 0;
  pfild->lReturn = DID_CANCEL;
  pfild->lSRC = 0;
  LONG answer;
  if (hookFileDialog(pfild, &answer)) {
    pfild->lReturn = answer;
    return HWND_DESKTOP;
  }
  QString full = QString::fromUtf8(pfild->szFullFile);
  full.replace('\\', '/');
  int slash = full.lastIndexOf('/');
  QString folder = slash >= 0 ? full.left(slash + 1) : QString();
  QString pattern = slash >= 0 ? full.mid(slash + 1) : full;
  WindowRec *owner = winFind(hwndOwner);
  QWidget *parent = owner && owner->widget ? owner->widget->window() : nullptr;
  QString title = QString::fromUtf8(pfild->pszTitle ? pfild->pszTitle : "");
  QString filter = pattern.contains('*') || pattern.contains('?') ? caseBlind(pattern) : QString();
  QString filters = filter.isEmpty() || filter == "*" ? filter : filter + ";;*";
  QString chosen;
  {
    ModalScope scope;
    // A save-as dialog names a file for the caller, which decides what to do with one that exists.
    if (pfild->fl & FDS_SAVEAS_DIALOG)
      chosen = QFileDialog::getSaveFileName(parent, title, folder, filters, nullptr, QFileDialog::DontConfirmOverwrite);
    else
      chosen = QFileDialog::getOpenFileName(parent, title, folder, filters);
  }
  QByteArray bytes = chosen.toUtf8();
  if (chosen.isEmpty() || bytes.size() >= CCHMAXPATH) return HWND_DESKTOP;
  memcpy(pfild->szFullFile, bytes.constData(), bytes.size() + 1);
  pfild->lReturn = DID_OK;
  return HWND_DESKTOP;
}
