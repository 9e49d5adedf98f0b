// The main window's one-second tick: logo countdown, clock state, idle count, minute post, midnight.
#pragma once
#include "dos_time.h"
#include "pmdef.h"

// The minute the scheduler was last woken in (a minute count of the local date and time, 0 for
// none). Main thread only.
extern ULONG MinutePosted;

// Runs one tick (WM_TIMER of the client window); mp1 and mp2 are passed on to the date and time
// dialog when it is open. Main thread only.
void TimerTick(HWND hwndClient, MPARAM mp1, MPARAM mp2);

// Sets the frame's window text to the date text of the clock face (title bar, or the text under
// the icon while minimized).
void SetFrameDateText(HWND hwndFrame);

// Sets the reading the first tick compares with to notice a clock jump (window creation).
void RememberClockReading(const DATETIME *now);

// The minute-post rule alone: answers TRUE when the tick at `now` wakes the scheduler, the first
// tick of a minute whose seconds are 0-15, and records that minute in *posted. It remembers the
// minute rather than a flag cleared after second 15, so a gap in the ticks that jumps from one
// minute's first seconds to the next one's still wakes the scheduler in both.
BOOL32 MinutePostDue(ULONG *posted, const DATETIME *now);

// Milliseconds from now to just after the next whole wall-clock second.
ULONG MillisecondsToNextSecond(void);

// (Re)starts the one-second timer of the client window so that it fires just after the next whole
// second. Every tick re-arms it, so the second hand moves with the system clock and never drifts
// into the neighbouring second.
void StartClockTimer(HWND hwndClient);
