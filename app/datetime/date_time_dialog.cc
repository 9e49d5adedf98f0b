// The date and time dialog (2300): six fields following the clock, changed by keys, scroll bars and
// digits; OK sets the system clock through timedated and reports what came of it.
#include "datetime/date_time_dialog.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "common/main_state.h"
#include "common/messages.h"
#include "common/national_settings.h"
#include "common/preferences.h"
#include "datetime/clock_set_report.h"
#include "datetime/date_time_area.h"
#include "datetime/date_time_fields.h"
#include "datetime/date_time_ids.h"
#include "datetime/date_time_layout.h"
#include "dos_time.h"
#include "pm_win.h"
#include "res/string_ids.h"

namespace {

typedef struct DATETIMESTATE {
  DATETIMEFIELDS fields;
  DATETIMELAYOUT layout;
  BOOL32 setting;    // OK was pressed and the clock is being set: the dialog waits for the result
  BOOL32 minimized;  // the fields take no input and are not drawn
} DATETIMESTATE;

HWND area(HWND hwnd, BOOL32 time) {
  return WinWindowFromID(hwnd, time ? DATE_TIME_TIME_AREA_ID : DATE_TIME_DATE_AREA_ID);
}

// The groups nobody has edited follow the clock.
void followClock(DATETIMEFIELDS *f) {
  DATETIME now;
  DosGetDateTime(&now);
  if (!f->timeEdited) {
    f->value[DTF_HOURS] = now.hours;
    f->value[DTF_MINUTES] = now.minutes;
    f->value[DTF_SECONDS] = now.seconds;
  }
  if (!f->dateEdited) {
    f->value[DTF_MONTH] = now.month;
    f->value[DTF_DAY] = now.day;
    f->value[DTF_YEAR] = (SHORT)now.year;
  }
}

// Gives an area its text, the selected field in brackets, and has it drawn again; a screen reader
// hears what the area is and what it shows.
void showArea(HWND hwnd, BOOL32 time, PCSZ text) {
  // Most seconds change only the time: an area showing the same text is left alone.
  CHAR shown[40] = "";
  WinQueryWindowText(area(hwnd, time), sizeof shown, shown);
  if (strcmp(shown, text) == 0) return;
  CHAR name[48];
  snprintf(name, sizeof name, "%s %s", time ? "Time" : "Date", text);
  WinSetWindowText(area(hwnd, time), text);
  WinSetAccessibleName(area(hwnd, time), name);
  WinInvalidateRect(area(hwnd, time), nullptr, FALSE);
}

void draw(HWND hwnd, const DATETIMESTATE *state) {
  if (state->minimized) return;
  const BOOL32 zero = National.leadingZero != 0;
  CHAR text[40];
  TimeAreaText(&state->fields, zero, National.timeSeparator[0], National.am, National.pm, text, sizeof text);
  showArea(hwnd, TRUE, text);
  DateAreaText(&state->fields, zero, National.dateSeparator[0], text, sizeof text);
  showArea(hwnd, FALSE, text);
}

void drawArea(HWND hwnd, const DATETIMESTATE *state, HWND which, HPS hps) {
  RECTL rect;
  WinQueryWindowRect(which, &rect);
  DrawDateTimeArea(hps, &rect, &state->layout, &state->fields, which == area(hwnd, TRUE));
}

// Selects a field; the focus goes to its group's area when it was elsewhere in this dialog.
void pick(HWND hwnd, DATETIMESTATE *state, SHORT field) {
  const SHORT old = state->fields.current;
  const BOOL32 otherGroup = old == DTF_NONE || IsTimeField(old) != IsTimeField(field);
  const HWND focus = WinQueryFocus(HWND_DESKTOP);
  if (field != DTF_NONE && otherGroup && focus && WinIsChild(focus, hwnd))
    WinSetFocus(HWND_DESKTOP, area(hwnd, IsTimeField(field)));
  SelectField(&state->fields, field);
  draw(hwnd, state);
}

void step(HWND hwnd, DATETIMESTATE *state, BOOL32 time, BOOL32 up) {
  DATETIMEFIELDS *f = &state->fields;
  const BOOL32 inGroup = time ? IsTimeField(f->current) : IsDateField(f->current);
  if (!inGroup) {
    const SHORT date = up ? FirstDateField(f->dateOrder) : LastDateField(f->dateOrder);
    return pick(hwnd, state, time ? (up ? DTF_HOURS : DTF_SECONDS) : date);
  }
  if (time)
    StepTime(f, up);
  else
    StepDate(f, up);
  draw(hwnd, state);
}

// An arrow key in an area: with no field of its group selected, up and down pick the group's
// first or last field and left and right start from the group's end; otherwise up and down step
// the field and left and right move to its neighbour.
void arrow(HWND hwnd, DATETIMESTATE *state, BOOL32 time, USHORT vk) {
  DATETIMEFIELDS *f = &state->fields;
  const BOOL32 none = time ? !IsTimeField(f->current) : !IsDateField(f->current);
  const SHORT first = time ? DTF_HOURS : FirstDateField(f->dateOrder);
  const SHORT last = time ? DTF_SECONDS : LastDateField(f->dateOrder);
  switch (vk) {
    case VK_UP:
    case VK_DOWN:
      return step(hwnd, state, time, vk == VK_UP);
    case VK_LEFT:
      return pick(hwnd, state, NeighbourField(f->dateOrder, none ? (time ? last : first) : f->current, FALSE));
    case VK_RIGHT:
      return pick(hwnd, state, NeighbourField(f->dateOrder, none ? (time ? first : last) : f->current, TRUE));
  }
}

// The keys of the areas; everything else (Tab, Enter, Escape) is the dialog's. TRUE when used.
BOOL32 key(HWND hwnd, DATETIMESTATE *state, MPARAM mp1, MPARAM mp2) {
  const USHORT flags = SHORT1FROMMP(mp1);
  const USHORT vk = SHORT2FROMMP(mp2), ch = SHORT1FROMMP(mp2);
  const HWND focus = WinQueryFocus(HWND_DESKTOP);
  const BOOL32 inTime = focus == area(hwnd, TRUE), inDate = focus == area(hwnd, FALSE);
  if ((flags & KC_KEYUP) || (!inTime && !inDate) || (flags & (KC_CTRL | KC_ALT))) return FALSE;
  if ((flags & KC_VIRTUALKEY) && (vk == VK_UP || vk == VK_DOWN || vk == VK_LEFT || vk == VK_RIGHT)) {
    for (int repeat = CHAR3FROMMP(mp1) ? CHAR3FROMMP(mp1) : 1; repeat > 0; --repeat) arrow(hwnd, state, inTime, vk);
    return TRUE;
  }
  if (!(flags & KC_CHAR) || (flags & KC_VIRTUALKEY)) return FALSE;
  if (ch < '0' || ch > '9' || !TypeDigit(&state->fields, ch - '0')) WinAlarm(HWND_DESKTOP, WA_WARNING);
  draw(hwnd, state);
  return TRUE;
}

// After Tab or Backtab the area that took the focus selects its group's first field.
void focusMoved(HWND hwnd, DATETIMESTATE *state) {
  const HWND focus = WinQueryFocus(HWND_DESKTOP);
  if (focus == area(hwnd, FALSE))
    pick(hwnd, state, FirstDateField(state->fields.dateOrder));
  else if (focus == area(hwnd, TRUE))
    pick(hwnd, state, DTF_HOURS);
}

// The local time OK sets: the edited groups from the fields, the others and the hundredths from
// the clock. FALSE for a date that does not exist (31 February, a month or day of 0).
BOOL32 chosenTime(const DATETIMEFIELDS *f, int64_t *utcMicroseconds) {
  if (f->dateEdited && (f->value[DTF_MONTH] < 1 || f->value[DTF_MONTH] > 12 || f->value[DTF_DAY] < 1 ||
                        f->value[DTF_DAY] > DaysOfMonth(f->value[DTF_YEAR], f->value[DTF_MONTH])))
    return FALSE;
  DATETIME now;
  DosGetDateTime(&now);
  struct tm local = {};
  local.tm_hour = f->timeEdited ? f->value[DTF_HOURS] : now.hours;
  local.tm_min = f->timeEdited ? f->value[DTF_MINUTES] : now.minutes;
  local.tm_sec = f->timeEdited ? f->value[DTF_SECONDS] : now.seconds;
  local.tm_mday = f->dateEdited ? f->value[DTF_DAY] : now.day;
  local.tm_mon = (f->dateEdited ? f->value[DTF_MONTH] : now.month) - 1;
  local.tm_year = (f->dateEdited ? f->value[DTF_YEAR] : now.year) - 1900;
  local.tm_isdst = -1;
  const time_t seconds = mktime(&local);
  if (seconds == (time_t)-1) return FALSE;
  *utcMicroseconds = (int64_t)seconds * 1000000 + now.hundredths * 10000;
  return TRUE;
}

// OK: sets the clock and waits for UM_CLOCKSET with both buttons disabled, so the result is
// always reported; without anything edited there is nothing to set.
void ok(HWND hwnd, DATETIMESTATE *state) {
  if (!state->fields.timeEdited && !state->fields.dateEdited) {
    WinDismissDlg(hwnd, DID_OK);
    return;
  }
  int64_t at = 0;
  if (!chosenTime(&state->fields, &at)) {
    WarningBox(STR_CLOCK_INVALID);
    return;
  }
  if (!WinSetSystemClock(hwnd, UM_CLOCKSET, at)) {
    WarningBox(STR_CLOCK_NOT_SET);
    WinDismissDlg(hwnd, DID_OK);
    return;
  }
  state->setting = TRUE;
  WinEnableWindow(WinWindowFromID(hwnd, DID_OK), FALSE);
  WinEnableWindow(WinWindowFromID(hwnd, DID_CANCEL), FALSE);
}

// Minimizing hides OK, so the clock cannot be set from a dialog nobody sees; restoring shows it.
void minimize(HWND hwnd, DATETIMESTATE *state, BOOL32 minimized) {
  state->minimized = minimized;
  WinShowWindow(WinWindowFromID(hwnd, DID_OK), !minimized);
  draw(hwnd, state);
}

void init(HWND hwnd, DATETIMESTATE *state) {
  HwndDateTimeDialog = hwnd;
  DATETIMEFIELDS *f = &state->fields;
  f->current = f->digitField = DTF_NONE;
  f->dateOrder = National.dateOrder;
  LayOutDateTimeFields(hwnd, f->dateOrder, &state->layout);
  f->twelveHour = !Preferences.use24Hour;
  followClock(f);
  // The scroll bars work as up and down arrows: range 1-3, always back at 2.
  for (ULONG id : {DATE_TIME_TIME_SCROLL_ID, DATE_TIME_DATE_SCROLL_ID})
    WinSendDlgItemMsg(hwnd, id, SBM_SETSCROLLBAR, MPFROMSHORT(2), MPFROM2SHORT(1, 3));
  WinSetAccessibleName(WinWindowFromID(hwnd, DATE_TIME_TIME_SCROLL_ID), "Change the time");
  WinSetAccessibleName(WinWindowFromID(hwnd, DATE_TIME_DATE_SCROLL_ID), "Change the date");
  draw(hwnd, state);
  CentreDialog(hwnd);
}

MRESULT command(HWND hwnd, DATETIMESTATE *state, USHORT id) {
  if (state->setting) return 0;
  if (id == DID_OK)
    ok(hwnd, state);
  else if (id == DID_CANCEL)
    WinDismissDlg(hwnd, DID_CANCEL);
  return 0;
}

}  // namespace

