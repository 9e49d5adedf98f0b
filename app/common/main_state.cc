// Storage of the main program's process-wide state.
#include "common/main_state.h"

HAB Hab;
HMQ Hmq;
HWND HwndFrame;
HWND HwndClient;
HMODULE HmodResources;
HMODULE HmodPrint;
HWND HwndHelp;
BOOL32 HelpAvailable;
std::atomic<ULONG> ExitFlag;
BOOL32 StartMinimized;
CHAR Caption[81];
HWND HwndDateTimeDialog;
BOOL32 LogoOpen;
HWND HwndLogo;
USHORT LogoDisplayTime;
SHORT LogoTicks;
