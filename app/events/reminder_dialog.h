// The reminder window: shows a fired reminder's text, beeps, closes or snoozes it.
#pragma once
#include "events/reminder_ids.h"
#include "pmdef.h"

// Dialog procedure of template 2100, modal; the creation parameter points to the USHORT position
// of the fired entry in the day's alarm queue. The entry is read at opening and its time changed by
// snooze under HmtxQueue (QUEUE_WAIT_MS). Main thread. Database failures are reported and leave
// the window open without its text and without beeping.
MRESULT ReminderDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// The time of an alarm at `time` (hour × 100 + minute) snoozed by `minutes`. A result of 2400 or
// more never comes; the queue is rebuilt at midnight anyway.
LONG SnoozedTime(LONG time, UCHAR minutes);
