// The event list's rule for a changed event: the form's time and date applied to the event shown.
#pragma once
#include "common/clock_state.h"
#include "events/new_event_rules.h"

// Applies the form to the event shown; its kind, repetition and system stay. The time as in the
// new-event dialog (STR_BAD_HOUR, STR_BAD_MINUTE). Once-only and yearly events take the month,
// day and year typed (STR_BAD_MONTH, STR_BAD_DAY, STR_PAST_YEAR; not checked against now).
// A monthly event takes the day typed (1-31, else STR_BAD_DAY) as its day of the month when it
// differs from the day shown, and its date moves to that day (the month's last day when the month
// is shorter); a weekly event takes the weekday mask `weekdays`. Both then move to their next
// occurrence (NextOccurrence, which reads the clock). The date text is formatted last. Answers 0
// or the message of the first check that failed (event is then partly changed).
USHORT EditEvent(const EVENTFORM *form, UCHAR weekdays, const CLOCKSTATE *now, EVENTREC *event);
