// Moving events in time: the next occurrence of a repeating event and moves by whole days.
#pragma once
#include "events/event_store.h"

// Moves a repeating event's date to its next firing; once-only events and unknown KEEP codes are
// left alone. Reads the clock (DosGetDateTime) for the current date, time and weekday.
//   yearly:  when (day, hour, minute) is not later than now's, the year goes up by one.
//   monthly: when not later than now, the month goes up by one (December → January of the next
//            year); an event on the last day of its month (by DaysInMonth) moves to the last day
//            of the new month, any other day is kept (30 January gives 30 February, never due).
//   weekly:  the next day from today whose bit is set in dow, today only when the event's time
//            is still to come; 7 days on when no bit qualifies.
// Only the date members (year, month, day) change; the date text is not rewritten.
void NextOccurrence(EVENTREC *event);

// Moves the event's date by days (negative: back) through the day number.
void AddDays(EVENTREC *event, SHORT days);
