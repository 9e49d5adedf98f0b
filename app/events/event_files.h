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
