// The alarm queue view: fills its multi-line edit from the day's alarm queue.
#include "events/queue_view.h"

#include <stdio.h>

#include <algorithm>

#include "common/messages.h"
#include "common/preferences.h"
#include "events/alarm_queue.h"
#include "events/event_store.h"
#include "pm_win.h"
#include "tkstore.h"

// How long the view waits for the queue before it lists it anyway.
static const ULONG kQueueWaitMs = 3000;

void FormatQueueTime(LONG time, BOOL32 use24Hour, CHAR *out) {
  int hour = (int)(time / 100), minute = (int)(time % 100);
  if (use24Hour)
    snprintf(out, QUEUE_TIME_SIZE, "%02d:%02d  ", hour, minute);
  else if (hour == 0)
    snprintf(out, QUEUE_TIME_SIZE, "12:%02d A.M.", minute);
  else if (hour < 12)
    snprintf(out, QUEUE_TIME_SIZE, "%02d:%02d A.M.", hour, minute);
  else if (hour == 12)
    snprintf(out, QUEUE_TIME_SIZE, "%02d:%02d P.M.", hour, minute);
  else
    snprintf(out, QUEUE_TIME_SIZE, "%02d:%02d P.M.", hour - 12, minute);
}

// Reads queue entry i's event; FALSE (after reporting) when it cannot be read. Reading only, so
// the events of a file this user may not change are listed too.
static BOOL32 readEntry(const ALARMENTRY *entry, EVENTREC *event) {
  SHORT db = DBOPEN(entry->file, 0);
  if (db < 0) {
    ReportDbError(db, entry->file);
    return FALSE;
  }
  SHORT rc = ReadEvent(db, entry->record, event);
  DBCLOSE(db);
  if (rc != 0) ReportDbError(rc, entry->file);
  return rc == 0;
}

static void fillList(HWND hwnd) {
  // A line is the time, the kind and the whole first text, so it fits without cutting.
  static CHAR line[QUEUE_TIME_SIZE + 16 + EVENT_TEXT_LENGTH + 4];
  HWND mle = WinWindowFromID(hwnd, QUEUE_VIEW_TEXT_ID);
  WinSendMsg(mle, MLM_SETIMPORTEXPORT, MPFROMP(line), MPFROMLONG(sizeof line));
  WinSendMsg(mle, MLM_FORMAT, MPFROMSHORT(MLFIE_NOTRANS), MPVOID);
  const BOOL32 owned = RequestQueue(kQueueWaitMs);
  // The queue is in the order its entries were found (a day's events latest first); the list is
  // read in time order, so its lines are sorted while the queue stays as it is.
  static USHORT order[ALARM_QUEUE_SIZE];
  const USHORT count = std::min<USHORT>(AlarmCount, ALARM_QUEUE_SIZE);
  for (USHORT i = 0; i < count; i++) order[i] = i;
  std::stable_sort(order, order + count, [](USHORT a, USHORT b) { return AlarmQueue[a].time < AlarmQueue[b].time; });
  for (USHORT n = 0; n < count; n++) {
    const USHORT i = order[n];
    static EVENTREC event;
    if (!readEntry(&AlarmQueue[i], &event)) continue;
    CHAR time[QUEUE_TIME_SIZE];
    FormatQueueTime(AlarmQueue[i].time, Preferences.use24Hour, time);
    const char *kind = event.type == EVENT_REMINDER ? "Reminder" : "Application";
    ULONG length = (ULONG)snprintf(line, sizeof line, "%s %s %s\n", time, kind, event.text1);
    IPT end = (IPT)(uintptr_t)WinSendMsg(mle, MLM_QUERYTEXTLENGTH, MPVOID, MPVOID);
    WinSendMsg(mle, MLM_IMPORT, MPFROMP(&end), MPFROMLONG(length < sizeof line ? length : sizeof line - 1));
  }
  ReleaseQueue(owned);
}

MRESULT QueueViewDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      CentreDialog(hwnd);
      WinPostMsg(hwnd, UM_STARTUP, MPVOID, MPVOID);
      return 0;
    case UM_STARTUP:
      fillList(hwnd);
      return 0;
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == DID_OK || SHORT1FROMMP(mp1) == DID_CANCEL) WinDismissDlg(hwnd, SHORT1FROMMP(mp1));
      return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
