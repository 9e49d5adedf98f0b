// The phone book list for the phone book dialog: choose an entry to show, or delete one.
#include "common/messages.h"
#include "phone/phone_book_ops.h"
#include "phone/phone_dialogs.h"
#include "phone/phone_form.h"
#include "phone/phone_list_fill.h"
#include "phone/phone_list_ids.h"
#include "phone/phone_state.h"
#include "pm_win.h"

static void deleteSelected(HWND hwnd) {
  SHORT item;
  LONG record = SelectedRecord(hwnd, &item);
  if (record < 0 || PhoneBookQuestion(hwnd, "Delete Selected Record") != MBID_YES) return;
  if (DeleteEntry(record)) RemoveListItem(hwnd, item);
}

MRESULT PhoneListDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (PhoneListMessage(hwnd, msg, mp1)) return 0;
  switch (msg) {
    case WM_INITDLG:
      StartPhoneList(hwnd);
      return 0;
    case UM_STARTUP:  // the names of the pair the phone book dialog holds open
      if (!FillPhoneList(hwnd, PhoneBook.ndx, PhoneBook.index)) WinDismissDlg(hwnd, 0);
      return 0;
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == PHONE_LIST_DELETE_ID) deleteSelected(hwnd);
      return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
