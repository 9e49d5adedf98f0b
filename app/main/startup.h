// The second half of start-up, the help instance, the logo and the missed-events question.
#pragma once
#include "pmdef.h"

#define LOGO_DIALOG_ID 1700
#define MISSED_EVENTS_DIALOG_ID 2800
#define MISSED_EVENTS_REASON_ID 2802  // static text: why events were missed
#define HELP_TABLE_ID 99

// UM_STARTUP of the client window, once the message loop runs: the input hook when the lock is
// enabled, the logo for "LogoDisplayTime", the day's alarm queue and the catch-up offer.
void ContinueStartup(HWND hwndClient);

// Asks with dialog 2800 whether to go through the missed events (saying they fell due while the
// computer slept or its clock changed when clockJumped, else while Tockley was not running); on yes lists them and starts
// the catch-up thread (warning 5084 when it cannot start). At start-up and after a clock jump.
void OfferCatchUp(HWND hwndClient, BOOL32 clockJumped = FALSE);

// Creates the help instance and associates it with the client window; reports 5606/5607 and
// leaves HelpAvailable 0 on failure. DestroyHelp releases it (shutdown).
void InitialiseHelp(HWND hwndClient);
void DestroyHelp(void);

// The product information dialog, modal, owned by the frame (commands 108 and 9600).
void ShowProductInformation(HWND hwndFrame);

// Starts the catch-up of missed events on a thread of its own; FALSE when it cannot start.
BOOL32 StartCatchUpThread(void);

// Dialog procedures of the logo at start-up, of product information, and of the question 2800.
MRESULT LogoDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT ProductInfoDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT MissedEventsDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
