// Event and mutex semaphores: futex words and robust pthread mutexes in (optionally named) shared pages.
#include "dos_sem.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <linux/futex.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "named_object.h"
#include "ofd_lock.h"
#include "os_error.h"

namespace {

// The shared page of a semaphore: the whole of a named semaphore's file (4096 bytes), or an
// anonymous shared mapping.
//   OFFSET SIZE DESCRIPTION
//   0      4    magic: kEventMagic or kMutexMagic
//   4      4    event: bit 31 posted, bits 0-30 posts since the last reset
//   8      4    event: futex word, incremented by every post that wakes waiters
//   16     40   mutex: pthread_mutex_t, robust, recursive, process-shared
// Fields are native-endian: the page is only ever shared on one machine.
constexpr uint32_t kEventMagic = 0x56454B54;  // "TKEV"
constexpr uint32_t kMutexMagic = 0x584D4B54;  // "TKMX"
constexpr uint32_t kPosted = 0x80000000u;
constexpr size_t kPageSize = 4096;

struct SharedPage {
  std::atomic<uint32_t> magic;   // kEventMagic, kMutexMagic or 0
  std::atomic<uint32_t> state;   // event: kPosted | post count
  std::atomic<uint32_t> wakeup;  // event: futex word
  uint32_t reserved;
  pthread_mutex_t mutex;  // mutex semaphores only
};
static_assert(sizeof(SharedPage) <= kPageSize, "semaphore page");

struct Semaphore {
  uint32_t magic = 0;
  int fd = -1;       // the name file, with this open's shared lock on it; -1 for anonymous semaphores
  std::string path;  // the name file of a named semaphore
  SharedPage *page = nullptr;
  int uses = 1;                 // opens of this handle in the process; guarded by tableMutex
  std::atomic<int> waiters{0};  // event: threads of this process inside DosWaitEventSem
  std::atomic<pid_t> owner{0};  // mutex: the owning thread of this process, 0 if none here
  int depth = 0;                // mutex: requests of the owner here; touched only by the owner
  ~Semaphore();
};

std::mutex tableMutex;
std::map<ULONG, std::shared_ptr<Semaphore>> table;  // guarded by tableMutex
ULONG nextHandle = 1;                               // guarded by tableMutex

// A named semaphore is the file at its name. Every open of it, the creator's and each
// DosOpen*Sem's, holds a shared open-file-description lock on byte 0, so the name lives while any
// open does, whichever process made it. The file is made whole under a temporary name and linked
// to its name only when ready, and never truncated or rewritten afterwards: a process that maps
// it can never meet a page that is being set up or cut short. A file at the name that nobody
// holds is the leftover of killed processes; a creator takes an exclusive lock on it, which
// tells that nobody holds it and keeps openers out, removes it and links its own.
bool holdName(int fd) { return TkOfdLock(fd, F_RDLCK, 0, 1, false); }

// Whether the open `fd` is still of the file at `path`, i.e. it was not removed meanwhile.
bool stillNamed(int fd, const std::string &path) {
  struct stat opened, named;
  return fstat(fd, &opened) == 0 && stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
         opened.st_ino == named.st_ino;
}

}  // namespace

// The last open of a name removes its file; the exclusive lock that tells it is the last also
// keeps any open that found the file meanwhile from taking it (it then sees it removed).
Semaphore::~Semaphore() {
  if (page) munmap(page, kPageSize);
  if (fd >= 0) {
    if (!path.empty() && TkOfdLock(fd, F_WRLCK, 0, 1, false) && stillNamed(fd, path)) unlink(path.c_str());
    close(fd);
  }
}

