// Process-wide state of the main program: handles made at start-up and released at shutdown.
#pragma once
#include <atomic>

#include "pmdef.h"

// Written by the main thread during start-up and shutdown; read by every part of the program.
extern HAB Hab;                      // anchor block of the main thread
extern HMQ Hmq;                      // its message queue (30 messages)
extern HWND HwndFrame;               // main frame window
extern HWND HwndClient;              // main client window: target of every user message
extern HMODULE HmodResources;        // resource module "TOCKLEY"
extern HMODULE HmodPrint;            // module "TKPRINT", 0 when it could not be found (no input hook)
extern HWND HwndHelp;                // help instance, 0 when help is not available
extern BOOL32 HelpAvailable;         // 1 once the help instance is associated with the client
extern std::atomic<ULONG> ExitFlag;  // 1 once Exit or shutdown asks the scheduler thread to end
extern BOOL32 StartMinimized;        // first argument "iconic": the frame starts minimized
extern CHAR Caption[81];             // string STR_CAPTION: title of the program's message boxes

// The date and time dialog while it is open (it sets and clears this), else 0; the tick forwards
// WM_TIMER to it.
extern HWND HwndDateTimeDialog;

// Logo state: the client's timer closes the start-up logo after LogoDisplayTime milliseconds.
extern BOOL32 LogoOpen;         // the start-up logo is up and the timer may close it
extern HWND HwndLogo;           // the start-up logo dialog
extern USHORT LogoDisplayTime;  // milliseconds; 0 no logo; 1-999 until the user closes it
extern SHORT LogoTicks;         // timer ticks since the client window was created

// Names of the scheduler's event semaphore and of the queue mutex (handles in alarm_queue.h).
#define SCHEDULER_SEM_NAME "\\sem32\\tockley.sem"
#define QUEUE_MUTEX_NAME "\\sem32\\tockleyM.sem"
// Name of the event semaphore another process posts after adding events (HevAddedEvents).
#define ADDED_EVENTS_SEM_NAME "\\sem32\\tockleyA.sem"
// Stack size of every short-lived worker thread (packs, catch-up, scheduler).
#define WORKER_STACK 32632
