// Row rules of the to-do window.
#include "todo/todo_rows.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>

#include "pm_win.h"
#include "todo/todo_store.h"

// atol reads the leading digits of the stored text, so "1905" gives 1905: hour 1905 / 100 % 100 =
// 19, minute 1905 % 100 = 5. "30" gives hour 0, which in 12-hour form shows as 12 without PM.
void TimeToRow(const CHAR *time, BOOL32 use24Hour, CHAR hour[4], CHAR minute[4], BOOL32 *pm) {
  *pm = FALSE;
  if (time[0] == 0) {
    hour[0] = minute[0] = 0;
    return;
  }
  const LONG value = atol(time);
  int h = (int)(value / 100 % 100);
  // In 12-hour form 19 sets PM and becomes 7, so "1905" shows as "07", "05", PM.
  if (!use24Hour) {
    *pm = h >= 12;
    if (h == 0)
      h = 12;
    else if (h > 12)
      h -= 12;
  }
  snprintf(hour, 4, "%02d", h);
  snprintf(minute, 4, "%02d", (int)(value % 100));
}

void RowToTime(const CHAR *hour, const CHAR *minute, BOOL32 pm, BOOL32 use24Hour, CHAR time[9]) {
  if (hour[0] == 0) {
    time[0] = 0;
    return;
  }
  // atol ignores leading zeros, so a shown "07" and a typed "7" both read as 7.
  long h = atol(hour);
  if (!use24Hour) {
    if (pm && h < 12)
      h += 12;
    else if (!pm && h == 12)
      h = 0;
  }
  // Typed texts hold at most two digits each; the cut keeps anything longer inside the field.
  CHAR text[24];
  // The number is printed without padding, so 0 hours and 5 minutes give "5", which is the same
  // text TimeToRow was given for that time.
  snprintf(text, sizeof text, "%ld", h * 100 + atol(minute));
  snprintf(time, 9, "%.8s", text);
}

CHAR RowPriority(const CHAR *field, const CHAR *note) {
  // The cast keeps toupper's argument in the unsigned char range for letters with the high bit
  // set.
  const CHAR letter = (CHAR)toupper((unsigned char)field[0]);
  return letter == 0 && note[0] != 0 ? 'L' : letter;
}

BOOL32 IsPriorityLetter(CHAR letter) {
  switch (toupper((unsigned char)letter)) {
    case 'C':
    case 'H':
    case 'M':
    case 'L':
      return TRUE;
    default:
      return FALSE;
  }
}

LONG NoteColour(const TODOITEM *item, LONG today) {
  // An undated item gives 0 and so is never red; YYYYMMDD numbers order like dates, e.g. 20260314
  // < 20260315.
  const LONG date = TodoDateNumber(item->date);
  return date != 0 && date < today && !item->done ? CLR_RED : CLR_BLACK;
}

LONG PriorityColour(CHAR letter) {
  switch (toupper((unsigned char)letter)) {
    case 'C':
      return CLR_RED;
    case 'H':
      return CLR_PINK;
    case 'M':
      return CLR_BLUE;
    case 'L':
      return CLR_DARKCYAN;
    default:
      return CLR_BLACK;
  }
}
