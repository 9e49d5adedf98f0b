// The new-event dialog (2600): the event form, its keys, and OK through the reminder or program dialog.
#include <ctype.h>
#include <stdlib.h>
#include <string.h>

#include "common/clock_state.h"
#include "common/current_files.h"
#include "common/main_state.h"
#include "common/messages.h"
#include "common/preferences.h"
#include "events/new_event_dialogs.h"
#include "events/new_event_ids.h"
#include "events/program_ids.h"
#include "events/reminder_text_ids.h"
#include "pm_win.h"
#include "res/string_ids.h"

// Each dialog works on an event record of its own.
typedef struct NEWEVENTSTATE {
  EVENTREC event;   // the event being made; the follow-up dialogs fill its texts
  BOOL32 modeless;  // loaded by the calendar: destroys itself when it closes
} NEWEVENTSTATE;

// There is one new-event dialog at a time.
static HWND hwndOpen;

// Gives NULLHANDLE when no dialog is open; initialise sets the handle and WM_DESTROY clears it.
HWND NewEventDialogWindow(void) { return hwndOpen; }

// A follow-up dialog keeps the caller's record pointer in QWL_USER from WM_INITDLG on, so its
// later messages can write into that record.
void StartFollowUp(HWND hwnd, PVOID filled) {
  WinSetWindowPtr(hwnd, QWL_USER, filled);
  CentreDialog(hwnd);
}

// Checks one radio button of a pair and clears the other.
static void choose(HWND hwnd, ULONG on, ULONG off) {
  WinSendDlgItemMsg(hwnd, on, BM_SETCHECK, MPFROMSHORT(1), MPVOID);
  WinSendDlgItemMsg(hwnd, off, BM_SETCHECK, MPFROMSHORT(0), MPVOID);
}

// The calloc result is stored before the null check, so after a failed allocation QWL_USER is
// null; NewEventDlgProc reads that as out of memory and closes. Every id from EVENT_HOUR_ID to
// EVENT_DAY_ID gets a two-character limit, and the year gets four.
static void initialise(HWND hwnd, BOOL32 modeless) {
  NEWEVENTSTATE *state = (NEWEVENTSTATE *)calloc(1, sizeof(NEWEVENTSTATE));
  WinSetWindowPtr(hwnd, QWL_USER, state);
  if (!state) return;
  hwndOpen = hwnd;
  state->modeless = modeless;
  state->event.custrec = -1;
  CentreDialog(hwnd);
  for (ULONG id = EVENT_HOUR_ID; id <= EVENT_DAY_ID; ++id)
    WinSendDlgItemMsg(hwnd, id, EM_SETTEXTLIMIT, MPFROMSHORT(2), MPVOID);
  WinSendDlgItemMsg(hwnd, EVENT_YEAR_ID, EM_SETTEXTLIMIT, MPFROMSHORT(4), MPVOID);
  // With no system name, "this system" is disabled and the event is for all systems.
  if (SystemName[0] == '\0') {
    WinEnableControl(hwnd, EVENT_THIS_SYSTEM_ID, FALSE);
    choose(hwnd, EVENT_ALL_SYSTEMS_ID, EVENT_THIS_SYSTEM_ID);
  } else {
    choose(hwnd, EVENT_THIS_SYSTEM_ID, EVENT_ALL_SYSTEMS_ID);
  }
  // In 24-hour mode the AM/PM controls are hidden. Otherwise timeOfDay, in hhmm form, picks the
  // half: 1159 gives AM and 1200 gives PM.
  if (Preferences.use24Hour) {
    static const ULONG kHalfOfDay[] = {EVENT_AMPM_GROUP_ID, EVENT_AM_ID, EVENT_PM_ID};
    for (ULONG id : kHalfOfDay) WinShowWindow(WinWindowFromID(hwnd, id), FALSE);
  } else if (ClockState.timeOfDay < 1200) {
    choose(hwnd, EVENT_AM_ID, EVENT_PM_ID);
  } else {
    choose(hwnd, EVENT_PM_ID, EVENT_AM_ID);
  }
  choose(hwnd, EVENT_ONCE_ID, EVENT_REPEATING_ID);
}

