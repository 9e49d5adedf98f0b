// Storage of the day's alarm queue and its semaphore handles, and the appends every adder uses.
#include "events/alarm_queue.h"

#include <stdio.h>

#include "common/clock_state.h"
#include "common/messages.h"
#include "events/scheduler.h"

ALARMENTRY AlarmQueue[ALARM_QUEUE_SIZE];
USHORT AlarmCount;
HEV HevScheduler;
HMTX HmtxQueue;
HEV HevAddedEvents;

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
  const BOOL32 owned = DosRequestMutexSem(HmtxQueue, 2000) == NO_ERROR;
  if (!AppendAlarm(time, record, file)) PostErrorBox(MSG_QUEUE_FULL);
  else if (MinuteWorked(ClockState.today, time)) FireAlarm((USHORT)(AlarmCount - 1));
  if (owned) DosReleaseMutexSem(HmtxQueue);
}
