// Inside the file services: the table of open files behind the HFILE handles. Any thread: one
// mutex guards the table, and every call copies in or out under it.
#pragma once

#include "dos_file.h"

// One open of a file.
struct TkOpenFile {
  int fd = -1;           // the descriptor, opened read-write whenever the permissions allow
  bool canRead = false;  // the access asked for at open, which the layer enforces
  bool canWrite = false;
  bool writeThrough = false;  // opened O_DSYNC: every write is on disk when it returns
};

// Copies the open file behind hf into *out; false when hf is not open.
bool TkFindOpenFile(HFILE hf, TkOpenFile *out);
// Enters file under a fresh handle (never 0, not reused soon) and returns the handle.
HFILE TkAddOpenFile(const TkOpenFile &file);
// Takes hf out of the table and returns its descriptor (the caller closes it); -1 when hf is
// not open.
int TkRemoveOpenFile(HFILE hf);
