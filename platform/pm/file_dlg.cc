// The standard file dialog: QFileDialog in the folder and with the pattern of szFullFile.
#include <QFileDialog>

#include "pm_test_hooks.h"
#include "win_internal.h"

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
  QString filter = pattern.contains('*') || pattern.contains('?') ? pattern : QString();
  // Record-file patterns such as *.EVD match either case on Linux.
  QString filters = filter.isEmpty() ? QString() : filter + " " + filter.toLower() + ";;*";
  QString chosen;
  {
    ModalScope scope;
    if (pfild->fl & FDS_SAVEAS_DIALOG) chosen = QFileDialog::getSaveFileName(parent, title, full, filters);
    else chosen = QFileDialog::getOpenFileName(parent, title, folder, filters);
  }
  QByteArray bytes = chosen.toUtf8();
  if (chosen.isEmpty() || bytes.size() >= CCHMAXPATH) return HWND_DESKTOP;
  memcpy(pfild->szFullFile, bytes.constData(), bytes.size() + 1);
  pfild->lReturn = DID_OK;
  return HWND_DESKTOP;
}
