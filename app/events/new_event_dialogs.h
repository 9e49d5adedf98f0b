// The new-event dialog and its follow-ups: reminder text, program, repetition, day of the month, weekdays.
#pragma once
#include "events/event_store.h"
#include "pmdef.h"

// Opens the new-event dialog (2600) modal, owned by hwndOwner (command New event). When a new-event
// dialog is open already (from the event calendar) it gets the focus instead: there is one at a
// time. Main thread.
void NewEventDialog(HWND hwndOwner);

// The event calendar's action: a new-event dialog for the day `date` (YYYYMMDD), modeless and owned
// by the calendar (destroyed with it), or the one already open, which takes the date and the focus.
// Main thread.
void NewEventForDay(HWND hwndCalendar, LONG date);

// The new-event dialog while it is open, else 0. Main thread.
HWND NewEventDialogWindow(void);

// Dialog procedures. Each follow-up works on the new-event dialog's own event record, passed as the
// creation parameter (the repetition dialogs on its repetition value, a UCHAR). 2600: creation
// parameter a BOOL32, non-zero when the dialog is modeless (it destroys itself
//       when it closes). UM_SETDATE (mp1 date number) fills the date and
//       focuses the hour.
MRESULT NewEventDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// 300: the reminder text into TEXT1; ends with 2 (text given), 3 (empty) or 4 (cancelled).
MRESULT ReminderTextDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// 2700: program, parameters and working directory into TEXT1-TEXT3; ends with 1, or 0 (cancelled).
MRESULT ProgramDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// 600: ends with 1 yearly, 2 monthly (the day in the value), 3 weekly (the weekday bits), 0
// cancelled.
MRESULT RepeatDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// 1600: the day of the month (1-31) into the value; ends with 1, or 0 (cancelled).
MRESULT MonthDayDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// 400: the sum of the checked weekdays' bits into the value; ends with 1, or 0 (cancelled).
MRESULT WeekdayDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// A follow-up dialog's start: keeps what it fills (its creation parameter) in QWL_USER, centres it.
void StartFollowUp(HWND hwnd, PVOID filled);

// Saves the event of the new-event dialog hwnd as kind `type` (EVENT_REMINDER, EVENT_PROGRAM):
// system, time and repetition from the form, checked in that order (a repeating event asks dialog
// 600), then AddEvent, and an event for today goes into the day's alarm queue. Every failure has
// been shown when it answers FALSE, and the person stays in the dialog.
BOOL32 SaveNewEvent(HWND hwnd, EVENTREC *event, UCHAR type);
