// Adding an event from outside the running program, and printing one day's events.
#include "events/event_command.h"

#include <algorithm>
#include <vector>

#include "common/current_files.h"
#include "common/main_state.h"
#include "dos_sem.h"
#include "events/event_files.h"
#include "events/search_walk.h"

// A failed open or a refused wait leaves the mutex flags FALSE, and the event is still added. In
// that case nothing is released or closed at the end. The pair is opened only to make sure the
// file exists (the fourth argument lets it be created) and is closed again before AddEvent. If
// that open fails, the answer stays -1.
LONG AddEventFromOutside(const EVENTREC *event, LONG *dateNumber) {
  HMTX queue = 0;
  const BOOL32 opened = DosOpenMutexSem(QUEUE_MUTEX_NAME, &queue) == NO_ERROR;
  const BOOL32 owned = opened && DosRequestMutexSem(queue, 2000) == NO_ERROR;
  LONG recnum = -1;
  SHORT db = 0, ndx = 0;
  if (OpenEventPair(EventFile, EventIndex, 1, MayCreateEventFile(EventFile), &db, &ndx) == 0) {
    CloseEventPair(db, ndx);
    recnum = AddEvent(*event, dateNumber);
  }
  if (owned) DosReleaseMutexSem(queue);
  if (opened) DosCloseMutexSem(queue);
  return recnum;
}

void TellRunningCopy(void) {
  HEV added = 0;
  // With no running copy the named semaphore cannot be opened, so nothing is posted.
  if (DosOpenEventSem(ADDED_EVENTS_SEM_NAME, &added) != NO_ERROR) return;
  DosPostEventSem(added);
  DosCloseEventSem(added);
}

namespace {

struct DayWalk {
  LONG date;
  std::vector<EVENTREC> events;
};

void visitDay(SEARCHHIT *hit, void *context) {
  DayWalk *walk = static_cast<DayWalk *>(context);
  EVENTREC event;
  // Hits on other dates, events for another system and records that cannot be read are skipped
  // without a message.
  if (hit->date != walk->date || !IsForThisSystem(&hit->event) || ReadEvent(hit->db, hit->recnum, &event) != 0) return;
  walk->events.push_back(event);
}

}  // namespace

void PrintDayEvents(LONG date, FILE *out) {
  static const char *const kRepeat[] = {"once", "yearly", "monthly", "weekly"};
  DayWalk walk = {date, {}};
  WalkSearchFilesTo(date, visitDay, &walk);
  // The key is hour*100+minute: 9:05 gives 905 and 10:00 gives 1000. The stable sort keeps events
  // of the same minute in the order the walk found them.
  std::stable_sort(walk.events.begin(), walk.events.end(), [](const EVENTREC &a, const EVENTREC &b) {
    return a.hour * 100 + a.minute < b.hour * 100 + b.minute;
  });
  for (const EVENTREC &event : walk.events) {
    // A repetition past KEEP_WEEKLY prints "?" instead of reading past kRepeat.
    fprintf(out, "%02u:%02u  %-7s  ", event.hour, event.minute, event.keep <= KEEP_WEEKLY ? kRepeat[event.keep] : "?");
    // TEXT2 follows the path after a space, and only when it is not empty.
    if (event.type == EVENT_PROGRAM)
      fprintf(out, "program %s%s%s\n", event.text1, event.text2[0] ? " " : "", event.text2);
    else
      fprintf(out, "%s\n", event.text1);
  }
}
