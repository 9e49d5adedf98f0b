// The entry's controls: limits, changed flags, filling and clearing them, reading them back, the note.
#include "phone/phone_form.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "common/messages.h"
#include "dos_beep.h"
#include "phone/phone_book_ids.h"
#include "phone/phone_notes.h"
#include "phone/phone_state.h"
#include "pm_win.h"

namespace {

// Field f of the entry is shown in control kFirstField + f (NAME ... PHN2; the note is apart).
const ULONG kFirstField = PHONE_NAME_ID;
// This counts the fields 0 to PBF_PHN2 that have their own controls, starting at kFirstField. The
// note is not among them.
const int kShownFields = PBF_PHN2 + 1;
// An entry field limits characters, a record field bytes: read with room for 4 bytes a character.
const LONG kFieldReadSize = 4 * 30 + 1;

void emptyNote(HWND hwnd) {
  // MLM_QUERYTEXTLENGTH gives the text's length, so deleting that many characters from position 0
  // empties the note whatever it held.
  LONG length = LONGFROMMP(WinSendDlgItemMsg(hwnd, PHONE_NOTE_ID, MLM_QUERYTEXTLENGTH, 0, 0));
  WinSendDlgItemMsg(hwnd, PHONE_NOTE_ID, MLM_DELETE, MPFROMLONG(0), MPFROMLONG(length));
}

// Loads note file `note` of bookFile into the (empty) note control.
void loadNote(HWND hwnd, PCSZ bookFile, PCSZ note) {
  CHAR path[PATH_SIZE];
  if (!NotePath(bookFile, note, path)) return;
  CHAR *text = nullptr;
  ULONG length = 0;
  // ReadNoteFile gives a buffer only on success, so on failure nothing is freed and the note stays
  // empty.
  if (USHORT failure = ReadNoteFile(path, &text, &length)) {
    ErrorBox(failure);
    return;
  }
  IPT at = 0;
  // The import buffer is declared one byte longer than the text so its NUL fits. MLM_IMPORT then
  // copies length bytes in at insertion point 0.
  WinSendDlgItemMsg(hwnd, PHONE_NOTE_ID, MLM_SETIMPORTEXPORT, MPFROMP(text), MPFROMLONG(length + 1));
  WinSendDlgItemMsg(hwnd, PHONE_NOTE_ID, MLM_IMPORT, MPFROMP(&at), MPFROMLONG(length));
  // The buffer is only needed during the import, because the control keeps its own copy of the
  // text.
  free(text);
}

}  // namespace

void SetEntryLimits(HWND hwnd) {
  for (int f = 0; f < kShownFields; ++f)
    WinSendDlgItemMsg(hwnd, kFirstField + f, EM_SETTEXTLIMIT, MPFROMSHORT(PhoneFieldLength(f)), 0);
}

void MarkUnchanged(HWND hwnd) {
  // EM_QUERYCHANGED answers whether the field changed since the last query and resets the flag, so
  // querying each field and dropping the answer clears it.
  for (int f = 0; f < kShownFields; ++f) WinSendDlgItemMsg(hwnd, kFirstField + f, EM_QUERYCHANGED, 0, 0);
  WinSendDlgItemMsg(hwnd, PHONE_NOTE_ID, MLM_SETCHANGED, MPFROMSHORT(FALSE), 0);
  if (hwnd == HwndPhoneBook) EntryEdited = FALSE;
}

BOOL32 EntryChanged(HWND hwnd) {
  // A change seen by an earlier call in the phone book dialog still counts, even though that
  // call's queries reset the fields' own flags.
  BOOL32 changed = hwnd == HwndPhoneBook && EntryEdited;
  for (int f = 0; f < kShownFields; ++f)
    if (WinSendDlgItemMsg(hwnd, kFirstField + f, EM_QUERYCHANGED, 0, 0)) changed = TRUE;
  if (NoteChanged(hwnd)) changed = TRUE;
  // The combined answer is stored because the loop above has just reset every field's flag, so the
  // next call would otherwise lose it.
  if (hwnd == HwndPhoneBook) EntryEdited = changed;
  return changed;
}

