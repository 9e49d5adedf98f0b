// The main frame's controls and their three modes: full frame, title bar only, bare face.
#pragma once
#include "pmdef.h"

// Handles of the four frame controls, taken by the main window's initialisation.
extern HWND HwndTitleBar;
extern HWND HwndSysMenu;
extern HWND HwndMinMax;
extern HWND HwndMenuBar;
// Set while a command shows the hidden controls for a moment (a menu opened by command, until
// EndMenuShow): advancing the mode then keeps it.
extern BOOL32 TemporaryShow;

// Shows or hides the controls for Preferences.frameMode: 0 all four shown, 1 title bar only,
// 2 none. Main thread.
void ApplyFrameMode(HWND hwndFrame);
// Double click or command 109: nothing while the frame is minimized or maximized; otherwise the
// next mode (0, 1, 2, 0 …; kept while TemporaryShow is set), applied.
void AdvanceFrameMode(HWND hwndFrame);
// Makes the frame the parent of all four controls again and redraws the frame.
void ShowAllFrameControls(HWND hwndFrame);
// When the controls are shown for a moment (TemporaryShow), applies the mode again and clears
// the flag: on WM_MENUEND, or when the menu did not open.
void EndMenuShow(HWND hwndFrame);

// The frame's subclass procedure and the procedure it chains to.
extern PFNWP PreviousFrameProc;
MRESULT FrameWndProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
