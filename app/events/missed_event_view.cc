// The missed-event view: the event it is given, shown in the event form, and the listing.
#include "events/missed_event_view.h"

#include "common/main_state.h"
#include "common/messages.h"
#include "events/alarm_queue.h"
#include "events/event_files.h"
#include "events/event_form.h"
#include "pm_win.h"
#include "res/string_ids.h"

// Shows one missed event in the event form; a null creation parameter leaves the prepared form
// empty.
MRESULT MissedEventViewProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      CentreDialog(hwnd);
      PrepareEventForm(hwnd);
      // ShowEventForm reads both the event and the file name it was found in, so a null mp2 must
      // be skipped here.
      if (mp2) {
        const MISSEDEVENT *missed = static_cast<const MISSEDEVENT *>(PVOIDFROMMP(mp2));
        ShowEventForm(hwnd, &missed->event, missed->file);
      }
      return 0;
    case WM_COMMAND:
      WinDismissDlg(hwnd, 1);
      return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

USHORT ListMissedEvents(void) {
  // FindMissedEvents asserts that the queue is held, so the request comes first and its result is
  // handed back to ReleaseQueue after every view has closed.
  const BOOL32 owned = RequestQueue(QUEUE_WAIT_MS);
  std::vector<MISSEDEVENT> missed = FindMissedEvents();
  // WinDlgBox is modal, so each view closes before the next opens; the element's address stays
  // valid because the vector is not changed inside the loop.
  for (MISSEDEVENT &event : missed)
    WinDlgBox(HWND_DESKTOP, HwndClient, MissedEventViewProc, HmodResources, MISSED_EVENT_VIEW_ID, &event);
  ReleaseQueue(owned);
  return missed.empty() ? 0 : 2;
}
