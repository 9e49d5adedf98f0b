// The missed-event view, which fills the event form from the event it is given, and the listing.
#include "events/missed_event_view.h"

#include <stdio.h>

#include "common/main_state.h"
#include "common/messages.h"
#include "common/preferences.h"
#include "events/alarm_queue.h"
#include "pm_win.h"

namespace {

// Control ids of the event form.
enum {
  ID_HOUR = 2601, ID_MINUTE = 2602, ID_MONTH = 2603, ID_DAY = 2604, ID_YEAR = 2605,
  ID_AM = 2606, ID_PM = 2607, ID_AMPM_GROUP = 701,
  ID_FIRST_WEEKDAY = 401,  // 401-407: Sunday … Saturday
  ID_TEXT1 = 2701, ID_TEXT2 = 2702, ID_TEXT3 = 2703,
  ID_KIND = 706, ID_REPEAT = 707, ID_FILE = 709,
};
// String ids: repetition labels once, yearly, monthly, weekly; the empty-text note; kind labels.
const ULONG kRepeatLabel = 5033;
const ULONG kNoText = 5037;
const ULONG kReminderLabel = 5039;
const ULONG kProgramLabel = 5040;

void setNumber(HWND hwnd, ULONG id, const char *format, int value) {
  CHAR text[12];
  snprintf(text, sizeof text, format, value);
  WinSetDlgItemText(hwnd, id, text);
}

void setString(HWND hwnd, ULONG id, ULONG stringId) {
  CHAR text[81] = "";
  WinLoadString(Hab, HmodResources, stringId, sizeof text, text);
  WinSetDlgItemText(hwnd, id, text);
}

// Hour and minute; in 12-hour mode 0 shows as 12 A.M., 12 as 12 P.M., 13-23 as 1-11 P.M.
void showTime(HWND hwnd, const EVENTREC *event) {
  int hour = event->hour;
  if (Preferences.use24Hour) {
    WinShowWindow(WinWindowFromID(hwnd, ID_AMPM_GROUP), FALSE);
    WinShowWindow(WinWindowFromID(hwnd, ID_AM), FALSE);
    WinShowWindow(WinWindowFromID(hwnd, ID_PM), FALSE);
  } else {
    const bool pm = hour >= 12;
    if (hour == 0) hour = 12;
    if (hour > 12) hour -= 12;
    (void)WinCheckButton(hwnd, pm ? ID_PM : ID_AM, 1);
  }
  setNumber(hwnd, ID_HOUR, "%d", hour);
  setNumber(hwnd, ID_MINUTE, "%02d", event->minute);
}

void showEvent(HWND hwnd, const MISSEDEVENT *missed) {
  const EVENTREC *event = &missed->event;
  WinSetDlgItemText(hwnd, ID_FILE, missed->file);
  showTime(hwnd, event);
  setNumber(hwnd, ID_MONTH, "%d", event->month);
  setNumber(hwnd, ID_DAY, "%d", event->day);
  setNumber(hwnd, ID_YEAR, "%d", event->year);
  if (event->keep <= KEEP_WEEKLY)
    setString(hwnd, ID_REPEAT, kRepeatLabel + event->keep);
  else
    WinSetDlgItemText(hwnd, ID_REPEAT, "");
  const bool weekly = event->keep == KEEP_WEEKLY;
  for (int d = 0; d < 7; ++d) {
    (void)WinCheckButton(hwnd, ID_FIRST_WEEKDAY + d, weekly && (event->dow & (1 << d)) ? 1 : 0);
    WinEnableControl(hwnd, ID_FIRST_WEEKDAY + d, weekly);
  }
  if (event->text1[0] != '\0')
    WinSetDlgItemText(hwnd, ID_TEXT1, event->text1);
  else
    setString(hwnd, ID_TEXT1, kNoText);
  WinSetDlgItemText(hwnd, ID_TEXT2, event->text2);
  WinSetDlgItemText(hwnd, ID_TEXT3, event->text3);
  setString(hwnd, ID_KIND, event->type == EVENT_REMINDER ? kReminderLabel : kProgramLabel);
}

}  // namespace

MRESULT MissedEventViewProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      CentreDialog(hwnd);
      if (mp2) showEvent(hwnd, static_cast<const MISSEDEVENT *>(PVOIDFROMMP(mp2)));
      return 0;
    case WM_COMMAND:
      WinDismissDlg(hwnd, 1);
      return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

USHORT ListMissedEvents(void) {
  const BOOL32 owned = DosRequestMutexSem(HmtxQueue, 2000) == NO_ERROR;
  std::vector<MISSEDEVENT> missed = FindMissedEvents();
  for (MISSEDEVENT &event : missed)
    WinDlgBox(HWND_DESKTOP, HwndClient, MissedEventViewProc, HmodResources, MISSED_EVENT_VIEW_ID, &event);
  if (owned) DosReleaseMutexSem(HmtxQueue);
  return missed.empty() ? 0 : 2;
}