MRESULT DateTimeDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  DATETIMESTATE *state = (DATETIMESTATE *)WinQueryWindowPtr(hwnd, QWL_USER);
  switch (msg) {
    case WM_INITDLG:
      state = (DATETIMESTATE *)calloc(1, sizeof(DATETIMESTATE));
      WinSetWindowPtr(hwnd, QWL_USER, state);
      if (!state) {
        ErrorBox(STR_NO_MEMORY);
        WinDismissDlg(hwnd, DID_CANCEL);
        return 0;
      }
      init(hwnd, state);
      return 0;
    case WM_TIMER:
      if (state) {
        followClock(&state->fields);
        draw(hwnd, state);
      }
      return 0;
    case WM_CHAR: {
      if (!state || state->minimized) break;
      if (key(hwnd, state, mp1, mp2)) return MRFROMSHORT(TRUE);
      const HWND before = WinQueryFocus(HWND_DESKTOP);
      MRESULT used = WinDefDlgProc(hwnd, msg, mp1, mp2);
      const USHORT vk = SHORT2FROMMP(mp2);
      if (!(SHORT1FROMMP(mp1) & KC_KEYUP) && (vk == VK_TAB || vk == VK_BACKTAB) &&
          WinQueryFocus(HWND_DESKTOP) != before)
        focusMoved(hwnd, state);
      return used;
    }
    case WM_VSCROLL: {
      const USHORT how = SHORT2FROMMP(mp2);
      const BOOL32 up = how == SB_LINEUP || how == SB_PAGEUP;
      const USHORT id = SHORT1FROMMP(mp1);
      if (state && !state->minimized && (up || how == SB_LINEDOWN || how == SB_PAGEDOWN))
        step(hwnd, state, id == DATE_TIME_TIME_SCROLL_ID, up);
      WinSendDlgItemMsg(hwnd, id, SBM_SETPOS, MPFROMSHORT(2), MPVOID);  // back in the middle for the next step
      return 0;
    }
    case UM_DRAWAREA:
      if (state && !state->minimized) drawArea(hwnd, state, HWNDFROMMP(mp1), (HPS)LONGFROMMP(mp2));
      return 0;
    // A click selects the field under it; anywhere else in the dialog it deselects.
    case UM_AREACLICK:
      if (state && !state->minimized) {
        const HWND which = HWNDFROMMP(mp1);
        const POINTL at = {SHORT1FROMMP(mp2), SHORT2FROMMP(mp2)};
        pick(hwnd, state, FieldAtPoint(&state->layout, which == area(hwnd, TRUE), at));
      }
      return 0;
    case WM_BUTTON1DOWN:
      if (state && !state->minimized) pick(hwnd, state, DTF_NONE);
      break;
    case WM_MINMAXFRAME:
      if (state) minimize(hwnd, state, (((PSWP)PVOIDFROMMP(mp1))->fl & SWP_MINIMIZE) != 0);
      break;
    case UM_CLOCKSET:
      if (state && state->setting) {
        const USHORT message = ClockSetMessage(LONGFROMMP(mp1));
        if (message) WarningBox(message);
        WinDismissDlg(hwnd, DID_OK);
      }
      return 0;
    case WM_COMMAND:
      return state ? command(hwnd, state, SHORT1FROMMP(mp1)) : WinDefDlgProc(hwnd, msg, mp1, mp2);
    case WM_DESTROY:
      if (HwndDateTimeDialog == hwnd) HwndDateTimeDialog = 0;
      free(state);
      WinSetWindowPtr(hwnd, QWL_USER, 0);
      break;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

ULONG DateTimeDialog(HWND hwndOwner) {
  RegisterDateTimeArea(Hab);
  return WinDlgBox(HWND_DESKTOP, hwndOwner, DateTimeDlgProc, HmodResources, DATE_TIME_DIALOG_ID, nullptr);
}
