// The phone book list's names and record numbers, filled from an index and kept in step.
#include "phone/phone_list_fill.h"

#include <stdlib.h>
#include <string.h>

#include "common/messages.h"
#include "phone/phone_list_ids.h"
#include "phone/phone_state.h"
#include "phone/phone_store.h"
#include "pm_win.h"
#include "res/string_ids.h"
#include "tkstore.h"

// This is the pointer StartPhoneList stored. It is null when that allocation failed or after
// WM_DESTROY.
PHONELIST *QueryPhoneList(HWND hwnd) { return (PHONELIST *)WinQueryWindowPtr(hwnd, QWL_USER); }

BOOL32 FillPhoneList(HWND hwnd, SHORT ndx, PCSZ indexFile) {
  PHONELIST *list = QueryPhoneList(hwnd);
  TREEINFO tree;
  // The index's key count sizes the record array before the walk, one LONG per key.
  SHORT rc = BTREEINFO(ndx, &tree);
  if (rc < 0) {
    ReportDbError(rc, indexFile);
    return FALSE;
  }
  if (tree.count <= 0) {
    WarningBox(STR_NO_ENTRIES);
    return FALSE;
  }
  if (!(list->records = (LONG *)malloc(sizeof(LONG) * tree.count))) {
    ErrorBox(STR_NO_MEMORY);
    return FALSE;
  }
  CHAR key[PHONE_KEY_LENGTH + 1] = {0};
  RPTR record;
  // The walk ends at the last key, or early when another process shrank the index meanwhile.
  for (rc = FIRSTKEY(ndx, key, &record); rc == 0 && list->count < tree.count; rc = NEXTKEY(ndx, key, &record)) {
    // Keys are PHONE_KEY_LENGTH bytes padded with spaces, and trailing spaces are cut, so "SMITH"
    // and its padding shows as "SMITH". The extra zeroed byte of key leaves room for the NUL at
    // key[PHONE_KEY_LENGTH].
    size_t length = PHONE_KEY_LENGTH;
    while (length > 0 && key[length - 1] == ' ') --length;
    key[length] = '\0';
    // Numbers and names are appended in the same order, so records[i] belongs to list item i.
    // SelectedRecord and RemoveListItem rely on this.
    list->records[list->count++] = record;
    WinSendDlgItemMsg(hwnd, PHONE_LIST_NAMES_ID, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(key));
  }
  // The first name starts selected, with the focus in the list: Enter chooses it, the arrows move on.
  WinSendDlgItemMsg(hwnd, PHONE_LIST_NAMES_ID, LM_SELECTITEM, MPFROMSHORT(0), MPFROMSHORT(TRUE));
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, PHONE_LIST_NAMES_ID));
  return TRUE;
}

LONG SelectedRecord(HWND hwnd, SHORT *item) {
  PHONELIST *list = QueryPhoneList(hwnd);
  *item =
      (SHORT)SHORT1FROMMP(WinSendDlgItemMsg(hwnd, PHONE_LIST_NAMES_ID, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), 0));
  // LM_QUERYSELECTION answers LIT_NONE (-1) when nothing is selected. An index at or past count is
  // refused too.
  if (*item < 0 || *item >= list->count) {
    WinAlarm(HWND_DESKTOP, WA_WARNING);
    return -1;
  }
  return list->records[*item];
}

void RemoveListItem(HWND hwnd, SHORT item) {
  PHONELIST *list = QueryPhoneList(hwnd);
  // This shifts the numbers after item down by one so the array keeps matching the list box. For
  // the last item the length moved is 0.
  memmove(list->records + item, list->records + item + 1, sizeof(LONG) * (list->count - item - 1));
  list->count--;
  WinSendDlgItemMsg(hwnd, PHONE_LIST_NAMES_ID, LM_DELETEITEM, MPFROMSHORT(item), 0);
}

void StartPhoneList(HWND hwnd) {
  CentreDialog(hwnd);
  // calloc leaves records null and count 0, which the fill loop and the free at WM_DESTROY rely
  // on.
  PHONELIST *list = (PHONELIST *)calloc(1, sizeof(PHONELIST));
  WinSetWindowPtr(hwnd, QWL_USER, list);
  if (list) {
    // The fill is posted, so it runs only after WM_INITDLG has returned.
    WinPostMsg(hwnd, UM_STARTUP, MPVOID, MPVOID);
  } else {
    ErrorBox(STR_NO_MEMORY);
    WinDismissDlg(hwnd, 0);
  }
}

static void choose(HWND hwnd) {
  SHORT item;
  LONG record = SelectedRecord(hwnd, &item);
  if (record < 0) return;
  // CurrentEntryRec is how the caller learns the choice, read once WinDlgBox returns 1.
  CurrentEntryRec = record;
  WinDismissDlg(hwnd, 1);
}

BOOL32 PhoneListMessage(HWND hwnd, ULONG msg, MPARAM mp1) {
  const USHORT id = SHORT1FROMMP(mp1);
  if ((msg == WM_CONTROL && id == PHONE_LIST_NAMES_ID && SHORT2FROMMP(mp1) == LN_ENTER) ||
      (msg == WM_COMMAND && id == PHONE_LIST_CHOOSE_ID)) {
    choose(hwnd);
    return TRUE;
  }
  if (msg == WM_COMMAND && (id == DID_CANCEL || id == PHONE_LIST_CANCEL_ID)) {
    WinDismissDlg(hwnd, 0);
    return TRUE;
  }
  // WM_DESTROY is not answered here, so the caller still passes it on to the default procedure.
  if (msg == WM_DESTROY) {
    PHONELIST *list = QueryPhoneList(hwnd);
    if (list) free(list->records);
    free(list);
    // The pointer is cleared so any later QueryPhoneList sees null rather than freed memory.
    WinSetWindowPtr(hwnd, QWL_USER, 0);
  }
  return FALSE;
}
