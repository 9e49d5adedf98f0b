// Taking an event's entries out of the day's alarm queue.
#include "events/queue_entries.h"

#include <string.h>

#include "dos_path.h"
#include "events/alarm_queue.h"

namespace {

// The full name of a file, or the name as given when it has none (a folder that is gone).
void fullName(PCSZ file, CHAR *full, ULONG size) {
  if (DosQueryPathInfo(file, FIL_QUERYFULLNAME, full, size) != NO_ERROR) strncpy(full, file, size - 1);
  full[size - 1] = '\0';
}

}  // namespace

USHORT RemoveQueuedEvent(LONG record, PCSZ file) {
  ASSERT_QUEUE_HELD();
  CHAR target[EVENT_NAME_SIZE * 4], entry[EVENT_NAME_SIZE * 4];
  fullName(file, target, sizeof target);
  USHORT removed = 0;
  for (USHORT i = 0; i < AlarmCount;) {
    if (AlarmQueue[i].record == record) {
      fullName(AlarmQueue[i].file, entry, sizeof entry);
      if (strcmp(entry, target) == 0) {
        memmove(&AlarmQueue[i], &AlarmQueue[i + 1], (AlarmCount - i - 1) * sizeof AlarmQueue[0]);
        AlarmCount--;
        removed++;
        continue;
      }
    }
    ++i;
  }
  if (removed && AlarmCount == 0) memset(AlarmQueue, 0, sizeof AlarmQueue);
  return removed;
}
