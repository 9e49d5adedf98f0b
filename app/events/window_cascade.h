// Where windows that are open at the same time go, so that each can be seen.
#pragma once
#include "pmdef.h"

// Lower-left corner (PM coordinates, y up) of the window numbered `index` among those open at
// once, for a window of cx × cy on a desktop of width × height. Window 0 is centred as the dialogs
// centre themselves; each further one lies `step` pixels below and right of the one before, so the
// title bars of the earlier ones stay in view. When the next one would leave the screen a new run
// starts at the top edge, half a step further right than the run before. Every corner keeps the
// window on the screen when it fits there at all.
POINTL CascadePosition(LONG index, LONG width, LONG height, LONG cx, LONG cy, LONG step);

// Moves dialog `hwnd` to CascadePosition(index, ...) on the desktop, one title bar height per step.
void CascadeDialog(HWND hwnd, LONG index);

// Moves top-level window `hwnd` (keeping its x) just below window `other`, or just above it when
// there is no room below, so that neither hides the other; leaves it where it is when neither fits.
void PlaceClearOf(HWND hwnd, HWND other);
