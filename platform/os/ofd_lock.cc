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
  return fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
}

bool TkOfdHeldByOtherAhead(int fd, short type, off_t len) {
  struct flock fl = byteRange(type, 0, len, SEEK_CUR);
  return fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
}
