// Storage of the day's alarm queue and its semaphore handles, taking its mutex, and the appends every adder uses.
#include "events/alarm_queue.h"

#include <stdio.h>

#include "common/clock_state.h"
#include "common/messages.h"
#include "events/scheduler.h"

ALARMENTRY AlarmQueue[ALARM_QUEUE_SIZE];
USHORT AlarmCount;
HEV HevScheduler;
HMTX HmtxQueue;

BOOL32 RequestQueue(ULONG waitMs) { return DosRequestMutexSem(HmtxQueue, waitMs) == NO_ERROR; }

void ReleaseQueue(BOOL32 owned) {
  if (owned) DosReleaseMutexSem(HmtxQueue);
}

BOOL32 AppendAlarm(LONG time, LONG record, const CHAR *file) {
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
  if (!AppendAlarm(time, record, file)) PostErrorBox(MSG_QUEUE_FULL);
  else if (MinuteWorked(ClockState.today, time)) FireAlarm((USHORT)(AlarmCount - 1));
  ReleaseQueue(owned);
}
