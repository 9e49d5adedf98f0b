// Preparing search-file slots for a scan, and which missing event files a scan may create.
#pragma once
#include "common/current_files.h"
#include "os2def.h"

// Prepares search slot (0-2) for a scan: an empty slot 0 takes the current event file's names
// (which then stay in the slot). Returns FALSE when the slot is unused and is to be skipped, or when
// no index name can be derived for it. Called with the alarm queue mutex held (or on the main thread).
BOOL32 PrepareSearchSlot(int slot);

// TRUE when a scan may create the record file when it is missing: it is the current event file or
// the default event file of the data directory. A search file named in the profile that does not
// exist is reported and skipped, never created.
BOOL32 MayCreateEventFile(const CHAR *recordFile);

// Makes a chosen name an event file name: a name whose last part does not end in ".EVD" (in any
// case) has the extension of its last part, if any, replaced by ".EVD" ("EVENTS.DAT" becomes
// "EVENTS.EVD"); then the index name is derived again. file and index hold EVENT_NAME_SIZE bytes.
// FALSE when no index name can be derived (the index is then empty). Main thread.
BOOL32 FixEventFileName(CHAR *file, CHAR *index);
