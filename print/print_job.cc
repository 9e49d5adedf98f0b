// PRINTFILE and PRINTBUFF: each job copies its arguments and prints on a thread of its own, then sends UM_PRINTDONE
// with its status.
#include <stddef.h>
#include <stdlib.h>
#include <string.h>

#include "print_job.h"
#include "print_module.h"

// The two page loops; PrintDocument picks one by task->file.
USHORT PrintBufferPages(const PRINTTASK *task, const PAGELAYOUT *layout, PRINTDEV *dev);
USHORT PrintFilePages(LINEREADER *reader, char *line, const PAGELAYOUT *layout, PRINTDEV *dev);

// Stack size passed to DosCreateThread for each job thread.
#define JOB_STACK 4000
// NextLine writes up to PRINT_LINE_MAX bytes plus a terminator, so a file job's buffer is never
// smaller than this, whatever cbLine says.
#define MIN_LINE_BUFFER (PRINT_LINE_MAX + 1)
#define MAX_DRIVDATA 65536  // job properties larger than this are not believed

// free ignores null, so a task that CopySetup filled only in part is freed the same way as a
// complete one.
static void FreeTask(PRINTTASK *task) {
  free(task->fileName);
  free(task->queueName);
  free(task->driverName);
  free(task->processorName);
  free(task->driverData);
  free(task->fattrs);
  free(task);
}

// A null text stays null. A strdup that runs out of memory also gives null, which the callers that
// need the text check.
static PSZ CopyOf(PCSZ text) { return text ? strdup(text) : NULL; }

// The queue's texts and the job properties and font as the setup holds them now; FALSE when
// memory runs out.
static BOOL CopySetup(PRINTTASK *task, const PRINTSETUP *setup) {
  // Without queue info, every name stays null, and OpenDevice later answers PJ_NODC.
  if (setup->pQueueInfo) {
    task->queueName = CopyOf(setup->pQueueInfo->pszName);
    // A missing driver name becomes "", so after this only a null queue name or a failed copy
    // returns FALSE, and NewTask then fails.
    task->driverName = CopyOf(setup->pQueueInfo->pszDriverName ? setup->pQueueInfo->pszDriverName : "");
    task->processorName = CopyOf(setup->pQueueInfo->pszPrProc);
    if (!task->queueName || !task->driverName) return FALSE;
    // For example, "PSCRIPT.Generic" becomes "PSCRIPT".
    if (char *dot = strchr(task->driverName, '.')) *dot = '\0';
  }
  const DRIVDATA *driv = setup->pDriverData;
  // Any other size leaves driverData null, so the queue's default job properties are used.
  if (driv && driv->cb >= (LONG)offsetof(DRIVDATA, szDeviceName) && driv->cb <= MAX_DRIVDATA) {
    if (!(task->driverData = (PDRIVDATA)malloc((size_t)driv->cb))) return FALSE;
    memcpy(task->driverData, driv, (size_t)driv->cb);
  }
  if (setup->pFattrs) {
    if (!(task->fattrs = (PFATTRS)malloc(sizeof(FATTRS)))) return FALSE;
    memcpy(task->fattrs, setup->pFattrs, sizeof(FATTRS));
  }
  task->pointSize = setup->usPointSize;
  return TRUE;
}

static PRINTTASK *NewTask(const PRINTJOB *job, const PRINTSETUP *setup, BOOL file) {
  PRINTTASK *task = (PRINTTASK *)calloc(1, sizeof(PRINTTASK));
  if (!task) return NULL;
  task->job = *job;
  task->file = file;
  // The name is cut into the 10-byte docName now, so the caller's text is not read after the job
  // starts.
  CopyText(task->docName, sizeof task->docName, job->pszDocName);
  // Only PRINTFILE copies pData, as the file name; PRINTBUFF keeps pointing at the caller's
  // records. Any failed copy frees the whole task.
  if ((file && !(task->fileName = CopyOf((PCSZ)job->pData))) || !CopySetup(task, setup)) {
    FreeTask(task);
    return NULL;
  }
  return task;
}

