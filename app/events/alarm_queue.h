// The day's alarm queue: 200 entries of today's events still to fire, its semaphores and its rebuild.
#pragma once
#include <assert.h>

#include "dos_sem.h"
#include "events/event_files.h"

// Number of slots of the queue.
#define ALARM_QUEUE_SIZE 200

// One queued alarm.
typedef struct _ALARMENTRY {
  LONG time;                   // hour × 100 + minute at which the event fires
  LONG record;                 // record number of the event in its record file
  CHAR file[EVENT_NAME_SIZE];  // the event's record file; its index name follows the "T" rule
} ALARMENTRY;

// Entries 0 … AlarmCount-1 are valid, in the order they were found or appended; never sorted. An
// entry stays after it fired (its time has passed) until the next rebuild, so a position names one
// entry while the queue is unchanged: the reminder window is given a position. Guarded by
// HmtxQueue (RequestQueue): the scheduler waits for it without limit, every other holder for
// QUEUE_WAIT_MS (the queue view 3000 ms) and then goes on without it.
extern ALARMENTRY AlarmQueue[ALARM_QUEUE_SIZE];
extern USHORT AlarmCount;

// Created by start-up ("\sem32\tockley.sem" and "\sem32\tockleyM.sem") and closed at shutdown.
extern HEV HevScheduler;  // posted by the timer once a minute and at exit; wakes the scheduler
extern HMTX HmtxQueue;    // guards AlarmQueue, AlarmCount and, by convention, event file changes
// Created by start-up ("\sem32\tockleyA.sem"); posted by another process (tockley --add) that
// added events to the search files, looked at by the one-second tick. 0 when it was not created.
extern HEV HevAddedEvents;

// How long every holder of HmtxQueue but the scheduler waits for it, in ms.
#define QUEUE_WAIT_MS 2000

// Takes HmtxQueue, waiting at most waitMs (SEM_INDEFINITE_WAIT for the scheduler). A holder that
// times out goes on without it, unreported: a stuck holder must not cost another's work. Answers
// whether it was obtained; ReleaseQueue takes that answer and releases only what was obtained.
BOOL32 RequestQueue(ULONG waitMs);
void ReleaseQueue(BOOL32 owned);

// Whether the calling thread may use the queue as a holder of HmtxQueue: TRUE between its
// RequestQueue and ReleaseQueue (whether the mutex was obtained or the wait ran out), and when a
// request without waiting succeeds (the mutex is recursive: this thread took it itself, or no
// thread holds it, which cannot be told apart; so does a queue whose mutex is not created yet).
// FALSE means another thread holds it and this one never asked. Debug builds assert it where a
// header says "the caller holds HmtxQueue".
BOOL32 QueueHeldHere(void);
#define ASSERT_QUEUE_HELD() assert(QueueHeldHere())

// Appends (time, record, file) when fewer than ALARM_QUEUE_SIZE entries are in use; returns FALSE
// (and appends nothing) when the queue is full. The caller holds HmtxQueue (or tried to for 2000 ms).
BOOL32 AppendAlarm(LONG time, LONG record, const CHAR *file);

// Queues an event just added for today (by the event dialog or a to-do alarm): takes HmtxQueue
// (2000 ms, then goes on without it) and appends (time, record, file); when the queue is full, error
// 5621 is posted instead. An event for the minute the scheduler has already worked on is fired at
// once, since no later wake-up of that minute looks at the queue again. Main thread.
void QueueAddedEvent(LONG time, LONG record, const CHAR *file);

// The tick's look at HevAddedEvents: when another process posted it, resets it and queues every
// event for this system due today at or after the current minute that is not queued yet (same
// file and record), an event of a minute the scheduler already worked on being fired at once, as
// QueueAddedEvent does. The entries already queued keep their places (a reminder window names its
// entry by place). Takes HmtxQueue (2000 ms, then goes on). Main thread.
void PickUpAddedEvents(void);

// Rebuilds the queue from the search files: every event for this system due today at or after the
// current minute is queued. Returns 2 when events were found whose moment has passed (missed),
// else 0. When more events are due today than the queue holds, the first 200 found are queued and
// warning STR_QUEUE_FULL is shown once (on the main thread as a message box; from another thread
// it is posted to the main window). Takes HmtxQueue (2000 ms, then goes on). Main thread or a job
// thread.
USHORT BuildAlarmQueue(void);
