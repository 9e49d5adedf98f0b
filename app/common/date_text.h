// The date text of the title bar in the five date styles.
#pragma once
#include <stddef.h>

#include "dos_time.h"
#include "pmdef.h"

// Longest weekday or month name the date text takes, in bytes.
#define DATE_NAME_LENGTH 9

// Size of the date text buffer the callers pass: the longest style-0 text is 28 characters.
#define DATE_TEXT_SIZE 29

// Writes the date of `date` in `style` into out (outSize bytes, always zero-terminated):
//   0  weekday month-name day, four-digit year   Thursday December 10, 2026
//   1  weekday month/day/yy                      Thursday 12/10/26
//   2  weekday day/month/yy                      Thursday 10/12/26
//   4  weekday day month-name four-digit year    Thursday 10 December 2026
//   3 and any other: weekday yy/month/day        Thursday 26/12/10
// with `separator` for "/". Day and month numbers have two digits. The names are cut to
// DATE_NAME_LENGTH bytes.
void FormatDateText(USHORT style, const DATETIME *date, PCSZ weekdayName, PCSZ monthName, CHAR separator, CHAR *out,
                    size_t outSize);

// Writes the date text of the current local date in the Preferences date style (0-4), with the
// weekday and month names of the resource module's strings 5042-5060, into buffer, which holds at
// least DATE_TEXT_SIZE bytes; always zero-terminated.
void ClockDateText(CHAR *buffer);
