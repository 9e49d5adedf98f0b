// FileDialog: the one file-open dialog of the program, which picks a record file and derives its index.
#pragma once
#include "pmdef.h"

// What FileDialog answers.
#define FILE_CHOSEN 0
#define FILE_NOT_CHOSEN 1

// Whether the person may name a file that does not exist yet (for a database the caller creates).
#define FILE_EXISTING 0
#define FILE_MAY_CREATE 1

// Shows the standard file dialog, titled "Open File", owned by hwndOwner and starting in the data
// directory of the Preferences record with the name filter `filter` ("*.EVD", "*.PBD", or "*" for
// any file). Extensions match in any case. When a file is chosen, its full name goes into
// recordFile and its index name (the name with its last character replaced by "T", or "t" after a
// lower-case letter) into indexFile, both PATH_SIZE bytes; answers FILE_CHOSEN. With
// FILE_MAY_CREATE a new name without the filter's extension gets it (".EVD" for "*.EVD"; "work.evd"
// keeps its own). Cancelled, or a name whose index cannot be derived under a database filter:
// answers FILE_NOT_CHOSEN and leaves both buffers as they were. Main thread only.
USHORT FileDialog(HWND hwndOwner, PCSZ filter, CHAR *recordFile, CHAR *indexFile, USHORT mode = FILE_EXISTING);
