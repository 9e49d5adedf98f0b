// The clock face drawn in the main client window: what the main window calls, implemented by the clock files.
#pragma once
#include "common/date_text.h"
#include "pmdef.h"

// All functions run on the main thread only (they draw and keep static drawing state).
// The face reads its settings from the Preferences record, the digital font record and the
// national settings (preferences.h, national_settings.h) and the resource module's strings
// 5042-5060 for the date text (through the resource module handle in main_state.h).

// Sine of p × 6 degrees in 16.16 fixed point, p = 0..59: the rotation table of the hands and marks.
extern const LONG SineTable[60];

// Creates the long-lived drawing resources for the client window: the window presentation space
// (page 200 × 200), the memory device context and presentation space in RGB mode, and queries the
// device resolution, colour planes and bit count. Called once by the main window's initialisation,
// before the first WM_SIZE. Returns TRUE on success, FALSE when a resource could not be made (the
// window then runs without a face).
BOOL32 ClockCreateResources(HWND hwndClient);

// Releases what ClockCreateResources and ClockSize made (bitmap, memory space, memory device
// context). Called from the client's WM_DESTROY. Safe to call when creation failed.
void ClockReleaseResources(void);

// Recomputes the face geometry for the client window's current size: a new off-screen bitmap, the
// page viewport of both presentation spaces, the minimized flag; sets the full-redraw flag.
// Called on WM_SIZE and after the display settings change.
void ClockSize(HWND hwndClient);

// Paints the client window (WM_PAINT): analog or digital by the Preferences record.
void ClockPaint(HWND hwndClient);

// Draws the clock for the current second (one call per timer tick): the analog second hand, a
// minute's hands and disc, or the changed digital characters.
void ClockTick(HWND hwndClient);

// Recomputes the dark and light shades from the five colours of the Preferences record. Called by
// the initialisation once the record is set and after the display settings dialog.
void ClockDeriveColours(void);

// Sets the saved time of the analog face from the current date and time (initialisation step).
void ClockSetSavedTime(void);

// Forces a complete redraw of the analog face at the next tick (after the date and time dialog
// has changed the clock): adds 2 to the saved minute.
void ClockForceFullRedraw(void);
