// Storage of the day's alarm queue and its semaphore handles, and the append every adder uses.
#include "events/alarm_queue.h"

#include <stdio.h>

ALARMENTRY AlarmQueue[ALARM_QUEUE_SIZE];
USHORT AlarmCount;
HEV HevScheduler;
HMTX HmtxQueue;

BOOL32 AppendAlarm(LONG time, LONG record, const CHAR *file) {
  if (AlarmCount >= ALARM_QUEUE_SIZE) return FALSE;
  ALARMENTRY *entry = &AlarmQueue[AlarmCount];
  entry->time = time;
  entry->record = record;
  snprintf(entry->file, sizeof entry->file, "%s", file);
  AlarmCount++;
  return TRUE;
}
