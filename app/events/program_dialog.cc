// The program dialog (2700) of a new program event: what to start, with which parameters, where.
#include <stddef.h>
#include <string.h>

#include "common/file_dialog.h"
#include "common/messages.h"
#include "common/preferences.h"
#include "events/new_event_dialogs.h"
#include "events/program_ids.h"
#include "pm_win.h"
#include "res/string_ids.h"

// The record's texts and the fields that show them.
static const struct {
  ULONG id;
  size_t offset;
} kTexts[] = {
    {EVENT_TEXT1_ID, offsetof(EVENTREC, text1)},
    {EVENT_TEXT2_ID, offsetof(EVENTREC, text2)},
    {EVENT_TEXT3_ID, offsetof(EVENTREC, text3)},
};

static CHAR *text(EVENTREC *event, size_t offset) { return (CHAR *)event + offset; }

static void initialise(HWND hwnd, EVENTREC *event) {
  StartFollowUp(hwnd, event);
  for (const auto &t : kTexts) {
    WinSendDlgItemMsg(hwnd, t.id, EM_SETTEXTLIMIT, MPFROMSHORT(EVENT_TEXT_LENGTH), MPVOID);
    WinSetDlgItemText(hwnd, t.id, text(event, t.offset));
  }
}

// An empty program is refused and the person stays here to name one (or cancel).
static void accept(HWND hwnd, EVENTREC *event) {
  event->custrec = -1;
  if (WinQueryDlgItemTextLength(hwnd, EVENT_TEXT1_ID) == 0) {
    ErrorBox(STR_NO_PROGRAM);
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, EVENT_TEXT1_ID));
    return;
  }
  for (const auto &t : kTexts) WinQueryDlgItemText(hwnd, t.id, EVENT_TEXT_LENGTH + 1, text(event, t.offset));
  WinDismissDlg(hwnd, 1);
}

// A program chosen with the file dialog replaces the path; its parameters start empty.
static void browse(HWND hwnd, EVENTREC *event) {
  CHAR file[PATH_SIZE], index[PATH_SIZE];
  if (FileDialog(hwnd, "*", file, index) != FILE_CHOSEN) return;
  if (strlen(file) > EVENT_TEXT_LENGTH) {
    ErrorBox(STR_NAME_TOO_LONG);
    return;
  }
  WinSetDlgItemText(hwnd, EVENT_TEXT1_ID, file);
  WinSetDlgItemText(hwnd, EVENT_TEXT2_ID, "");
  event->text2[0] = '\0';
}

MRESULT ProgramDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  EVENTREC *event = (EVENTREC *)WinQueryWindowPtr(hwnd, QWL_USER);
  switch (msg) {
    case WM_INITDLG:
      initialise(hwnd, (EVENTREC *)PVOIDFROMMP(mp2));
      return 0;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK:
          accept(hwnd, event);
          break;
        case DID_CANCEL:
          WinDismissDlg(hwnd, 0);
          break;
        case PROGRAM_BROWSE_ID:
          browse(hwnd, event);
          break;
      }
      return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
