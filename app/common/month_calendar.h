// The month calendar (dialog 500), from which a day is picked for a new event or a to-do list.
#pragma once
#include "pmdef.h"

// What picking a day does: `run` gets the calendar window and the day as YYYYMMDD. While it runs
// (a modal window it opens, say) the calendar ignores its keys.
typedef struct CALENDARACTION {
  void (*run)(HWND hwndCalendar, LONG date);
} CALENDARACTION;

// Runs the month calendar modal, owned by hwndOwner, with `action` for a picked day (a null run
// picks nothing). Starts on today from the clock. Main thread. Answers the dialog's ending.
ULONG MonthCalendar(HWND hwndOwner, const CALENDARACTION *action);

// The calendar's procedure; creation parameter the CALENDARACTION.
MRESULT MonthCalendarDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// The cell (0-36) that shows day 1 of a month: the column of its weekday, Sunday 0.
USHORT FirstCellOfMonth(USHORT year, USHORT month);
