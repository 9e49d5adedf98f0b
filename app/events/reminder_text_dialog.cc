// The reminder text dialog (300) of a new reminder.
#include <stdio.h>
#include <string.h>

#include "common/messages.h"
#include "common/phone_hookup.h"
#include "common/preferences.h"
#include "events/new_event_dialogs.h"
#include "events/reminder_text_ids.h"
#include "pm_win.h"
#include "res/string_ids.h"

static void initialise(HWND hwnd, EVENTREC *event) {
  StartFollowUp(hwnd, event);
  // What the record holds, counted in bytes, so no text is cut when it is stored.
  WinSendDlgItemMsg(hwnd, REMINDER_TEXT_FIELD_ID, EM_SETTEXTLIMIT, MPFROMSHORT(EVENT_TEXT_LENGTH), MPVOID);
  WinSetDlgItemText(hwnd, REMINDER_TEXT_FIELD_ID, event->text1);
  // Linking a phone book entry comes with the phone book's dialogs.
  if (!PhoneHookup.pickEntry) WinShowWindow(WinWindowFromID(hwnd, REMINDER_TEXT_PHONE_ID), FALSE);
}

// Links the entry the person picks from the current phone book: its record number and the book's
// name go into the event; the dialog stays open.
static void linkPhoneEntry(HWND hwnd, EVENTREC *event) {
  LONG record;
  CHAR book[PATH_SIZE];
  if (!PhoneHookup.pickEntry || !PhoneHookup.pickEntry(hwnd, &record, book)) return;
  const size_t length = strlen(book);
  if (length > EVENT_TEXT_LENGTH) {
    ErrorBox(STR_NAME_TOO_LONG);  // the book's name does not fit the event's field
    return;
  }
  memcpy(event->text3, book, length + 1);
  event->custrec = record;
}

MRESULT ReminderTextDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  EVENTREC *event = (EVENTREC *)WinQueryWindowPtr(hwnd, QWL_USER);
  switch (msg) {
    case WM_INITDLG:
      initialise(hwnd, (EVENTREC *)PVOIDFROMMP(mp2));
      return 0;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK:
          WinQueryDlgItemText(hwnd, REMINDER_TEXT_FIELD_ID, sizeof event->text1, event->text1);
          WinDismissDlg(hwnd, event->text1[0] ? REMINDER_TEXT_GIVEN : REMINDER_TEXT_EMPTY);
          break;
        case REMINDER_TEXT_PHONE_ID:
          linkPhoneEntry(hwnd, event);
          break;
        case DID_CANCEL:
          event->custrec = -1;
          event->text3[0] = '\0';
          WinDismissDlg(hwnd, REMINDER_TEXT_CANCELLED);
          break;
      }
      return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
