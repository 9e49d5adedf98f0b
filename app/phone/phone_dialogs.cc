// How the rest of the program opens the phone book's dialogs.
#include "phone/phone_dialogs.h"

#include <stdio.h>

#include "common/current_files.h"
#include "common/main_state.h"
#include "phone/listing_ids.h"
#include "phone/phone_book_ids.h"
#include "phone/phone_list_ids.h"
#include "phone/phone_state.h"
#include "pm_win.h"

// Only one phone book dialog is run at a time, so a second request just brings the one already
// open to the front.
void RunPhoneBook(HWND hwndOwner) {
  if (HwndPhoneBook) {  // one phone book dialog: it holds the current pair open
    WinSetFocus(HWND_DESKTOP, HwndPhoneBook);
    return;
  }
  // WinDlgBox runs the dialog modally and returns only when it is dismissed. Its result is not
  // needed here.
  WinDlgBox(HWND_DESKTOP, hwndOwner, PhoneBookDlgProc, HmodResources, PHONE_BOOK_DIALOG_ID, nullptr);
}

void RunPhoneListing(HWND hwndOwner) {
  WinDlgBox(HWND_DESKTOP, hwndOwner, ListingDlgProc, HmodResources, LISTING_DIALOG_ID, nullptr);
}

void ShowPhoneEntry(HWND hwndOwner, PCSZ bookFile, LONG record) {
  // The view lives in this frame, which lasts until the modal dialog ends, so its address stays
  // valid as creation data for the dialog's whole life.
  PHONEVIEW view = {record, bookFile};
  WinDlgBox(HWND_DESKTOP, hwndOwner, EntryViewDlgProc, HmodResources, PHONE_VIEW_DIALOG_ID, &view);
}

BOOL32 PickPhoneEntry(HWND hwndOwner, LONG *record, CHAR *bookFile) {
  // Only a result of 1 means an entry was chosen. Cancel gives 0, and WinDlgBox's DID_ERROR also
  // differs from 1.
  if (WinDlgBox(HWND_DESKTOP, hwndOwner, PhonePickerDlgProc, HmodResources, PHONE_LIST_DIALOG_ID, nullptr) != 1)
    return FALSE;
  *record = CurrentEntryRec;
  // The picker always reads the current book, so the name copied is PhoneBookFile, cut to
  // PATH_SIZE - 1 bytes and zero-terminated.
  if (bookFile) snprintf(bookFile, PATH_SIZE, "%s", PhoneBookFile);
  return TRUE;
}
