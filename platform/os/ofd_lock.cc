// Internal: open-file-description locks on byte ranges, the layer's one cross-process lock primitive.
#include "ofd_lock.h"

#include <errno.h>
#include <fcntl.h>

namespace {

struct flock byteRange(short type, off_t start, off_t len, short whence = SEEK_SET) {
  struct flock fl = {};
  fl.l_type = type;
  fl.l_whence = whence;
  fl.l_start = start;
  fl.l_len = len;
  return fl;
}

// F_OFD_GETLK answers the range unlocked (F_UNLCK) when no other open holds a conflicting lock.
bool heldByOther(int fd, struct flock *range) { return fcntl(fd, F_OFD_GETLK, range) == 0 && range->l_type != F_UNLCK; }

}  // namespace

bool TkOfdLock(int fd, short type, off_t start, off_t len, bool wait) {
  struct flock fl = byteRange(type, start, len);
  int rc;
  do {
    rc = fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &fl);
  } while (rc != 0 && wait && errno == EINTR);
  return rc == 0;
}

bool TkOfdHeldByOther(int fd, short type, off_t start, off_t len) {
  struct flock fl = byteRange(type, start, len);
  return heldByOther(fd, &fl);
}

bool TkOfdHeldByOtherAhead(int fd, short type, off_t len) {
  struct flock fl = byteRange(type, 0, len, SEEK_CUR);
  return heldByOther(fd, &fl);
}
