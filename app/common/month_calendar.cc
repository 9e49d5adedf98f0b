// The month calendar: a grid of day cells, moving by month and year, and the action of a picked day.
#include "common/month_calendar.h"

#include <stdio.h>
#include <stdlib.h>

#include "common/event_date.h"
#include "common/main_state.h"
#include "common/messages.h"
#include "common/month_calendar_ids.h"
#include "dos_time.h"
#include "pm_gpi.h"
#include "pm_win.h"
#include "res/string_ids.h"

namespace {

// Background colours of the cells: the button's own, and yellow for the selected day.
const LONG kCellColour = -42;
const LONG kSelectedColour = CLR_YELLOW;

typedef struct CALENDARSTATE {
  const CALENDARACTION *action;
  USHORT year, month, day;  // the month shown and the selected day
  BOOL32 busy;              // the action runs: keys are ignored
} CALENDARSTATE;

void setBackground(HWND cell, LONG colour) { WinSetPresParam(cell, PP_BACKGROUNDCOLORINDEX, sizeof colour, &colour); }

HWND cellOfDay(HWND hwnd, const CALENDARSTATE *state, USHORT day) {
  return WinWindowFromID(hwnd, CALENDAR_FIRST_CELL_ID + FirstCellOfMonth(state->year, state->month) + day - 1);
}

// The day a cell shows, 0 for an empty cell or another window.
USHORT dayOfCell(HWND hwnd, HWND cell) {
  const USHORT id = WinQueryWindowUShort(cell, QWS_ID);
  if (WinQueryWindow(cell, QW_PARENT) != hwnd || id < CALENDAR_FIRST_CELL_ID || id > CALENDAR_LAST_CELL_ID) return 0;
  CHAR text[4];
  WinQueryWindowText(cell, sizeof text, text);
  return (USHORT)atoi(text);
}

// Fills the grid with the month, highlights and focuses the selected day, titles the window.
void draw(HWND hwnd, CALENDARSTATE *state) {
  const USHORT length = MonthLength(state->year, state->month);
  // The selected day is kept within the month shown (31 January, a month on, is 28 February).
  if (state->day > length) state->day = length;
  const USHORT first = FirstCellOfMonth(state->year, state->month);
  for (ULONG id = CALENDAR_FIRST_CELL_ID; id <= CALENDAR_LAST_CELL_ID; ++id) {
    HWND cell = WinWindowFromID(hwnd, id);
    const LONG day = (LONG)(id - CALENDAR_FIRST_CELL_ID) - first + 1;
    CHAR text[4] = "";
    if (day >= 1 && day <= length) snprintf(text, sizeof text, "%ld", (long)day);
    WinSetWindowText(cell, text);
    setBackground(cell, kCellColour);
  }
  HWND selected = cellOfDay(hwnd, state, state->day);
  setBackground(selected, kSelectedColour);
  WinSetFocus(HWND_DESKTOP, selected);
  CHAR name[DIALOG_TEXT_SIZE], title[DIALOG_TEXT_SIZE + 8];
  WinLoadString(Hab, HmodResources, STR_MONTH_NAMES + state->month, sizeof name, name);
  snprintf(title, sizeof title, "%s %u", name, state->year);
  WinSetWindowText(WinWindowFromID(hwnd, FID_TITLEBAR), title);
}

void startOnToday(HWND hwnd, CALENDARSTATE *state) {
  DATETIME now;
  DosGetDateTime(&now);
  state->year = now.year;
  state->month = now.month;
  state->day = now.day;
  draw(hwnd, state);
}

// The month and year commands; the day in the focused cell becomes the selected one first.
void move(HWND hwnd, CALENDARSTATE *state, USHORT command) {
  if (command == CALENDAR_NEXT_MONTH_ID || command == CALENDAR_PREVIOUS_MONTH_ID) {
    const USHORT focused = dayOfCell(hwnd, WinQueryFocus(HWND_DESKTOP));
    if (focused) state->day = focused;
  }
  switch (command) {
    case CALENDAR_NEXT_MONTH_ID:
      if (++state->month > 12) {
        state->month = 1;
        state->year++;
      }
      break;
    case CALENDAR_PREVIOUS_MONTH_ID:
      if (--state->month < 1) {
        state->month = 12;
        state->year--;
      }
      break;
    case CALENDAR_NEXT_YEAR_ID:
      state->year++;
      break;
    case CALENDAR_PREVIOUS_YEAR_ID:
      state->year--;
      break;
    case CALENDAR_TODAY_ID:
      return startOnToday(hwnd, state);
  }
  draw(hwnd, state);
}

// A day picked runs the action; an empty cell sounds the note and gives the focus back.
void pick(HWND hwnd, CALENDARSTATE *state, HWND cell) {
  const USHORT day = dayOfCell(hwnd, cell);
  if (day == 0) {
    WinAlarm(HWND_DESKTOP, WA_NOTE);
    WinSetFocus(HWND_DESKTOP, cellOfDay(hwnd, state, state->day));
    return;
  }
  state->day = day;
  draw(hwnd, state);
  if (!state->action || !state->action->run) return;
  state->busy = TRUE;
  state->action->run(hwnd, DateNumber(state->year, state->month, day));
  if (WinIsWindow(Hab, hwnd)) state->busy = FALSE;
}

// Page Up/Down a month on/back, with Shift a year; Home today. The arrows move between the days.
BOOL32 key(HWND hwnd, CALENDARSTATE *state, USHORT flags, USHORT vk) {
  if (!(flags & KC_VIRTUALKEY) || (flags & KC_KEYUP)) return FALSE;
  const BOOL32 shift = (flags & KC_SHIFT) != 0;
  USHORT command = 0;
  switch (vk) {
    case VK_PAGEUP:
      command = shift ? CALENDAR_NEXT_YEAR_ID : CALENDAR_NEXT_MONTH_ID;
      break;
    case VK_PAGEDOWN:
      command = shift ? CALENDAR_PREVIOUS_YEAR_ID : CALENDAR_PREVIOUS_MONTH_ID;
      break;
    case VK_HOME:
      command = CALENDAR_TODAY_ID;
      break;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: {
      const USHORT day = dayOfCell(hwnd, WinQueryFocus(HWND_DESKTOP));
      const SHORT step = vk == VK_LEFT ? -1 : vk == VK_RIGHT ? 1 : vk == VK_UP ? -7 : 7;
      const SHORT to = (SHORT)(day + step);
      if (day && to >= 1 && to <= MonthLength(state->year, state->month))
        WinSetFocus(HWND_DESKTOP, cellOfDay(hwnd, state, to));
      return TRUE;
    }
    default:
      return FALSE;
  }
  if (state->busy) return TRUE;
  move(hwnd, state, command);
  return TRUE;
}

}  // namespace

