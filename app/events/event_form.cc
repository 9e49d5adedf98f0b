// The event form: an event shown in its controls, and the controls read back.
#include "events/event_form.h"

#include <stdio.h>
#include <string.h>

#include <initializer_list>

#include "common/main_state.h"
#include "common/preferences.h"
#include "pm_win.h"
#include "res/string_ids.h"

namespace {

// This order (hour, minute, month, day, year) matches the texts array in ReadEventForm and the
// snapshot's fields.
const ULONG kNumberFields[] = {EVENT_HOUR_ID, EVENT_MINUTE_ID, EVENT_MONTH_ID, EVENT_DAY_ID, EVENT_YEAR_ID};
const ULONG kTexts[] = {EVENT_TEXT1_ID, EVENT_TEXT2_ID, EVENT_TEXT3_ID};

// 12 bytes hold any int written in decimal, with its sign and NUL.
void setNumber(HWND hwnd, ULONG id, const char *format, int value) {
  CHAR text[12];
  snprintf(text, sizeof text, format, value);
  WinSetDlgItemText(hwnd, id, text);
}

void setString(HWND hwnd, ULONG id, USHORT stringId) {
  CHAR text[81] = "";
  WinLoadString(Hab, HmodResources, stringId, sizeof text, text);
  WinSetDlgItemText(hwnd, id, text);
}

void check(HWND hwnd, ULONG id, BOOL32 on) {
  WinSendDlgItemMsg(hwnd, id, BM_SETCHECK, MPFROMSHORT(on ? 1 : 0), MPVOID);
}

// Hour and minute; in 12-hour mode 0 shows as 12 A.M., 12 as 12 P.M., 13-23 as 1-11 P.M.
void showTime(HWND hwnd, const EVENTREC *event) {
  // Hour 0 shows 12 with A.M. checked, 12 shows 12 with P.M., and 13 shows 1 with P.M.
  int hour = event->hour;
  if (!Preferences.use24Hour) {
    check(hwnd, EVENT_AM_ID, hour < 12);
    check(hwnd, EVENT_PM_ID, hour >= 12);
    if (hour == 0) hour = 12;
    if (hour > 12) hour -= 12;
  }
  setNumber(hwnd, EVENT_HOUR_ID, "%d", hour);
  setNumber(hwnd, EVENT_MINUTE_ID, "%02d", event->minute);
}

// Weekday boxes: set from DOW and usable for weekly events, cleared and disabled for the others.
void showWeekdays(HWND hwnd, BOOL32 weekly, UCHAR dow) {
  for (int d = 0; d < 7; ++d) {
    // Bit d of DOW belongs to the box EVENT_SUNDAY_ID + d, so Sunday is 1 and Saturday is 64.
    check(hwnd, EVENT_SUNDAY_ID + d, weekly && (dow & (1 << d)));
    WinEnableControl(hwnd, EVENT_SUNDAY_ID + d, weekly);
  }
}

}  // namespace

void PrepareEventForm(HWND hwnd) {
  // The hour through day fields are taken as consecutive ids; each holds 2 digits and the year 4.
  for (ULONG id = EVENT_HOUR_ID; id <= EVENT_DAY_ID; ++id)
    WinSendDlgItemMsg(hwnd, id, EM_SETTEXTLIMIT, MPFROMSHORT(2), MPVOID);
  WinSendDlgItemMsg(hwnd, EVENT_YEAR_ID, EM_SETTEXTLIMIT, MPFROMSHORT(4), MPVOID);
  // The record's text fields hold 256 characters; a longer text could not be saved.
  for (ULONG id : kTexts) WinSendDlgItemMsg(hwnd, id, EM_SETTEXTLIMIT, MPFROMSHORT(EVENT_TEXT_LENGTH), MPVOID);
  if (Preferences.use24Hour) {
    for (ULONG id : {EVENT_AMPM_GROUP_ID, EVENT_AM_ID, EVENT_PM_ID}) WinShowWindow(WinWindowFromID(hwnd, id), FALSE);
  }
}

