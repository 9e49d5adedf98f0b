// Inside the font dialog (dialog 1004): its state from WM_INITDLG to WM_DESTROY, and the painting of the style labels
// and the sample.
#pragma once
#include "tkprint.h"

typedef struct FONTDLG {
  PPRINTSETUP setup;
  FATTRS fat;             // the attributes being built
  ULONG requested;        // the requested size in decipoints
  BOOL outlineOnly;       // only scalable faces are listed
  FONTMETRICS labelFont;  // the "Tms Rmn" 18-point font the style labels are drawn in; zeros when there is none
  PFONTMETRICS fonts;     // every public font, family names in upper case
  LONG fontCount;
  BOOL ownFattrs;  // the dialog allocated pFattrs (and frees it again unless OK is pressed)
  BOOL chosen;     // OK was pressed
  BOOL busy;       // the dialog is changing its own controls: their notifications are not the person's
} FONTDLG;

// The font dialog's procedure; GETFONTS puts it in pfnDlgProc.
MRESULT FontDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// WM_PAINT: the dialog's background, the style labels and the sample (font_paint.cc).
void PaintFontDialog(HWND hwnd, const FONTDLG *dlg);
