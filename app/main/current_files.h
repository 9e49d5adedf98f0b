// The current data file names every part of the program opens, derived from the profile at start.
#pragma once
#include "event_files.h"
#include "preferences.h"

// Record file and index file names, PATH_SIZE bytes each. Written by the main window's
// initialisation and by the file dialogs, on the main thread. The event file, search files and the
// system name are in event_files.h.
extern CHAR PhoneBookFile[PATH_SIZE];
extern CHAR PhoneBookIndex[PATH_SIZE];
extern CHAR TodoFile[PATH_SIZE];
extern CHAR TodoIndex[PATH_SIZE];

// Index name of a record file: the name with its last character replaced by "T". A name whose
// last character already is "T" or "t" would make the index the record file itself; then, and
// for an empty name, index is set empty and the answer is FALSE. index holds PATH_SIZE bytes.
BOOL32 IndexFileName(PCSZ recordFile, CHAR *index);

// Derives one current file pair from a profile value: when value is empty or equals marker
// exactly (case-sensitive), the default dataDirectory + "/" + defaultName (record) and
// dataDirectory + "/" + defaultIndex; when defaultName is 0 the slot is unused (both empty).
// Otherwise value and its index name; a value whose index cannot be derived counts as absent.
// Names longer than PATH_SIZE - 1 are cut.
void DeriveFilePair(PCSZ value, PCSZ marker, PCSZ dataDirectory, PCSZ defaultName, PCSZ defaultIndex,
                    CHAR *recordFile, CHAR *index);
