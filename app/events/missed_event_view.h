// The missed-event view (dialog 1500), which shows one missed event in the event form, and the
// listing that shows every missed event in it.
#pragma once
#include "events/missed_event_view_ids.h"
#include "events/missed_events.h"
#include "pmdef.h"

// Dialog procedure of the view. Creation parameter: a pointer to the MISSEDEVENT shown (the event
// and its file's name). Any command closes the view with 1. Main thread.
MRESULT MissedEventViewProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Shows every missed event of the search files (FindMissedEvents) in the view, one after another,
// modal, owned by the main client window. Holds HmtxQueue (2000 ms, then goes on) for the whole
// listing. Returns 2 when at least one event was shown, else 0. Main thread.
USHORT ListMissedEvents(void);
