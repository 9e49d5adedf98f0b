// File services on POSIX descriptors: share modes and byte-range locks from open-file-description locks.
#include "dos_file.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <utility>

#include "dos_time.h"
#include "open_file_table.h"
#include "ofd_lock.h"
#include "os_error.h"

namespace {

// Share modes live as open-file-description locks on single bytes far beyond any offset a
// 32-bit file position can reach, so they never meet the byte-range locks of DosSetFileLocks.
//   kShareBase + 0  shared lock held by every open with read access
//   kShareBase + 1  shared lock held by every open with write access
//   kShareBase + 2  shared lock held by every open that denies reading to others
//   kShareBase + 3  shared lock held by every open that denies writing to others
// While one open checks and takes its bytes it holds flock(LOCK_EX) on the file, so two opens
// cannot both pass the check before either takes its bytes (flock and fcntl locks never meet).
// Descriptors are opened read-write whenever the file's permissions allow, whatever access was
// asked for (the layer enforces that itself), because a shared fcntl lock needs read access and
// an exclusive one write access.
// The locks belong to the open file description, so they vanish when the file is closed or
// its process dies, and two opens in one process exclude each other as two processes do.
constexpr off_t kShareBase = off_t(1) << 40;
constexpr off_t kHasRead = kShareBase + 0;
constexpr off_t kHasWrite = kShareBase + 1;
constexpr off_t kDeniesRead = kShareBase + 2;
constexpr off_t kDeniesWrite = kShareBase + 3;

// How long DosSetFileLocks waits between attempts while a range is held by another open.
constexpr long kLockPollNs = 5 * 1000 * 1000;

// Checks the share bytes of the file against the wanted access and denial and takes this
// open's bytes. Returns NO_ERROR or ERROR_SHARING_VIOLATION.
APIRET claimShareMode(int fd, bool read, bool write, bool denyRead, bool denyWrite) {
  while (flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) return TkErrorFromErrno(errno, ERROR_ACCESS_DENIED);
  }
  bool clash = (read && TkOfdHeldByOther(fd, F_WRLCK, kDeniesRead, 1)) ||
               (write && TkOfdHeldByOther(fd, F_WRLCK, kDeniesWrite, 1)) ||
               (denyRead && TkOfdHeldByOther(fd, F_WRLCK, kHasRead, 1)) ||
               (denyWrite && TkOfdHeldByOther(fd, F_WRLCK, kHasWrite, 1));
  APIRET rc = clash ? ERROR_SHARING_VIOLATION : NO_ERROR;
  const std::pair<bool, off_t> claims[] = {
      {read, kHasRead}, {write, kHasWrite}, {denyRead, kDeniesRead}, {denyWrite, kDeniesWrite}};
  for (const auto &claim : claims) {
    if (rc == NO_ERROR && claim.first && !TkOfdLock(fd, F_RDLCK, claim.second, 1, false)) {
      rc = ERROR_SHARING_VIOLATION;
    }
  }
  flock(fd, LOCK_UN);
  return rc;
}

// Opens an existing file or creates a new one without ever truncating it; *created says which.
int openOrCreate(const char *name, int extraFlags, int fallbackAccess, bool mayOpen, bool mayCreate, mode_t mode,
                 bool *created, APIRET *rc) {
  for (;;) {
    int fd = open(name, O_RDWR | extraFlags | O_CLOEXEC);
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS || errno == ETXTBSY) &&
        fallbackAccess != O_RDWR) {
      fd = open(name, fallbackAccess | extraFlags | O_CLOEXEC);
    }
    if (fd >= 0) {
      if (!mayOpen) {
        close(fd);
        *rc = ERROR_OPEN_FAILED;
        return -1;
      }
      *created = false;
      return fd;
    }
    if (errno != ENOENT) {
      *rc = TkErrorFromErrno(errno, ERROR_OPEN_FAILED);
      return -1;
    }
    if (!mayCreate) {
      *rc = TkNotFoundError(name);
      return -1;
    }
    fd = open(name, O_RDWR | extraFlags | O_CLOEXEC | O_CREAT | O_EXCL, mode);
    if (fd >= 0) {
      *created = true;
      return fd;
    }
    if (errno == ENOENT) {
      *rc = ERROR_PATH_NOT_FOUND;
      return -1;
    }
    if (errno != EEXIST) {  // EEXIST: someone created it meanwhile; open it on the next round
      *rc = TkErrorFromErrno(errno, ERROR_OPEN_FAILED);
      return -1;
    }
  }
}

