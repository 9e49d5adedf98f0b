// The phone book entry view: one entry of a phone book, read only, for a reminder or a to-do item.
#include <stdio.h>
#include <stdlib.h>

#include "common/current_files.h"
#include "common/messages.h"
#include "phone/phone_book_ids.h"
#include "phone/phone_dialogs.h"
#include "phone/phone_form.h"
#include "phone/phone_state.h"
#include "phone/phone_store.h"
#include "pm_win.h"
#include "res/string_ids.h"
#include "tkstore.h"

// The entry this window shows, copied at WM_INITDLG: the caller's buffers may change meanwhile.
typedef struct _VIEWSTATE {
  LONG record;
  CHAR file[PATH_SIZE];
} VIEWSTATE;

static void initialise(HWND hwnd, const PHONEVIEW *view) {
  VIEWSTATE *state = (VIEWSTATE *)calloc(1, sizeof(VIEWSTATE));
  WinSetWindowPtr(hwnd, QWL_USER, state);
  CentreDialog(hwnd);
  WinSendDlgItemMsg(hwnd, PHONE_NOTE_ID, MLM_FORMAT, MPFROMSHORT(MLFIE_NOTRANS), 0);
  if (!state) {
    ErrorBox(STR_NO_MEMORY);
    WinDismissDlg(hwnd, 0);
    return;
  }
  state->record = view->record;
  snprintf(state->file, sizeof state->file, "%s", view->bookFile && view->bookFile[0] ? view->bookFile : PhoneBookFile);
  WinPostMsg(hwnd, UM_STARTUP, MPVOID, MPVOID);
}

// Reads the entry; the window ends when it cannot be read, so it never shows stale fields.
static void show(HWND hwnd, const VIEWSTATE *state) {
  if (RefusedWhilePacking()) {
    WinDismissDlg(hwnd, 0);
    return;
  }
  PHONEBOOK book;
  InitPhoneBook(&book, state->file, "");
  PHONEENTRY entry;
  if ((book.db = DBOPEN(book.file, 0)) < 0) ReportDbError(book.db, book.file);
  BOOL32 read =
      book.db >= 0 && CheckPhoneRecordLayout(book.db) == 0 && ReadPhoneEntry(&book, state->record, &entry) == 0;
  ClosePhoneBookFiles(&book);
  if (read)
    ShowEntry(hwnd, &entry, state->file);
  else
    WinDismissDlg(hwnd, 0);
}

MRESULT EntryViewDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  VIEWSTATE *state = (VIEWSTATE *)WinQueryWindowPtr(hwnd, QWL_USER);
  switch (msg) {
    case WM_INITDLG:
      initialise(hwnd, (const PHONEVIEW *)PVOIDFROMMP(mp2));
      return 0;
    case UM_STARTUP:
      show(hwnd, state);
      return 0;
    case WM_COMMAND:  // the view changes nothing: every button closes it
      WinDismissDlg(hwnd, 1);
      return 0;
    case WM_DESTROY:
      free(state);
      WinSetWindowPtr(hwnd, QWL_USER, 0);
      break;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
