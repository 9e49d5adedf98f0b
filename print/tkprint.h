/* The print module TKPRINT (libtkprint.so): printer and font selection, background print jobs, the forms designer and
 * the input hook procedure. C interface. */
#pragma once
#include "os2.h"
#include "os2pm.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Memory: every buffer the library allocates into a PRINTSETUP (queue name, queue record, job
   properties, font attributes) is the caller's afterwards and is freed with free(). Texts are
   UTF-8; print jobs read text that is not UTF-8 as Latin-1. */

/* The settings record every exported routine shares; the caller owns it. */
typedef struct _PRINTSETUP {
  PSZ pszComputer;       /* computer whose queues are listed: null or "" for this one */
  ULONG cbQueueName;     /* size of pszQueueName's buffer (set when the library allocates it) */
  PSZ pszQueueName;      /* receives the chosen queue's name, terminated; allocated when null */
  ULONG cbQueueInfo;     /* size of pQueueInfo's buffer: at least sizeof(PRQINFO3) when supplied */
  PPRQINFO3 pQueueInfo;  /* receives the chosen queue's record; allocated when null */
  ULONG cbDriverData;    /* size of pDriverData's buffer */
  PDRIVDATA pDriverData; /* receives the chosen queue's job properties; allocated or replaced when too small */
  ULONG cbFattrs;        /* size of pFattrs's buffer: at least sizeof(FATTRS) when supplied */
  PFATTRS pFattrs;       /* receives the chosen font attributes; allocated when null */
  USHORT usPointSize;    /* chosen point size in decipoints */
  PFNWP pfnSubclass;     /* optional: each dialog subclasses itself with it at initialisation */
  PFNWP pfnDlgProc;      /* set to the procedure of the dialog about to run */
  ULONG fHelp;           /* in: show Help (GETPRINTERS: non-zero; GETFONTS: 1); GETPRINTERS: job properties edited */
  uintptr_t ulWork;      /* per-call work field, pointer-sized: queue count and index, job or owner record */
} PRINTSETUP, *PPRINTSETUP;

/* ---- Printer and font selection ---- */

/* Results of GETPRINTERS and GETFONTS (otherwise the dialog manager's error result). */
#define PRT_OK 0          /* chosen */
#define PRT_CANCEL 1      /* cancelled */
#define PRT_NOMEMORY 2    /* out of memory */
#define PRT_BADBUFFER 3   /* a supplied buffer is too small, or pSetup is null */
#define PRT_NOMODULE 4    /* the library's module handle could not be found */
#define PRT_NOQUEUES 5    /* there is no print queue (a remote computer's queues are not reachable) */
#define PRT_NOSELECTION 6 /* OK was pressed with no queue selected */

/* Shows dialog 1000 "Select Printers" with the queues (their descriptions, or names when they have
   none); on OK fills pszQueueName, pQueueInfo (whose texts are kept for the life of the process)
   and pDriverData (the chosen queue's own job properties, as edited with Job Properties). Main
   thread. Help posts WM_HELP (4597) to the owner. */
