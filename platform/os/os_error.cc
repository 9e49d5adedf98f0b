// Internal: turning errno values into the layer's error numbers.
#include "os_error.h"

#include <errno.h>
#include <sys/stat.h>

#include <string>

// Errno 0 answers NO_ERROR; EEXIST and ENOTEMPTY answer ERROR_ACCESS_DENIED rather than
// ERROR_FILE_EXISTS, and any errno not listed answers `otherwise`.
APIRET TkErrorFromErrno(int err, APIRET otherwise) {
  switch (err) {
    case 0:
      return NO_ERROR;
    case ENOENT:
      return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
      return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
    case EBUSY:
      return ERROR_ACCESS_DENIED;
    case EEXIST:
    case ENOTEMPTY:
      return ERROR_ACCESS_DENIED;
    case EMFILE:
    case ENFILE:
      return ERROR_TOO_MANY_OPEN_FILES;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return ERROR_DISK_FULL;
    case ENAMETOOLONG:
      return ERROR_FILENAME_EXCED_RANGE;
    case ENOMEM:
      return ERROR_NOT_ENOUGH_MEMORY;
    case EBADF:
      return ERROR_INVALID_HANDLE;
    case EINVAL:
      return ERROR_INVALID_PARAMETER;
    case EAGAIN:
      return ERROR_LOCK_VIOLATION;
    default:
      return otherwise;
  }
}

// A bare name with no slash is answered ERROR_FILE_NOT_FOUND without a stat.
APIRET TkNotFoundError(const char *path) {
  std::string dir(path);
  size_t slash = dir.find_last_of('/');
  if (slash == std::string::npos) return ERROR_FILE_NOT_FOUND;
  // Keeps the text before the last slash, so "/a/b" checks "/a", while "/b" (slash at 0) checks
  // "/" instead of an empty path.
  dir.resize(slash == 0 ? 1 : slash);
  struct stat st;
  // A stat failure of any kind, or a parent that is not a directory, counts as a missing path.
  if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return ERROR_PATH_NOT_FOUND;
  return ERROR_FILE_NOT_FOUND;
}

APIRET TkDirectoryError(int err) {
  return err == ENOENT || err == ENOTDIR ? ERROR_PATH_NOT_FOUND : TkErrorFromErrno(err, ERROR_ACCESS_DENIED);
}
