// A print job's printer: the page size from an information context, the queued context and its space in twips, the
// document's start and end, the font, the clip and the lines.
#include <string.h>

#include "print_job.h"
#include "print_sem.h"

static const SIZEL kDevicePage = {0, 0};  // the page size of the device itself
static const ULONG kSpaceOptions = PU_TWIPS | GPIF_LONG | GPIA_ASSOC;
#define JOB_LCID 100

// The device-open record of the job's queue: logical address, driver, job properties, data type
// and queue processor.
static DEVOPENSTRUC OpenData(const PRINTTASK *task) {
  DEVOPENSTRUC dop;
  memset(&dop, 0, sizeof dop);
  dop.pszLogAddress = task->queueName;
  dop.pszDriverName = task->driverName;
  dop.pdriv = task->driverData;
  dop.pszDataType = (PSZ) "PM_Q_STD";
  dop.pszQueueProcName = task->processorName;
  return dop;
}

// Opens a context of the type with `fields` of the record and a twips space on it.
static USHORT OpenDevice(const PRINTTASK *task, HAB hab, LONG type, LONG fields, PRINTDEV *dev) {
  if (!task->queueName) return PJ_NODC;
  DEVOPENSTRUC dop = OpenData(task);
  dev->hdc = DevOpenDC(hab, type, "*", fields, (PDEVOPENDATA)&dop, NULLHANDLE);
  if (dev->hdc == DEV_ERROR) return PJ_NODC;
  SIZEL page = kDevicePage;
  dev->hps = GpiCreatePS(hab, dev->hdc, &page, kSpaceOptions);
  return dev->hps == GPI_ERROR ? PJ_NOPS : PJ_DONE;
}

USHORT QueryPageSize(const PRINTTASK *task, HAB hab, SIZEL *page) {
  PRINTDEV info = {};
  USHORT status = OpenDevice(task, hab, OD_INFO, 3, &info);
  if (status == PJ_DONE) GpiQueryPS(info.hps, page);
  ClosePrinter(&info, PJ_DONE);
  return status;
}

USHORT OpenPrinter(const PRINTTASK *task, HAB hab, PRINTDEV *dev) { return OpenDevice(task, hab, OD_QUEUED, 9, dev); }

// The print semaphore is held from before the start-of-document request to just after it,
// whatever the answer, so the documents of all jobs start one at a time.
USHORT StartDocument(const PRINTTASK *task, PRINTDEV *dev) {
  HMTX sem;
  if (TakePrintSem(&sem) != PJ_DONE) return PJ_SEMAPHORE;
  LONG outCount = 0;
  LONG answer =
      DevEscape(dev->hdc, DEVESC_STARTDOC, (LONG)strlen(task->docName), (PBYTE)task->docName, &outCount, NULL);
  GivePrintSem(sem);
  if (answer != DEV_OK) return PJ_STARTDOC;
  dev->started = TRUE;
  return PJ_DONE;
}

// The character box, the job's logical font, and the clip between the side margins.
USHORT SetUpPage(const PRINTTASK *task, SIZEL page, const PAGELAYOUT *layout, PRINTDEV *dev) {
  SIZEF box = {MAKEFIXED(layout->charBox, 0), MAKEFIXED(layout->charBox, 0)};
  if (layout->charBox <= 0 || !GpiSetCharBox(dev->hps, &box)) return PJ_CHARBOX;
  if (!task->fattrs) return PJ_CREATEFONT;
  FATTRS fat = *task->fattrs;
  if (GpiCreateLogFont(dev->hps, NULL, JOB_LCID, &fat) == GPI_ERROR) return PJ_CREATEFONT;
  if (!GpiSetCharSet(dev->hps, JOB_LCID)) return PJ_SETFONT;
  POINTL corners[2] = {{layout->left, 0}, {layout->right, page.cy}};
  GpiConvert(dev->hps, CVTC_WORLD, CVTC_DEVICE, 2, corners);
  RECTL clip = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
  dev->clip = GpiCreateRegion(dev->hps, 1, &clip);
  if (dev->clip == RGN_ERROR) return PJ_CREATEREGION;
  if (GpiSetClipRegion(dev->hps, dev->clip, NULL) == RGN_ERROR) return PJ_SETREGION;
  return PJ_DONE;
}

// Row `row` of the page (0 the first) has its baseline at T − P × (row + 1).
USHORT PrintLine(PRINTDEV *dev, const PAGELAYOUT *layout, LONG row, PCSZ text, LONG length) {
  POINTL at = {layout->left, layout->top - layout->pitch * (row + 1)};
  if (!GpiSetCurrentPosition(dev->hps, &at)) return PJ_POSITION;
  GpiCharString(dev->hps, length, text);
  return PJ_DONE;
}

USHORT EndPage(PRINTDEV *dev) {
  LONG outCount = 0;
  return DevEscape(dev->hdc, DEVESC_NEWFRAME, 0, NULL, &outCount, NULL) == DEV_OK ? PJ_DONE : PJ_NEWFRAME;
}

USHORT EndDocument(PRINTDEV *dev) {
  LONG outCount = 0;
  dev->started = FALSE;
  return DevEscape(dev->hdc, DEVESC_ENDDOC, 0, NULL, &outCount, NULL) == DEV_OK ? PJ_DONE : PJ_ENDDOC;
}

void ClosePrinter(PRINTDEV *dev, USHORT status) {
  LONG outCount = 0;
  if (dev->started && status != PJ_DONE) DevEscape(dev->hdc, DEVESC_ABORTDOC, 0, NULL, &outCount, NULL);
  if (dev->hps && dev->hps != GPI_ERROR) {
    GpiSetClipRegion(dev->hps, NULLHANDLE, NULL);
    if (dev->clip) GpiDestroyRegion(dev->hps, dev->clip);
    GpiDestroyPS(dev->hps);
  }
  if (dev->hdc && dev->hdc != DEV_ERROR) DevCloseDC(dev->hdc);
  memset(dev, 0, sizeof *dev);
}
