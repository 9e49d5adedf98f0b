// The event pack: the current event file rewritten without its deleted records, on a job thread.
#pragma once
#include <stdint.h>

#include "events/event_store.h"

// The temporary pair, in the current directory (the engine adds ".DB" and ".BTR"), and the names
// its failures are reported with.
#define PACK_TEMP_NAME "TMPEVENT"
#define PACK_TEMP_FILE "TMPEVENT.DB"
#define PACK_TEMP_INDEX "TMPEVENT.BTR"
#define PACK_TEMP_FILE_NAME "Temporary Pack Database"
#define PACK_TEMP_INDEX_NAME "Temporary Pack Index"

// How a pack ended.
#define PACK_DONE 0     // the file and its index were replaced by the packed pair
#define PACK_FAILED 1   // a step failed and was reported; the event file is as it was
#define PACK_CHANGED 2  // another process changed the file meanwhile; it is as it was

// The packed pair made by MakePackedPair, waiting to replace the event file.
typedef struct _PACKEDPAIR {
  SHORT db;         // the event file, open read-write, kept open until the pair replaces it; -1
                    // when its records were salvaged
  LONG records;     // its record count when the packed pair was made
  LONG kept;        // events in the packed pair
  LONG lost;        // records of a damaged file that could not be read
  BOOL32 salvaged;  // the event file was damaged and its readable events were rescued
} PACKEDPAIR;

// Writes the temporary pair: the live records of event file `file` in their order and an index
// of their dates. A file the engine refuses as damaged (a wrong header, cut short) has every
// whole event it still holds rescued instead; records that do not read as events count as lost.
// A file of another layout, or a damaged one in which no event is left, is not packed. Every
// failure is reported (ReportDbError with the event file's name or the temporary file's) and
// answers PACK_FAILED (PACK_CHANGED when a record is held locked by a change under way elsewhere)
// with the event file closed; the temporary pair, when made, stays. The
// caller holds HmtxQueue. Job thread (any thread).
USHORT MakePackedPair(const CHAR *file, PACKEDPAIR *pair);

// Puts the temporary pair in place of file and index: both copies are staged beside the real
// files first, the record file's (error 5101 when it fails) before the index's (5102); when the
// event file gained records since the pair was made (another process appended) nothing is
// replaced (PACK_CHANGED, error 5104 naming the file); then both are moved in together, or
// neither (5101 or 5102). On success the temporary pair is deleted; on failure it stays. Closes
// pair->db. Reports a salvaged file (5105 with the number lost, else warning 5106). The caller
// holds HmtxQueue.
USHORT ReplaceWithPackedPair(const CHAR *file, const CHAR *index, PACKEDPAIR *pair);

// Both steps: packs event file `file` with index `index`. PACK_DONE, PACK_FAILED or PACK_CHANGED.
USHORT PackEventFile(const CHAR *file, const CHAR *index);

// Thread procedure of the event pack job; its argument points at the progress dialog's window
// handle. Takes HmtxQueue (waiting as long as it takes: nothing may change event files while
// they are packed), packs the current event file, rebuilds the day's alarm queue from the
// packed files (record numbers changed), releases the mutex and posts UM_JOBDONE to the dialog.
void EventPackJob(uintptr_t job);
