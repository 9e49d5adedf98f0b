// Finding missed events, and the catch-up thread that settles them.
#include "events/missed_events.h"

#include <stdio.h>
#include <stdlib.h>

#include "common/clock_state.h"
#include "common/current_files.h"
#include "common/messages.h"
#include "events/alarm_queue.h"
#include "events/search_walk.h"
#include "tkstore.h"

namespace {

void collectMissed(SEARCHHIT *hit, void *context) {
  MISSEDEVENT missed;
  if (!IsMissedEvent(&hit->event) || ReadEvent(hit->db, hit->recnum, &missed.event) != 0) return;
  snprintf(missed.file, sizeof missed.file, "%s", hit->file);
  static_cast<std::vector<MISSEDEVENT> *>(context)->push_back(missed);
}

// Settles one missed event of an open read-write pair; a repeating event that moves to later
// today is queued. A once-only event whose key cannot be removed is reported (a repeating one is
// simply found again by the next catch-up).
void catchUp(SHORT db, SHORT ndx, LONG recnum, EVENTREC *event, const CHAR *file, const CHAR *index) {
  const int done = AdvanceEvent(db, ndx, recnum, event, file, index);
  if (done < 0 && event->keep == KEEP_ONCE) ReportDbError((SHORT)done, index);
  if (done != EVENT_MOVED) return;
  const LONG time = event->hour * 100 + event->minute;
  if (atol(event->date) == ClockState.today && time > ClockState.timeOfDay) AppendAlarm(time, recnum, file);
}

void catchUpSlot(int slot) {
  const CHAR *file = SearchFile[slot];
  const CHAR *index = SearchIndex[slot];
  SHORT db, ndx;
  if (OpenEventPair(file, index, 1, FALSE, &db, &ndx) != 0) return;
  DBREPORT info;
  const SHORT rc = DBINFO(db, &info);
  if (rc < 0) ReportDbError(rc, file);
  const LONG count = rc == 0 ? info.maxrec : 0;
  for (LONG recnum = 0; recnum < count; ++recnum) {
    const SHORT live = CHECKREC(db, recnum);
    if (live < 0) ReportDbError(live, file);
    if (live != 1) continue;
    EVENTREC event;
    if (ReadEvent(db, recnum, &event) != 0 || !IsMissedEvent(&event)) continue;
    catchUp(db, ndx, recnum, &event, file, index);
  }
  CloseEventPair(db, ndx);
}

}  // namespace

std::vector<MISSEDEVENT> FindMissedEvents(void) {
  ASSERT_QUEUE_HELD();
  std::vector<MISSEDEVENT> missed;
  WalkSearchFiles(collectMissed, &missed);
  return missed;
}

void CatchUpThread(uintptr_t) {
  const BOOL32 owned = RequestQueue(QUEUE_WAIT_MS);
  for (int slot = 0; slot < SEARCH_SLOTS; ++slot)
    if (PrepareSearchSlot(slot)) catchUpSlot(slot);
  ReleaseQueue(owned);
}
