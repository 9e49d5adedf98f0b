// Saving the new-event dialog's event: the checks in their order, the file, and today's alarm queue.
#include <ctype.h>
#include <stdio.h>

#include "common/clock_state.h"
#include "common/current_files.h"
#include "common/main_state.h"
#include "common/messages.h"
#include "events/alarm_queue.h"
#include "events/event_form.h"
#include "events/new_event_dialogs.h"
#include "events/new_event_ids.h"
#include "events/new_event_rules.h"
#include "events/repeat_ids.h"
#include "pm_win.h"

namespace {

// "ALL" unless this system has a name and the event is for it alone.
void systemOf(HWND hwnd, EVENTREC *event) {
  if (SystemName[0] == '\0' || !WinQueryButtonCheckstate(hwnd, EVENT_THIS_SYSTEM_ID)) {
    snprintf(event->sysname, sizeof event->sysname, "ALL");
    return;
  }
  // SYSNAME holds 12 characters.
  size_t i = 0;
  for (; SystemName[i] && i < sizeof event->sysname - 1; ++i)
    event->sysname[i] = (CHAR)toupper((unsigned char)SystemName[i]);
  event->sysname[i] = '\0';
}

// The repetition: once-only and yearly events from the date typed, monthly and weekly ones from
// what dialog 600 and its follow-ups chose. Answers the message of a failed check, 0 when the event
// is complete, or STR_EVENT_CANCELLED when the repetition was not chosen.
USHORT repetitionOf(HWND hwnd, const EVENTFORM *form, EVENTREC *event) {
  const SHORT repeat = SHORT1FROMMR(WinSendDlgItemMsg(hwnd, EVENT_ONCE_ID, BM_QUERYCHECKINDEX, MPVOID, MPVOID));
  if (repeat <= 0) return CheckEventRepetition(form, KEEP_ONCE, 0, &ClockState, event);
  UCHAR value = 0;
  const ULONG ending = WinDlgBox(HWND_DESKTOP, hwnd, RepeatDlgProc, HmodResources, REPEAT_DIALOG_ID, &value);
  if (ending < KEEP_YEARLY || ending > KEEP_WEEKLY) return STR_EVENT_CANCELLED;
  return CheckEventRepetition(form, (UCHAR)ending, value, &ClockState, event);
}

}  // namespace

BOOL32 SaveNewEvent(HWND hwnd, EVENTREC *event, UCHAR type) {
  EVENTFORM form;
  ReadEventForm(hwnd, &form);
  systemOf(hwnd, event);
  USHORT problem = CheckEventTime(&form, event);
  event->type = type;
  if (!problem) problem = repetitionOf(hwnd, &form, event);
  if (problem == STR_EVENT_CANCELLED)
    WarningBox(problem);
  else if (problem)
    ErrorBox(problem);
  if (problem) return FALSE;
  LONG date = 0;
  const LONG recnum = AddEvent(*event, &date);
  if (recnum < 0) return FALSE;
  if (date == ClockState.today) QueueAddedEvent(event->hour * 100 + event->minute, recnum, EventFile);
  return TRUE;
}
