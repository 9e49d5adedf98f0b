// Directory services: wildcard searches over a folder, the current directory and disk, new directories.
#include "dos_file.h"

#include <dirent.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "os_error.h"

namespace {

// A file time as the old platform's date and time fields; a time beyond what the local calendar
// can show (a file stamped absurdly far out) reads as the earliest date the fields hold.
void toFileDateTime(time_t t, FDATE *date, FTIME *time) {
  struct tm tm;
  if (!localtime_r(&t, &tm)) {
    date->year = 0;
    date->month = 1;
    date->day = 1;
    time->hours = time->minutes = time->twosecs = 0;
    return;
  }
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
  if (!dir) return TkDirectoryError(errno);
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
  if (chdir(dir) != 0) return TkDirectoryError(errno);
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
  if (mkdir(dir, 0700) != 0) return TkDirectoryError(errno);
  return NO_ERROR;
}
