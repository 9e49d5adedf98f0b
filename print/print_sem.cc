// The print semaphore "\sem32\zqprint.sem": opened when another job has it, created when none has.
#include "print_sem.h"

// A name in use when the create comes means another job created it between this job's open and
// create: open it again. Each round either takes it or sees it change hands, so a few suffice.
USHORT TakePrintSem(HMTX *phmtx) {
  for (int round = 0; round < 100; round++) {
    APIRET rc = DosOpenMutexSem(PRINT_SEM_NAME, phmtx);
    if (rc == NO_ERROR) {
      if (DosRequestMutexSem(*phmtx, SEM_INDEFINITE_WAIT) == NO_ERROR) return PJ_DONE;
      DosCloseMutexSem(*phmtx);
      return PJ_SEMAPHORE;
    }
    if (rc != ERROR_SEM_NOT_FOUND) return PJ_SEMAPHORE;
    rc = DosCreateMutexSem(PRINT_SEM_NAME, phmtx, DC_SEM_SHARED, TRUE);
    if (rc == NO_ERROR) return PJ_DONE;
    if (rc != ERROR_DUPLICATE_NAME) return PJ_SEMAPHORE;
  }
  return PJ_SEMAPHORE;
}

void GivePrintSem(HMTX hmtx) {
  DosReleaseMutexSem(hmtx);
  DosCloseMutexSem(hmtx);
}
