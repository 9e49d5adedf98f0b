// The event form shared by the new-event dialog, the event list and the missed-event view: showing an event in it and
// reading it back.
#pragma once
#include "events/event_form_ids.h"
#include "events/event_store.h"
#include "events/new_event_rules.h"
#include "pmdef.h"

// Limits the number fields to their digits and the texts to the 256 characters a record holds,
// and hides the
// A.M./P.M. group in 24-hour mode. Main thread.
void PrepareEventForm(HWND hwnd);

// Shows event and the name of its file: the time (in 12-hour mode 0 as 12 A.M., 12 as 12 P.M.,
// 13-23 as 1-11 P.M.), month, day and year, the repetition with the weekday boxes (set and
// enabled for weekly events only), TEXT1 (string 5037 when it is empty), TEXT2, TEXT3, the kind
// and SYSNAME. Main thread.
void ShowEventForm(HWND hwnd, const EVENTREC *event, PCSZ fileName);

// Empties the form: texts, labels, the position, the weekday boxes and A.M./P.M. Main thread.
void ClearEventForm(HWND hwnd);

// The number fields as typed and the half of the day chosen. Main thread.
void ReadEventForm(HWND hwnd, EVENTFORM *form);

// The weekday mask of the checked boxes 401-407 (Sunday 1 … Saturday 64). Main thread.
UCHAR CheckedWeekdays(HWND hwnd);

// Characters a form text buffer holds, with its NUL.
#define FORM_TEXT_SIZE 260

// What the form shows, to tell whether the person changed it: the time and date fields, the
// three texts, A.M./P.M. and the weekday boxes.
typedef struct _FORMSNAPSHOT {
  CHAR fields[5][FORM_FIELD_SIZE];  // 2601-2605
  CHAR texts[3][FORM_TEXT_SIZE];    // 2701-2703
  USHORT checks;                    // bits: 401-407, then 2606 and 2607
} FORMSNAPSHOT;

void SnapshotEventForm(HWND hwnd, FORMSNAPSHOT *snapshot);
// TRUE when the form differs from the snapshot.
BOOL32 EventFormChanged(HWND hwnd, const FORMSNAPSHOT *snapshot);
