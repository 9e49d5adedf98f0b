// The rules of the to-do window's rows: times in 12- and 24-hour form, priorities, colours.
#pragma once
#include "todo/todo_item.h"

// The hour and minute texts ("%02d") and the PM mark a time text shows as; empty texts for no time.
// In 12-hour form hour 0 shows as 12, 12 as 12 with PM, 13-23 as hour - 12 with PM.
void TimeToRow(const CHAR *time, BOOL32 use24Hour, CHAR hour[4], CHAR minute[4], BOOL32 *pm);

// The time text typed hour and minute texts stand for: empty when the hour is empty; in 12-hour
// form PM adds 12 to an hour below 12 and an hour of 12 without PM is 0.
void RowToTime(const CHAR *hour, const CHAR *minute, BOOL32 pm, BOOL32 use24Hour, CHAR time[9]);

// The priority the row's field stands for: its first letter in upper case; 'L' when it is empty and
// the note is not, 0 when both are.
CHAR RowPriority(const CHAR *field, const CHAR *note);

// TRUE for C, H, M and L in either case.
BOOL32 IsPriorityLetter(CHAR letter);

// Colour index of the note (red for an open item dated before today) and of the priority letter.
LONG NoteColour(const TODOITEM *item, LONG today);
LONG PriorityColour(CHAR letter);
