// Internal: where the per-user named objects (semaphores, shared memory) live, and their names.
#include "named_object.h"

#include <ctype.h>
#include <errno.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "os_error.h"

namespace {

// Longest leaf accepted, counted after the name-space prefix is removed.
constexpr size_t kMaxLeaf = 200;

APIRET ensurePrivateDir(const std::string &dir) {
  if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return TkErrorFromErrno(errno, ERROR_ACCESS_DENIED);
  struct stat st;
  // lstat, not stat, so a symbolic link put where the directory should be is not followed and
  // fails the directory check.
  if (lstat(dir.c_str(), &st) != 0) return TkErrorFromErrno(errno, ERROR_ACCESS_DENIED);
  // Only a directory of this user with no group or other permission bits is used.
  if (!S_ISDIR(st.st_mode) || st.st_uid != getuid() || (st.st_mode & 077)) return ERROR_ACCESS_DENIED;
  return NO_ERROR;
}

}  // namespace

APIRET TkObjectDir(std::string *dir) {
  const char *runtime = getenv("XDG_RUNTIME_DIR");
  struct stat st;
  // Only an absolute path to an existing directory is used; anything else falls back to /tmp.
  if (runtime && *runtime == '/' && stat(runtime, &st) == 0 && S_ISDIR(st.st_mode)) {
    *dir = std::string(runtime) + "/tockley";
  } else {
    *dir = "/tmp/tockley-" + std::to_string(getuid());
  }
  return ensurePrivateDir(*dir);
}

APIRET TkObjectLeaf(const char *name, const char *space, std::string *leaf) {
  if (!name) return ERROR_INVALID_NAME;
  std::string text;
  // The prefix built from space is not lower-cased, so space must be passed in lower case to
  // match.
  for (const char *p = name; *p; ++p) text += *p == '\\' ? '/' : char(tolower((unsigned char)*p));
  std::string prefix = std::string("/") + space + "/";
  if (text.compare(0, prefix.size(), prefix) != 0) return ERROR_INVALID_NAME;
  std::string rest = text.substr(prefix.size());
  for (char &c : rest) {
    // Keeps the leaf one path component: "\SEM32\App\Lock" with space "sem32" becomes "app!lock".
    if (c == '/') c = '!';
  }
  // "." and ".." would name the space directory itself or its parent.
  if (rest.empty() || rest == "." || rest == "..") return ERROR_INVALID_NAME;
  if (rest.size() > kMaxLeaf) return ERROR_FILENAME_EXCED_RANGE;
  *leaf = rest;
  return NO_ERROR;
}

APIRET TkObjectSpaceDir(const char *space, std::string *dir) {
  std::string top;
  APIRET rc = TkObjectDir(&top);
  if (rc != NO_ERROR) return rc;
  *dir = top + "/" + space;
  return ensurePrivateDir(*dir);
}

APIRET TkObjectPath(const char *name, const char *space, std::string *path) {
  std::string leaf, dir;
  APIRET rc = TkObjectLeaf(name, space, &leaf);
  // The name is checked first, so a bad name creates no directories.
  if (rc == NO_ERROR) rc = TkObjectSpaceDir(space, &dir);
  if (rc == NO_ERROR) *path = dir + "/" + leaf;
  return rc;
}