// Refuses the transfer of the len bytes at the file position when another open holds a
// conflicting lock on them.
APIRET checkRangeFree(int fd, bool writing, ULONG len) {
  if (len == 0) return NO_ERROR;
  return TkOfdHeldByOtherAhead(fd, writing ? F_WRLCK : F_RDLCK, len) ? ERROR_LOCK_VIOLATION : NO_ERROR;
}

}  // namespace

APIRET DosOpen(PCSZ name, PHFILE phf, PULONG pulAction, ULONG cbFile, ULONG ulAttribute, ULONG fsOpenFlags,
               ULONG fsOpenMode, PVOID peaop2) {
  (void)peaop2;
  if (!name || !phf || !pulAction) return ERROR_INVALID_PARAMETER;
  if (!*name) return ERROR_FILE_NOT_FOUND;
  ULONG ifExists = fsOpenFlags & 0x0F;
  ULONG ifNew = (fsOpenFlags >> 4) & 0x0F;
  if (ifExists > OPEN_ACTION_REPLACE_IF_EXISTS || ifNew > 1 || (ifExists == 0 && ifNew == 0)) {
    return ERROR_INVALID_PARAMETER;
  }
  ULONG access = fsOpenMode & 0x07;
  ULONG share = fsOpenMode & 0x70;
  if (access > OPEN_ACCESS_READWRITE) return ERROR_INVALID_ACCESS;
  if (share < OPEN_SHARE_DENYREADWRITE || share > OPEN_SHARE_DENYNONE) return ERROR_INVALID_PARAMETER;
  bool canRead = access != OPEN_ACCESS_WRITEONLY;
  bool canWrite = access != OPEN_ACCESS_READONLY;
  // Replacing the contents needs write access to the descriptor even on a read-only open.
  bool truncates = ifExists == OPEN_ACTION_REPLACE_IF_EXISTS;
  int fallback = canRead && (canWrite || truncates) ? O_RDWR : canWrite || truncates ? O_WRONLY : O_RDONLY;
  int extraFlags = (fsOpenMode & OPEN_FLAGS_WRITE_THROUGH) ? O_DSYNC : 0;
  mode_t mode = (ulAttribute & FILE_READONLY) ? 0444 : 0666;

  bool created = false;
  APIRET rc = NO_ERROR;
  int fd = openOrCreate(name, extraFlags, fallback, ifExists != 0, ifNew != 0, mode, &created, &rc);
  if (fd < 0) return rc;
  struct stat st;
  if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    close(fd);
    return ERROR_ACCESS_DENIED;
  }
  rc = claimShareMode(fd, canRead, canWrite || truncates,
                      share == OPEN_SHARE_DENYREADWRITE || share == OPEN_SHARE_DENYREAD,
                      share == OPEN_SHARE_DENYREADWRITE || share == OPEN_SHARE_DENYWRITE);
  // Truncation waits for the share check, so a file others keep from writers is never emptied.
  ULONG action = created ? FILE_CREATED : FILE_EXISTED;
  if (rc == NO_ERROR && (created || truncates)) {
    if (!created) action = FILE_TRUNCATED;
    if (ftruncate(fd, 0) != 0 || (cbFile && ftruncate(fd, cbFile) != 0)) {
      rc = TkErrorFromErrno(errno, ERROR_DISK_FULL);
      if (created) unlink(name);  // a new file that cannot get its size is not left behind
    }
  }
  if (rc != NO_ERROR) {
    close(fd);
    return rc;
  }
  TkOpenFile file;
  file.fd = fd;
  file.canRead = canRead;
  file.canWrite = canWrite;
  file.writeThrough = extraFlags & O_DSYNC;
  *phf = TkAddOpenFile(file);
  *pulAction = action;
  return NO_ERROR;
}

APIRET DosClose(HFILE hf) {
  int fd = TkRemoveOpenFile(hf);
  if (fd < 0) return ERROR_INVALID_HANDLE;
  close(fd);  // releases every lock of this open, share bytes included
  return NO_ERROR;
}

