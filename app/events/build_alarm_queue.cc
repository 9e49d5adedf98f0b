// Rebuilding the day's alarm queue from the search files, and adding to it what another process added.
#include <string.h>

#include "common/clock_state.h"
#include "common/messages.h"
#include "dos_thread.h"
#include "events/alarm_queue.h"
#include "events/scheduler.h"
#include "events/search_walk.h"
#include "res/string_ids.h"

namespace {

struct BuildState {
  BOOL32 missed;   // an event whose moment has passed was seen
  BOOL32 dropped;  // an event due later today found no free slot
};

void visitForQueue(SEARCHHIT *hit, void *context) {
  BuildState *state = static_cast<BuildState *>(context);
  if (IsMissedEvent(&hit->event)) {
    state->missed = TRUE;
  } else if (hit->date == ClockState.today && IsForThisSystem(&hit->event)) {
    if (!AppendAlarm(hit->event.hour * 100 + hit->event.minute, hit->recnum, hit->file)) state->dropped = TRUE;
  }
}

// Queues an event due today that is not in the queue yet.
void visitForPickUp(SEARCHHIT *hit, void *context) {
  if (hit->date != ClockState.today || IsMissedEvent(&hit->event) || !IsForThisSystem(&hit->event)) return;
  for (USHORT i = 0; i < AlarmCount; ++i)
    if (AlarmQueue[i].record == hit->recnum && strcmp(AlarmQueue[i].file, hit->file) == 0) return;
  const LONG time = hit->event.hour * 100 + hit->event.minute;
  if (!AppendAlarm(time, hit->recnum, hit->file))
    *static_cast<BOOL32 *>(context) = TRUE;
  else if (MinuteWorked(ClockState.today, time))
    FireAlarm((USHORT)(AlarmCount - 1));
}

}  // namespace

void PickUpAddedEvents(void) {
  ULONG posts = 0;
  if (!HevAddedEvents || DosResetEventSem(HevAddedEvents, &posts) != NO_ERROR) return;
  const BOOL32 owned = RequestQueue(QUEUE_WAIT_MS);
  BOOL32 dropped = FALSE;
  WalkSearchFiles(visitForPickUp, &dropped);
  ReleaseQueue(owned);
  if (dropped) WarningBox(STR_QUEUE_FULL);
}

USHORT BuildAlarmQueue(void) {
  const BOOL32 owned = RequestQueue(QUEUE_WAIT_MS);
  AlarmCount = 0;
  for (ALARMENTRY &entry : AlarmQueue) {
    entry.time = 0;
    entry.record = 0;
  }
  // The walk goes on past a full queue, so that missed events in every file are still noted and
  // the warning is given only when an event due today really was left out.
  BuildState state = {FALSE, FALSE};
  WalkSearchFiles(visitForQueue, &state);
  // The mutex is let go before the warning, so alarms are not held up while the box waits for the
  // user. Message boxes belong to the main thread; a job thread (the event pack) has the main
  // window show it.
  ReleaseQueue(owned);
  if (state.dropped) {
    if (TkCurrentThreadId() == 1)
      WarningBox(STR_QUEUE_FULL);
    else
      PostWarningBox(STR_QUEUE_FULL);
  }
  return state.missed ? 2 : 0;
}
