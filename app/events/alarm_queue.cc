// The day's alarm queue and its semaphore handles, the requests for its mutex, and the appends.
#include "events/alarm_queue.h"

#include <stdio.h>

#include "common/clock_state.h"
#include "common/messages.h"
#include "events/scheduler.h"
#include "res/string_ids.h"

ALARMENTRY AlarmQueue[ALARM_QUEUE_SIZE];
USHORT AlarmCount;
HEV HevScheduler;
HMTX HmtxQueue;
HEV HevAddedEvents;

// RequestQueue calls of this thread not yet released, obtained or not.
static thread_local int queueRequests;

BOOL32 RequestQueue(ULONG waitMs) {
  ++queueRequests;
  return DosRequestMutexSem(HmtxQueue, waitMs) == NO_ERROR;
}

void ReleaseQueue(BOOL32 owned) {
  assert(queueRequests > 0);
  --queueRequests;
  if (owned) DosReleaseMutexSem(HmtxQueue);
}

BOOL32 QueueHeldHere(void) {
  if (queueRequests > 0) return TRUE;
  const APIRET rc = DosRequestMutexSem(HmtxQueue, SEM_IMMEDIATE_RETURN);
  if (rc == NO_ERROR) DosReleaseMutexSem(HmtxQueue);
  return rc != ERROR_TIMEOUT;  // only a timeout means another thread holds it
}

BOOL32 AppendAlarm(LONG time, LONG record, const CHAR *file) {
  ASSERT_QUEUE_HELD();
  if (AlarmCount >= ALARM_QUEUE_SIZE) return FALSE;
  ALARMENTRY *entry = &AlarmQueue[AlarmCount];
  entry->time = time;
  entry->record = record;
  snprintf(entry->file, sizeof entry->file, "%s", file);
  AlarmCount++;
  return TRUE;
}

void QueueAddedEvent(LONG time, LONG record, const CHAR *file) {
  const BOOL32 owned = RequestQueue(QUEUE_WAIT_MS);
  if (!AppendAlarm(time, record, file))
    PostErrorBox(STR_QUEUE_FULL);
  else if (MinuteWorked(ClockState.today, time))
    FireAlarm((USHORT)(AlarmCount - 1));
  ReleaseQueue(owned);
}