ULONG GETPRINTERS(HWND hwndParent, HWND hwndOwner, PPRINTSETUP pSetup);
/* The window procedure of dialog 1000. */
MRESULT LISTPRNPROC(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
/* Shows dialog 1004 "Fonts" (faces, sizes, styles, a sample); fOutlineOnly lists only scalable
   faces. On OK fills pFattrs and usPointSize; on Cancel neither changes, and a pFattrs the dialog
   allocated is freed again (pFattrs null, cbFattrs 0). Main thread. Help posts WM_HELP (4598). */
ULONG GETFONTS(HWND hwndParent, HWND hwndOwner, PPRINTSETUP pSetup, ULONG fOutlineOnly);

/* ---- Print jobs ---- */

/* A print job; the caller keeps it and what it points to until UM_PRINTDONE arrives. */
typedef struct _PRINTJOB {
  HWND hwndNotify; /* receives UM_PRINTDONE */
  PVOID pData;     /* PRINTFILE: the file name; PRINTBUFF: the first line record */
  ULONG cbLine; /* PRINTFILE: line buffer size (300 at least is used); PRINTBUFF: bytes from one line record to the next
                 */
  LONG cLines;  /* PRINTBUFF: number of line records */
  PSZ pszDocName; /* document name for the spooler (its first 9 bytes, whole characters) */
  USHORT usLeft;  /* margins in whole inches */
  USHORT usRight;
  USHORT usTop;
  USHORT usBottom;
} PRINTJOB, *PPRINTJOB;

/* Sent (not posted) to hwndNotify when a job ends: mp1 the status (16 bits), mp2 0. */
#define UM_PRINTDONE (WM_USER + 500)

/* Job statuses. */
#define PJ_DONE 0          /* printed */
#define PJ_NOBUFFER 2      /* the line buffer could not be allocated (PRINTFILE) */
#define PJ_NODC 7          /* no device context (unknown queue, or no queue record) */
#define PJ_NOPS 8          /* no presentation space */
#define PJ_SEMAPHORE 9     /* the print semaphore could not be opened */
#define PJ_STARTDOC 10     /* the start of the document was refused */
#define PJ_CHARBOX 11      /* the character box could not be set (a point size under 1 point) */
#define PJ_CREATEFONT 12   /* the logical font could not be created (no font attributes) */
#define PJ_SETFONT 13      /* the logical font could not be selected */
#define PJ_POSITION 14     /* the current position could not be set */
#define PJ_NEWFRAME 15     /* the new-page request was refused */
#define PJ_ENDDOC 16       /* the end of the document was refused (CUPS did not take it) */
#define PJ_NOTHREAD 17     /* returned by PRINTFILE and PRINTBUFF: no thread, or a null record */
#define PJ_NOFILE 18       /* the file could not be opened or read (PRINTFILE) */
#define PJ_CREATEREGION 19 /* the clip region could not be created */
#define PJ_SETREGION 20    /* the clip region could not be selected */

/* Start a job on a thread of its own that prints the file or the line records on pSetup's queue
   (pQueueInfo, pDriverData) in its font (pFattrs, usPointSize), and sends UM_PRINTDONE when done.
   Each job takes its own copy of pSetup's fields and the PRINTJOB, so one PRINTSETUP may start
   several. Any thread. Answer 0, or PJ_NOTHREAD. */
ULONG PRINTFILE(PPRINTJOB pJob, PPRINTSETUP pSetup);
ULONG PRINTBUFF(PPRINTJOB pJob, PPRINTSETUP pSetup);

/* The named mutex every print job of every process holds around the start of its document. */
#define PRINT_SEM_NAME "\\sem32\\zqprint.sem"

/* ---- Forms designer ---- */

/* Opens a "Forms Designer" frame window (client class "DESIGN") whose parent is the window in the
   first field of *pOwner; it closes with its close box, Save or Cancel. Main thread. Answers 0,
   PRT_BADBUFFER for a null record, PRT_NOMODULE when the module handle cannot be found. */
ULONG DESIGNFORMS(PVOID pOwner, PPRINTSETUP pSetup);
/* The procedure of class "DESIGN" and of dialog 1040 "Forms Designer" (Save and Cancel end it
   with 1; control 200 shows the move pointer). */
MRESULT DESIGNDLGPROC(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

/* ---- Input hook ---- */

/* What the input hook and the screen lock share: a 4-byte named memory (offset 0: idle minutes,
   signed 16-bit; 2: the hot-key character, lower case; 3: unused) and an event semaphore the
   hook posts on Ctrl+Alt and the hot key. */
#define TKHOOK_MEM_NAME "\\SHAREMEM\\TKHOOK.MEM"
#define LOCK_SEM_NAME "\\SEM32\\LOCK.SEM"

/* The input hook (WinSetHook HK_INPUT): a key release or a mouse-button release sets the idle
   count to 0; Ctrl+Alt with the hot key posts the lock semaphore. Any thread. Always FALSE. */
BOOL HOOKPROC(HAB hab, PQMSG pQmsg, ULONG fs);

#ifdef __cplusplus
}
#endif
