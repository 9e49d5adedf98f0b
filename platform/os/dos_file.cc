// File services on POSIX descriptors: share modes and byte-range locks from open-file-description locks.
#include "dos_file.h"

#include <algorithm>

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "dos_time.h"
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

struct OpenFile {
  int fd = -1;
  bool canRead = false;
  bool canWrite = false;
  bool writeThrough = false;  // opened O_DSYNC: every write is on disk when it returns
};

std::mutex tableMutex;
std::map<HFILE, OpenFile> openFiles;  // guarded by tableMutex
HFILE nextHandle = 1;                 // guarded by tableMutex; handles are never 0 and never reused soon

bool findOpenFile(HFILE hf, OpenFile *out) {
  std::lock_guard<std::mutex> lock(tableMutex);
  auto it = openFiles.find(hf);
  if (it == openFiles.end()) return false;
  *out = it->second;
  return true;
}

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

void toFileDateTime(time_t t, FDATE *date, FTIME *time) {
  struct tm tm;
  localtime_r(&t, &tm);
  int year = tm.tm_year + 1900 - 1980;
  if (year < 0) year = 0;
  if (year > 127) year = 127;
  date->year = year;
  date->month = tm.tm_mon + 1;
  date->day = tm.tm_mday;
  time->hours = tm.tm_hour;
  time->minutes = tm.tm_min;
  time->twosecs = tm.tm_sec / 2;
}

// A failure to reach a directory: missing → ERROR_PATH_NOT_FOUND.
APIRET directoryError(int err) {
  return err == ENOENT || err == ENOTDIR ? ERROR_PATH_NOT_FOUND : TkErrorFromErrno(err, ERROR_ACCESS_DENIED);
}

// Wildcard match of a whole name: '*' any run of characters, '?' exactly one. Letters match
// without regard to case, as names did on the old platform's file systems ("*.TDD" finds x.tdd).
bool wildcardMatch(const char *pattern, const char *name) {
  const char *starPattern = nullptr;
  const char *starName = nullptr;
  while (*name) {
    if (*pattern == '*') {
      starPattern = ++pattern;
      starName = name;
    } else if (*pattern == '?' || tolower((unsigned char)*pattern) == tolower((unsigned char)*name)) {
      ++pattern;
      ++name;
    } else if (starPattern) {
      pattern = starPattern;
      name = ++starName;
    } else {
      return false;
    }
  }
  while (*pattern == '*') ++pattern;
  return *pattern == '\0';
}

struct FindState {
  std::string dir;
  std::vector<std::string> names;  // matches found when the search started
  size_t next = 0;
};

std::mutex findMutex;
std::map<HDIR, FindState> searches;  // guarded by findMutex
HDIR nextDirHandle = 2;              // guarded by findMutex; 1 is HDIR_SYSTEM

ULONG attributesOf(const std::string &name, const struct stat &st) {
  ULONG attr = 0;
  if (S_ISDIR(st.st_mode))
    attr |= FILE_DIRECTORY;
  else
    attr |= FILE_ARCHIVED;
  if (!(st.st_mode & 0222)) attr |= FILE_READONLY;
  if (name[0] == '.') attr |= FILE_HIDDEN;
  return attr;
}