namespace {

std::shared_ptr<Semaphore> lookup(ULONG handle, uint32_t magic) {
  std::lock_guard<std::mutex> lock(tableMutex);
  auto it = table.find(handle);
  if (it == table.end() || it->second->magic != magic) return nullptr;
  return it->second;
}

APIRET addToTable(std::shared_ptr<Semaphore> sem, ULONG *handle) {
  std::lock_guard<std::mutex> lock(tableMutex);
  if (table.size() >= 65535) return ERROR_TOO_MANY_HANDLES;
  while (nextHandle == 0 || table.count(nextHandle)) ++nextHandle;
  *handle = nextHandle++;
  table[*handle] = std::move(sem);
  return NO_ERROR;
}

APIRET closeHandle(ULONG handle, uint32_t magic) {
  std::shared_ptr<Semaphore> last;  // destroyed after the table lock is released
  std::lock_guard<std::mutex> lock(tableMutex);
  auto it = table.find(handle);
  if (it == table.end() || it->second->magic != magic) return ERROR_INVALID_HANDLE;
  Semaphore &sem = *it->second;
  if (sem.waiters.load() > 0) return ERROR_SEM_BUSY;
  if (sem.owner.load() == gettid()) return ERROR_SEM_BUSY;
  if (--sem.uses == 0) {
    last = it->second;
    table.erase(it);
  }
  return NO_ERROR;
}

SharedPage *mapPage(int fd) {
  void *mem =
      mmap(nullptr, kPageSize, PROT_READ | PROT_WRITE, fd >= 0 ? MAP_SHARED : MAP_SHARED | MAP_ANONYMOUS, fd, 0);
  return mem == MAP_FAILED ? nullptr : static_cast<SharedPage *>(mem);
}

// A process-shared, robust, recursive mutex; false when the system refuses one.
bool initMutex(pthread_mutex_t *mutex) {
  pthread_mutexattr_t attr;
  if (pthread_mutexattr_init(&attr) != 0) return false;
  bool ok = pthread_mutexattr_setpshared(&attr, PTHREAD_PROCESS_SHARED) == 0 &&
            pthread_mutexattr_setrobust(&attr, PTHREAD_MUTEX_ROBUST) == 0 &&
            pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE) == 0 && pthread_mutex_init(mutex, &attr) == 0;
  pthread_mutexattr_destroy(&attr);
  return ok;
}

// Sets up the page of a new semaphore of the given kind.
bool initPage(SharedPage *page, uint32_t magic, uint32_t state) {
  if (magic == kMutexMagic && !initMutex(&page->mutex)) return false;
  page->state.store(state);
  page->magic.store(magic);
  return true;
}

// Links the ready file `temp` (held by this open) to `path`, clearing a leftover out of its way;
// ERROR_DUPLICATE_NAME while a live semaphore has the name.
APIRET linkName(const std::string &temp, const std::string &path) {
  for (;;) {
    if (link(temp.c_str(), path.c_str()) == 0) return NO_ERROR;
    if (errno != EEXIST) return TkErrorFromErrno(errno, ERROR_ACCESS_DENIED);
    int old = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (old < 0) {
      if (errno == ENOENT) continue;  // its last user removed it meanwhile
      return TkErrorFromErrno(errno, ERROR_ACCESS_DENIED);
    }
    bool leftover = TkOfdLock(old, F_WRLCK, 0, 1, false);
    if (leftover && stillNamed(old, path)) unlink(path.c_str());
    close(old);
    if (!leftover) return ERROR_DUPLICATE_NAME;
  }
}

// Makes a new semaphore of the given kind and first state, named when `name` is given.
APIRET createSemaphore(PCSZ name, uint32_t magic, uint32_t state, std::shared_ptr<Semaphore> *out) {
  auto sem = std::make_shared<Semaphore>();
  sem->magic = magic;
  if (!name) {
    sem->page = mapPage(-1);
    if (!sem->page || !initPage(sem->page, magic, state)) return ERROR_NOT_ENOUGH_MEMORY;
    *out = std::move(sem);
    return NO_ERROR;
  }
  std::string path, dir;
  APIRET rc = TkObjectPath(name, "sem32", &path);
  if (rc == NO_ERROR) rc = TkObjectSpaceDir("sem32", &dir);
  if (rc != NO_ERROR) return rc;
  std::string temp = dir + "/.new-XXXXXX";
  sem->fd = mkostemp(&temp[0], O_CLOEXEC);
  if (sem->fd < 0) return TkErrorFromErrno(errno, ERROR_ACCESS_DENIED);
  if (ftruncate(sem->fd, kPageSize) != 0 || !(sem->page = mapPage(sem->fd)) || !initPage(sem->page, magic, state) ||
      !holdName(sem->fd)) {
    rc = ERROR_NOT_ENOUGH_MEMORY;
  } else {
    rc = linkName(temp, path);
  }
  unlink(temp.c_str());
  if (rc != NO_ERROR) return rc;
  sem->path = path;
  *out = std::move(sem);
  return NO_ERROR;
}

