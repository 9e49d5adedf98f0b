// Preparing a search-file slot for a scan, and which missing event files a scan may create.
#include "events/event_files.h"

#include <stdio.h>
#include <string.h>
#include <strings.h>

#include "dos_thread.h"
#include "events/alarm_queue.h"

BOOL32 PrepareSearchSlot(int slot) {
  assert(QueueHeldHere() || TkCurrentThreadId() == 1);
  if (SearchFile[slot][0] == '\0') {
    if (slot != 0) return FALSE;
    snprintf(SearchFile[0], sizeof SearchFile[0], "%s", EventFile);
  }
  return IndexFileName(SearchFile[slot], SearchIndex[slot]);
}

BOOL32 MayCreateEventFile(const CHAR *recordFile) {
  if (strcmp(recordFile, EventFile) == 0) return TRUE;
  // The default name is D + "/EVENT.EVD", built as the file names of the profile are.
  const size_t length = strnlen(Preferences.dataDirectory, PATH_SIZE);
  return length != 0 && strncmp(recordFile, Preferences.dataDirectory, length) == 0 &&
         strcmp(recordFile + length, "/" DEFAULT_EVENT_FILE) == 0;
}

BOOL32 FixEventFileName(CHAR *file, CHAR *index) {
  const CHAR *slash = strrchr(file, '/');
  CHAR *base = file + (slash ? slash - file + 1 : 0);
  CHAR *dot = strrchr(base, '.');
  if (!dot || strcasecmp(dot, ".EVD") != 0) {
    if (dot) *dot = '\0';
    const size_t length = strlen(file);
    snprintf(file + length, EVENT_NAME_SIZE - length, ".EVD");
  }
  return IndexFileName(file, index);
}
