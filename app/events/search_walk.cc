// Walking the search files' indexes up to today, and the missed-event rule.
#include "events/search_walk.h"

#include <stdlib.h>
#include <string.h>

#include "common/clock_state.h"
#include "common/messages.h"
#include "events/alarm_queue.h"
#include "events/event_files.h"
#include "events/unmoved_events.h"
#include "tkstore.h"

BOOL32 IsMissedEvent(EVENTREC *event) {
  if (!IsForThisSystem(event)) return FALSE;
  const LONG date = atol(event->date);
  if (date != ClockState.today) return date < ClockState.today;
  return event->hour * 100 + event->minute < ClockState.timeOfDay;
}

namespace {

// Reads what deciding "due or missed" takes: hour, minute and system of the record; the date is the
// key's. Three field reads instead of eleven keep a scan over a long-lived file short; the
// visitors read the whole event (ReadEvent) only for the events they show.
SHORT readDueFields(SEARCHHIT *hit, const CHAR key[EVENT_KEY_LENGTH + 1]) {
  EVENTREC *event = &hit->event;
  memset(event, 0, sizeof *event);
  CHAR number[12];
  SHORT rc;
  if ((rc = GETFIELD(hit->db, hit->recnum, number, EVF_HOUR)) < 0) return rc;
  event->hour = (UCHAR)atoi(number);
  if ((rc = GETFIELD(hit->db, hit->recnum, number, EVF_MINUTE)) < 0) return rc;
  event->minute = (UCHAR)atoi(number);
  if ((rc = GETFIELD(hit->db, hit->recnum, event->sysname, EVF_SYSNAME)) < 0) return rc;
  memcpy(event->date, key, EVENT_KEY_LENGTH + 1);
  event->year = (USHORT)(hit->date / 10000);
  event->month = (UCHAR)(hit->date % 10000 / 100);
  event->day = (UCHAR)(hit->date % 100);
  return 0;
}

// Visits the keys of one open pair up to lastDate.
void walkPair(SEARCHHIT *hit, LONG lastDate, PFNSEARCHVISIT visit, void *context) {
  CHAR key[EVENT_KEY_LENGTH + 1] = {0};
  RPTR record = 0;
  SHORT rc = FIRSTKEY(hit->ndx, key, &record);
  for (; rc == 0; rc = NEXTKEY(hit->ndx, key, &record)) {
    hit->date = atol(key);
    if (hit->date > lastDate) return;
    hit->recnum = record;
    // A record that cannot be read is passed over, and so is an event delivered today that its
    // read-only file still holds: it is neither due again nor missed.
    if (IsUnmovedToday(hit->file, record)) continue;
    if (readDueFields(hit, key) == 0) visit(hit, context);
  }
  // An empty index, or its end; anything else is a damaged or unreadable index.
  if (rc != TK_ERR_NOT_FOUND && rc != TK_ERR_NO_NEXT) ReportDbError(rc, SearchIndex[hit->slot]);
}

}  // namespace

void WalkSearchFiles(PFNSEARCHVISIT visit, void *context) { WalkSearchFilesTo(ClockState.today, visit, context); }

void WalkSearchFilesTo(LONG lastDate, PFNSEARCHVISIT visit, void *context) {
  ASSERT_QUEUE_HELD();
  SEARCHHIT hit;
  memset(&hit, 0, sizeof hit);
  for (int slot = 0; slot < SEARCH_SLOTS; ++slot) {
    if (!PrepareSearchSlot(slot)) continue;
    hit.slot = slot;
    hit.file = SearchFile[slot];
    const BOOL32 create = MayCreateEventFile(SearchFile[slot]);
    if (OpenEventPair(SearchFile[slot], SearchIndex[slot], 0, create, &hit.db, &hit.ndx) != 0) continue;
    walkPair(&hit, lastDate, visit, context);
    CloseEventPair(hit.db, hit.ndx);
  }
}
