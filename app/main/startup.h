// The second half of start-up, the catch-up offer and the help instance.
#pragma once
#include "pmdef.h"

// UM_STARTUP of the client window, once the message loop runs: the input hook when the lock is
// enabled, the logo for "LogoDisplayTime", the day's alarm queue and the catch-up offer.
void ContinueStartup(HWND hwndClient);

// Asks with dialog 2800 whether to go through the missed events (saying they fell due while the
// computer slept or its clock changed when clockJumped, else while Tockley was not running); its
// Show button calls StartCatchUp at once. At start-up and after a clock jump.
void OfferCatchUp(HWND hwndClient, BOOL32 clockJumped = FALSE);

// Lists the missed events and starts the catch-up thread (warning 5084 when it cannot start).
void StartCatchUp(void);

// Creates the help instance and associates it with the client window; reports 5606/5607 and
// leaves HelpAvailable 0 on failure. DestroyHelp releases it (shutdown).
void InitialiseHelp(HWND hwndClient);
void DestroyHelp(void);

// Starts the catch-up of missed events on a thread of its own; FALSE when it cannot start.
BOOL32 StartCatchUpThread(void);
