// The day's list of delivered events whose files could not be changed.
#include "events/unmoved_events.h"

#include <string.h>

#include "common/clock_state.h"
#include "events/alarm_queue.h"

namespace {

struct UnmovedEvent {
  LONG date;                   // the day it was delivered (date number); 0 for an unused slot
  LONG record;                 // record number in its file
  CHAR file[EVENT_NAME_SIZE];  // the event's record file
};

// A ring in static storage, so the scheduler thread allocates nothing.
UnmovedEvent unmoved[ALARM_QUEUE_SIZE];
USHORT nextSlot;

}  // namespace

void NoteUnmovedEvent(const CHAR *file, LONG record) {
  ASSERT_QUEUE_HELD();
  UnmovedEvent &slot = unmoved[nextSlot];
  nextSlot = (USHORT)((nextSlot + 1) % ALARM_QUEUE_SIZE);
  slot.date = ClockState.today;
  slot.record = record;
  strncpy(slot.file, file, sizeof slot.file - 1);
  slot.file[sizeof slot.file - 1] = '\0';
}

BOOL32 IsUnmovedToday(const CHAR *file, LONG record) {
  ASSERT_QUEUE_HELD();
  for (const UnmovedEvent &slot : unmoved)
    if (slot.date == ClockState.today && slot.record == record && strcmp(slot.file, file) == 0) return TRUE;
  return FALSE;
}