// date is yyyymmdd; 20261214 fills in year 2026, month 12 and day 14.
static void setDate(HWND hwnd, LONG date) {
  WinSetDlgItemShort(hwnd, EVENT_YEAR_ID, (USHORT)(date / 10000), FALSE);
  WinSetDlgItemShort(hwnd, EVENT_MONTH_ID, (USHORT)(date / 100 % 100), FALSE);
  WinSetDlgItemShort(hwnd, EVENT_DAY_ID, (USHORT)(date % 100), FALSE);
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, EVENT_HOUR_ID));
}

// Ends the dialog; a modeless one is destroyed (its state with it).
static void closeDialog(HWND hwnd, NEWEVENTSTATE *state, ULONG result) {
  // The flag is copied first, so state is not read after the window goes; WM_DESTROY frees it.
  const BOOL32 modeless = state->modeless;
  WinDismissDlg(hwnd, result);
  if (modeless) WinDestroyWindow(hwnd);
}

static void closeCancelled(HWND hwnd, NEWEVENTSTATE *state) {
  WarningBox(STR_EVENT_CANCELLED);
  closeDialog(hwnd, state, DID_CANCEL);
}

// OK: the kind decides which dialog asks for the texts; the event is saved after it.
static void accept(HWND hwnd, NEWEVENTSTATE *state) {
  EVENTREC *event = &state->event;
  // BM_QUERYCHECKINDEX gives the index of the checked button in the kind group, or a negative
  // value when none is checked. Index 1 takes the program path; any other index goes to the
  // reminder text dialog.
  const SHORT kind = SHORT1FROMMR(WinSendDlgItemMsg(hwnd, EVENT_REMINDER_KIND_ID, BM_QUERYCHECKINDEX, MPVOID, MPVOID));
  if (kind < 0) {
    ErrorBox(STR_NO_KIND);
    return;
  }
  if (kind == 1) {
    // Any result other than 1 counts as a cancel. If SaveNewEvent fails, the dialog stays open.
    if (WinDlgBox(HWND_DESKTOP, hwnd, ProgramDlgProc, HmodResources, PROGRAM_DIALOG_ID, event) != 1)
      closeCancelled(hwnd, state);
    else if (SaveNewEvent(hwnd, event, EVENT_PROGRAM))
      closeDialog(hwnd, state, DID_OK);
    return;
  }
  // A result outside the three cases leaves the dialog open and nothing saved.
  switch (WinDlgBox(HWND_DESKTOP, hwnd, ReminderTextDlgProc, HmodResources, REMINDER_TEXT_DIALOG_ID, event)) {
    case REMINDER_TEXT_GIVEN:
      if (SaveNewEvent(hwnd, event, EVENT_REMINDER)) closeDialog(hwnd, state, DID_OK);
      break;
    case REMINDER_TEXT_EMPTY:
      // An empty reminder is still saved; the warning comes only after a successful save.
      if (SaveNewEvent(hwnd, event, EVENT_REMINDER)) {
        WarningBox(STR_EMPTY_REMINDER);
        closeDialog(hwnd, state, DID_OK);
      }
      break;
    case REMINDER_TEXT_CANCELLED:
      closeCancelled(hwnd, state);
      break;
  }
}

