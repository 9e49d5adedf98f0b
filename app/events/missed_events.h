// Missed events: finding them in the search files, and the catch-up thread that settles them.
#pragma once
#include <stdint.h>

#include <vector>

#include "common/current_files.h"
#include "events/event_store.h"

// One missed event and the record file it was found in.
typedef struct _MISSEDEVENT {
  EVENTREC event;
  CHAR file[EVENT_NAME_SIZE];
} MISSEDEVENT;

// The missed events of the search files (see IsMissedEvent), read whole, in the order of the walk
// (slot by slot, in date order within a slot); records that cannot be read are left out. Opens no
// window. The caller holds HmtxQueue.
std::vector<MISSEDEVENT> FindMissedEvents(void);

// The catch-up thread (start it with DosCreateThread, stack 32632 bytes, argument unused): visits
// every live record of the search files; a missed once-only event is deleted with its key, a missed
// repeating event is moved one step on (NextOccurrence) and re-keyed, and queued when that puts it
// later today. Holds HmtxQueue (2000 ms, then goes on) until it ends.
void CatchUpThread(uintptr_t unused);
