// The missed-event view: the event it is given, shown in the event form.
#include "events/missed_event_view.h"

#include "common/messages.h"
#include "events/event_files.h"
#include "events/event_form.h"

MRESULT MissedEventViewProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      CentreDialog(hwnd);
      PrepareEventForm(hwnd);
      if (mp2) ShowEventForm(hwnd, static_cast<const EVENTREC *>(PVOIDFROMMP(mp2)), EventFile);
      return 0;
    case WM_COMMAND:
      WinDismissDlg(hwnd, 1);
      return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
