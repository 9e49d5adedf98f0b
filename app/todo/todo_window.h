// The to-do window (dialog 900): one day's items in ten rows over the day's list.
#pragma once
#include "common/preferences.h"
#include "pmdef.h"

// The window's state, kept in QWL_USER from WM_INITDLG to WM_DESTROY.
typedef struct TODOWINDOW {
  LONG date;                 // the shown day, YYYYMMDD
  CHAR dateText[9];          // its eight digits
  SHORT top;                 // slot shown in row 0, 0-90
  SHORT previousTop;         // slot the rows were last filled from
  BOOL32 archive;            // the archive pair is shown (TodoFile names it meanwhile)
  BOOL32 filling;            // the rows are being filled: change notifications are ours
  SHORT textRow;             // row (0-9) whose text field last had the focus, -1 before any
  CHAR todoFile[PATH_SIZE];  // the to-do names to put back when the archive view ends
  CHAR todoIndex[PATH_SIZE];
} TODOWINDOW;

// Dialog procedure of window 900; the creation parameter points to the LONG date to show.
MRESULT TodoDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Fills the ten rows from the slots from state->top; reads them back into the slots they show.
void ShowTodoRows(HWND hwnd, TODOWINDOW *state);
void ReadTodoRows(HWND hwnd, const TODOWINDOW *state, SHORT top);

// The row (0-9) whose control has the focus, or -1.
int FocusedTodoRow(HWND hwnd);
