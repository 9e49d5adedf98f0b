// Entry of the main program: ordered start-up, the message loop, shutdown in reverse order.
#include <string.h>
#include <strings.h>

#include "common/main_state.h"
#include "common/messages.h"
#include "dos_module.h"
#include "dos_sem.h"
#include "dos_thread.h"
#include "events/alarm_queue.h"
#include "events/scheduler.h"
#include "main/client_window.h"
#include "main/command_line.h"
#include "main/data_directory.h"
#include "main/frame_controls.h"
#include "main/startup.h"
#include "pm_win.h"
#include "res/command_ids.h"
#include "res/string_ids.h"

// Frame controls of the main window: title bar, system menu, sizing border, min and max buttons,
// accelerators (0x803B); the menu bar is loaded by the initialisation.
static const ULONG kFrameFlags =
    FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MINBUTTON | FCF_MAXBUTTON | FCF_ACCELTABLE;

static void endPm(void) {
  WinDestroyMsgQueue(Hmq);
  WinTerminate(Hab);
}

// Start-up after the resource module is loaded: the main window, switch entry, help, semaphores
// and the scheduler. FALSE when the program is to end (a second copy ends at the semaphore).
static BOOL32 createMainWindow(BOOL32 printModuleMissing, HSWITCH *switchEntry) {
  WinLoadString(Hab, HmodResources, STR_CAPTION, sizeof Caption, Caption);
  ULONG flags = kFrameFlags;
  HwndFrame =
      WinCreateStdWindow(HWND_DESKTOP, 0, &flags, CLIENT_CLASS, "Tockley", 0, HmodResources, MAIN_MENU_ID, &HwndClient);
  if (!HwndFrame) return FALSE;
  PreviousFrameProc = WinSubclassWindow(HwndFrame, FrameWndProc);
  if (printModuleMissing) PostErrorBox(STR_PRINT_MODULE_MISSING);
  SWCNTRL entry = {};
  entry.hwnd = HwndFrame;
  WinQueryWindowProcess(HwndFrame, &entry.idProcess, 0);
  entry.uchVisibility = SWL_VISIBLE;
  entry.fbJump = SWL_JUMPABLE;
  snprintf(entry.szSwtitle, sizeof entry.szSwtitle, "Tockley");
  *switchEntry = WinAddSwitchEntry(&entry);
  InitialiseHelp(HwndClient);
  return TRUE;
}

int main(int argc, char **argv) {
  const int commandLineStatus = RunCommandLine(argc, argv);
  if (commandLineStatus >= 0) return commandLineStatus;
  if (argc > 1 && strcasecmp(argv[1], "iconic") == 0) StartMinimized = TRUE;
  EnterDataDirectory();
  Hab = WinInitialize(0);
  if (!Hab) return 0;
  Hmq = WinCreateMsgQueue(Hab, 30);
  if (!Hmq) {
    WinTerminate(Hab);
    return 0;
  }
  BOOL32 printModuleMissing = DosQueryModuleHandle("TKPRINT", &HmodPrint) != NO_ERROR;
  if (!WinRegisterClass(Hab, CLIENT_CLASS, ClientWndProc, CS_SIZEREDRAW, 0)) {
    endPm();
    return 0;
  }
  CHAR failedModule[40];
  if (DosLoadModule(failedModule, sizeof failedModule, "TOCKLEY", &HmodResources) != NO_ERROR) {
    WinMessageBox(HWND_DESKTOP, WinQueryActiveWindow(HWND_DESKTOP), "Error Loading Tockley.dll", "Tockley", 0,
                  MB_ENTER | MB_ICONHAND | MB_MOVEABLE);
    endPm();
    return 0;
  }
  HSWITCH switchEntry = 0;
  HEV hev = 0;
  HMTX hmtx = 0;
  TID scheduler = 0;
  BOOL32 running = createMainWindow(printModuleMissing, &switchEntry) &&
                   DosCreateEventSem(SCHEDULER_SEM_NAME, &hev, DC_SEM_SHARED, FALSE) == NO_ERROR &&
                   DosCreateMutexSem(QUEUE_MUTEX_NAME, &hmtx, 0, FALSE) == NO_ERROR;
  HevScheduler = hev;
  HmtxQueue = hmtx;
  // Without it the program still runs; events added from the command line then wait for the
  // next day's queue or a restart.
  HEV added = 0;
  if (running && DosCreateEventSem(ADDED_EVENTS_SEM_NAME, &added, DC_SEM_SHARED, FALSE) == NO_ERROR)
    HevAddedEvents = added;
  if (running) running = DosCreateThread(&scheduler, SchedulerThread, 0, 0, WORKER_STACK) == NO_ERROR;
  if (running) {
    QMSG qmsg;
    while (WinGetMsg(Hab, &qmsg, 0, 0, 0)) WinDispatchMsg(Hab, &qmsg);
  }
  // Shutdown, in the reverse order of start-up. The scheduler is waited for before the window it
  // posts to goes away.
  DestroyHelp();
  if (scheduler) {
    ExitFlag = 1;
    DosPostEventSem(HevScheduler);
    DosWaitThread(&scheduler, DCWW_WAIT);
  }
  if (switchEntry) WinRemoveSwitchEntry(switchEntry);
  if (HwndFrame) WinDestroyWindow(HwndFrame);
  endPm();
  if (hev) DosCloseEventSem(hev);
  if (hmtx) DosCloseMutexSem(hmtx);
  if (added) DosCloseEventSem(added);
  DosFreeModule(HmodResources);
  return 0;
}
