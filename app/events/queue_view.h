// The alarm queue view: a dialog listing today's queued alarms, one line each.
#pragma once
#include "events/queue_view_ids.h"
#include "pmdef.h"

// Dialog procedure of template 1800, modal, owned by the main client window. Main thread.
MRESULT QueueViewDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// The time column of a line for `time` (hour × 100 + minute): "HH:MM  " in 24-hour form, else
// "hh:MM A.M." / "hh:MM P.M." with 12 for hour 0. out holds QUEUE_TIME_SIZE bytes.
#define QUEUE_TIME_SIZE 32
void FormatQueueTime(LONG time, BOOL32 use24Hour, CHAR *out);
