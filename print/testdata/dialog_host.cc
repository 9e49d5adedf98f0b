// A program that shows one of the print module's dialogs and writes what it answered: the host the accessibility test
// drives.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "tkprint.h"

int main(int argc, char **argv) {
  HAB hab = WinInitialize(0);
  if (!hab) return 2;
  HMQ hmq = WinCreateMsgQueue(hab, 30);
  PRINTSETUP setup = {};
  if (argc > 1 && strcmp(argv[1], "printers") == 0) {
    ULONG result = GETPRINTERS(HWND_DESKTOP, HWND_DESKTOP, &setup);
    printf("result %lu queue %s\n", (unsigned long)result, result == PRT_OK ? setup.pszQueueName : "-");
  } else {
    ULONG result = GETFONTS(HWND_DESKTOP, HWND_DESKTOP, &setup, TRUE);
    printf("result %lu size %u selection %u\n", (unsigned long)result, setup.usPointSize,
           setup.pFattrs ? setup.pFattrs->fsSelection : 0u);
  }
  fflush(stdout);
  free(setup.pszQueueName);
  free(setup.pQueueInfo);
  free(setup.pDriverData);
  free(setup.pFattrs);
  WinDestroyMsgQueue(hmq);
  WinTerminate(hab);
  return 0;
}
