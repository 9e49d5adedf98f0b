// The event file names in use: the current event file, the three search files, this system's name.
#pragma once
#include "os2def.h"

// Size of every file-name buffer below (names are NUL-terminated).
#define EVENT_NAME_SIZE 260
// Number of search-file slots.
#define SEARCH_SLOTS 3

// Written by the main thread (start-up from the profile, the event files dialog); read by every
// thread that scans or changes event files. An empty search-file name marks an unused slot, except
// that an empty slot 1 is taken over by the current event file at the next scan.
extern CHAR EventFile[EVENT_NAME_SIZE];                      // current event record file (.EVD)
extern CHAR EventIndex[EVENT_NAME_SIZE];                     // its index file (.EVT)
extern CHAR SearchFile[SEARCH_SLOTS][EVENT_NAME_SIZE];       // record files scanned for alarms
extern CHAR SearchIndex[SEARCH_SLOTS][EVENT_NAME_SIZE];      // their index files
extern CHAR SystemName[EVENT_NAME_SIZE];                     // this system's name, as the profile holds it

// Prepares search slot (0-2) for a scan: an empty slot 0 takes the current event file's names
// (which then stay in the slot). Returns FALSE when the slot is unused and is to be skipped, or when
// no index name can be derived for it. Called with the alarm queue mutex held (or on the main thread).
BOOL32 PrepareSearchSlot(int slot);
