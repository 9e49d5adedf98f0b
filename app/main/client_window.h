// The main client window: the clock face, the menu commands and the program's user messages.
#pragma once
#include "pmdef.h"

// Window class of the main client window.
#define CLIENT_CLASS "Tockley"
// Id of the one-second timer.
#define CLOCK_TIMER_ID 99

// The client window procedure, registered for class "Tockley". Main thread.
MRESULT ClientWndProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
