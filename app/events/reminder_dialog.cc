// The reminder window procedure and the snooze rule.
#include "events/reminder_dialog.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include "common/clock_state.h"
#include "common/main_state.h"
#include "common/messages.h"
#include "common/notification_setting.h"
#include "common/phone_hookup.h"
#include "common/preferences.h"
#include "events/alarm_queue.h"
#include "events/event_store.h"
#include "events/window_cascade.h"
#include "pm_notify.h"
#include "pm_win.h"
#include "res/string_ids.h"
#include "tkstore.h"
#include "tone_player.h"

// Each window keeps the entry it was opened for, so a snooze after the queue was rebuilt (at
// midnight) does not move another event: it moves the entry only while it is still the same event.
typedef struct REMINDERSTATE {
  USHORT position;
  LONG record;
  CHAR file[EVENT_NAME_SIZE];
  LONG custrec;
  ULONG notification;  // the desktop notification showing this reminder, 0 for none
} REMINDERSTATE;

// Reminder windows open now; a new one cascades below the ones before it, so each can be seen.
static LONG OpenReminders;

LONG SnoozedTime(LONG time, UCHAR minutes) {
  LONG minute = time % 100 + minutes % 60;
  LONG hour = time / 100 + minutes / 60;
  if (minute >= 60) {
    minute -= 60;
    hour++;
  }
  return hour * 100 + minute;
}

// Reads the reminder's fields into the window; FALSE after reporting a failure.
static BOOL32 showReminder(HWND hwnd, REMINDERSTATE *state) {
  SHORT db = DBOPEN(state->file, 0);
  if (db < 0) {
    ReportDbError(db, state->file);
    return FALSE;
  }
  CHAR text[EVENT_TEXT_LENGTH + 1];
  SHORT rc = GETFIELD(db, state->record, text, EVF_CUSTREC);
  if (rc == 0) {
    state->custrec = atol(text);
    if (state->custrec < 0) WinShowWindow(WinWindowFromID(hwnd, REMINDER_PHONE_ID), FALSE);
    rc = GETFIELD(db, state->record, text, EVF_TEXT1);
  }
  if (rc == 0)
    WinSetDlgItemText(hwnd, REMINDER_TEXT_ID, text);
  else
    ReportDbError(rc, state->file);
  DBCLOSE(db);
  return rc == 0;
}

// Without memory for its state the window says so and closes at once.
static void initialise(HWND hwnd, USHORT position) {
  REMINDERSTATE *state = (REMINDERSTATE *)calloc(1, sizeof(REMINDERSTATE));
  if (!state) {
    ErrorBox(STR_NO_MEMORY);
    WinDismissDlg(hwnd, DID_ERROR);
    return;
  }
  WinSetWindowPtr(hwnd, QWL_USER, state);
  CascadeDialog(hwnd, OpenReminders++);
  state->position = position < ALARM_QUEUE_SIZE ? position : 0;
  const BOOL32 owned = RequestQueue(QUEUE_WAIT_MS);
  state->record = AlarmQueue[state->position].record;
  state->custrec = -1;  // no link until the record says so
  snprintf(state->file, sizeof state->file, "%s", AlarmQueue[state->position].file);
  ReleaseQueue(owned);
  CHAR title[40] = "";
  WinLoadString(Hab, HmodResources, STR_REMINDER_TITLE, sizeof title, title);
  WinSetWindowText(hwnd, title);
  if (showReminder(hwnd, state)) WinPostMsg(hwnd, UM_STARTUP, MPVOID, MPVOID);
}

// The snooze counts from the entry's time, or from now when the window stood open longer than
// that: a time already past would never come, and the reminder would be lost. The entry is changed
// under the queue's mutex, which the scheduler holds while it reads the times.
static void snooze(const REMINDERSTATE *state) {
  const BOOL32 owned = RequestQueue(QUEUE_WAIT_MS);
  ALARMENTRY &entry = AlarmQueue[state->position];
  if (entry.record == state->record && strcmp(entry.file, state->file) == 0)
    entry.time = SnoozedTime(std::max<LONG>(entry.time, ClockState.timeOfDay), Preferences.snoozeMinutes);
  ReleaseQueue(owned);
}