// Fills the buffer with the next entry of the search; false when there are no more.
bool nextEntry(FindState *state, FILEFINDBUF3 *buf) {
  while (state->next < state->names.size()) {
    const std::string &name = state->names[state->next++];
    struct stat st;
    if (stat((state->dir + "/" + name).c_str(), &st) != 0) continue;  // gone since the search started
    memset(buf, 0, sizeof *buf);
    toFileDateTime(st.st_ctime, &buf->fdateCreation, &buf->ftimeCreation);
    toFileDateTime(st.st_atime, &buf->fdateLastAccess, &buf->ftimeLastAccess);
    toFileDateTime(st.st_mtime, &buf->fdateLastWrite, &buf->ftimeLastWrite);
    buf->cbFile = st.st_size > 0xFFFFFFFF ? 0xFFFFFFFF : ULONG(st.st_size);
    unsigned long long alloc = (unsigned long long)st.st_blocks * 512;
    buf->cbFileAlloc = alloc > 0xFFFFFFFF ? 0xFFFFFFFF : ULONG(alloc);
    buf->attrFile = attributesOf(name, st);
    buf->cchName = UCHAR(name.size());
    memcpy(buf->achName, name.c_str(), name.size() + 1);
    return true;
  }
  return false;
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
  OpenFile file;
  file.fd = fd;
  file.canRead = canRead;
  file.canWrite = canWrite;
  file.writeThrough = extraFlags & O_DSYNC;
  std::lock_guard<std::mutex> lock(tableMutex);
  while (nextHandle == 0 || openFiles.count(nextHandle)) ++nextHandle;
  *phf = nextHandle++;
  openFiles[*phf] = file;
  *pulAction = action;
  return NO_ERROR;
}

APIRET DosClose(HFILE hf) {
  int fd;
  {
    std::lock_guard<std::mutex> lock(tableMutex);
    auto it = openFiles.find(hf);
    if (it == openFiles.end()) return ERROR_INVALID_HANDLE;
    fd = it->second.fd;
    openFiles.erase(it);
  }
  close(fd);  // releases every lock of this open, share bytes included
  return NO_ERROR;
}

APIRET DosRead(HFILE hf, PVOID buffer, ULONG cb, PULONG pcbActual) {
  OpenFile file;
  if (!findOpenFile(hf, &file)) return ERROR_INVALID_HANDLE;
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
  OpenFile file;
  if (!findOpenFile(hf, &file)) return ERROR_INVALID_HANDLE;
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
  OpenFile file;
  if (!findOpenFile(hf, &file)) return ERROR_INVALID_HANDLE;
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
  OpenFile file;
  if (!findOpenFile(hf, &file)) return ERROR_INVALID_HANDLE;
  // A write-through file has nothing waiting: each write reached the disk before it returned.
  if (!file.canWrite || file.writeThrough) return NO_ERROR;
  if (fdatasync(file.fd) != 0) return TkErrorFromErrno(errno, ERROR_WRITE_FAULT);
  return NO_ERROR;
}

APIRET DosSetFileSize(HFILE hf, ULONG cbSize) {
  OpenFile file;
  if (!findOpenFile(hf, &file)) return ERROR_INVALID_HANDLE;
  if (!file.canWrite) return ERROR_ACCESS_DENIED;
  if (ftruncate(file.fd, cbSize) != 0) return TkErrorFromErrno(errno, ERROR_WRITE_FAULT);
  return NO_ERROR;
}

