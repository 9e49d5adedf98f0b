// What a background job's thread receives from the progress dialog that started it.
#pragma once
#include "dos_thread.h"
#include "pmdef.h"

// The dialog to tell when the job ends (UM_JOBDONE; UM_JOBTEXT when the archive job goes on to
// pack) and whether the to-do archive job packs afterwards. The dialog owns the record; the job
// reads it until it posts UM_JOBDONE.
#pragma pack(push, 2)
typedef struct JOBRECORD {
  HWND hwndDialog;        // the progress dialog
  USHORT packAfterwards;  // archive job: 1 pack after the move, 0 not
} JOBRECORD;
#pragma pack(pop)

// Thread procedure of a job (started with DosCreateThread); its argument is the address of the
// dialog's JOBRECORD.
typedef PFNTHREAD PFNJOB;