USHORT FirstCellOfMonth(USHORT year, USHORT month) { return WeekdayOf(DateNumber(year, month, 1)); }

MRESULT MonthCalendarDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  CALENDARSTATE *state = (CALENDARSTATE *)WinQueryWindowPtr(hwnd, QWL_USER);
  switch (msg) {
    case WM_INITDLG:
      state = (CALENDARSTATE *)calloc(1, sizeof(CALENDARSTATE));
      WinSetWindowPtr(hwnd, QWL_USER, state);
      if (!state) {
        ErrorBox(STR_NO_MEMORY);
        WinDismissDlg(hwnd, DID_CANCEL);
        return 0;
      }
      state->action = (const CALENDARACTION *)PVOIDFROMMP(mp2);
      CentreDialog(hwnd);
      WinPostMsg(hwnd, UM_STARTUP, MPVOID, MPVOID);
      return 0;
    case UM_STARTUP:
      if (state) startOnToday(hwnd, state);
      return 0;
    case WM_CHAR:
      if (state && key(hwnd, state, SHORT1FROMMP(mp1), SHORT2FROMMP(mp2))) return MRFROMSHORT(TRUE);
      break;
    case WM_COMMAND: {
      const USHORT command = SHORT1FROMMP(mp1);
      if (!state || command == DID_CANCEL) break;
      if (command >= CALENDAR_FIRST_CELL_ID && command <= CALENDAR_LAST_CELL_ID)
        pick(hwnd, state, WinWindowFromID(hwnd, command));
      else if (command >= CALENDAR_NEXT_MONTH_ID && command <= CALENDAR_TODAY_ID)
        move(hwnd, state, command);
      return 0;
    }
    case WM_DESTROY:
      free(state);
      WinSetWindowPtr(hwnd, QWL_USER, 0);
      break;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

ULONG MonthCalendar(HWND hwndOwner, const CALENDARACTION *action) {
  return WinDlgBox(HWND_DESKTOP, hwndOwner, MonthCalendarDlgProc, HmodResources, CALENDAR_DIALOG_ID, (PVOID)action);
}