void ShowEventForm(HWND hwnd, const EVENTREC *event, PCSZ fileName) {
  WinSetDlgItemText(hwnd, EVENT_FILE_NAME_ID, fileName);
  showTime(hwnd, event);
  setNumber(hwnd, EVENT_MONTH_ID, "%d", event->month);
  setNumber(hwnd, EVENT_DAY_ID, "%d", event->day);
  setNumber(hwnd, EVENT_YEAR_ID, "%d", event->year);
  // The repeat strings are taken as consecutive from STR_REPEAT_ONCE, indexed by KEEP. A value
  // past KEEP_WEEKLY shows an empty label.
  if (event->keep <= KEEP_WEEKLY)
    setString(hwnd, EVENT_REPEAT_TEXT_ID, STR_REPEAT_ONCE + event->keep);
  else
    WinSetDlgItemText(hwnd, EVENT_REPEAT_TEXT_ID, "");
  showWeekdays(hwnd, event->keep == KEEP_WEEKLY, event->dow);
  if (event->text1[0] != '\0')
    WinSetDlgItemText(hwnd, EVENT_TEXT1_ID, event->text1);
  else
    setString(hwnd, EVENT_TEXT1_ID, STR_NO_TEXT);
  WinSetDlgItemText(hwnd, EVENT_TEXT2_ID, event->text2);
  WinSetDlgItemText(hwnd, EVENT_TEXT3_ID, event->text3);
  // Every type other than a reminder is shown as a program.
  setString(hwnd, EVENT_KIND_TEXT_ID, event->type == EVENT_REMINDER ? STR_REMINDER_KIND : STR_PROGRAM_KIND);
  WinSetDlgItemText(hwnd, EVENT_SYSNAME_ID, event->sysname);
}

void ClearEventForm(HWND hwnd) {
  for (ULONG id : kNumberFields) WinSetDlgItemText(hwnd, id, "");
  for (ULONG id : kTexts) WinSetDlgItemText(hwnd, id, "");
  for (ULONG id : {EVENT_KIND_TEXT_ID, EVENT_REPEAT_TEXT_ID, EVENT_POSITION_ID, EVENT_SYSNAME_ID})
    WinSetDlgItemText(hwnd, id, "");
  // The weekday boxes are unchecked and also disabled until a weekly event is shown.
  showWeekdays(hwnd, FALSE, 0);
  check(hwnd, EVENT_AM_ID, FALSE);
  check(hwnd, EVENT_PM_ID, FALSE);
}

void ReadEventForm(HWND hwnd, EVENTFORM *form) {
  CHAR *texts[] = {form->hour, form->minute, form->month, form->day, form->year};
  for (int i = 0; i < 5; ++i) WinQueryDlgItemText(hwnd, kNumberFields[i], FORM_FIELD_SIZE, texts[i]);
  form->use24Hour = Preferences.use24Hour != 0;
  // 1 means P.M., 0 means A.M., and -1 means neither box is checked, as after ClearEventForm or in
  // 24-hour mode, where showTime does not touch them.
  form->halfOfDay = WinQueryButtonCheckstate(hwnd, EVENT_PM_ID)   ? 1
                    : WinQueryButtonCheckstate(hwnd, EVENT_AM_ID) ? 0
                                                                  : -1;
}

UCHAR CheckedWeekdays(HWND hwnd) {
  UCHAR mask = 0;
  // With Monday and Friday checked the mask is 2|32 = 34.
  for (int d = 0; d < 7; ++d)
    if (WinQueryButtonCheckstate(hwnd, EVENT_SUNDAY_ID + d)) mask |= (UCHAR)(1 << d);
  return mask;
}

void SnapshotEventForm(HWND hwnd, FORMSNAPSHOT *snapshot) {
  // Zeroing the whole struct clears the bytes after each NUL and any padding. Without it, memcmp
  // in EventFormChanged could see leftover bytes and report a change in a form that is the same.
  memset(snapshot, 0, sizeof *snapshot);
  for (int i = 0; i < 5; ++i) WinQueryDlgItemText(hwnd, kNumberFields[i], FORM_FIELD_SIZE, snapshot->fields[i]);
  for (int i = 0; i < 3; ++i) WinQueryDlgItemText(hwnd, kTexts[i], FORM_TEXT_SIZE, snapshot->texts[i]);
  snapshot->checks = CheckedWeekdays(hwnd);
  // A.M. and P.M. take bits 7 and 8, above the weekday bits 0-6. checks is a USHORT, so bit 8
  // fits.
  if (WinQueryButtonCheckstate(hwnd, EVENT_AM_ID)) snapshot->checks |= 1 << 7;
  if (WinQueryButtonCheckstate(hwnd, EVENT_PM_ID)) snapshot->checks |= 1 << 8;
}

BOOL32 EventFormChanged(HWND hwnd, const FORMSNAPSHOT *snapshot) {
  FORMSNAPSHOT now;
  SnapshotEventForm(hwnd, &now);
  // Any byte that differs counts, including a single character of a text.
  return memcmp(&now, snapshot, sizeof now) != 0;
}
