// Preparing a search-file slot for a scan, and which missing event files a scan may create.
#include "events/event_files.h"

#include <string.h>

BOOL32 PrepareSearchSlot(int slot) {
  if (SearchFile[slot][0] == '\0') {
    if (slot != 0) return FALSE;
    strcpy(SearchFile[0], EventFile);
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
