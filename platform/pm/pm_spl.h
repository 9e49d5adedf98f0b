// The spooler and printer services the system calls: print queues, job properties, printer device contexts and their
// escapes (no Qt or CUPS in this header).
#pragma once
#include "pm_gpi.h"

#ifdef __cplusplus
extern "C" {
#endif

// Threads: SplEnumQueue, DevOpenDC, DevEscape and DevCloseDC may be called from any thread (a
// print job runs on a thread of its own); DevPostDeviceModes shows a dialog and runs on the main
// thread only. A printer device context belongs to the thread that opened it.

// ---- Job properties ----------------------------------------------------------------------------
// The job properties of a queue: a fixed record without pointers, so it is copied by its cb bytes.
// An empty szPageSize with cxPage and cyPage 0 means the queue's own default page size.
#define DRIVDATA_VERSION 1
#define DDO_PORTRAIT 0L
#define DDO_LANDSCAPE 1L
#define DDD_NONE 0L       // one-sided
#define DDD_LONGEDGE 1L   // two-sided, bound on the long edge
#define DDD_SHORTEDGE 2L  // two-sided, bound on the short edge
typedef struct _DRIVDATA {
  LONG cb;                // bytes of the record: sizeof(DRIVDATA)
  LONG lVersion;          // DRIVDATA_VERSION
  CHAR szDeviceName[32];  // the printer's make and model, cut to fit
  CHAR szPageSize[64];    // page size name of the queue ("Letter", "A4"), "" for its default
  LONG cxPage;            // page width in points (1/72 inch), upright; 0 when not known
  LONG cyPage;            // page height in points, upright
  LONG lOrientation;      // DDO_*
  LONG cCopies;           // copies of the document, at least 1
  LONG lDuplex;           // DDD_*
} DRIVDATA, *PDRIVDATA;

// Shows the job-properties dialog of queue pszName (Qt's page setup dialog: page size and
// orientation) on *pDrivData (flOptions DPDM_POSTJOBPROP), or fills *pDrivData with the queue's
// defaults (DPDM_QUERYJOBPROP). The driver and device names are not needed on CUPS and may be
// null. A null pDrivData answers the size of the record. Answers DEV_OK when the properties were
// set, DPDM_NONE when the dialog was cancelled, DPDM_ERROR for an unknown queue or a record
// shorter than sizeof(DRIVDATA).
#define DPDM_POSTJOBPROP 0L
#define DPDM_CHANGEPROP 1L
#define DPDM_QUERYJOBPROP 2L
#define DPDM_ERROR (-1L)
#define DPDM_NONE 0L
LONG DevPostDeviceModes(HAB hab, PDRIVDATA pDrivData, PCSZ pszDriverName, PCSZ pszDeviceName, PCSZ pszName,
                        ULONG flOptions);

// ---- Print queues ------------------------------------------------------------------------------
// One print queue (a CUPS destination). Texts and driver data point into the buffer the record
// came in.
#define PRQ3_PAUSED 0x0001   // fsStatus: the queue is stopped
#define PRQ3_PENDING 0x0002  // fsStatus: the queue takes no new jobs
typedef struct _PRQINFO3 {
  PSZ pszName;            // queue name (the CUPS destination)
  USHORT uPriority;       // default job priority 1-9 (from CUPS job-priority 1-100)
  USHORT uStartTime;      // always 0: CUPS queues print at any time
  USHORT uUntilTime;      // always 0
  USHORT fsType;          // always 0
  PSZ pszSepFile;         // always ""
  PSZ pszPrProc;          // queue processor: "CUPS"
  PSZ pszParms;           // always ""
  PSZ pszComment;         // the queue's description (CUPS printer-info), may be ""
  USHORT fsStatus;        // PRQ3_* bits
  USHORT cJobs;           // always 0: jobs are not counted
  PSZ pszPrinters;        // printers of the queue: its own name
  PSZ pszDriverName;      // "CUPS.<make and model>": driver and device name split at the first '.'
  PDRIVDATA pDriverData;  // the queue's default job properties
} PRQINFO3, *PPRQINFO3;

typedef ULONG SPLERR;
#define ERROR_INVALID_LEVEL 124
#define ERROR_MORE_DATA 234
#define NERR_BufTooSmall 2123
#define NERR_InvalidComputer 2351

// The queues of the local CUPS server (as CUPS_SERVER names it): level-3 records, PRQINFO3 after
// PRQINFO3 at the start of pBuf, their texts and driver data after them. *pcTotal gets the number
// of queues, *pcbNeeded the bytes they all need, *pcReturned how many whole queues fit in cbBuf.
// NO_ERROR; ERROR_MORE_DATA when some did not fit; NERR_BufTooSmall when none fit (ask with
// cbBuf 0 for the size); NERR_InvalidComputer for any other computer than the local one (null or
// ""), whose queues are not reachable from here (totals 0); ERROR_INVALID_LEVEL for levels other
// than 3; ERROR_INVALID_PARAMETER for null counters.
SPLERR SplEnumQueue(PCSZ pszComputerName, ULONG ulLevel, PVOID pBuf, ULONG cbBuf, PULONG pcReturned, PULONG pcTotal,
                    PULONG pcbNeeded, PVOID pReserved);

// ---- Printer device contexts -------------------------------------------------------------------
// DevOpenDC data for OD_QUEUED and OD_INFO (lCount says how many fields are given, at least 1).
typedef struct _DEVOPENSTRUC {
  PSZ pszLogAddress;  // the queue name
  PSZ pszDriverName;  // as in PRQINFO3 (not needed on CUPS)
  PDRIVDATA pdriv;    // job properties; null or not given: the queue's defaults
  PSZ pszDataType;    // "PM_Q_STD" (or null): drawing calls make the document
  PSZ pszComment;
  PSZ pszQueueProcName;
  PSZ pszQueueProcParams;
  PSZ pszSpoolerParams;
  PSZ pszNetworkParams;
} DEVOPENSTRUC, *PDEVOPENSTRUC;

// DevOpenDC(hab, OD_QUEUED or OD_INFO, "*", lCount, (PDEVOPENDATA)&devopenstruc, 0) opens a
// printer context on a queue: a page of the job's page size at 1200 pels per inch, origin the
// lower left corner of the paper. An OD_INFO context only answers questions (GpiCreatePS with
// page size 0 gives the paper's size, DevQueryCaps); an OD_QUEUED one prints what is drawn
// between DEVESC_STARTDOC and DEVESC_ENDDOC as one CUPS job (a PDF document: QPrinter in high
// resolution, one painter from the start of the document to its end). DEV_ERROR for an unknown
// queue or a data type other than PM_Q_STD.

// Escapes (DevEscape codes) and their answers.
#define DEVESC_QUERYESCSUPPORT 0L
#define DEVESC_STARTDOC 8150L   // pbInData: the document name, lInCount bytes (up to a NUL); the job title
#define DEVESC_ENDDOC 8151L     // hands the document to CUPS; an empty document makes no job
#define DEVESC_ABORTDOC 8153L   // drops the document: nothing reaches CUPS
#define DEVESC_NEWFRAME 16385L  // ends the page; the next page begins when something is drawn or the frame ends
#define DEVESC_ERROR (-1L)
#define DEVESC_NOTIMPLEMENTED 0L
// Answers DEV_OK (1) when done, DEVESC_NOTIMPLEMENTED for another code or context, DEVESC_ERROR
// when the document cannot be started (no temporary file), handed to CUPS (the server refused
// it), or when the escape comes out of order (no document open, or one open already).
// DEVESC_QUERYESCSUPPORT answers DEV_OK when the LONG at pbInData is one of the codes above.
LONG DevEscape(HDC hdc, LONG lCode, LONG lInCount, PBYTE pbInData, PLONG plOutCount, PBYTE pbOutData);

#ifdef __cplusplus
}
#endif
