// The event file names in use and the preparation of a search slot for a scan.
#include "event_files.h"

#include <string.h>

#include "current_files.h"

CHAR EventFile[EVENT_NAME_SIZE];
CHAR EventIndex[EVENT_NAME_SIZE];
CHAR SearchFile[SEARCH_SLOTS][EVENT_NAME_SIZE];
CHAR SearchIndex[SEARCH_SLOTS][EVENT_NAME_SIZE];
CHAR SystemName[EVENT_NAME_SIZE];

BOOL32 PrepareSearchSlot(int slot) {
  if (SearchFile[slot][0] == '\0') {
    if (slot != 0) return FALSE;
    strcpy(SearchFile[0], EventFile);
  }
  return IndexFileName(SearchFile[slot], SearchIndex[slot]);
}
