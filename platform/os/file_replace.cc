// Replacing files together: staged copies beside the real files, renamed over them with a way back.
#include "file_replace.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "dos_file.h"
#include "os_error.h"

namespace {

// A hidden name beside the real file, told apart by its role and this process.
std::string besideName(const char *real, const char *role) {
  std::string path(real);
  const size_t slash = path.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  return dir + (dir == "/" ? "." : "/.") + base + "." + role + "-" + std::to_string(getpid());
}

// Puts the directory entries of the folder holding path on disk.
void syncFolder(const char *path) {
  std::string dir(path);
  const size_t slash = dir.find_last_of('/');
  dir = slash == std::string::npos ? "." : dir.substr(0, slash == 0 ? 1 : slash);
  int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// The file target names, links followed; ERROR_PATH_NOT_FOUND for a link that names nothing.
APIRET resolveTarget(PCSZ target, TKREPLACEMENT *r) {
  char real[PATH_MAX];
  struct stat link;
  if (realpath(target, real) != nullptr) {
    r->existed = TRUE;
  } else if (errno == ENOENT && lstat(target, &link) != 0) {
    r->existed = FALSE;  // a new file: made where the name says
    snprintf(real, sizeof real, "%s", target);
  } else {
    return errno == ENOENT ? ERROR_PATH_NOT_FOUND : TkErrorFromErrno(errno, ERROR_ACCESS_DENIED);
  }
  if (strlen(real) + 32 >= sizeof r->target) return ERROR_FILENAME_EXCED_RANGE;
  snprintf(r->target, sizeof r->target, "%s", real);
  return NO_ERROR;
}

}  // namespace

APIRET TkStageReplacement(PCSZ source, PCSZ target, TKREPLACEMENT *r) {
  memset(r, 0, sizeof *r);
  if (!source || !target || !*source || !*target) return ERROR_INVALID_PARAMETER;
  APIRET rc = resolveTarget(target, r);
  if (rc != NO_ERROR) return rc;
  const std::string staged = besideName(r->target, "new");
  unlink(staged.c_str());  // left by a copy of this process that died
  rc = DosCopy(source, staged.c_str(), 0);
  if (rc != NO_ERROR) return rc;
  // The new file takes the old one's place for everyone who shares it: same permission bits,
  // same group. The owner becomes this user; only the administrator could keep another.
  struct stat old;
  if (r->existed && stat(r->target, &old) == 0) {
    struct stat made;
    if (chmod(staged.c_str(), old.st_mode & 07777) != 0 ||
        (stat(staged.c_str(), &made) == 0 && made.st_gid != old.st_gid &&
         chown(staged.c_str(), (uid_t)-1, old.st_gid) != 0)) {
      rc = TkErrorFromErrno(errno, ERROR_ACCESS_DENIED);
      unlink(staged.c_str());
      return rc;
    }
  }
  snprintf(r->staged, sizeof r->staged, "%s", staged.c_str());
  return NO_ERROR;
}

APIRET TkCommitReplacements(TKREPLACEMENT *r, ULONG count, PULONG failed) {
  std::vector<std::string> backups(count);
  APIRET rc = NO_ERROR;
  ULONG done = 0;
  for (; done < count; ++done) {
    if (r[done].existed) {
      const std::string backup = besideName(r[done].target, "old");
      unlink(backup.c_str());
      if (link(r[done].target, backup.c_str()) == 0) backups[done] = backup;
    }
    if (rename(r[done].staged, r[done].target) != 0) {
      rc = TkErrorFromErrno(errno, ERROR_ACCESS_DENIED);
      if (failed) *failed = done;
      break;
    }
    r[done].staged[0] = '\0';
  }
  if (rc != NO_ERROR) {
    // Undo the moves already made, last first.
    for (ULONG i = done; i-- > 0;) {
      if (!backups[i].empty() && rename(backups[i].c_str(), r[i].target) == 0)
        backups[i].clear();
      else if (!r[i].existed)
        unlink(r[i].target);
    }
  }
  for (ULONG i = 0; i < count; ++i) {
    if (!backups[i].empty()) unlink(backups[i].c_str());
    TkDropReplacement(&r[i]);
    if (rc == NO_ERROR) syncFolder(r[i].target);
  }
  return rc;
}

void TkDropReplacement(TKREPLACEMENT *r) {
  if (r->staged[0] != '\0') unlink(r->staged);
  r->staged[0] = '\0';
}
