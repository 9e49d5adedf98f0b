// The event of a command line ("--add 07:30 text --date 2027-01-31 --repeat weekly:mon,fri"), made
// through the new-event dialog's checks.
#pragma once
#include "common/clock_state.h"
#include "events/event_store.h"

// What the command line gave; date and repeat may be null (today, once only).
typedef struct _EVENTARGS {
  PCSZ time;    // "HH:MM", 24-hour
  PCSZ text;    // the reminder text, at most EVENT_TEXT_LENGTH bytes
  PCSZ date;    // "YYYY-MM-DD" or null
  PCSZ repeat;  // "once", "yearly", "monthly", "monthly:" and a day (1-31), "weekly" or "weekly:"
                // and day names, or null
} EVENTARGS;

// Problems of the arguments' own form, below every string id; ArgumentProblemText names them.
#define ARG_BAD_TIME 1       // the time is not HH:MM
#define ARG_BAD_DATE 2       // the date is not YYYY-MM-DD
#define ARG_BAD_REPEAT 3     // the repetition is not one of those known
#define ARG_TEXT_TOO_LONG 4  // the text is longer than an event holds

// Makes the reminder of args into *event (system "ALL", no phone book entry) as the new-event
// dialog would from the same fields: the hour and minute (CheckEventTime), then the date and the
// repetition (CheckEventRepetition). A monthly event repeats on the date's day, a weekly one without
// named days on the date's weekday. Answers 0, an ARG_* problem, or the string id of the dialog's
// check that failed (STR_BAD_HOUR, STR_BAD_MINUTE, STR_BAD_MONTH, STR_BAD_DAY, STR_PAST_YEAR,
// STR_PAST_MOMENT).
USHORT EventFromArguments(const EVENTARGS *args, const CLOCKSTATE *now, EVENTREC *event);

// The text of an ARG_* problem.
PCSZ ArgumentProblemText(USHORT problem);

// Reads "YYYY-MM-DD" into a date number (not checked against the calendar); FALSE when the text has
// another form.
BOOL32 ParseDateArgument(PCSZ text, LONG *date);
