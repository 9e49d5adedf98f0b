// GETPRINTERS: lists the print queues in dialog 1000 and hands the chosen queue's name, record and job properties to
// the caller.
#include <stdlib.h>
#include <string.h>

#include "print_ids.h"
#include "print_module.h"

// The record's texts and job properties are copies kept for the process, so the record stays
// usable after the queue list it came from is freed.
static BOOL KeepQueueTexts(PRQINFO3 *copy) {
  PSZ *texts[] = {&copy->pszName,    &copy->pszSepFile,  &copy->pszPrProc,    &copy->pszParms,
                  &copy->pszComment, &copy->pszPrinters, &copy->pszDriverName};
  for (PSZ *text : texts)
    if (!(*text = KeepText(*text))) return FALSE;
  if (copy->pDriverData) copy->pDriverData = (PDRIVDATA)KeepBytes(copy->pDriverData, copy->pDriverData->cb);
  return copy->pDriverData != nullptr;
}

// Steps 5 and 6 after OK: the queue record and the queue name, each allocated when the caller
// gave no buffer. PRT_OK or PRT_NOMEMORY.
static ULONG CopyChoice(PPRINTSETUP setup, const PRQINFO3 *chosen) {
  if (!setup->pQueueInfo) {
    setup->pQueueInfo = (PPRQINFO3)malloc(sizeof(PRQINFO3));
    setup->cbQueueInfo = setup->pQueueInfo ? sizeof(PRQINFO3) : 0;
    if (!setup->pQueueInfo) return PRT_NOMEMORY;
  }
  PRQINFO3 copy = *chosen;
  if (!KeepQueueTexts(&copy)) return PRT_NOMEMORY;
  *setup->pQueueInfo = copy;
  if (!setup->pszQueueName) {
    ULONG size = ULONG(strlen(chosen->pszName) + 1);
    setup->pszQueueName = (PSZ)malloc(size);
    setup->cbQueueName = setup->pszQueueName ? size : 0;
    if (!setup->pszQueueName) return PRT_NOMEMORY;
  }
  CopyText(setup->pszQueueName, setup->cbQueueName, chosen->pszName);
  return PRT_OK;
}

// The dialog works on the queue list in place of the caller's pQueueInfo; ulWork carries the
// number of queues in and the chosen index out.
ULONG GETPRINTERS(HWND hwndParent, HWND hwndOwner, PPRINTSETUP pSetup) {
  if (!pSetup || (pSetup->pQueueInfo && pSetup->cbQueueInfo < sizeof(PRQINFO3))) return PRT_BADBUFFER;
  pSetup->pfnDlgProc = LISTPRNPROC;
  HMODULE module;
  if (QueryPrintModule(&module) != NO_ERROR) return PRT_NOMODULE;
  ULONG returned = 0, total = 0, needed = 0;
  SplEnumQueue(pSetup->pszComputer, 3, NULL, 0, &returned, &total, &needed, NULL);
  if (total == 0) return PRT_NOQUEUES;
  PBYTE queues = (PBYTE)malloc(needed);
  if (!queues) return PRT_NOMEMORY;
  SplEnumQueue(pSetup->pszComputer, 3, queues, needed, &returned, &total, &needed, NULL);
  if (returned == 0) {
    free(queues);
    return PRT_NOQUEUES;
  }
  pSetup->ulWork = returned;
  PPRQINFO3 callersInfo = pSetup->pQueueInfo;
  pSetup->pQueueInfo = (PPRQINFO3)queues;
  ULONG result = WinDlgBox(hwndParent, hwndOwner, LISTPRNPROC, module, PRINTERS_DLG, pSetup);
  pSetup->pQueueInfo = callersInfo;
  if (result == PRT_OK) result = CopyChoice(pSetup, (PPRQINFO3)queues + pSetup->ulWork);
  free(queues);
  return result;
}
