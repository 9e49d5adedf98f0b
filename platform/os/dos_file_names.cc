// File services on names: delete, copy (whole or not at all) and move.
#include "dos_file.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "open_file_table.h"
#include "os_error.h"

namespace {

// DosCopy's target: a directory is refused, and so is an existing file unless DCPY_EXISTING
// allows replacing it. *exists says whether the target exists.
APIRET checkCopyTarget(const char *target, ULONG option, bool *exists) {
  struct stat st;
  if (stat(target, &st) != 0) {
    if (errno == ENOENT) return NO_ERROR;
    return TkDirectoryError(errno);
  }
  *exists = true;
  return S_ISDIR(st.st_mode) || !(option & DCPY_EXISTING) ? ERROR_ACCESS_DENIED : NO_ERROR;
}

// Opens DosCopy's source denying writers, and stores its permission bits in *mode. An existing
// target must be free for writing, as opening it to copy into would need. On success *in is open.
APIRET openCopySource(const char *source, const char *target, bool targetExists, HFILE *in, mode_t *mode) {
  ULONG action;
  APIRET rc = DosOpen(source, in, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS,
                      OPEN_ACCESS_READONLY | OPEN_SHARE_DENYWRITE, nullptr);
  if (rc != NO_ERROR) return rc;
  if (targetExists) {
    HFILE probe;
    rc = DosOpen(target, &probe, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS,
                 OPEN_ACCESS_WRITEONLY | OPEN_SHARE_DENYNONE, nullptr);
    if (rc == NO_ERROR) DosClose(probe);
  }
  TkOpenFile file;
  struct stat st = {};
  if (rc == NO_ERROR && !TkFindOpenFile(*in, &file)) rc = ERROR_INVALID_HANDLE;  // closed by another thread
  if (rc == NO_ERROR && fstat(file.fd, &st) != 0) rc = TkErrorFromErrno(errno, ERROR_ACCESS_DENIED);
  if (rc != NO_ERROR) {
    DosClose(*in);
    return rc;
  }
  *mode = st.st_mode & 07777;
  return NO_ERROR;
}

// The copy is written to a hidden temporary file beside the target and renamed over it only
// when complete and on disk, so the target is either the old file or the whole new one.
struct CopyTemp {
  std::string dir;         // the target's directory
  std::vector<char> name;  // the temporary file's path, NUL-terminated
  int fd = -1;             // open while the copy is written
};

APIRET createCopyTemp(const char *target, CopyTemp *temp) {
  std::string targetPath(target);
  size_t slash = targetPath.find_last_of('/');
  temp->dir = slash == std::string::npos ? "." : slash == 0 ? "/" : targetPath.substr(0, slash);
  std::string base = slash == std::string::npos ? targetPath : targetPath.substr(slash + 1);
  std::string path = temp->dir + "/." + base + ".copy-XXXXXX";
  temp->name.assign(path.begin(), path.end());
  temp->name.push_back('\0');
  temp->fd = mkostemp(temp->name.data(), O_CLOEXEC);
  return temp->fd < 0 ? TkDirectoryError(errno) : NO_ERROR;
}

// Copies `in` from its position to its end into `out`, a chunk at a time.
APIRET copyContents(HFILE in, int out) {
  static const ULONG kChunk = 64 * 1024;
  std::vector<char> chunk(kChunk);
  for (;;) {
    ULONG got = 0;
    APIRET rc = DosRead(in, chunk.data(), kChunk, &got);
    if (rc != NO_ERROR || got == 0) return rc;
    for (ULONG done = 0; done < got;) {
      ssize_t n = write(out, chunk.data() + done, got - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return n < 0 ? TkErrorFromErrno(errno, ERROR_WRITE_FAULT) : ERROR_WRITE_FAULT;
      done += ULONG(n);
    }
  }
}

// Ends a copy whose contents went with result rc: gives the temporary file the source's
// permissions, puts it on disk, closes it and renames it over the target. On any failure the
// temporary file is removed and the target left as it was.
APIRET finishCopy(CopyTemp *temp, mode_t mode, const char *target, APIRET rc) {
  if (rc == NO_ERROR && fchmod(temp->fd, mode) != 0) rc = TkErrorFromErrno(errno, ERROR_ACCESS_DENIED);
  if (rc == NO_ERROR && fsync(temp->fd) != 0) rc = TkErrorFromErrno(errno, ERROR_WRITE_FAULT);
  if (close(temp->fd) != 0 && rc == NO_ERROR) rc = TkErrorFromErrno(errno, ERROR_WRITE_FAULT);
  temp->fd = -1;
  if (rc == NO_ERROR && rename(temp->name.data(), target) != 0) rc = TkErrorFromErrno(errno, ERROR_ACCESS_DENIED);
  if (rc != NO_ERROR) {
    unlink(temp->name.data());  // best effort: a leftover hidden file is all a failure here leaves
    return rc;
  }
  // Makes the rename itself durable. Not reported when it fails: the target already is the new
  // file, and a failure must leave it as it was.
  int dirFd = open(temp->dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    fsync(dirFd);
    close(dirFd);
  }
  return NO_ERROR;
}

}  // namespace

APIRET DosDelete(PCSZ name) {
  if (!name || !*name) return ERROR_FILE_NOT_FOUND;
  struct stat st;
  if (stat(name, &st) != 0)
    return errno == ENOENT ? TkNotFoundError(name) : TkErrorFromErrno(errno, ERROR_ACCESS_DENIED);
  if (S_ISDIR(st.st_mode)) return ERROR_ACCESS_DENIED;
  if (unlink(name) != 0) return errno == ENOENT ? TkNotFoundError(name) : TkErrorFromErrno(errno, ERROR_ACCESS_DENIED);
  return NO_ERROR;
}

APIRET DosCopy(PCSZ source, PCSZ target, ULONG option) {
  if (!source || !target || !*source || !*target) return ERROR_INVALID_PARAMETER;
  bool targetExists = false;
  APIRET rc = checkCopyTarget(target, option, &targetExists);
  if (rc != NO_ERROR) return rc;
  HFILE in;
  mode_t mode;
  rc = openCopySource(source, target, targetExists, &in, &mode);
  if (rc != NO_ERROR) return rc;
  CopyTemp temp;
  rc = createCopyTemp(target, &temp);
  if (rc == NO_ERROR) rc = copyContents(in, temp.fd);
  DosClose(in);  // a read-only open: nothing to lose on close
  if (temp.fd < 0) return rc;
  return finishCopy(&temp, mode, target, rc);
}

APIRET DosMove(PCSZ oldName, PCSZ newName) {
  if (!oldName || !newName || !*oldName || !*newName) return ERROR_INVALID_PARAMETER;
  if (renameat2(AT_FDCWD, oldName, AT_FDCWD, newName, RENAME_NOREPLACE) == 0) return NO_ERROR;
  if (errno == ENOENT) {
    struct stat st;
    return stat(oldName, &st) != 0 ? TkNotFoundError(oldName) : ERROR_PATH_NOT_FOUND;
  }
  if (errno == EXDEV) return ERROR_NOT_SAME_DEVICE;
  return TkErrorFromErrno(errno, ERROR_ACCESS_DENIED);
}
