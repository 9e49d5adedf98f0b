// The phone book dialog: entries typed, saved, undone, found and deleted, and the phone book file chosen.
#include "common/current_files.h"
#include "common/file_dialog.h"
#include "common/main_state.h"
#include "common/messages.h"
#include "phone/phone_book_ids.h"
#include "phone/phone_book_ops.h"
#include "phone/phone_dialogs.h"
#include "phone/phone_form.h"
#include "phone/phone_list_ids.h"
#include "phone/phone_state.h"
#include "pm_win.h"
#include "res/string_ids.h"

static void startUp(HWND hwnd) {
  if (RefusedWhilePacking()) {
    WinDismissDlg(hwnd, 0);
    return;
  }
  HwndPhoneBook = hwnd;
  NewEntry = TRUE;
  OpenPhoneBook(hwnd);
  ClearEntry(hwnd);
  WinSetDlgItemText(hwnd, PHONE_FILE_ID, PhoneBookFile);
}

// When the entry was changed, asks whether to save it first, and saves it on yes. FALSE when the
// save failed: the action that asked stops, so the typed entry is not lost.
static BOOL32 offerSave(HWND hwnd) {
  if (!EntryChanged(hwnd) || PhoneBookQuestion(hwnd, "Save Changes First") != MBID_YES) return TRUE;
  if (!SaveEntry(hwnd)) return FALSE;
  NewEntry = FALSE;
  return TRUE;
}

static void save(HWND hwnd) {
  if (!EntryChanged(hwnd))
    WarningBox(STR_NOTHING_TO_SAVE);
  else if (SaveEntry(hwnd))
    NewEntry = FALSE;
}

static void undo(HWND hwnd) {
  if (!EntryChanged(hwnd)) {
    WarningBox(STR_NOTHING_TO_UNDO);
    return;
  }
  ShowEntry(hwnd, &PhoneEntry, PhoneBook.file);
  FocusName(hwnd);
}

static void newEntry(HWND hwnd) {
  if (!offerSave(hwnd)) return;
  NewEntry = TRUE;
  ClearEntry(hwnd);
  FocusName(hwnd);
}

static void find(HWND hwnd) {
  if (!offerSave(hwnd)) return;
  if (PhoneBook.ndx < 0) {
    WarningBox(STR_NO_PHONE_BOOK);
  } else if (WinDlgBox(HWND_DESKTOP, hwnd, PhoneListDlgProc, HmodResources, PHONE_LIST_DIALOG_ID, nullptr) == 1) {
    NewEntry = FALSE;
    LoadEntry(hwnd);
  }
  FocusName(hwnd);
}

// Opens the phone book file just chosen into PhoneBookFile, as a new, empty entry.
static void switchBook(HWND hwnd) {
  ClosePhoneBookFiles(&PhoneBook);
  if (!PhoneBookFileName(PhoneBookFile) || !IndexFileName(PhoneBookFile, PhoneBookIndex)) {
    ErrorBox(STR_NAME_TOO_LONG);
    PhoneBookFile[0] = PhoneBookIndex[0] = '\0';
  }
  NewEntry = TRUE;
  if (PhoneBookFile[0]) OpenPhoneBook(hwnd);
  ClearEntry(hwnd);
  WinSetDlgItemText(hwnd, PHONE_FILE_ID, PhoneBookFile);
}

static void closeDialog(HWND hwnd) {
  if (!offerSave(hwnd)) return;
  ClosePhoneBookFiles(&PhoneBook);
  HwndPhoneBook = 0;
  WinDismissDlg(hwnd, 1);
}

// Answers FALSE for the commands the default procedure takes.
static BOOL32 command(HWND hwnd, USHORT id) {
  switch (id) {
    case PHONE_SAVE_ID:
      save(hwnd);
      return TRUE;
    case PHONE_UNDO_ID:
      undo(hwnd);
      return TRUE;
    case PHONE_NEW_ID:
      newEntry(hwnd);
      return TRUE;
    case PHONE_FIND_ID:
      find(hwnd);
      return TRUE;
    case PHONE_OPEN_ID:
      if (offerSave(hwnd) && FileDialog(hwnd, "*.PBD", PhoneBookFile, PhoneBookIndex, FILE_MAY_CREATE) == FILE_CHOSEN)
        switchBook(hwnd);
      return TRUE;
    case PHONE_CLOSE_ID:
      closeDialog(hwnd);
      return TRUE;
    case DID_CANCEL:  // Esc does not throw away what was typed: the dialog ends only through Close
      return TRUE;
  }
  return FALSE;
}

MRESULT PhoneBookDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      CentreDialog(hwnd);
      WinSendDlgItemMsg(hwnd, PHONE_NOTE_ID, MLM_FORMAT, MPFROMSHORT(MLFIE_NOTRANS), 0);
      WinPostMsg(hwnd, UM_STARTUP, MPVOID, MPVOID);
      return 0;
    case UM_STARTUP:
      startUp(hwnd);
      return 0;
    case WM_COMMAND:
      if (command(hwnd, SHORT1FROMMP(mp1))) return 0;
      break;
    case WM_CLOSE:  // the close box closes as Close does, offering to save first
      closeDialog(hwnd);
      return 0;
    case WM_DESTROY:
      if (HwndPhoneBook == hwnd) {
        ClosePhoneBookFiles(&PhoneBook);
        HwndPhoneBook = 0;
      }
      break;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