// Opens the named semaphore a running process created, or adds a use to an open handle.
APIRET openSemaphore(PCSZ name, uint32_t magic, ULONG *handle) {
  if (!handle) return ERROR_INVALID_PARAMETER;
  if (!name) {
    std::lock_guard<std::mutex> lock(tableMutex);
    auto it = table.find(*handle);
    if (it == table.end() || it->second->magic != magic) return ERROR_INVALID_HANDLE;
    ++it->second->uses;
    return NO_ERROR;
  }
  std::string path;
  APIRET rc = TkObjectPath(name, "sem32", &path);
  if (rc != NO_ERROR) return rc;
  auto sem = std::make_shared<Semaphore>();
  sem->fd = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
  if (sem->fd < 0) return errno == ENOENT ? ERROR_SEM_NOT_FOUND : TkErrorFromErrno(errno, ERROR_ACCESS_DENIED);
  // Refused while a creator clears it or its last user removes it; removed meanwhile; or held
  // by nobody else, a leftover: in each case the name is not live.
  if (!holdName(sem->fd) || !stillNamed(sem->fd, path) || !TkOfdHeldByOther(sem->fd, F_WRLCK, 0, 1)) {
    return ERROR_SEM_NOT_FOUND;
  }
  sem->page = mapPage(sem->fd);
  if (!sem->page) return ERROR_NOT_ENOUGH_MEMORY;
  if (sem->page->magic.load() != magic) return ERROR_SEM_NOT_FOUND;
  sem->path = path;
  sem->magic = magic;
  return addToTable(std::move(sem), handle);
}

long futex(std::atomic<uint32_t> *word, int op, uint32_t value, const struct timespec *timeout) {
  // Not FUTEX_PRIVATE_FLAG: the word may be shared with other processes.
  return syscall(SYS_futex, reinterpret_cast<uint32_t *>(word), op, value, timeout, nullptr, 0);
}

int64_t monotonicMs() {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

}  // namespace

APIRET DosCreateEventSem(PCSZ name, PHEV phev, ULONG flAttr, BOOL32 fState) {
  (void)flAttr;
  if (!phev) return ERROR_INVALID_PARAMETER;
  std::shared_ptr<Semaphore> sem;
  APIRET rc = createSemaphore(name, kEventMagic, fState ? kPosted : 0, &sem);
  if (rc != NO_ERROR) return rc;
  return addToTable(std::move(sem), phev);
}

APIRET DosOpenEventSem(PCSZ name, PHEV phev) { return openSemaphore(name, kEventMagic, phev); }

APIRET DosCloseEventSem(HEV hev) { return closeHandle(hev, kEventMagic); }

APIRET DosPostEventSem(HEV hev) {
  auto sem = lookup(hev, kEventMagic);
  if (!sem) return ERROR_INVALID_HANDLE;
  uint32_t old = sem->page->state.load();
  uint32_t next;
  do {
    uint32_t count = old & ~kPosted;
    next = kPosted | (count < ~kPosted ? count + 1 : count);
  } while (!sem->page->state.compare_exchange_weak(old, next));
  if (old & kPosted) return ERROR_ALREADY_POSTED;
  sem->page->wakeup.fetch_add(1);
  futex(&sem->page->wakeup, FUTEX_WAKE, INT_MAX, nullptr);
  return NO_ERROR;
}

APIRET DosResetEventSem(HEV hev, PULONG postCount) {
  auto sem = lookup(hev, kEventMagic);
  if (!sem) return ERROR_INVALID_HANDLE;
  uint32_t old = sem->page->state.exchange(0);
  if (postCount) *postCount = old & ~kPosted;
  return (old & kPosted) ? NO_ERROR : ERROR_ALREADY_RESET;
}