APIRET DosRead(HFILE hf, PVOID buffer, ULONG cb, PULONG pcbActual) {
  TkOpenFile file;
  if (!TkFindOpenFile(hf, &file)) return ERROR_INVALID_HANDLE;
  if (!pcbActual || (!buffer && cb)) return ERROR_INVALID_PARAMETER;
  *pcbActual = 0;
  if (!file.canRead) return ERROR_ACCESS_DENIED;
  APIRET rc = checkRangeFree(file.fd, false, cb);
  if (rc != NO_ERROR) return rc;
  ULONG done = 0;
  while (done < cb) {
    ssize_t n = read(file.fd, static_cast<char *>(buffer) + done, cb - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return TkErrorFromErrno(errno, ERROR_READ_FAULT);
    if (n == 0) break;
    done += ULONG(n);
    *pcbActual = done;
  }
  return NO_ERROR;
}

APIRET DosWrite(HFILE hf, const void *buffer, ULONG cb, PULONG pcbActual) {
  TkOpenFile file;
  if (!TkFindOpenFile(hf, &file)) return ERROR_INVALID_HANDLE;
  if (!pcbActual || (!buffer && cb)) return ERROR_INVALID_PARAMETER;
  *pcbActual = 0;
  if (!file.canWrite) return ERROR_ACCESS_DENIED;
  APIRET rc = checkRangeFree(file.fd, true, cb);
  if (rc != NO_ERROR) return rc;
  ULONG done = 0;
  while (done < cb) {
    ssize_t n = write(file.fd, static_cast<const char *>(buffer) + done, cb - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return TkErrorFromErrno(errno, ERROR_WRITE_FAULT);
    done += ULONG(n);
    *pcbActual = done;
  }
  return NO_ERROR;
}

APIRET DosSetFilePtr(HFILE hf, LONG ib, ULONG method, PULONG ibActual) {
  TkOpenFile file;
  if (!TkFindOpenFile(hf, &file)) return ERROR_INVALID_HANDLE;
  static const int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
  if (method > FILE_END) return ERROR_INVALID_FUNCTION;
  off_t base = method == FILE_BEGIN ? 0 : lseek(file.fd, 0, kWhence[method]);
  if (base < 0) return TkErrorFromErrno(errno, ERROR_INVALID_HANDLE);
  off_t target = base + ib;
  if (target < 0) return ERROR_NEGATIVE_SEEK;
  if (target > off_t(0xFFFFFFFF)) return ERROR_INVALID_PARAMETER;
  // A move by 0 from the position or the end is already where the first seek left the file.
  bool there = method != FILE_BEGIN && ib == 0;
  if (!there && lseek(file.fd, target, SEEK_SET) < 0) return TkErrorFromErrno(errno, ERROR_INVALID_PARAMETER);
  if (ibActual) *ibActual = ULONG(target);
  return NO_ERROR;
}

APIRET DosResetBuffer(HFILE hf) {
  TkOpenFile file;
  if (!TkFindOpenFile(hf, &file)) return ERROR_INVALID_HANDLE;
  // A write-through file has nothing waiting: each write reached the disk before it returned.
  if (!file.canWrite || file.writeThrough) return NO_ERROR;
  if (fdatasync(file.fd) != 0) return TkErrorFromErrno(errno, ERROR_WRITE_FAULT);
  return NO_ERROR;
}

APIRET DosSetFileSize(HFILE hf, ULONG cbSize) {
  TkOpenFile file;
  if (!TkFindOpenFile(hf, &file)) return ERROR_INVALID_HANDLE;
  if (!file.canWrite) return ERROR_ACCESS_DENIED;
  if (ftruncate(file.fd, cbSize) != 0) return TkErrorFromErrno(errno, ERROR_WRITE_FAULT);
  return NO_ERROR;
}

APIRET DosSetFileLocks(HFILE hf, PFILELOCK pflUnlock, PFILELOCK pflLock, ULONG timeout, ULONG flags) {
  TkOpenFile file;
  if (!TkFindOpenFile(hf, &file)) return ERROR_INVALID_HANDLE;
  for (PFILELOCK range : {pflUnlock, pflLock}) {
    if (range && (range->lOffset < 0 || range->lRange < 0)) return ERROR_INVALID_PARAMETER;
  }
  if (pflUnlock && pflUnlock->lRange > 0) {
    if (!TkOfdLock(file.fd, F_UNLCK, pflUnlock->lOffset, pflUnlock->lRange, false)) {
      return ERROR_LOCK_VIOLATION;
    }
  }
  if (!pflLock || pflLock->lRange == 0) return NO_ERROR;
  short type = (flags & 1) ? F_RDLCK : F_WRLCK;
  struct timespec start;
  clock_gettime(CLOCK_MONOTONIC, &start);
  for (;;) {
    if (TkOfdLock(file.fd, type, pflLock->lOffset, pflLock->lRange, false)) return NO_ERROR;
    if (errno != EAGAIN && errno != EACCES && errno != EINTR) return TkErrorFromErrno(errno, ERROR_LOCK_VIOLATION);
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    long long waitedMs = (now.tv_sec - start.tv_sec) * 1000LL + (now.tv_nsec - start.tv_nsec) / 1000000;
    if (waitedMs >= (long long)timeout) return ERROR_LOCK_VIOLATION;
    struct timespec pause = {0, kLockPollNs};
    nanosleep(&pause, nullptr);
  }
}
