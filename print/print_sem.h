// The print semaphore: the named mutex that jobs of every process hold around the start of a document.
#pragma once
#include "tkprint.h"

// Takes the print semaphore, waiting without limit, after opening it or, when no job has it
// open, creating it owned. A job that loses the race to create it opens the one the other made.
// PJ_DONE with *phmtx held, or PJ_SEMAPHORE (it could be neither opened nor created).
USHORT TakePrintSem(HMTX *phmtx);
// Releases and closes what TakePrintSem took.
void GivePrintSem(HMTX hmtx);
