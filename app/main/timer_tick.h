// The main window's one-second tick: logo countdown, clock state, idle count, minute post, midnight.
#pragma once
#include "dos_time.h"
#include "pmdef.h"

// 1 once the scheduler has been woken in the current minute; cleared by the first tick after
// second 15. Main thread only.
extern ULONG MinutePosted;

// Runs one tick (WM_TIMER of the client window); mp1 and mp2 are passed on to the date and time
// dialog when it is open. Main thread only.
void TimerTick(HWND hwndClient, MPARAM mp1, MPARAM mp2);

// Sets the frame's window text to the date text of the clock face (title bar, or the text under
// the icon while minimized).
void SetFrameDateText(HWND hwndFrame);

// Sets the reading the first tick compares with to notice a clock jump (window creation).
void RememberClockReading(const DATETIME *now);

// The minute-post rule alone: updates *posted for a tick at `seconds` and answers TRUE when this
// tick wakes the scheduler (the first tick of a minute whose seconds are 0-15).
BOOL32 MinutePostDue(ULONG *posted, UCHAR seconds);

// Milliseconds from now to just after the next whole wall-clock second.
ULONG MillisecondsToNextSecond(void);

// (Re)starts the one-second timer of the client window so that it fires just after the next whole
// second. Every tick re-arms it, so the second hand moves with the system clock and never drifts
// into the neighbouring second.
void StartClockTimer(HWND hwndClient);
