// Events as iCalendar (RFC 5545) text: writing a calendar of events and reading one back, with libical.
#pragma once
#include "os2def.h"

// An event as the calendar file carries it, in this computer's local time. keep and dow as the
// event files hold them: 0 once, 1 yearly, 2 monthly on day dow, 3 weekly on the weekday bits dow
// (bit 1 Sunday … 64 Saturday). type 0 a reminder (text1 its text), 2 a program (text1 its path,
// text2 its parameters, text3 its working directory).
#define ICS_TEXT_LENGTH 256
typedef struct _ICSEVENT {
  USHORT year;
  UCHAR month, day, hour, minute;
  UCHAR keep, dow, type;
  CHAR text1[ICS_TEXT_LENGTH + 1];
  CHAR text2[ICS_TEXT_LENGTH + 1];
  CHAR text3[ICS_TEXT_LENGTH + 1];
} ICSEVENT;

// Writes count events to path as one VCALENDAR (PRODID ICS_PRODID): each a VEVENT with a floating
// DTSTART (local time), SUMMARY, an RRULE for a repeating one (FREQ=YEARLY; FREQ=MONTHLY;BYMONTHDAY=;
// FREQ=WEEKLY;BYDAY=), a VALARM of action DISPLAY at its start for a reminder, and for a program the
// properties X-TOCKLEY-PROGRAM, X-TOCKLEY-PARAMETERS and X-TOCKLEY-DIRECTORY. The file is written
// whole under another name and then renamed over path. Answers 0, or an errno value.
int WriteIcsFile(PCSZ path, const ICSEVENT *events, ULONG count);

#define ICS_PRODID "-//Tockley//Tockley Events//EN"

// Why a calendar or one of its events was not taken.
enum {
  ICS_OK = 0,
  ICS_UNREADABLE,       // the file could not be read
  ICS_NOT_UTF8,         // the file is not UTF-8 text
  ICS_NOT_A_CALENDAR,   // no complete VCALENDAR (cut short, or another kind of file)
  ICS_NO_TIME,          // an event without a start time of day (a whole-day event, or none)
  ICS_RULE_UNKNOWN,     // a repetition the event files cannot hold (count, end, interval, other parts)
  ICS_TEXT_TOO_LONG,    // a text longer than ICS_TEXT_LENGTH bytes
  ICS_FOREIGN_PROGRAM,  // a program event from another calendar than our own export
};

// Reads the calendar at path: every VEVENT goes to taken (with the file's events in their order) or,
// when it cannot be represented, to skipped with its summary and the reason. Times with a time zone
// or in UTC are converted to local time; floating times are taken as local. A program event is taken
// only from a file whose PRODID is ICS_PRODID. Nothing is called when the file itself is refused.
// Answers ICS_OK, ICS_UNREADABLE, ICS_NOT_UTF8 or ICS_NOT_A_CALENDAR.
typedef void (*PFNICSTAKEN)(const ICSEVENT *event, void *context);
typedef void (*PFNICSSKIPPED)(PCSZ summary, int reason, void *context);
int ReadIcsFile(PCSZ path, PFNICSTAKEN taken, PFNICSSKIPPED skipped, void *context);

// A short English text for an ICS_* reason.
PCSZ IcsReasonText(int reason);
