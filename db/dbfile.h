// The per-process table of open record files and the header routines every record operation uses.
#pragma once

#include <stdint.h>

#include <set>

#include "dos_file.h"
#include "record_format.h"

// The table of open record files: five parallel arrays of kMaxDbSlots slots; a database handle
// is a slot index. dbptr[slot] == 0 marks a free slot. Only touched under the engine lock.
constexpr int kMaxDbSlots = 30;
extern HFILE dbptr[kMaxDbSlots];           // OS file handle, 0 = free slot
extern DBHEADER dbdata[kMaxDbSlots];       // the header as last read from or written to the file
extern int16_t openmode[kMaxDbSlots];      // DBOPEN's readwrite argument; 0 = read only
extern int16_t fldcnt[kMaxDbSlots];        // number of fields
extern FLDHEADER *fieldinfo[kMaxDbSlots];  // field descriptors read at open, owned by the slot
// Records the slot holds locked (LOCKREC, ADDREC with lockstatus), so that releasing an
// append's lock of the whole file, which merges with them, can leave them locked.
extern std::set<int32_t> heldRecords[kMaxDbSlots];

// True when `slot` is 0-29 and open.
bool SlotOpen(int16_t slot);

// Slot forms of the file primitives, on the slot's OS handle (see file_prims.h for codes).
int16_t Seek(int16_t slot, ULONG offset);
ULONG FileSize(int16_t slot);
int16_t Lock(int16_t slot, ULONG offset, ULONG range, int16_t action);

// Header refresh: seek to 0 and read the 32-byte header into dbdata[slot]. Returns 0, or
// kErrHeader when the read fails or the header no longer fits the file: its hdrlngth or
// reclngth differ from the layout read at open, maxrec is negative, or the file is shorter
// than hdrlngth + maxrec * reclngth (a truncated or overwritten file).
int16_t RefressDBheader(int16_t slot);

// Writes dbdata[slot] to bytes 0-31 after stamping today's date; the caller holds a lock that
// covers the header. 0 or kErrHeader.
int16_t WriteDBheader(int16_t slot);
