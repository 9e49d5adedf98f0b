// Dialog 1000's procedure LISTPRNPROC: the queue list, OK with the chosen queue's job properties, Job Properties
// through the printer's own dialog.
#include <stdlib.h>
#include <string.h>

#include "print_ids.h"
#include "print_module.h"

static PPRINTSETUP SetupOf(HWND hwnd) { return (PPRINTSETUP)WinQueryWindowPtr(hwnd, QWL_USER); }

// The selected queue's index, or -1 when none is selected.
static LONG SelectedQueue(HWND hwnd) {
  SHORT index = SHORT1FROMMR(WinSendDlgItemMsg(hwnd, PRINTERS_LIST, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), 0));
  PPRINTSETUP setup = SetupOf(hwnd);
  return index >= 0 && setup && (ULONG)index < setup->ulWork ? index : -1;
}

// Makes pDriverData large enough for the queue's job properties (a new buffer when it is null or
// smaller; a buffer of the caller's is left to the caller) and copies them in. FALSE when memory
// runs out (cbDriverData is then 0).
static BOOL TakeDriverData(PPRINTSETUP setup, const DRIVDATA *queueData) {
  ULONG size = (ULONG)queueData->cb;
  if (!setup->pDriverData || setup->cbDriverData < size) {
    PDRIVDATA buffer = (PDRIVDATA)malloc(size);
    setup->cbDriverData = buffer ? size : 0;
    if (!buffer) return FALSE;
    setup->pDriverData = buffer;
  }
  memcpy(setup->pDriverData, queueData, size);
  return TRUE;
}

static MRESULT InitPrinters(HWND hwnd, PPRINTSETUP setup) {
  WinSetWindowPtr(hwnd, QWL_USER, setup);
  if (setup->pfnSubclass) WinSubclassWindow(hwnd, setup->pfnSubclass);
  HWND list = WinWindowFromID(hwnd, PRINTERS_LIST);
  WinSetAccessibleName(list, "Printers");
  for (ULONG i = 0; i < setup->ulWork; i++) {
    const PRQINFO3 &queue = setup->pQueueInfo[i];
    PCSZ shown = queue.pszComment && *queue.pszComment ? queue.pszComment : queue.pszName;
    WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(shown));
  }
  if (!setup->fHelp) WinShowWindow(WinWindowFromID(hwnd, PRINTERS_HELP), FALSE);
  setup->fHelp = 0;
  return 0;
}

// OK always takes the selected queue's own job properties from the list, where Job Properties
// left its edits, so editing one queue and choosing another never mixes them.
static void ChoosePrinter(HWND hwnd) {
  PPRINTSETUP setup = SetupOf(hwnd);
  LONG index = SelectedQueue(hwnd);
  if (index < 0) {
    WinDismissDlg(hwnd, PRT_NOSELECTION);
    return;
  }
  setup->ulWork = (ULONG)index;
  WinDismissDlg(hwnd, TakeDriverData(setup, setup->pQueueInfo[index].pDriverData) ? PRT_OK : PRT_NOMEMORY);
}

// The printer's job-properties dialog on the selected queue's properties, which keep the edits;
// with no queue selected there is nothing to edit.
static void EditJobProperties(HWND hwnd) {
  PPRINTSETUP setup = SetupOf(hwnd);
  LONG index = SelectedQueue(hwnd);
  if (index < 0) return;
  const PRQINFO3 &queue = setup->pQueueInfo[index];
  if (!TakeDriverData(setup, queue.pDriverData)) {
    WinDismissDlg(hwnd, PRT_NOMEMORY);
    return;
  }
  // Driver and device name: the driver name split at its first '.'; the printer: the queue's
  // printer list up to its first ','.
  char *driver = strdup(queue.pszDriverName ? queue.pszDriverName : "");
  char *printer = strdup(queue.pszPrinters ? queue.pszPrinters : "");
  if (driver && printer) {
    char *dot = strchr(driver, '.');
    if (dot) *dot = '\0';
    if (char *comma = strchr(printer, ',')) *comma = '\0';
    DevPostDeviceModes(WinQueryAnchorBlock(hwnd), setup->pDriverData, driver, dot ? dot + 1 : "", printer,
                       DPDM_POSTJOBPROP);
    setup->fHelp = 1;
    memcpy(queue.pDriverData, setup->pDriverData, (size_t)queue.pDriverData->cb);
  }
  free(driver);
  free(printer);
}

MRESULT LISTPRNPROC(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      return InitPrinters(hwnd, (PPRINTSETUP)PVOIDFROMMP(mp2));
    case WM_CONTROL:
      if (SHORT1FROMMP(mp1) == PRINTERS_LIST && SHORT2FROMMP(mp1) == LN_ENTER)
        WinPostMsg(hwnd, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
      return 0;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK:
          ChoosePrinter(hwnd);
          return 0;
        case DID_CANCEL:
          WinDismissDlg(hwnd, PRT_CANCEL);
          return 0;
        case PRINTERS_JOBPROPS:
          EditJobProperties(hwnd);
          return 0;
      }
      return 0;
    case WM_HELP:
      WinPostMsg(WinQueryWindow(hwnd, QW_OWNER), WM_HELP, MPFROMSHORT(HELP_PRINTERS), 0);
      return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
