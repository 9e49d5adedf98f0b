// The walk over the search files that the queue build and the missed-event listing share.
#pragma once
#include "events/event_store.h"

// One indexed event met by the walk. db and ndx are the open pair of the slot (read-only).
typedef struct _SEARCHHIT {
  int slot;          // search slot 0-2
  const CHAR *file;  // the slot's record file name
  SHORT db;          // record file handle
  SHORT ndx;         // index handle
  LONG recnum;       // the event's record number
  LONG date;         // its key as a date number
  EVENTREC event;    // hour, minute, SYSNAME and the date (from the key); the rest is zero
} SEARCHHIT;

// Called for each key up to the walk's last date, in date order.
typedef void (*PFNSEARCHVISIT)(SEARCHHIT *hit, void *context);

// Walks search slots 1-3 (an empty slot 1 becomes the current event file; empty slots 2 and 3 are
// skipped): opens each pair read-only, creating the current or the default event file when it does
// not exist (MayCreateEventFile; other missing files are reported), and visits every
// key from the first up to today's date (records that cannot be read, and events delivered today
// that their files could not let go of, IsUnmovedToday, are passed over). Open and
// index failures are reported and the slot skipped. Each pair is closed before the next slot.
// The caller holds HmtxQueue.
void WalkSearchFiles(PFNSEARCHVISIT visit, void *context);
// The same walk up to the date number lastDate instead of today.
void WalkSearchFilesTo(LONG lastDate, PFNSEARCHVISIT visit, void *context);

// TRUE when the event is missed: for this system and due before the current minute of the clock
// state (an earlier day, or today at an earlier time).
BOOL32 IsMissedEvent(EVENTREC *event);
