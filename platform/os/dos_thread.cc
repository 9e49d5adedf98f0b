// Threads on pthreads: detached threads whose end is recorded in a table that DosWaitThread reads.
#include "dos_thread.h"

#include <pthread.h>
#include <unistd.h>

#include <condition_variable>
#include <map>
#include <mutex>

namespace {

struct ThreadRecord {
  bool done = false;
};

std::mutex tableMutex;
std::condition_variable threadEnded;  // notified whenever a thread's record is marked done
std::map<TID, ThreadRecord> threads;  // guarded by tableMutex; removed when waited for
TID nextTid = 2;                      // guarded by tableMutex
thread_local TID currentTid = 1;

struct StartInfo {
  TID tid;
  PFNTHREAD pfn;
  uintptr_t param;
};

void *threadMain(void *arg) {
  StartInfo info = *static_cast<StartInfo *>(arg);
  delete static_cast<StartInfo *>(arg);
  currentTid = info.tid;
  info.pfn(info.param);
  std::lock_guard<std::mutex> lock(tableMutex);
  threads[info.tid].done = true;
  threadEnded.notify_all();
  return nullptr;
}

// ThreadSanitizer builds put far more on every frame (and run their own code on the thread's
// stack), so their threads get four times the room.
#if defined(__SANITIZE_THREAD__)
constexpr size_t kStackFactor = 4;
#else
constexpr size_t kStackFactor = 1;
#endif

}  // namespace

APIRET DosCreateThread(PTID ptid, PFNTHREAD pfn, uintptr_t param, ULONG flags, ULONG stacksize) {
  if (!ptid || !pfn || (flags & CREATE_SUSPENDED)) return ERROR_INVALID_PARAMETER;
  size_t page = size_t(sysconf(_SC_PAGESIZE));
  size_t stack = (stacksize < kTkMinThreadStack ? kTkMinThreadStack : stacksize) * kStackFactor;
  stack = (stack + page - 1) / page * page;
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
  pthread_attr_setstacksize(&attr, stack);
  // The table lock is held across the start so the new thread cannot mark itself done before
  // its record exists.
  std::lock_guard<std::mutex> lock(tableMutex);
  TID tid = nextTid++;
  threads[tid] = ThreadRecord();
  StartInfo *info = new StartInfo{tid, pfn, param};
  pthread_t thread;
  int err = pthread_create(&thread, &attr, threadMain, info);
  pthread_attr_destroy(&attr);
  if (err != 0) {
    threads.erase(tid);
    delete info;
    return ERROR_NOT_ENOUGH_MEMORY;
  }
  *ptid = tid;
  return NO_ERROR;
}

APIRET DosWaitThread(PTID ptid, ULONG option) {
  if (!ptid || option > DCWW_NOWAIT) return ERROR_INVALID_PARAMETER;
  TID wanted = *ptid;
  if (wanted == currentTid) return ERROR_INVALID_THREADID;
  std::unique_lock<std::mutex> lock(tableMutex);
  for (;;) {
    if (wanted != 0) {
      auto it = threads.find(wanted);
      if (it == threads.end()) return ERROR_INVALID_THREADID;
      if (it->second.done) {
        threads.erase(it);
        return NO_ERROR;
      }
    } else {
      bool anyRunning = false;
      for (auto it = threads.begin(); it != threads.end(); ++it) {
        if (it->second.done) {
          *ptid = it->first;
          threads.erase(it);
          return NO_ERROR;
        }
        anyRunning |= it->first != currentTid;
      }
      if (!anyRunning) return ERROR_INVALID_THREADID;
    }
    if (option == DCWW_NOWAIT) return ERROR_THREAD_NOT_TERMINATED;
    threadEnded.wait(lock);
  }
}

TID TkCurrentThreadId(void) { return currentTid; }