void ClearEntry(HWND hwnd) {
  for (int f = 0; f < kShownFields; ++f) WinSetDlgItemText(hwnd, kFirstField + f, "");
  // PhoneEntry is zeroed whichever dialog hwnd is.
  memset(&PhoneEntry, 0, sizeof PhoneEntry);
  emptyNote(hwnd);
  MarkUnchanged(hwnd);
}

void ShowEntry(HWND hwnd, const PHONEENTRY *entry, PCSZ bookFile) {
  // This works on a copy because PhoneEntryField answers a writable pointer into the entry, and
  // *entry must stay untouched.
  PHONEENTRY shown = *entry;
  for (int f = 0; f < kShownFields; ++f) WinSetDlgItemText(hwnd, kFirstField + f, PhoneEntryField(&shown, f));
  emptyNote(hwnd);
  // An empty NOTE means no note. The control was just emptied, so loadNote imports into an empty
  // control.
  if (shown.note[0]) loadNote(hwnd, bookFile, shown.note);
  MarkUnchanged(hwnd);
}

ULONG ReadEntryFields(HWND hwnd, PHONEENTRY *entry) {
  for (int f = 0; f < kShownFields; ++f) {
    CHAR text[kFieldReadSize];
    WinQueryDlgItemText(hwnd, kFirstField + f, sizeof text, text);
    // The control's limit counts characters, but the record field counts bytes. For example, 30
    // characters of 2 UTF-8 bytes each make 60 bytes, which is too many for a 30-byte field.
    if (strlen(text) > PhoneFieldLength(f)) return kFirstField + f;
    // PhoneFieldLength(f) + 1 leaves room for the NUL, and the check above means nothing is cut
    // here.
    snprintf(PhoneEntryField(entry, f), PhoneFieldLength(f) + 1, "%s", text);
  }
  return 0;
}

BOOL32 NoteChanged(HWND hwnd) { return WinSendDlgItemMsg(hwnd, PHONE_NOTE_ID, MLM_QUERYCHANGED, 0, 0) != 0; }

ULONG NoteLength(HWND hwnd) { return LONGFROMMP(WinSendDlgItemMsg(hwnd, PHONE_NOTE_ID, MLM_QUERYTEXTLENGTH, 0, 0)); }

CHAR *ExportNote(HWND hwnd, ULONG *length) {
  *length = 0;
  const ULONG size = NoteLength(hwnd);
  if (size == 0) return nullptr;
  // The buffer has two bytes beyond the reported size. calloc zeroes them, so the exported text
  // stays terminated.
  CHAR *text = (CHAR *)calloc(size + 2, 1);
  if (!text) return nullptr;
  IPT at = 0;
  // room is the most MLM_EXPORT may copy, and the export updates it.
  ULONG room = size + 1;
  WinSendDlgItemMsg(hwnd, PHONE_NOTE_ID, MLM_SETIMPORTEXPORT, MPFROMP(text), MPFROMLONG(size + 2));
  *length = LONGFROMMP(WinSendDlgItemMsg(hwnd, PHONE_NOTE_ID, MLM_EXPORT, MPFROMP(&at), MPFROMP(&room)));
  return text;
}

void FocusName(HWND hwnd) {
  HWND name = WinWindowFromID(hwnd, PHONE_NAME_ID);
  WinSetFocus(HWND_DESKTOP, name);
  WinSendMsg(name, EM_SETSEL, MPFROM2SHORT(0x7FFF, 0x7FFF), 0);  // positions past the end mean the end
}

ULONG PhoneBookQuestion(HWND hwndOwner, PCSZ text) {
  DosBeep(600, 175);
  // The answer from WinMessageBox is passed on unchanged.
  return WinMessageBox(HWND_DESKTOP, hwndOwner, text, "Phone Book", 0, MB_YESNO | MB_ICONQUESTION | MB_MOVEABLE);
}
