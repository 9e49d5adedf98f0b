// The progress dialog that runs one background maintenance job (packs, to-do archive) on a thread.
#pragma once
#include "dos_thread.h"
#include "pmdef.h"

#define PROGRESS_DIALOG_ID 3100
#define PROGRESS_TEXT_ID 3101

// What a job thread receives: the dialog to tell when it ends (UM_JOBDONE; UM_JOBTEXT when the
// archive job goes on to pack) and whether the to-do archive job packs afterwards.
#pragma pack(push, 2)
typedef struct JOBRECORD {
  HWND hwndDialog;       // the progress dialog
  USHORT packAfterwards; // archive job: 1 pack after the move, 0 not
} JOBRECORD;
#pragma pack(pop)

// Thread procedure of a job (started with DosCreateThread); its argument is the address of the
// dialog's JOBRECORD.
typedef PFNTHREAD PFNJOB;

// Procedures of the jobs 1-5: phone book pack, event pack, to-do pack, archive then pack,
// archive. 0 where the job is not part of the program yet: the dialog then ends at once.
// Set by the stores that own the jobs before the first dialog opens (main thread).
extern PFNJOB ProgressJobs[6];

// The open progress dialog, 0 when none runs. The jobs share the engine, which two threads must not
// use at once, so only one job runs at a time.
HWND ProgressDialogOpen(void);

// Modeless dialog procedure (template 3100); the creation parameter points to a SHORT job type.
MRESULT ProgressDialog(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
