// The in-memory to-do item and the one day's working list that the to-do window edits.
#pragma once
#include "os2def.h"

// Slots of the day's list; the window shows ten of them at a time.
#define TODO_SLOTS 100

// One to-do item as read from or written to a record; texts are NUL-terminated.
typedef struct _TODOITEM {
  CHAR date[9];     // DATE: YYYYMMDD the item belongs to, the index key
  CHAR time[9];     // TIME: hour * 100 + minute as decimal text, empty for no time
  CHAR note[257];   // NOTE: the to-do text; an item with an empty note is never written
  LONG contact;     // CUST: linked phone book record, -1 for none
  LONG notify;      // NOTIFY: the item's alarm event record, -1 for none
  UCHAR allfiles;   // ALL: event file of the alarm: 0 none chosen, 1-3 search file, 4 browsed file
  UCHAR done;       // DONE: 1 finished, 0 open
  CHAR priority;    // PRIORITY: 'C', 'H', 'M', 'L' or 0
  LONG record;      // record number in the file it was loaded from, -1 when not yet stored
  CHAR findate[9];  // FIN_DATE: YYYYMMDD it was finished, empty while open
} TODOITEM;

// The day's list, filled from slot 0 by a load; the rest are empty items. Main thread only.
extern TODOITEM TodoDayList[TODO_SLOTS];

// Makes item empty: all texts empty, allfiles, done and priority 0, contact, notify and record -1.
void ClearTodoItem(TODOITEM *item);
