// The phone book listing: every entry as text, made on a thread of its own for the listing dialog.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include "common/preferences.h"
#include "phone/phone_store.h"
#include "pmdef.h"

// Stack the listing thread asks for.
#define LISTING_STACK 16148

// What the listing thread gets: its own copy of the dialog's handle and of the book's names.
typedef struct _LISTJOB {
  HWND hwndDialog;        // the listing dialog
  CHAR file[PATH_SIZE];   // the phone book's record file
  CHAR index[PATH_SIZE];  // and its index
} LISTJOB;

// One entry as the listing shows it: four lines and an empty one, each line's first item
// left-aligned in 30 places and the items apart by tabs, line ends CR LF:
//   name, contact / address line 1, address line 2 / city, state (in 5 places), zip /
//   first and second telephone number. The note is not listed. Answers the bytes written
// (out is always zero-terminated; size of at least LISTING_ENTRY_SIZE holds any entry).
#define LISTING_ENTRY_SIZE 1000
size_t FormatListingEntry(const PHONEENTRY *entry, CHAR *out, size_t size);

// Thread body (argument: a LISTJOB from malloc, which the thread frees). Opens the book read-only
// and fills the dialog by messages only, since windows belong to the main thread: UM_LISTBEGIN,
// then the text in pieces with UM_LISTTEXT (sent: the text lives on this thread's stack; a
// dialog that is gone answers 0 and the listing stops), then UM_LISTEND posted. A book that
// cannot be opened or holds no entry is reported and UM_LISTFAILED posted instead.
void ListPhoneBook(uintptr_t job);

// Starts ListPhoneBook for the current phone book and the listing dialog hwndDialog. FALSE when
// the thread could not be started.
BOOL32 StartPhoneListing(HWND hwndDialog);
