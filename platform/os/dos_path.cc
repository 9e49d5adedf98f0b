// Path services on POSIX: realpath for full names, stat for the owner and write bits of a file.
#include "dos_path.h"

#include <errno.h>
#include <grp.h>
#include <pwd.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "os_error.h"

APIRET DosQueryPathInfo(PCSZ path, ULONG infoLevel, PVOID pInfoBuf, ULONG cbInfoBuf) {
  if (infoLevel != FIL_QUERYFULLNAME || !path || !*path || !pInfoBuf) return ERROR_INVALID_PARAMETER;
  char real[PATH_MAX];
  std::string full;
  if (realpath(path, real) != nullptr) {
    full = real;
  } else if (errno == ENOENT) {
    // Not there yet: its folder resolved, the last part as written.
    std::string name(path);
    const size_t slash = name.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : name.substr(0, slash == 0 ? 1 : slash);
    if (realpath(folder.c_str(), real) == nullptr) return ERROR_PATH_NOT_FOUND;
    full = std::string(real) + (strcmp(real, "/") == 0 ? "" : "/") + name.substr(slash + 1);
  } else {
    return TkErrorFromErrno(errno, ERROR_ACCESS_DENIED);
  }
  if (full.size() + 1 > cbInfoBuf) return ERROR_BUFFER_OVERFLOW;
  memcpy(pInfoBuf, full.c_str(), full.size() + 1);
  return NO_ERROR;
}

namespace {

// TRUE when gid is this user's private group: the user's own group, of the user's name, that no
// one else belongs to (the usual set-up, where files are made group-writable by default).
bool privateGroup(gid_t gid) {
  if (gid != getegid()) return false;
  char buffer[16384];
  struct passwd user, *userFound = nullptr;
  struct group group, *groupFound = nullptr;
  if (getpwuid_r(geteuid(), &user, buffer, sizeof buffer / 2, &userFound) != 0 || !userFound) return false;
  if (getgrgid_r(gid, &group, buffer + sizeof buffer / 2, sizeof buffer / 2, &groupFound) != 0 || !groupFound)
    return false;
  if (strcmp(group.gr_name, user.pw_name) != 0) return false;
  for (char **member = group.gr_mem; *member; ++member)
    if (strcmp(*member, user.pw_name) != 0) return false;
  return true;
}

// Someone besides this user may write the file: it is another's, others may write it, or a
// group with other members may.
bool othersMayWrite(const struct stat &st) {
  if (st.st_uid != geteuid() || (st.st_mode & S_IWOTH)) return true;
  return (st.st_mode & S_IWGRP) && !privateGroup(st.st_gid);
}

}  // namespace

BOOL32 TkFileIsUsersOwn(PCSZ path) {
  struct stat st;
  if (!path || stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return FALSE;
  return !othersMayWrite(st);
}

BOOL32 TkFileOthersMayChange(PCSZ path) {
  struct stat st;
  return path && stat(path, &st) == 0 && othersMayWrite(st);
}