// Ctrl+D puts in today's date; Ctrl+P makes a quick reminder for today on this system.
static BOOL32 key(HWND hwnd, NEWEVENTSTATE *state, USHORT flags, USHORT character) {
  // Only a key-down character with Ctrl and without Alt passes; Ctrl+Alt+D fails the mask and goes
  // to the default procedure.
  if ((flags & (KC_KEYUP | KC_CHAR | KC_CTRL | KC_ALT)) != (KC_CHAR | KC_CTRL)) return FALSE;
  switch (tolower(character)) {
    case 'd': {
      // Sending UM_SETDATE uses the same setDate path as NewEventForDay. Focus then moves to "this
      // system", or to "all systems" when the first is disabled.
      WinSendMsg(hwnd, UM_SETDATE, MPFROMLONG(ClockState.today), MPVOID);
      const BOOL32 mine = WinIsWindowEnabled(WinWindowFromID(hwnd, EVENT_THIS_SYSTEM_ID));
      WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, mine ? EVENT_THIS_SYSTEM_ID : EVENT_ALL_SYSTEMS_ID));
      return TRUE;
    }
    // Presets today, this system, a reminder and once, then runs OK as if it were pressed, so the
    // reminder text dialog follows.
    case 'p':
      WinSendMsg(hwnd, UM_SETDATE, MPFROMLONG(ClockState.today), MPVOID);
      choose(hwnd, EVENT_THIS_SYSTEM_ID, EVENT_ALL_SYSTEMS_ID);
      choose(hwnd, EVENT_REMINDER_KIND_ID, EVENT_PROGRAM_KIND_ID);
      choose(hwnd, EVENT_ONCE_ID, EVENT_REPEATING_ID);
      accept(hwnd, state);
      return TRUE;
  }
  return FALSE;
}

MRESULT NewEventDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  NEWEVENTSTATE *state = (NEWEVENTSTATE *)WinQueryWindowPtr(hwnd, QWL_USER);
  switch (msg) {
    case WM_INITDLG:
      // mp2 points to the caller's BOOL32 modeless flag; a null mp2 means modal.
      initialise(hwnd, mp2 && *(const BOOL32 *)PVOIDFROMMP(mp2));
      // QWL_USER is queried again because state was read before initialise stored it.
      if (!WinQueryWindowPtr(hwnd, QWL_USER)) {
        ErrorBox(STR_NO_MEMORY);
        WinDismissDlg(hwnd, DID_CANCEL);
      }
      return 0;
    case UM_SETDATE:
      setDate(hwnd, LONGFROMMP(mp1));
      return 0;
    case WM_CHAR:
      // state is null after a failed start. A key that is handled returns TRUE and is not passed
      // on.
      if (state && key(hwnd, state, SHORT1FROMMP(mp1), SHORT1FROMMP(mp2))) return MRFROMSHORT(TRUE);
      break;
    case WM_COMMAND:
      if (!state) return 0;
      if (SHORT1FROMMP(mp1) == DID_OK)
        accept(hwnd, state);
      else if (SHORT1FROMMP(mp1) == DID_CANCEL)
        closeDialog(hwnd, state, DID_CANCEL);
      return 0;
    case WM_DESTROY:
      // hwndOpen is cleared only when it names this window.
      if (hwndOpen == hwnd) hwndOpen = NULLHANDLE;
      free(state);
      WinSetWindowPtr(hwnd, QWL_USER, 0);
      break;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

// If a dialog is already open, it takes focus and no second one is made. This one is modal with
// the flag FALSE, so closeDialog only dismisses it.
void NewEventDialog(HWND hwndOwner) {
  if (hwndOpen) {
    WinSetFocus(HWND_DESKTOP, hwndOpen);
    return;
  }
  BOOL32 modeless = FALSE;
  WinDlgBox(HWND_DESKTOP, hwndOwner, NewEventDlgProc, HmodResources, NEW_EVENT_DIALOG_ID, &modeless);
}

// Reuses an open dialog; otherwise it loads a modeless one owned by the calendar. An unset
// hwndOpen after loading means initialise failed and has already reported it.
void NewEventForDay(HWND hwndCalendar, LONG date) {
  if (!hwndOpen) {
    BOOL32 modeless = TRUE;
    HWND hwnd = WinLoadDlg(HWND_DESKTOP, hwndCalendar, NewEventDlgProc, HmodResources, NEW_EVENT_DIALOG_ID, &modeless);
    if (!hwnd) return;
    if (!hwndOpen) {  // it could not start (no memory) and has said so
      WinDestroyWindow(hwnd);
      return;
    }
    WinShowWindow(hwnd, TRUE);
  }
  // Whichever dialog is open gets the date, is activated and has focus set on the hour.
  WinSendMsg(hwndOpen, UM_SETDATE, MPFROMLONG(date), MPVOID);
  WinSetActiveWindow(HWND_DESKTOP, hwndOpen);
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwndOpen, EVENT_HOUR_ID));
}
