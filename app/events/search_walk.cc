// Walking the search files' indexes up to today, and the missed-event rule.
#include "search_walk.h"

#include <stdlib.h>
#include <string.h>

#include "clock_state.h"
#include "event_files.h"
#include "messages.h"
#include "tkstore.h"

BOOL32 IsMissedEvent(EVENTREC *event) {
  if (!IsForThisSystem(event)) return FALSE;
  const LONG date = atol(event->date);
  if (date != ClockState.today) return date < ClockState.today;
  return event->hour * 100 + event->minute < ClockState.timeOfDay;
}

namespace {

// Walks one open pair; answers FALSE when the visitor ended the whole walk.
BOOL32 walkPair(SEARCHHIT *hit, PFNSEARCHVISIT visit, void *context) {
  CHAR key[EVENT_KEY_LENGTH + 1] = {0};
  RPTR record = 0;
  SHORT rc = FIRSTKEY(hit->ndx, key, &record);
  for (; rc == 0; rc = NEXTKEY(hit->ndx, key, &record)) {
    hit->date = atol(key);
    if (hit->date > ClockState.today) return TRUE;
    hit->recnum = record;
    // A record that cannot be read is passed over: half its fields would be the previous event's.
    if (ReadEvent(hit->db, record, &hit->event) != 0) continue;
    if (!visit(hit, context)) return FALSE;
  }
  // -12 is an empty index and -26 its end; anything else is a damaged or unreadable index.
  if (rc != -12 && rc != -26) ReportDbError(rc, SearchIndex[hit->slot]);
  return TRUE;
}

}  // namespace

void WalkSearchFiles(PFNSEARCHVISIT visit, void *context) {
  SEARCHHIT hit;
  memset(&hit, 0, sizeof hit);
  for (int slot = 0; slot < SEARCH_SLOTS; ++slot) {
    if (!PrepareSearchSlot(slot)) continue;
    hit.slot = slot;
    hit.file = SearchFile[slot];
    if (OpenEventPair(SearchFile[slot], SearchIndex[slot], 0, TRUE, &hit.db, &hit.ndx) != 0) continue;
    const BOOL32 goOn = walkPair(&hit, visit, context);
    CloseEventPair(hit.db, hit.ndx);
    if (!goOn) return;
  }
}