// Ten times a high short tone and a low shorter one, sounded by the tune player so the window
// answers at once; reminders that come together sound the tune once.
static void playReminderTune(void) {
  TkTone tune[20];
  for (int i = 0; i < 20; i += 2) {
    tune[i] = {1450, 25};
    tune[i + 1] = {100, 15};
  }
  TkPlayTune(tune, 20);
}

// Shows the linked phone book entry: record CUSTREC of the phone book the event names in TEXT3
// (the current phone book when it names none). The reminder stays open.
static void showLinkedEntry(HWND hwnd, const REMINDERSTATE *state) {
  SHORT db = DBOPEN(state->file, 0);
  if (db < 0) {
    ReportDbError(db, state->file);
    return;
  }
  CHAR book[EVENT_TEXT_LENGTH + 1];
  SHORT rc = GETFIELD(db, state->record, book, EVF_TEXT3);
  DBCLOSE(db);
  if (rc < 0)
    ReportDbError(rc, state->file);
  else if (PhoneHookup.showEntry)
    PhoneHookup.showEntry(hwnd, book, state->custrec);
}

// Shows the reminder as a desktop notification too, with the actions Snooze and Dismiss; the
// answer comes back as UM_NOTIFYANSWER.
static void notify(HWND hwnd, REMINDERSTATE *state) {
  if (!QueryNotificationsOn()) return;
  CHAR title[40], text[EVENT_TEXT_LENGTH + 1], snoozeLabel[DIALOG_TEXT_SIZE], dismissLabel[DIALOG_TEXT_SIZE];
  WinQueryWindowText(hwnd, sizeof title, title);
  WinQueryDlgItemText(hwnd, REMINDER_TEXT_ID, sizeof text, text);
  WinLoadString(Hab, HmodResources, STR_NOTIFY_SNOOZE, sizeof snoozeLabel, snoozeLabel);
  WinLoadString(Hab, HmodResources, STR_NOTIFY_DISMISS, sizeof dismissLabel, dismissLabel);
  PCSZ actions[2] = {snoozeLabel, dismissLabel};
  state->notification = TkShowNotification(title, text, actions, 2, hwnd, UM_NOTIFYANSWER);
}

// An action picked in the notification does what the window's own button does; a notification
// closed without an answer leaves the window waiting.
static void notificationAnswered(HWND hwnd, REMINDERSTATE *state, ULONG id, ULONG action) {
  if (id != state->notification) return;
  state->notification = 0;
  if (action == 0)
    WinSendMsg(hwnd, WM_COMMAND, MPFROMSHORT(REMINDER_SNOOZE_ID), MPVOID);
  else if (action == 1)
    WinSendMsg(hwnd, WM_COMMAND, MPFROMSHORT(DID_OK), MPVOID);
}

MRESULT ReminderDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  REMINDERSTATE *state = (REMINDERSTATE *)WinQueryWindowPtr(hwnd, QWL_USER);
  switch (msg) {
    case WM_INITDLG:
      initialise(hwnd, mp2 ? *(const USHORT *)PVOIDFROMMP(mp2) : 0);
      return 0;
    case UM_STARTUP:
      playReminderTune();
      if (state) notify(hwnd, state);
      return 0;
    case UM_NOTIFYANSWER:
      if (state) notificationAnswered(hwnd, state, LONGFROMMP(mp1), LONGFROMMP(mp2));
      return 0;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK:
          WinDismissDlg(hwnd, DID_OK);
          break;
        case REMINDER_SNOOZE_ID:
          if (state) snooze(state);
          WinDismissDlg(hwnd, REMINDER_SNOOZE_ID);
          break;
        case REMINDER_PHONE_ID:
          if (state && state->custrec >= 0) showLinkedEntry(hwnd, state);
          break;
      }
      return 0;
    case WM_DESTROY:
      if (state) TkCloseNotification(state->notification);
      if (state) OpenReminders--;
      free(state);
      WinSetWindowPtr(hwnd, QWL_USER, 0);
      break;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