APIRET DosQueryEventSem(HEV hev, PULONG postCount) {
  auto sem = lookup(hev, kEventMagic);
  if (!sem || !postCount) return sem ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE;
  *postCount = sem->page->state.load() & ~kPosted;
  return NO_ERROR;
}

APIRET DosWaitEventSem(HEV hev, ULONG timeoutMs) {
  auto sem = lookup(hev, kEventMagic);
  if (!sem) return ERROR_INVALID_HANDLE;
  SharedPage *page = sem->page;
  int64_t deadline = monotonicMs() + timeoutMs;
  sem->waiters.fetch_add(1);
  APIRET rc = NO_ERROR;
  for (;;) {
    // The futex word is read before the state: a post between the two changes the word, so the
    // wait below returns at once instead of missing it.
    uint32_t seen = page->wakeup.load();
    if (page->state.load() & kPosted) break;
    if (timeoutMs == SEM_INDEFINITE_WAIT) {
      futex(&page->wakeup, FUTEX_WAIT, seen, nullptr);
      continue;
    }
    int64_t left = deadline - monotonicMs();
    if (left <= 0) {
      rc = ERROR_TIMEOUT;
      break;
    }
    struct timespec rel = {time_t(left / 1000), long(left % 1000) * 1000000};
    futex(&page->wakeup, FUTEX_WAIT, seen, &rel);
  }
  sem->waiters.fetch_sub(1);
  return rc;
}

APIRET DosCreateMutexSem(PCSZ name, PHMTX phmtx, ULONG flAttr, BOOL32 fState) {
  (void)flAttr;
  if (!phmtx) return ERROR_INVALID_PARAMETER;
  std::shared_ptr<Semaphore> sem;
  APIRET rc = createSemaphore(name, kMutexMagic, 0, &sem);
  if (rc != NO_ERROR) return rc;
  if (fState) {
    pthread_mutex_lock(&sem->page->mutex);
    sem->owner.store(gettid());
    sem->depth = 1;
  }
  return addToTable(std::move(sem), phmtx);
}

APIRET DosOpenMutexSem(PCSZ name, PHMTX phmtx) { return openSemaphore(name, kMutexMagic, phmtx); }

APIRET DosCloseMutexSem(HMTX hmtx) { return closeHandle(hmtx, kMutexMagic); }

APIRET DosRequestMutexSem(HMTX hmtx, ULONG timeout) {
  auto sem = lookup(hmtx, kMutexMagic);
  if (!sem) return ERROR_INVALID_HANDLE;
  pthread_mutex_t *mutex = &sem->page->mutex;
  int err;
  if (timeout == SEM_INDEFINITE_WAIT) {
    err = pthread_mutex_lock(mutex);
  } else if (timeout == SEM_IMMEDIATE_RETURN) {
    err = pthread_mutex_trylock(mutex);
  } else {
    struct timespec deadline;
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += timeout / 1000;
    deadline.tv_nsec += long(timeout % 1000) * 1000000;
    if (deadline.tv_nsec >= 1000000000) {
      deadline.tv_sec += 1;
      deadline.tv_nsec -= 1000000000;
    }
    err = pthread_mutex_clocklock(mutex, CLOCK_MONOTONIC, &deadline);
  }
  if (err == EOWNERDEAD) {  // the holder died: the state it guarded is taken over as it is
    pthread_mutex_consistent(mutex);
    sem->depth = 0;
    err = 0;
  }
  if (err == EBUSY || err == ETIMEDOUT) return ERROR_TIMEOUT;
  if (err != 0) return ERROR_INVALID_HANDLE;
  sem->owner.store(gettid());
  ++sem->depth;
  return NO_ERROR;
}

APIRET DosReleaseMutexSem(HMTX hmtx) {
  auto sem = lookup(hmtx, kMutexMagic);
  if (!sem) return ERROR_INVALID_HANDLE;
  if (sem->owner.load() != gettid()) return ERROR_NOT_OWNER;
  if (--sem->depth == 0) sem->owner.store(0);
  if (pthread_mutex_unlock(&sem->page->mutex) != 0) return ERROR_NOT_OWNER;
  return NO_ERROR;
}
