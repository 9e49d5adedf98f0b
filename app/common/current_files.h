// The current data file names every part of the program opens, derived from the profile at start.
#pragma once
#include "common/preferences.h"

// Size of each event file-name buffer below (names are NUL-terminated).
#define EVENT_NAME_SIZE 260
// Number of search-file slots.
#define SEARCH_SLOTS 3
// Names of the default event pair in the data directory.
#define DEFAULT_EVENT_FILE "EVENT.EVD"
#define DEFAULT_EVENT_INDEX "EVENT.EVT"

// Written by the main thread (start-up from the profile, the event files dialog); read by every
// thread that scans or changes event files. An empty search-file name marks an unused slot, except
// that an empty slot 1 is taken over by the current event file at the next scan.
extern CHAR EventFile[EVENT_NAME_SIZE];                  // current event record file (.EVD)
extern CHAR EventIndex[EVENT_NAME_SIZE];                 // its index file (.EVT)
extern CHAR SearchFile[SEARCH_SLOTS][EVENT_NAME_SIZE];   // record files scanned for alarms
extern CHAR SearchIndex[SEARCH_SLOTS][EVENT_NAME_SIZE];  // their index files
extern CHAR SystemName[EVENT_NAME_SIZE];                 // this system's name, as the profile holds it

// The program's data directory ($XDG_DATA_HOME/tockley or ~/.local/share/tockley), where a first
// start keeps its files; empty when the environment names none. NoDataDirectory is TRUE when it
// could not be made or entered: the current file names are then left empty, so no data file is
// opened or created anywhere else (least of all where the program was started). Set once at
// start-up, before the profile is read.
extern CHAR DataHome[PATH_SIZE];
extern BOOL32 NoDataDirectory;

// Record file and index file names, PATH_SIZE bytes each. Written by the main window's
// initialisation and by the file dialogs, on the main thread.
extern CHAR PhoneBookFile[PATH_SIZE];
extern CHAR PhoneBookIndex[PATH_SIZE];
extern CHAR TodoFile[PATH_SIZE];
extern CHAR TodoIndex[PATH_SIZE];

// Index name of a record file: the name with its last character replaced by "T", or by "t" when
// that character is a lower-case letter ("work.evd" pairs with "work.evt"). A name whose
// last character already is "T" or "t" would make the index the record file itself; then, and
// for an empty name, index is set empty and the answer is FALSE. index holds PATH_SIZE bytes.
BOOL32 IndexFileName(PCSZ recordFile, CHAR *index);

// Derives one current file pair from a profile value: when value is empty or equals marker
// exactly (case-sensitive), the default dataDirectory + "/" + defaultName (record) and
// dataDirectory + "/" + defaultIndex; when defaultName is 0 the slot is unused (both empty).
// Otherwise value and its index name; a value whose index cannot be derived counts as absent.
// Names longer than PATH_SIZE - 1 are cut.
void DeriveFilePair(PCSZ value, PCSZ marker, PCSZ dataDirectory, PCSZ defaultName, PCSZ defaultIndex, CHAR *recordFile,
                    CHAR *index);
