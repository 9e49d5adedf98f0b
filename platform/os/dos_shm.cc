// Shared memory on files in the per-session object directory and mmap, with open-file-description locks on the object
// marking its users.
#include "dos_shm.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <string>

#include "named_object.h"
#include "ofd_lock.h"
#include "os_error.h"

namespace {

struct Mapping {
  size_t size = 0;
  int fd = -1;       // -1 for anonymous memory
  std::string name;  // the file of a named object, "" for anonymous memory
};

std::mutex tableMutex;
std::map<void *, Mapping> mappings;  // guarded by tableMutex; keyed by base address

int protectionOf(ULONG flags) {
  return ((flags & PAG_READ) ? PROT_READ : 0) | ((flags & PAG_WRITE) ? PROT_WRITE : 0) |
         ((flags & PAG_EXECUTE) ? PROT_EXEC : 0);
}

// The file that holds a \sharemem\ name, in the same per-session directory as the semaphores.
APIRET shmPath(PCSZ name, std::string *out) { return TkObjectPath(name, "sharemem", out); }

APIRET mapObject(int fd, size_t size, int prot, const std::string &name, PPVOID ppb) {
  void *base = mmap(nullptr, size, prot, MAP_SHARED | (fd < 0 ? MAP_ANONYMOUS : 0), fd, 0);
  if (base == MAP_FAILED) {
    if (fd >= 0) close(fd);
    return ERROR_NOT_ENOUGH_MEMORY;
  }
  std::lock_guard<std::mutex> lock(tableMutex);
  mappings[base] = Mapping{size, fd, name};
  *ppb = base;
  return NO_ERROR;
}

// Every user of a named object holds a shared lock on its byte 0; the creator holds it
// exclusive until the object has its size. These are open-file-description locks: they go with
// the process, and unlike flock() a lock changes type without ever being let go in between.
bool lockByte(int fd, short type) { return TkOfdLock(fd, type, 0, 1, false); }

// True when another open holds a lock on the object, i.e. the name is in use.
bool heldByOthers(int fd) { return TkOfdHeldByOther(fd, F_WRLCK, 0, 1); }

bool ownedByUs(int fd) {
  struct stat st;
  return fstat(fd, &st) == 0 && st.st_uid == getuid();
}

}  // namespace

APIRET DosAllocSharedMem(PPVOID ppb, PCSZ name, ULONG size, ULONG flags) {
  int prot = protectionOf(flags);
  if (!ppb || size == 0 || prot == 0) return ERROR_INVALID_PARAMETER;
  if (!name) return mapObject(-1, size, prot, "", ppb);
  std::string object;
  APIRET rc = shmPath(name, &object);
  if (rc != NO_ERROR) return rc;
  int fd = open(object.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd >= 0) {
    // Another allocator that found the name a moment after it was made may have taken it over
    // (the lock is all that tells a live name from a crashed one): then the name is theirs.
    if (!lockByte(fd, F_WRLCK)) {
      close(fd);
      return ERROR_ALREADY_EXISTS;
    }
  } else if (errno == EEXIST) {
    // A name whose every user is gone (crashed) is free: take it over, else it is in use.
    fd = open(object.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return TkErrorFromErrno(errno, ERROR_ACCESS_DENIED);
    if (!ownedByUs(fd))
      rc = ERROR_ACCESS_DENIED;
    else if (!lockByte(fd, F_WRLCK))
      rc = ERROR_ALREADY_EXISTS;
    else if (ftruncate(fd, 0) != 0)
      rc = ERROR_ACCESS_DENIED;
    if (rc != NO_ERROR) {
      close(fd);
      return rc;
    }
  } else {
    return TkErrorFromErrno(errno, ERROR_ACCESS_DENIED);
  }
  if (ftruncate(fd, size) != 0) {
    close(fd);
    unlink(object.c_str());
    return ERROR_NOT_ENOUGH_MEMORY;
  }
  lockByte(fd, F_RDLCK);  // sized: others may map it now
  return mapObject(fd, size, prot, object, ppb);
}

APIRET DosGetNamedSharedMem(PPVOID ppb, PCSZ name, ULONG flags) {
  int prot = protectionOf(flags);
  if (!ppb || prot == 0) return ERROR_INVALID_PARAMETER;
  std::string object;
  APIRET rc = shmPath(name, &object);
  if (rc != NO_ERROR) return rc;
  int fd = open(object.c_str(), ((flags & PAG_WRITE) ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return errno == ENOENT ? ERROR_FILE_NOT_FOUND : TkErrorFromErrno(errno, ERROR_ACCESS_DENIED);
  if (!ownedByUs(fd)) {
    close(fd);
    return ERROR_ACCESS_DENIED;
  }
  if (!heldByOthers(fd)) {  // a leftover of users that crashed
    close(fd);
    return ERROR_FILE_NOT_FOUND;
  }
  TkOfdLock(fd, F_RDLCK, 0, 1, true);  // waits out a creator still sizing it
  struct stat st;
  if (fstat(fd, &st) != 0 || st.st_size == 0) {
    close(fd);
    return ERROR_FILE_NOT_FOUND;
  }
  return mapObject(fd, size_t(st.st_size), prot, object, ppb);
}

APIRET DosFreeMem(PVOID pb) {
  Mapping mapping;
  {
    std::lock_guard<std::mutex> lock(tableMutex);
    auto it = mappings.find(pb);
    if (it == mappings.end()) return ERROR_INVALID_ADDRESS;
    mapping = it->second;
    mappings.erase(it);
  }
  munmap(pb, mapping.size);
  if (mapping.fd >= 0) {
    if (!heldByOthers(mapping.fd)) unlink(mapping.name.c_str());  // the last user removes the name
    close(mapping.fd);
  }
  return NO_ERROR;
}