APIRET DosSetFileLocks(HFILE hf, PFILELOCK pflUnlock, PFILELOCK pflLock, ULONG timeout, ULONG flags) {
  OpenFile file;
  if (!findOpenFile(hf, &file)) return ERROR_INVALID_HANDLE;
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
  struct stat targetStat;
  bool targetExists = stat(target, &targetStat) == 0;
  if (targetExists && (S_ISDIR(targetStat.st_mode) || !(option & DCPY_EXISTING))) return ERROR_ACCESS_DENIED;

  HFILE in;
  ULONG action;
  APIRET rc = DosOpen(source, &in, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS,
                      OPEN_ACCESS_READONLY | OPEN_SHARE_DENYWRITE, nullptr);
  if (rc != NO_ERROR) return rc;
  if (targetExists) {  // the target must be free for writing, as opening it to copy into would need
    HFILE probe;
    rc = DosOpen(target, &probe, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS,
                 OPEN_ACCESS_WRITEONLY | OPEN_SHARE_DENYNONE, nullptr);
    if (rc != NO_ERROR) {
      DosClose(in);
      return rc;
    }
    DosClose(probe);
  }
  OpenFile file;
  findOpenFile(in, &file);
  struct stat sourceStat;
  fstat(file.fd, &sourceStat);

  // The copy is written to a hidden temporary file beside the target and renamed over it only
  // when complete and on disk, so the target is either the old file or the whole new one.
  std::string targetPath(target);
  size_t slash = targetPath.find_last_of('/');
  std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : targetPath.substr(0, slash);
  std::string base = slash == std::string::npos ? targetPath : targetPath.substr(slash + 1);
  std::string temp = dir + "/." + base + ".copy-XXXXXX";
  std::vector<char> tempName(temp.begin(), temp.end());
  tempName.push_back('\0');
  int out = mkostemp(tempName.data(), O_CLOEXEC);
  if (out < 0) {
    DosClose(in);
    return directoryError(errno);
  }
  static const ULONG kChunk = 64 * 1024;
  std::vector<char> chunk(kChunk);
  for (;;) {
    ULONG got = 0;
    rc = DosRead(in, chunk.data(), kChunk, &got);
    if (rc != NO_ERROR || got == 0) break;
    for (ULONG done = 0; done < got && rc == NO_ERROR;) {
      ssize_t n = write(out, chunk.data() + done, got - done);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0)
        rc = TkErrorFromErrno(errno, ERROR_WRITE_FAULT);
      else
        done += ULONG(n);
    }
    if (rc != NO_ERROR) break;
  }
  DosClose(in);
  if (rc == NO_ERROR && fchmod(out, sourceStat.st_mode & 07777) != 0) rc = TkErrorFromErrno(errno, ERROR_ACCESS_DENIED);
  if (rc == NO_ERROR && fsync(out) != 0) rc = TkErrorFromErrno(errno, ERROR_WRITE_FAULT);
  if (close(out) != 0 && rc == NO_ERROR) rc = TkErrorFromErrno(errno, ERROR_WRITE_FAULT);
  if (rc == NO_ERROR && rename(tempName.data(), target) != 0) rc = TkErrorFromErrno(errno, ERROR_ACCESS_DENIED);
  if (rc != NO_ERROR) {
    unlink(tempName.data());
    return rc;
  }
  int dirFd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {  // makes the rename itself durable
    fsync(dirFd);
    close(dirFd);
  }
  return NO_ERROR;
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

APIRET DosFindFirst(PCSZ fileSpec, PHDIR phdir, ULONG flAttribute, PVOID pfindbuf, ULONG cbBuf, PULONG pcFileNames,
                    ULONG ulInfoLevel) {
  if (!fileSpec || !phdir || !pfindbuf || !pcFileNames || !*fileSpec) return ERROR_INVALID_PARAMETER;
  if (ulInfoLevel != FIL_STANDARD) return ERROR_INVALID_PARAMETER;
  if (cbBuf < sizeof(FILEFINDBUF3) || *pcFileNames == 0) return ERROR_INSUFFICIENT_BUFFER;
  std::string searchPath(fileSpec);
  size_t slash = searchPath.find_last_of('/');
  FindState state;
  state.dir = slash == std::string::npos ? "." : slash == 0 ? "/" : searchPath.substr(0, slash);
  std::string pattern = slash == std::string::npos ? searchPath : searchPath.substr(slash + 1);
  if (pattern == "*.*") pattern = "*";  // the old platform's "every name", dotted or not

  DIR *dir = opendir(state.dir.c_str());
  if (!dir) return directoryError(errno);
  // Hidden, system and directory entries are found only when asked for; the bits above the
  // low byte are attributes an entry must have.
  ULONG mayHave = flAttribute & (FILE_HIDDEN | FILE_SYSTEM | FILE_DIRECTORY);
  ULONG mustHave = (flAttribute >> 8) & 0xFF;
  while (struct dirent *entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == ".." || name.size() > 255) continue;
    if (!wildcardMatch(pattern.c_str(), name.c_str())) continue;
    struct stat st;
    if (stat((state.dir + "/" + name).c_str(), &st) != 0) continue;
    ULONG attr = attributesOf(name, st);
    if ((attr & (FILE_HIDDEN | FILE_SYSTEM | FILE_DIRECTORY) & ~mayHave) || (attr & mustHave) != mustHave) continue;
    state.names.push_back(name);
  }
  closedir(dir);
  // Names come back in sorted order, so a search lists a folder the same way every time.
  std::sort(state.names.begin(), state.names.end());

  std::lock_guard<std::mutex> lock(findMutex);
  HDIR handle = *phdir;
  if (handle == HDIR_CREATE) {
    while (searches.count(nextDirHandle) || nextDirHandle < 2 || nextDirHandle == HDIR_CREATE) ++nextDirHandle;
    handle = nextDirHandle++;
  } else if (handle != HDIR_SYSTEM && !searches.count(handle)) {
    return ERROR_INVALID_HANDLE;
  }
  FindState &slot = searches[handle] = std::move(state);
  if (!nextEntry(&slot, static_cast<FILEFINDBUF3 *>(pfindbuf))) {
    searches.erase(handle);
    *pcFileNames = 0;
    return ERROR_NO_MORE_FILES;
  }
  *phdir = handle;
  *pcFileNames = 1;
  return NO_ERROR;
}

