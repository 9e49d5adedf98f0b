// The event list's changes: saving the form into the event shown, and deleting it, each with the day's alarm queue.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "common/clock_state.h"
#include "common/current_files.h"
#include "common/main_state.h"
#include "common/messages.h"
#include "dos_sem.h"
#include "events/alarm_queue.h"
#include "events/browser_rules.h"
#include "events/event_browser.h"
#include "events/queue_entries.h"
#include "pm_win.h"
#include "res/string_ids.h"

namespace {

// TEXT1 as typed (empty when the field shows the note for an empty text); a program's parameters
// and folder as typed. A reminder's TEXT2 and TEXT3 (its phone book link) stay as they are.
void readTexts(HWND hwnd, EVENTREC *event) {
  CHAR noText[DIALOG_TEXT_SIZE] = "";
  WinQueryDlgItemText(hwnd, EVENT_TEXT1_ID, sizeof event->text1, event->text1);
  WinLoadString(Hab, HmodResources, STR_NO_TEXT, sizeof noText, noText);
  if (strcmp(event->text1, noText) == 0) event->text1[0] = '\0';
  if (event->type == EVENT_REMINDER) return;
  WinQueryDlgItemText(hwnd, EVENT_TEXT2_ID, sizeof event->text2, event->text2);
  WinQueryDlgItemText(hwnd, EVENT_TEXT3_ID, sizeof event->text3, event->text3);
}

// Writes the changed event over its record and moves its key when its date changed. The record
// may have gone since it was shown (it fired, or was deleted elsewhere): then nothing is written.
// The key is removed first, from the date the record has on disk now; when that fails nothing is
// written, and once it is gone the record is keyed again whatever the rewrite did, so a record is
// never left without a key. FALSE after a message.
BOOL32 rewrite(BROWSERSTATE *state, EVENTREC *event, BOOL32 *moved) {
  const SHORT live = CHECKREC(state->db, state->recnum);
  CHAR stored[EVENT_KEY_LENGTH + 1] = "";
  SHORT rc = live < 0 ? live : GETFIELD(state->db, state->recnum, stored, EVF_DATE);
  if (rc < 0) {
    ReportDbError(rc, EventFile);
    return FALSE;
  }
  if (live == 0) {
    ErrorBox(STR_EVENT_GONE);
    return FALSE;
  }
  *moved = strcmp(stored, event->date) != 0;
  if (*moved && (rc = REMOVEKEY(state->db, state->ndx, state->recnum, EVF_DATE)) != 0) {
    ReportDbError(rc, EventIndex);
    return FALSE;
  }
  rc = RewriteEvent(state->db, *event, state->recnum);  // failing fields are reported there
  if (*moved) {
    const SHORT keyed = ADDKEY(state->db, state->ndx, state->recnum, EVF_DATE);
    if (keyed < 0) ReportDbError(keyed, EventIndex);
    if (rc == 0) rc = keyed;
  }
  return rc == 0;
}

// A new time or day in today's queue: the old entry no longer fires, the new time does (when
// the event is due later today). An event whose time and date stayed keeps its entry, which may
// carry a snoozed time.
void requeue(const BROWSERSTATE *state, const EVENTREC *event) {
  if (strcmp(event->date, state->event.date) == 0 && event->hour == state->event.hour &&
      event->minute == state->event.minute)
    return;
  RemoveQueuedEvent(state->recnum, EventFile);
  const LONG time = event->hour * 100 + event->minute;
  if (atol(event->date) == ClockState.today && time >= ClockState.timeOfDay)
    QueueAddedEvent(time, state->recnum, EventFile);
}

}  // namespace

BOOL32 BrowserSave(HWND hwnd, BROWSERSTATE *state) {
  EVENTFORM form;
  ReadEventForm(hwnd, &form);
  EVENTREC event = state->event;
  const USHORT problem = EditEvent(&form, CheckedWeekdays(hwnd), &ClockState, &event);
  if (problem) {
    ErrorBox(problem);
    return FALSE;
  }
  readTexts(hwnd, &event);
  // The queue and the event files change together, as the scheduler changes them.
  const BOOL32 owned = RequestQueue(QUEUE_WAIT_MS);
  BOOL32 moved = FALSE;
  const BOOL32 saved = rewrite(state, &event, &moved);
  if (saved) requeue(state, &event);
  ReleaseQueue(owned);
  if (!saved) return FALSE;
  if (moved) BrowserRecount(state);  // its key has another place in date order now
  BrowserShowCurrent(hwnd, state);
  return TRUE;
}

BOOL32 BrowserDelete(HWND hwnd, BROWSERSTATE *state) {
  if (QuestionBox(STR_DELETE_EVENT) != MBID_YES) return TRUE;
  const BOOL32 owned = RequestQueue(QUEUE_WAIT_MS);
  RemoveQueuedEvent(state->recnum, EventFile);
  SHORT rc = REMOVEKEY(state->db, state->ndx, state->recnum, EVF_DATE);
  if (rc != 0) {
    ReportDbError(rc, EventIndex);
  } else if ((rc = DELETEREC(state->db, state->recnum)) != 0) {
    ReportDbError(rc, EventFile);
  }
  ReleaseQueue(owned);
  if (rc != 0) return FALSE;  // a reported failure closes the list
  if (--state->count == 0) {
    WarningBox(STR_LAST_EVENT_DELETED);
    return FALSE;
  }
  state->afterDelete = TRUE;
  if (!BrowserStep(hwnd, state, STEP_NEXT)) BrowserStep(hwnd, state, STEP_LAST);
  return TRUE;
}
