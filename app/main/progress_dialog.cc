// The progress dialog: shows what runs, starts the job's thread and closes when the job reports.
#include "main/progress_dialog.h"

#include "common/main_state.h"
#include "common/messages.h"
#include "dos_thread.h"
#include "events/event_pack.h"
#include "pm_win.h"
#include "res/string_ids.h"

PFNJOB ProgressJobs[6] = {nullptr, nullptr, EventPackJob, nullptr, nullptr, nullptr};

// The job record of the open progress dialog: its thread reads it until it posts UM_JOBDONE.
static JOBRECORD Job;
static SHORT JobType;

HWND ProgressDialogOpen(void) { return Job.hwndDialog; }

// Text shown and pack flag for each job type.
static const struct {
  USHORT textId;
  USHORT packAfterwards;
} kJobs[6] = {{0, 0},
              {STR_PACKING_PHONE_BOOK, 0},
              {STR_PACKING_EVENTS, 0},
              {STR_PACKING_TODO, 0},
              {STR_ARCHIVING_TODO, 1},
              {STR_ARCHIVING_TODO, 0}};

static void startJob(HWND hwnd) {
  Job.hwndDialog = hwnd;
  CentreDialog(hwnd);
  if (JobType < 1 || JobType > 5) {
    WinPostMsg(hwnd, UM_JOBDONE, MPVOID, MPVOID);
    return;
  }
  Job.packAfterwards = kJobs[JobType].packAfterwards;
  CHAR text[81] = "";
  WinLoadString(Hab, HmodResources, kJobs[JobType].textId, sizeof text, text);
  WinSetDlgItemText(hwnd, PROGRESS_TEXT_ID, text);
  TID tid;
  if (!ProgressJobs[JobType] || DosCreateThread(&tid, ProgressJobs[JobType], (uintptr_t)&Job, 0, WORKER_STACK))
    WinPostMsg(hwnd, UM_JOBDONE, MPVOID, MPVOID);  // nothing runs: do not leave the dialog up
}

MRESULT ProgressDialog(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      JobType = *(const SHORT *)PVOIDFROMMP(mp2);
      startJob(hwnd);
      return 0;
    case UM_JOBDONE:  // a dialog of its own for every job: this one goes
      Job.hwndDialog = 0;
      WinDismissDlg(hwnd, 1);
      WinDestroyWindow(hwnd);
      return 0;
    case UM_JOBTEXT: {
      CHAR text[81] = "";
      WinLoadString(Hab, HmodResources, STR_PACKING_TODO, sizeof text, text);
      WinSetDlgItemText(hwnd, PROGRESS_TEXT_ID, text);
      return 0;
    }
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
