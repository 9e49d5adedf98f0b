// The alarm scheduler thread and the firing of due queue entries.
#include "events/scheduler.h"

#include <stdlib.h>

#include <atomic>

#include "common/clock_state.h"
#include "common/current_files.h"
#include "common/main_state.h"
#include "common/messages.h"
#include "common/preferences.h"
#include "dos_beep.h"
#include "dos_time.h"
#include "events/alarm_queue.h"
#include "events/event_program.h"
#include "events/unmoved_events.h"
#include "res/string_ids.h"
#include "tkstore.h"

namespace {

// The minute the scheduler last worked on, as date number × 10000 + time of day; -1 for none.
// Posts of the timer accumulate while the scheduler waits for the mutex, so a wake-up can fall in
// the minute just worked on; this keeps an alarm from being delivered twice.
std::atomic<long long> workedMinute{-1};

// Pause after each chime tone, in ms.
const ULONG kChimePause = 100;

void hourlyChime(void) {
  if (!Preferences.chimeOn) return;
  for (USHORT n = 0; n < Preferences.chimeCount; ++n) {
    DosBeep(Preferences.chimeFrequency, Preferences.chimeDuration);
    DosSleep(kChimePause);
  }
}

// Deletes or moves on a delivered event still dated today. When its file cannot be changed (it
// was opened read-only, or its key could not be removed) the event stays as it is; that is
// reported once, and the event is remembered so the rest of the day leaves it be. A snoozed
// second firing of such an event finds it remembered and changes and reports nothing.
void moveOn(SHORT db, SHORT ndx, BOOL32 writable, const ALARMENTRY &entry, EVENTREC *event, const CHAR *index) {
  if (IsUnmovedToday(entry.file, entry.record)) return;
  if (writable && AdvanceEvent(db, ndx, entry.record, event, entry.file, index) >= 0) return;
  NoteUnmovedEvent(entry.file, entry.record);
  ReportFileError(STR_EVENT_NOT_UPDATED, entry.file);
}

}  // namespace

void ForgetWorkedMinute(void) { workedMinute = -1; }

BOOL32 MinuteWorked(LONG today, LONG time) { return workedMinute == (long long)today * 10000 + time; }

void FireAlarm(USHORT i) {
  ASSERT_QUEUE_HELD();
  const ALARMENTRY &entry = AlarmQueue[i];
  CHAR index[EVENT_NAME_SIZE];
  IndexFileName(entry.file, index);
  SHORT db, ndx;
  BOOL32 writable;
  if (OpenEventPairAsAllowed(entry.file, index, &db, &ndx, &writable) != 0) return;
  EVENTREC event;
  SHORT rc = ReadEvent(db, entry.record, &event);
  if (rc < 0) {
    CloseEventPair(db, ndx);
    ReportDbError(rc, entry.file);
    return;
  }
  if (event.type == EVENT_REMINDER)
    PostReminder(i);
  else if (event.type == EVENT_PROGRAM)
    StartEventProgramFrom(entry.file, event);
  // Only an event still dated today is deleted or moved on. A snoozed entry fires a second time
  // after its event was already handled: a once-only record is then deleted already, but a repeating
  // one now carries its next date and must not be moved a second step.
  if (atol(event.date) == ClockState.today) moveOn(db, ndx, writable, entry, &event, index);
  CloseEventPair(db, ndx);
}

void SchedulerWakeUp(void) {
  ULONG posts;
  DosResetEventSem(HevScheduler, &posts);
  const BOOL32 owned = RequestQueue(SEM_INDEFINITE_WAIT);
  const LONG today = ClockState.today;
  const LONG now = ClockState.timeOfDay;
  const long long minute = (long long)today * 10000 + now;
  const long long worked = workedMinute.exchange(minute);
  const bool fresh = worked != minute;
  // Fired: the entries of this minute, and those of earlier minutes of today that came while the
  // scheduler waited for the mutex (a missed-event listing holds it as long as the user reads), so
  // they are delivered late rather than never.
  const LONG from = worked >= (long long)today * 10000 && worked < minute ? (LONG)(worked % 10000) : now - 1;
  if (fresh) {
    for (USHORT i = 0; i < AlarmCount; ++i)
      if (AlarmQueue[i].time > from && AlarmQueue[i].time <= now) FireAlarm(i);
  }
  ReleaseQueue(owned);
  if (fresh && ClockState.minute == 0) hourlyChime();
}

void SchedulerThread(uintptr_t) {
  for (;;) {
    DosWaitEventSem(HevScheduler, SEM_INDEFINITE_WAIT);
    if (ExitFlag) return;
    SchedulerWakeUp();
  }
}
