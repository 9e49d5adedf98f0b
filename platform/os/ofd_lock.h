// Internal: open-file-description locks on byte ranges, the layer's one cross-process lock primitive.
#pragma once
#include <sys/types.h>

// Locks belong to the open file description: two opens of a file, in one process or two,
// exclude each other, and a lock goes when its descriptor is closed or its process dies.
// F_RDLCK needs a descriptor open for reading, F_WRLCK one open for writing.

// F_OFD_SETLK (wait false) or F_OFD_SETLKW (wait true) of `type` (F_RDLCK, F_WRLCK, F_UNLCK)
// on [start, start+len). False with errno set when refused.
bool TkOfdLock(int fd, short type, off_t start, off_t len, bool wait);

// F_OFD_GETLK: true when another open holds a lock on [start, start+len) that `type` would
// conflict with. Needs no particular access.
bool TkOfdHeldByOther(int fd, short type, off_t start, off_t len);

// The same for the `len` bytes from the descriptor's current offset, in one call.
bool TkOfdHeldByOtherAhead(int fd, short type, off_t len);
