// The six fields of the date and time dialog: selection, stepping, typed digits and their texts.
#pragma once
#include "os2def.h"

// Field indexes; the time group is 0-2, the date group 3-5.
#define DTF_HOURS 0
#define DTF_MINUTES 1
#define DTF_SECONDS 2
#define DTF_MONTH 3
#define DTF_DAY 4
#define DTF_YEAR 5
#define DTF_NONE (-1)

typedef struct DATETIMEFIELDS {
  SHORT value[6];     // hours 0-23, minutes, seconds, month, day, year (four digits)
  SHORT current;      // selected field or DTF_NONE
  SHORT digitField;   // field the last digit went into, DTF_NONE when the next digit starts afresh
  BOOL32 timeEdited;  // the time group no longer follows the clock; OK sets it
  BOOL32 dateEdited;  // the same for the date group
  LONG dateOrder;     // national "iDate": 0 month-day-year, 1 day-month-year, 2 year-month-day
  BOOL32 twelveHour;  // hours typed and shown in the 12-hour form
} DATETIMEFIELDS;

inline BOOL32 IsTimeField(SHORT field) { return field >= DTF_HOURS && field <= DTF_SECONDS; }
inline BOOL32 IsDateField(SHORT field) { return field >= DTF_MONTH && field <= DTF_YEAR; }

// The date fields from left to right for a date order.
void DateFieldOrder(LONG dateOrder, SHORT out[3]);
SHORT FirstDateField(LONG dateOrder);
SHORT LastDateField(LONG dateOrder);
// The neighbour of a field to the left or right; each group wraps around within itself.
SHORT NeighbourField(LONG dateOrder, SHORT field, BOOL32 right);

// Selects a field (marks its group edited) or, for DTF_NONE, deselects. The field left becomes the
// digit field, so the next digit typed into it starts afresh.
void SelectField(DATETIMEFIELDS *f, SHORT field);
// Steps the time group (hours, minutes, seconds wrap at 23, 59, 59) or the date group (month
// 1-12, year 1980-2079 and day within the month's length, wrapping); a step with no field of the
// group selected selects its first (up) or last (down) field instead.
void StepTime(DATETIMEFIELDS *f, BOOL32 up);
void StepDate(DATETIMEFIELDS *f, BOOL32 up);
// Enters digit d (0-9) into the current field. FALSE, with the field as it was and the next digit
// starting afresh, when the value would be out of range; TRUE otherwise (also with no field).
BOOL32 TypeDigit(DATETIMEFIELDS *f, int d);

// The days of a month in a year (February 29 in leap years).
SHORT DaysOfMonth(SHORT year, SHORT month);
// The hour as shown: 12-hour form 1-12 when twelveHour, else 0-23.
SHORT ShownHour(SHORT hours, BOOL32 twelveHour);
// A field's text: two digits, the year modulo 100; below 10 a leading "0" when leadingZero,
// else a blank for the hours and for the left date field and "0" for the others.
void FieldText(const DATETIMEFIELDS *f, SHORT field, BOOL32 leadingZero, CHAR out[3]);
// The text of an area: the three fields of the group with separator sep, the selected one in
// brackets, and for the time in 12-hour form the am or pm text after it.
void TimeAreaText(const DATETIMEFIELDS *f, BOOL32 leadingZero, CHAR sep, PCSZ am, PCSZ pm, CHAR *out, ULONG size);
void DateAreaText(const DATETIMEFIELDS *f, BOOL32 leadingZero, CHAR sep, CHAR *out, ULONG size);
