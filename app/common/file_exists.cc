// Whether a file exists: one directory search for its exact name.
#include "common/file_exists.h"

#include "dos_file.h"

BOOL32 FileExists(PCSZ name) {
  HDIR dir = HDIR_CREATE;
  FILEFINDBUF3 found;
  ULONG count = 1;
  if (DosFindFirst(name, &dir, FILE_NORMAL | FILE_READONLY | FILE_HIDDEN | FILE_SYSTEM | FILE_ARCHIVED, &found,
                   sizeof found, &count, FIL_STANDARD) != NO_ERROR)
    return FALSE;
  DosFindClose(dir);
  return TRUE;
}
