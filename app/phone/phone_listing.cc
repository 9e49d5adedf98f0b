// The phone book listing thread and the text form of one entry.
#include "phone/phone_listing.h"

#include <stdio.h>
#include <stdlib.h>

#include "common/current_files.h"
#include "common/messages.h"
#include "dos_thread.h"
#include "pm_win.h"
#include "res/string_ids.h"
#include "tkstore.h"

namespace {

// The text goes to the dialog in pieces of about this size, not one message an entry.
const size_t kPieceSize = 32768;

}  // namespace

size_t FormatListingEntry(const PHONEENTRY *e, CHAR *out, size_t size) {
  int written = snprintf(out, size, "%-30s\t%s\r\n%-30s\t%s\r\n%-30s\t%-5s\t%s\r\n%-30s\t%s\r\n\r\n", e->name,
                         e->contact, e->add1, e->add2, e->city, e->state, e->zip, e->phn1, e->phn2);
  if (written < 0) return 0;
  return (size_t)written < size ? (size_t)written : size - 1;
}

// Sends the entries from the current key on in pieces; FALSE when no memory was to be had.
static BOOL32 listEntries(HWND hwndDialog, const PHONEBOOK *book, RPTR record) {
  static_assert(kPieceSize > LISTING_ENTRY_SIZE, "a piece holds at least one entry");
  CHAR *piece = (CHAR *)malloc(kPieceSize + LISTING_ENTRY_SIZE);
  if (!piece) return FALSE;
  CHAR key[PHONE_KEY_LENGTH];
  BOOL32 listening = WinSendMsg(hwndDialog, UM_LISTBEGIN, MPVOID, MPVOID) != 0;
  size_t used = 0;
  for (SHORT next = 0; listening && next == 0; next = NEXTKEY(book->ndx, key, &record)) {
    PHONEENTRY entry;
    if (ReadPhoneEntry(book, record, &entry) < 0) break;  // reported; what was listed stays
    used += FormatListingEntry(&entry, piece + used, LISTING_ENTRY_SIZE);
    if (used >= kPieceSize) {
      listening = WinSendMsg(hwndDialog, UM_LISTTEXT, MPFROMP(piece), MPVOID) != 0;
      used = 0;
    }
  }
  if (listening && used) WinSendMsg(hwndDialog, UM_LISTTEXT, MPFROMP(piece), MPVOID);
  free(piece);
  return TRUE;
}

void ListPhoneBook(uintptr_t argument) {
  LISTJOB *job = (LISTJOB *)argument;
  HAB hab = WinInitialize(0);
  HMQ hmq = WinCreateMsgQueue(hab, 0);
  PHONEBOOK book;
  InitPhoneBook(&book, job->file, job->index);
  CHAR key[PHONE_KEY_LENGTH];
  RPTR record = 0;
  SHORT rc = OpenPhoneBookFiles(&book, 0, FALSE);
  if (rc == 0 && (rc = FIRSTKEY(book.ndx, key, &record)) < 0) ReportDbError(rc, book.index);
  if (rc == 0 && !listEntries(job->hwndDialog, &book, record)) {
    PostErrorBox(STR_NO_MEMORY);
    rc = -110;
  }
  ClosePhoneBookFiles(&book);
  WinPostMsg(job->hwndDialog, rc == 0 ? UM_LISTEND : UM_LISTFAILED, MPVOID, MPVOID);
  WinDestroyMsgQueue(hmq);
  WinTerminate(hab);
  free(job);
}

BOOL32 StartPhoneListing(HWND hwndDialog) {
  LISTJOB *job = (LISTJOB *)malloc(sizeof(LISTJOB));
  if (!job) return FALSE;
  job->hwndDialog = hwndDialog;
  snprintf(job->file, sizeof job->file, "%s", PhoneBookFile);
  snprintf(job->index, sizeof job->index, "%s", PhoneBookIndex);
  TID tid;
  if (DosCreateThread(&tid, ListPhoneBook, (uintptr_t)job, 0, LISTING_STACK) == NO_ERROR) return TRUE;
  free(job);
  return FALSE;
}
