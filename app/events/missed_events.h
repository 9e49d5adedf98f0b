// Missed events: listing them one by one in the missed-event view, and the catch-up thread that settles them.
#pragma once
#include <stdint.h>

#include "os2def.h"

// Dialog id of the missed-event view.
#define MISSED_EVENT_VIEW_ID 1500

// Shows every missed event of the search files (see IsMissedEvent) in the missed-event view, one
// after another, modal, owned by the main client window; while a view is open the current event
// file name is that of the event's file and is restored afterwards. Holds HmtxQueue (2000 ms, then
// goes on) for the whole listing. Returns 2 when at least one event was shown, else 0. Main thread.
USHORT ListMissedEvents(void);

// The catch-up thread (start it with DosCreateThread, stack 32632 bytes, argument unused): visits
// every live record of the search files; a missed once-only event is deleted with its key, a missed
// repeating event is moved one step on (NextOccurrence) and re-keyed, and queued when that puts it
// later today. Holds HmtxQueue (2000 ms, then goes on) until it ends.
void CatchUpThread(uintptr_t unused);
