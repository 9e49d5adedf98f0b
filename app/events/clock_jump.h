// Noticing that the wall clock jumped (resume from suspend, time set, daylight saving) between two ticks.
#pragma once
#include "dos_time.h"

// What CheckClockJump found.
#define CLOCK_STEADY 0       // no jump: nothing was done
#define CLOCK_JUMPED 1       // the clock jumped; the alarm queue was rebuilt, nothing was missed
#define CLOCK_JUMP_MISSED 2  // the clock jumped and events were missed: ask the catch-up question

// Called by the one-second tick with the reading of the previous tick and the current one, after
// SetClockState(current) and before the minute post. A jump is a step forward that skips at least one
// whole minute (the scheduler was never woken in it), or any step back to an earlier minute (an hour
// repeats when daylight saving ends, or the time was set back). On a jump the alarm queue is rebuilt
// from the files, so events whose minute was skipped count as missed instead of waiting in the queue
// for a time that already passed, and events that already fired (deleted or moved on in their files)
// are not queued again for the repeated minutes; after a step back the scheduler also forgets the
// minute it last worked on, so that minute can fire again for events added since. Either way the
// scheduler is woken for the current minute, whatever its seconds. Main thread only.
// A previous reading that is all zero (year 0: no tick yet) is never a jump.
// Returns CLOCK_STEADY, CLOCK_JUMPED, or CLOCK_JUMP_MISSED (then the caller runs the missed-events
// question and catch-up as at start-up).
int CheckClockJump(const DATETIME *previous, const DATETIME *current);

// Minutes from a fixed origin to the minute of a clock reading (seconds dropped).
long long ClockMinute(const DATETIME *reading);
