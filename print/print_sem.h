// The print semaphore: the named mutex that jobs of every process hold around the start of a document.
#pragma once
#include "tkprint.h"

// Takes the print semaphore, waiting without limit; the process's first job opens it or, when no
// process has it, creates it, and the process keeps it open from then on. A job that loses the
// race to create it opens the one the other made. Any thread. PJ_DONE with *phmtx held, or
// PJ_SEMAPHORE (it could be neither opened nor created).
USHORT TakePrintSem(HMTX *phmtx);
// Releases what TakePrintSem took.
void GivePrintSem(HMTX hmtx);
