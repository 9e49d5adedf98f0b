// The progress dialog that runs one background maintenance job (packs, to-do archive) on a thread.
#pragma once
#include "common/job_record.h"
#include "main/progress_ids.h"
#include "pmdef.h"

// Procedures of the jobs 1-5: phone book pack, event pack, to-do pack, archive then pack,
// archive. 0 where the job is not part of the program yet: the dialog then ends at once.
// Set by the stores that own the jobs before the first dialog opens (main thread).
extern PFNJOB ProgressJobs[6];

// The open progress dialog, 0 when none runs. The jobs share the engine, which two threads must not
// use at once, so only one job runs at a time.
HWND ProgressDialogOpen(void);

// Modeless dialog procedure (template 3100); the creation parameter points to a SHORT job type.
MRESULT ProgressDialog(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
