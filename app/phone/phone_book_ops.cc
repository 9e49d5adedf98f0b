// The phone book dialog's operations: open the pair, load, save and delete entries with their notes.
#include "phone/phone_book_ops.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include "common/current_files.h"
#include "common/messages.h"
#include "dos_file.h"
#include "phone/phone_book_ids.h"
#include "phone/phone_form.h"
#include "phone/phone_notes.h"
#include "phone/phone_state.h"
#include "pm_win.h"
#include "res/string_ids.h"

namespace {

// What a save did to the note file, so that the record's outcome can finish it: a note written
// under a new name goes again when the record could not be written; a cleared note's file goes
// once the record no longer names it.
struct NOTESAVE {
  CHAR path[PATH_SIZE];
  BOOL32 madeNew;
  BOOL32 cleared;
};

// Writes the note control's text as edited's note file, or notes that a cleared note's file is to
// go; sets edited->note to the name the record is to hold. A note left as it was is not written
// again, and one that could not be loaded is not taken for cleared. FALSE after a message when
// the note could not be written (edited->note then keeps its old name).
BOOL32 saveNote(HWND hwnd, PHONEENTRY *edited, NOTESAVE *done) {
  memset(done, 0, sizeof *done);
  if (!NoteChanged(hwnd)) return TRUE;
  const BOOL32 named = IsNoteName(edited->note);
  if (NoteLength(hwnd) == 0) {
    done->cleared = named && NotePath(PhoneBook.file, edited->note, done->path);
    edited->note[0] = '\0';
    return TRUE;
  }
  CHAR name[NOTE_NAME_SIZE];
  if (named) snprintf(name, sizeof name, "%s", edited->note);
  if ((!named && !NewNoteName(PhoneBook.file, name)) || !NotePath(PhoneBook.file, name, done->path)) {
    ErrorBox(STR_NOTE_OPEN_FAILED);
    return FALSE;
  }
  ULONG length;
  CHAR *text = ExportNote(hwnd, &length);
  if (!text) {
    ErrorBox(STR_NO_MEMORY);
    return FALSE;
  }
  USHORT failure = WriteNoteFile(done->path, text, length);
  free(text);
  if (failure) {
    ErrorBox(failure);
    return FALSE;
  }
  done->madeNew = !named;
  snprintf(edited->note, sizeof edited->note, "%s", name);
  return TRUE;
}

void finishNote(const NOTESAVE *done, BOOL32 recordWritten) {
  if (recordWritten ? done->cleared : done->madeNew) DosDelete(done->path);
}

// The texts of the dialog into edited; FALSE after a message when one does not fit.
BOOL32 readEntry(HWND hwnd, PHONEENTRY *edited) {
  if (ULONG tooLong = ReadEntryFields(hwnd, edited)) {
    ErrorBox(STR_TEXT_TOO_LONG);
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, tooLong));
    return FALSE;
  }
  if (NoteLength(hwnd) > NOTE_TEXT_MAX) {
    ErrorBox(STR_NOTE_TOO_LONG);
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, PHONE_NOTE_ID));
    return FALSE;
  }
  return TRUE;
}

}  // namespace

void OpenPhoneBook(HWND hwnd) {
  InitPhoneBook(&PhoneBook, PhoneBookFile, PhoneBookIndex);
  if (OpenPhoneBookFiles(&PhoneBook, 1, TRUE) != 0) PhoneBookFile[0] = '\0';
  SetEntryLimits(hwnd);
  MarkUnchanged(hwnd);
}

BOOL32 LoadEntry(HWND hwnd) {
  if (ReadPhoneEntry(&PhoneBook, CurrentEntryRec, &PhoneEntry) < 0) {
    ClearEntry(hwnd);
    NewEntry = TRUE;
    return FALSE;
  }
  ShowEntry(hwnd, &PhoneEntry, PhoneBook.file);
  return TRUE;
}

BOOL32 SaveEntry(HWND hwnd) {
  if (PhoneBook.db < 0) {
    WarningBox(STR_NO_PHONE_BOOK);
    return FALSE;
  }
  PHONEENTRY edited = PhoneEntry;
  if (NewEntry) edited.note[0] = '\0';  // a new entry owns no note file yet
  if (!readEntry(hwnd, &edited)) return FALSE;
  NOTESAVE note;
  const BOOL32 noteSaved = saveNote(hwnd, &edited, &note);
  const SHORT rc = NewEntry ? AddPhoneEntry(&PhoneBook, &edited, &CurrentEntryRec)
                            : RewritePhoneEntry(&PhoneBook, &edited, CurrentEntryRec);
  finishNote(&note, rc == 0);
  if (rc < 0) return FALSE;
  PhoneEntry = edited;
  MarkUnchanged(hwnd);
  if (!noteSaved) WinSendDlgItemMsg(hwnd, PHONE_NOTE_ID, MLM_SETCHANGED, MPFROMSHORT(TRUE), 0);  // still to write
  return TRUE;
}

BOOL32 DeleteEntry(LONG recnum) {
  PHONEENTRY removed;
  if (DeletePhoneRecord(&PhoneBook, recnum, &removed) < 0) return FALSE;
  CHAR path[PATH_SIZE];
  if (NotePath(PhoneBook.file, removed.note, path)) DosDelete(path);  // a note already gone is no matter
  if (HwndPhoneBook && !NewEntry && recnum == CurrentEntryRec) {
    ClearEntry(HwndPhoneBook);
    NewEntry = TRUE;
  }
  return TRUE;
}

BOOL32 PhoneBookFileName(CHAR *name) {
  const CHAR *slash = strrchr(name, '/');
  CHAR *component = slash ? (CHAR *)slash + 1 : name;
  CHAR *dot = strrchr(component, '.');
  if (dot && strcasecmp(dot, ".PBD") == 0) return TRUE;
  const size_t stem = dot ? (size_t)(dot - name) : strlen(name);
  if (stem + 4 >= PATH_SIZE) return FALSE;
  strcpy(name + stem, ".PBD");
  return TRUE;
}
