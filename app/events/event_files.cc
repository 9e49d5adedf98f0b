// The preparation of a search-file slot for a scan.
#include "events/event_files.h"

#include <string.h>

BOOL32 PrepareSearchSlot(int slot) {
  if (SearchFile[slot][0] == '\0') {
    if (slot != 0) return FALSE;
    strcpy(SearchFile[0], EventFile);
  }
  return IndexFileName(SearchFile[slot], SearchIndex[slot]);
}
