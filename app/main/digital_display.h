// The digital clock: hours, minutes and seconds redrawn cell by cell, with the AM/PM field.
#pragma once
#include "dos_time.h"
#include "common/preferences.h"
#include "pm_gpi.h"

// The time text of the display: "%I %M %S" (12-hour) or "%H %M %S" (24-hour) with both blanks
// replaced by `separator`, e.g. 09:05:07; always 8 characters and a zero.
void DigitalTimeText(const DATETIME *time, BOOL32 use24Hour, CHAR separator, CHAR out[9]);

// The eight character cells of a text whose extent is `extent`: the width split evenly (the
// remainder one pel each to the first cells), each cell one pel right of the previous one, a
// separator cell 3 pels narrower and any other 1 pel wider. Only xLeft and xRight are set.
void DigitalCells(const RECTL *extent, const CHAR text[9], CHAR separator, RECTL cells[8]);

// The font attributes as the "DIG_FONT" record stores them (56 bytes; the record length 56).
void EncodeDigitalFont(const FATTRS *fat, BYTE out[DIG_FONT_SIZE]);

// Draws the time now into the client window, only the characters (and AM/PM text) that differ
// from what it drew last; `minimized` draws hours and minutes above the AM/PM field. Reads the
// Preferences record, the digital font record and the national settings; turns a black-on-black
// choice into black on blue (in the Preferences record). Main thread.
void DigitalDisplay(HWND hwnd, BOOL32 minimized);

// WM_PAINT of the digital clock: clears the window and the memory of what was drawn, so the
// display draws everything again, and sets the frame's title to the date text. Main thread.
void DigitalPaint(HWND hwnd, BOOL32 minimized);

// Frees the character images the display keeps (made again when next needed). Main thread.
void DigitalReleaseGlyphs(void);

// Which of the eight time cells the last DigitalDisplay drew or erased (bit k for cell k), and
// whether it redrew the AM/PM field: what a redraw cost, for tests and benchmarks.
ULONG DigitalCellsRedrawn(void);
BOOL32 DigitalAmPmRedrawn(void);
