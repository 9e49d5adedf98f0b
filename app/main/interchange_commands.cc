// Calendar interchange from the menu: the file dialog, the transfer, and its report in a message box.
#include "main/interchange_commands.h"

#include <stdio.h>

#include <string>

#include "common/file_dialog.h"
#include "common/main_state.h"
#include "common/preferences.h"
#include "main/ics_transfer.h"
#include "main/vcf_transfer.h"
#include "pm_win.h"

namespace {

// Runs a transfer writing its report to a scratch file, then shows the report (its first 2000
// characters) in a message box: an error box when the transfer failed.
void runAndShow(HWND hwndOwner, BOOL32 (*transfer)(PCSZ path, FILE *report), PCSZ path) {
  FILE *report = tmpfile();
  if (!report) return;
  const BOOL32 done = transfer(path, report);
  std::string text;
  rewind(report);
  char buffer[512];
  size_t n;
  while (text.size() < 2000 && (n = fread(buffer, 1, sizeof buffer, report)) > 0) text.append(buffer, n);
  fclose(report);
  if (text.size() > 2000) text.resize(2000);
  if (text.rfind("tockley: ", 0) == 0) text.erase(0, 9);
  while (!text.empty() && text.back() == '\n') text.pop_back();
  WinMessageBox(HWND_DESKTOP, hwndOwner, text.c_str(), Caption, 0,
                MB_OK | MB_MOVEABLE | (done ? MB_INFORMATION : MB_ICONHAND));
}

void chooseAndRun(HWND hwndOwner, PCSZ filter, USHORT mode, BOOL32 (*transfer)(PCSZ, FILE *)) {
  CHAR file[PATH_SIZE] = "", unused[PATH_SIZE] = "";
  if (FileDialog(hwndOwner, filter, file, unused, mode) == FILE_CHOSEN) runAndShow(hwndOwner, transfer, file);
}

}  // namespace

void ExportIcsCommand(HWND hwndOwner) { chooseAndRun(hwndOwner, "*.ics", FILE_MAY_CREATE, ExportIcs); }

void ImportIcsCommand(HWND hwndOwner) { chooseAndRun(hwndOwner, "*.ics", FILE_EXISTING, ImportIcs); }

void ExportVcfCommand(HWND hwndOwner) { chooseAndRun(hwndOwner, "*.vcf", FILE_MAY_CREATE, ExportVcf); }

void ImportVcfCommand(HWND hwndOwner) { chooseAndRun(hwndOwner, "*.vcf", FILE_EXISTING, ImportVcf); }
