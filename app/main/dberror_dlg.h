// The database error dialog (template 1900): the text of a failed engine call and its file name.
#pragma once
#include "main/dberror_ids.h"
#include "pmdef.h"

// Creation parameter of the dialog: the string id and the file-name buffer of a UM_DBERROR.
typedef struct _DBERRPARAM {
  USHORT stringId;  // string of the resource module, at most 80 characters shown
  PCSZ fileName;    // ReportDbError's shared buffer
} DBERRPARAM;

// The client window's answer to UM_DBERROR: stores mp1 (16 bits) and mp2 in the one parameter
// block and loads dialog 1900 modeless (parent the desktop, owner hwndOwner). Main thread only.
// Answers the dialog window, 0 when the template cannot be loaded.
HWND ShowDbErrorDialog(HWND hwndOwner, MPARAM mp1, MPARAM mp2);

// Procedure of dialog 1900: centres itself, shows the text and the file name, beeps three times
// (1200 Hz, 175 ms) once shown; any command dismisses it with result 1 and frees it.
MRESULT DbErrorDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
