// The program's file-open dialog on the standard file dialog of the window services.
#include "common/file_dialog.h"

#include <stdio.h>
#include <string.h>
#include <strings.h>

#include "common/current_files.h"
#include "common/preferences.h"
#include "pm_win.h"

namespace {

// The extension of a "*.EXT" filter with its dot (".EVD"), or null for "*" and other filters.
const CHAR *filterExtension(PCSZ filter) {
  const CHAR *dot = strrchr(filter, '.');
  return filter[0] == '*' && dot == filter + 1 && dot[1] != '\0' && !strpbrk(dot, "*?") ? dot : nullptr;
}

// TRUE when name ends in extension, in any case.
BOOL32 hasExtension(const CHAR *name, const CHAR *extension) {
  size_t length = strlen(name), extLength = strlen(extension);
  return length > extLength && strcasecmp(name + length - extLength, extension) == 0;
}

}  // namespace

USHORT FileDialog(HWND hwndOwner, PCSZ filter, CHAR *recordFile, CHAR *indexFile, USHORT mode) {
  FILEDLG dialog;
  memset(&dialog, 0, sizeof dialog);
  dialog.cbSize = sizeof dialog;
  dialog.fl = FDS_CENTER | (mode == FILE_MAY_CREATE ? FDS_SAVEAS_DIALOG : FDS_OPEN_DIALOG);
  dialog.pszTitle = (PSZ) "Open File";
  if (snprintf(dialog.szFullFile, sizeof dialog.szFullFile, "%s/%s", Preferences.dataDirectory, filter) >= CCHMAXPATH)
    snprintf(dialog.szFullFile, sizeof dialog.szFullFile, "%s",
             filter);  // a data directory too long to name: the dialog's own start
  if (!WinFileDlg(HWND_DESKTOP, hwndOwner, &dialog) || dialog.lReturn != DID_OK) return FILE_NOT_CHOSEN;

  CHAR chosen[PATH_SIZE];
  const CHAR *extension = filterExtension(filter);
  int length = snprintf(chosen, sizeof chosen, "%s", dialog.szFullFile);
  if (mode == FILE_MAY_CREATE && extension && !hasExtension(chosen, extension))
    length = snprintf(chosen, sizeof chosen, "%s%s", dialog.szFullFile, extension);
  if (length >= PATH_SIZE) return FILE_NOT_CHOSEN;
  CHAR index[PATH_SIZE];
  if (!IndexFileName(chosen, index) && extension) return FILE_NOT_CHOSEN;
  snprintf(recordFile, PATH_SIZE, "%s", chosen);
  snprintf(indexFile, PATH_SIZE, "%s", index);
  return FILE_CHOSEN;
}