// Steps from the page size to the end of the document on an open printer.
static USHORT PrintDocument(const PRINTTASK *task, HAB hab, PRINTDEV *dev, LINEREADER *reader, char *line) {
  // Stays zero when QueryPageSize fails. The layout below is then computed but never used, because
  // every later step is skipped once the status is not PJ_DONE.
  SIZEL page = {0, 0};
  USHORT status = QueryPageSize(task, hab, &page);
  if (status == PJ_DONE) status = OpenPrinter(task, hab, dev);
  if (status == PJ_DONE) status = StartDocument(task, dev);
  PAGELAYOUT layout;
  LayOutPage(page, task->pointSize, &task->job, &layout);
  if (status == PJ_DONE) status = SetUpPage(task, page, &layout, dev);
  if (status == PJ_DONE)
    status = task->file ? PrintFilePages(reader, line, &layout, dev) : PrintBufferPages(task, &layout, dev);
  // Reached only when every page printed. On any failure, RunJob's ClosePrinter aborts a document
  // that had started.
  if (status == PJ_DONE) status = EndDocument(dev);
  return status;
}

// The file and its line buffer come first, so a missing file opens no printer at all.
static USHORT RunJob(const PRINTTASK *task, HAB hab) {
  // Left uninitialized for buffer jobs, which never read it.
  LINEREADER reader;
  char *line = NULL;
  if (task->file) {
    if (!OpenLines(&reader, task->fileName)) return PJ_NOFILE;
    // For example, a cbLine of 20 gives a 300-byte buffer, while a cbLine above 300 is used as it
    // is.
    line = (char *)malloc(task->job.cbLine > MIN_LINE_BUFFER ? task->job.cbLine : MIN_LINE_BUFFER);
    if (!line) {
      CloseLines(&reader);
      return PJ_NOBUFFER;
    }
  }
  // Zeroed, so ClosePrinter skips any handle that was never opened.
  PRINTDEV dev = {};
  USHORT status = PrintDocument(task, hab, &dev, &reader, line);
  ClosePrinter(&dev, status);
  if (task->file) {
    CloseLines(&reader);
    free(line);
  }
  return status;
}

// The thread makes its own anchor block and message queue for its Win and Gpi calls. WinSendMsg
// returns only after the notify window has handled UM_PRINTDONE, and the task is freed after that.
static void JobThread(uintptr_t argument) {
  PRINTTASK *task = (PRINTTASK *)argument;
  HAB hab = WinInitialize(0);
  HMQ hmq = WinCreateMsgQueue(hab, 0);
  USHORT status = RunJob(task, hab);
  WinSendMsg(task->job.hwndNotify, UM_PRINTDONE, MPFROMSHORT(status), 0);
  FreeTask(task);
  if (hmq) WinDestroyMsgQueue(hmq);
  WinTerminate(hab);
}

static ULONG StartJob(PPRINTJOB pJob, PPRINTSETUP pSetup, BOOL file) {
  // A file job always needs pData for its name. A buffer job needs it only when it has lines. All
  // these cases answer PJ_NOTHREAD and start no thread.
  if (!pJob || !pSetup || (!pJob->pData && (file || pJob->cLines > 0))) return PJ_NOTHREAD;
  // Set before the task is made, so it names this job even when the start then fails, and after
  // several starts it holds the last one.
  pSetup->ulWork = (uintptr_t)pJob;
  PRINTTASK *task = NewTask(pJob, pSetup, file);
  TID tid;
  if (!task) return PJ_NOTHREAD;
  // When the thread cannot start, the task is freed here. Otherwise JobThread owns it and frees
  // it.
  if (DosCreateThread(&tid, JobThread, (uintptr_t)task, 0, JOB_STACK) != NO_ERROR) {
    FreeTask(task);
    return PJ_NOTHREAD;
  }
  return PJ_DONE;
}

ULONG PRINTFILE(PPRINTJOB pJob, PPRINTSETUP pSetup) { return StartJob(pJob, pSetup, TRUE); }

ULONG PRINTBUFF(PPRINTJOB pJob, PPRINTSETUP pSetup) { return StartJob(pJob, pSetup, FALSE); }
