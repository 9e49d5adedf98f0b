// The phone book list as a picker for other dialogs: choose an entry of the current phone book.
#include "common/current_files.h"
#include "common/messages.h"
#include "phone/phone_dialogs.h"
#include "phone/phone_list_fill.h"
#include "phone/phone_list_ids.h"
#include "phone/phone_state.h"
#include "pm_win.h"

// Reads the names from the current phone book, which is open only while they are read.
static void fill(HWND hwnd) {
  if (RefusedWhilePacking()) {
    WinDismissDlg(hwnd, 0);
    return;
  }
  PHONEBOOK book;
  InitPhoneBook(&book, PhoneBookFile, PhoneBookIndex);
  BOOL32 filled = OpenPhoneBookFiles(&book, 0, FALSE) == 0 && FillPhoneList(hwnd, book.ndx, book.index);
  ClosePhoneBookFiles(&book);
  if (!filled) WinDismissDlg(hwnd, 0);
}

MRESULT PhonePickerDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (PhoneListMessage(hwnd, msg, mp1)) return 0;
  switch (msg) {
    case WM_INITDLG:
      // Deleting belongs to the phone book dialog, which holds the book open.
      WinShowWindow(WinWindowFromID(hwnd, PHONE_LIST_DELETE_ID), FALSE);
      StartPhoneList(hwnd);
      return 0;
    case UM_STARTUP:
      fill(hwnd);
      return 0;
    case WM_COMMAND:
      return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
