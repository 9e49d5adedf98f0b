// The print semaphore "\sem32\zqprint.sem": opened when another job has it, created when none has, and kept open by the
// process.
#include "print_sem.h"

#include <mutex>

// Opens the semaphore or, when no process has it, creates it. Losing the race to create it means
// another process is making it and keeps it open, so an open finds it once that process has set
// it up (until then the name is not found): the loop waits a millisecond a round, a second at most.
static APIRET OpenOrCreate(HMTX *phmtx) {
  APIRET rc = ERROR_SEM_NOT_FOUND;
  for (int round = 0; round < 1000; round++) {
    rc = DosOpenMutexSem(PRINT_SEM_NAME, phmtx);
    if (rc != ERROR_SEM_NOT_FOUND) break;
    rc = DosCreateMutexSem(PRINT_SEM_NAME, phmtx, DC_SEM_SHARED, FALSE);
    if (rc != ERROR_DUPLICATE_NAME) break;
    DosSleep(1);
  }
  return rc;
}

// The process keeps one handle from its first job on: were each job to close it, a name that
// vanishes with its last user would let jobs racing to create it miss each other's again and again.
USHORT TakePrintSem(HMTX *phmtx) {
  static std::mutex lock;
  static HMTX kept = 0;
  {
    std::lock_guard<std::mutex> guard(lock);
    if (!kept && OpenOrCreate(&kept) != NO_ERROR) {
      kept = 0;
      return PJ_SEMAPHORE;
    }
  }
  if (DosRequestMutexSem(kept, SEM_INDEFINITE_WAIT) != NO_ERROR) return PJ_SEMAPHORE;
  *phmtx = kept;
  return PJ_DONE;
}

void GivePrintSem(HMTX hmtx) { DosReleaseMutexSem(hmtx); }