APIRET DosFindNext(HDIR hDir, PVOID pfindbuf, ULONG cbfindbuf, PULONG pcFilenames) {
  if (!pfindbuf || !pcFilenames) return ERROR_INVALID_PARAMETER;
  if (cbfindbuf < sizeof(FILEFINDBUF3) || *pcFilenames == 0) return ERROR_INSUFFICIENT_BUFFER;
  std::lock_guard<std::mutex> lock(findMutex);
  auto it = searches.find(hDir);
  if (it == searches.end()) return ERROR_INVALID_HANDLE;
  if (!nextEntry(&it->second, static_cast<FILEFINDBUF3 *>(pfindbuf))) {
    *pcFilenames = 0;
    return ERROR_NO_MORE_FILES;
  }
  *pcFilenames = 1;
  return NO_ERROR;
}

APIRET DosFindClose(HDIR hDir) {
  std::lock_guard<std::mutex> lock(findMutex);
  return searches.erase(hDir) ? NO_ERROR : ERROR_INVALID_HANDLE;
}

APIRET DosQueryCurrentDir(ULONG disknum, PBYTE pBuf, PULONG pcbBuf) {
  if (!pcbBuf) return ERROR_INVALID_PARAMETER;
  if (disknum != 0 && disknum != kTkCurrentDisk) return ERROR_INVALID_DRIVE;
  char *cwd = getcwd(nullptr, 0);
  if (!cwd) return TkErrorFromErrno(errno, ERROR_PATH_NOT_FOUND);
  const char *relative = cwd + 1;  // answered without the leading '/', as the old platform did
  ULONG needed = ULONG(strlen(relative) + 1);
  APIRET rc = NO_ERROR;
  if (!pBuf || *pcbBuf < needed)
    rc = ERROR_INSUFFICIENT_BUFFER;
  else
    memcpy(pBuf, relative, needed);
  *pcbBuf = needed;
  free(cwd);
  return rc;
}

APIRET DosSetCurrentDir(PCSZ dir) {
  if (!dir || !*dir) return ERROR_PATH_NOT_FOUND;
  if (chdir(dir) != 0) return directoryError(errno);
  return NO_ERROR;
}

APIRET DosQueryCurrentDisk(PULONG pdisknum, PULONG plogical) {
  if (!pdisknum || !plogical) return ERROR_INVALID_PARAMETER;
  *pdisknum = kTkCurrentDisk;
  *plogical = 1u << (kTkCurrentDisk - 1);
  return NO_ERROR;
}

APIRET DosSetDefaultDisk(ULONG disknum) { return disknum >= 1 && disknum <= 26 ? NO_ERROR : ERROR_INVALID_DRIVE; }

APIRET DosCreateDir(PCSZ dir, PVOID peaop2) {
  (void)peaop2;
  if (!dir || !*dir) return ERROR_PATH_NOT_FOUND;
  if (mkdir(dir, 0777) != 0) return directoryError(errno);
  return NO_ERROR;
}
