// The alarm scheduler thread: wakes once a minute, fires the queued alarms of that minute, chimes the hour.
#pragma once
#include <stdint.h>

#include "os2def.h"

// The thread procedure, started once at start-up with DosCreateThread (stack 32632 bytes, argument
// unused). Loops: wait on HevScheduler; end when ExitFlag is set; otherwise SchedulerWakeUp.
void SchedulerThread(uintptr_t unused);

// One wake-up: resets HevScheduler, takes HmtxQueue without time-out, fires every entry whose time
// equals the clock state's time of day, releases the mutex, and at minute 0 sounds the hourly chime
// (when the Preferences have it on). A second wake-up within the minute already worked on fires
// and chimes nothing. When the last minute worked on is earlier the same day (the wake-up was held
// up on the mutex), the entries of the minutes in between are fired too. Scheduler thread (tests
// call it directly).
void SchedulerWakeUp(void);

// Fires queue entry i: opens its pair read-write, reads the event, delivers it (a reminder is
// posted to the main window with PostReminder(i); a program is started with StartEventProgram),
// then deletes a once-only event or moves a repeating one to its next occurrence and re-keys it.
// Failures are reported and leave the event as it was. The caller holds HmtxQueue.
void FireAlarm(USHORT i);

// TRUE when the scheduler has already worked on the minute `time` (hour × 100 + minute) of the
// day `today` (date number): an entry queued for it now is not looked at again. The caller holds
// HmtxQueue, which the scheduler holds while it works.
BOOL32 MinuteWorked(LONG today, LONG time);

// Makes the scheduler forget the minute it last worked on, so that minute can be worked again
// after the clock was set back and the queue rebuilt. Any thread.
void ForgetWorkedMinute(void);
