// Inside the layer only: how window code hands a paint surface to the drawing services.
#pragma once
#include "pmdef.h"

class QPaintDevice;

// Called when a presentation space made by PsCreateOnDevice is released, so the window can
// show what was drawn (the window's backing image is copied to the screen at its next paint).
typedef void (*PFNPSRELEASED)(HWND hwnd);

// A presentation space drawing on dev, whose height is `height` pixels (the layer flips y so the
// origin is lower left). hwnd is the window it belongs to, or 0. Main thread only.
HPS PsCreateOnDevice(QPaintDevice *dev, LONG height, HWND hwnd, PFNPSRELEASED released);
// Ends drawing on a presentation space made by PsCreateOnDevice and frees it; calls `released`.
// Does nothing for a space made by GpiCreatePS (for example on a DcCreateForWindow context), so
// WinEndPaint may hand it the window's own long-lived space.
void PsRelease(HPS hps);

// The current drawing surface of a window: its backing image and that image's height in pixels.
// Called each time a drawing call starts, so a long-lived presentation space follows resizes.
// Answers a null device when the window has none (drawing is then skipped).
typedef QPaintDevice *(*PFNWINDOWDEVICE)(HWND hwnd, LONG *height);
// A device context for a window (what WinOpenWindowDC hands out): presentation spaces made on it
// with GpiCreatePS draw on device(hwnd) and call drawn(hwnd) after every drawing call so the
// window can show the change. Main thread only. Answers 0 on a null callback.
HDC DcCreateForWindow(HWND hwnd, PFNWINDOWDEVICE device, PFNPSRELEASED drawn);
