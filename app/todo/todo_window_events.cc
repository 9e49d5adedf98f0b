// The to-do window's row notifications and keys: priorities, contact, alarm, finished, all systems.
#include <ctype.h>
#include <stdio.h>
#include <string.h>

#include "common/main_state.h"
#include "common/messages.h"
#include "common/phone_hookup.h"
#include "pm_win.h"
#include "res/string_ids.h"
#include "todo/event_choice.h"
#include "todo/event_choice_ids.h"
#include "todo/todo_ids.h"
#include "todo/todo_links.h"
#include "todo/todo_rows.h"
#include "todo/todo_window_events.h"

namespace {

const CHAR kPriorityMessage[] = "The Priority may only be <C>ritical, <H>igh, <M>edium, or <L>ow";

// Runs on every EN_CHANGE of a row's priority field outside filling. It recolours the field by its
// first character before checking for empty, so a cleared field also takes PriorityColour(0). A
// character IsPriorityLetter rejects is cleared with a beep and a message. A lower-case letter is
// rewritten in upper case.
void priorityChanged(HWND hwnd, int row) {
  const USHORT id = TODO_PRIORITY_ID + row;
  CHAR text[4];
  WinQueryDlgItemText(hwnd, id, sizeof text, text);
  LONG colour = PriorityColour(text[0]);
  WinSetPresParam(WinWindowFromID(hwnd, id), PP_FOREGROUNDCOLORINDEX, sizeof colour, &colour);
  if (text[0] == 0) return;
  if (!IsPriorityLetter(text[0])) {
    WinAlarm(HWND_DESKTOP, WA_ERROR);
    WinSetDlgItemText(hwnd, id, "");
    WinMessageBox(HWND_DESKTOP, hwnd, kPriorityMessage, Caption, 0, MB_OK | MB_INFORMATION);
    // The message box moved the focus; putting it back keeps the user in the same row to retype.
    WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, id));
  } else if (islower((unsigned char)text[0])) {
    // Setting "H" for "h" raises one more EN_CHANGE, which finds an upper-case letter and changes
    // nothing.
    const CHAR upper[2] = {(CHAR)toupper((unsigned char)text[0]), 0};
    WinSetDlgItemText(hwnd, id, upper);
  }
}

// On leaving a priority field, a row that has a note but no priority gets "L".
void priorityLeft(HWND hwnd, int row) {
  CHAR priority[4], note[4];
  WinQueryDlgItemText(hwnd, TODO_PRIORITY_ID + row, sizeof priority, priority);
  WinQueryDlgItemText(hwnd, TODO_NOTE_ID + row, sizeof note, note);
  if (priority[0] == 0 && note[0] != 0) WinSetDlgItemText(hwnd, TODO_PRIORITY_ID + row, "L");
}

// The alarm box is ticked only while the item really has its event.
void alarmClicked(HWND hwnd, TODOWINDOW *state, int row, BOOL32 checked) {
  TODOITEM *item = &TodoDayList[state->top + row];
  if (checked) {
    // The row's typed time and note are read into the slots first, so the alarm is made from what
    // is on screen.
    ReadTodoRows(hwnd, state, state->top);
    if (item->time[0]) strcpy(item->date, state->dateText);
    // AddTodoAlarm must set notify to 0 or more. If the hook is absent, returns nonzero, or leaves
    // notify at -1, the tick is taken back.
    item->notify = -1;
    if (!AddTodoAlarm || AddTodoAlarm(item) != 0 || item->notify < 0)
      (void)WinCheckButton(hwnd, TODO_ALARM_ID + row, 0);
  } else if (item->notify >= 0) {
    // notify is cleared only when RemoveTodoAlarm succeeds; otherwise the box is ticked again.
    if (RemoveTodoAlarm && RemoveTodoAlarm(item) == 0)
      item->notify = -1;
    else
      (void)WinCheckButton(hwnd, TODO_ALARM_ID + row, 1);  // the event is still there
  }
}

void checkBoxClicked(HWND hwnd, TODOWINDOW *state, USHORT column, int row) {
  // The click has already toggled the box, so its state is the new value wanted.
  const BOOL32 checked = WinQueryButtonCheckstate(hwnd, column + row) != 0;
  TODOITEM *item = &TodoDayList[state->top + row];
  switch (column) {
    case TODO_CONTACT_ID: {
      LONG record = -1;
      // Unticking drops the contact. Ticking keeps the record only if a picker exists and reports
      // a choice; otherwise the tick is undone.
      if (!checked)
        item->contact = -1;
      else if (PhoneHookup.pickEntry && PhoneHookup.pickEntry(hwnd, &record, nullptr))
        item->contact = record;
      else
        (void)WinCheckButton(hwnd, TODO_CONTACT_ID + row, 0);
      break;
    }
    case TODO_ALARM_ID:
      alarmClicked(hwnd, state, row, checked);
      break;
    case TODO_DONE_ID:
      item->done = checked ? 1 : 0;
      // A finished item takes the shown day as its finish date; unticking clears it.
      strcpy(item->findate, checked ? state->dateText : "");
      break;
    case TODO_ALL_ID:
      // The choice dialog's result is narrowed to UCHAR. A result that becomes 0, and unticking,
      // leave the box clear.
      item->allfiles = checked ? (UCHAR)WinDlgBox(HWND_DESKTOP, hwnd, EventChoiceDlgProc, HmodResources,
                                                  EVENT_CHOICE_DIALOG_ID, nullptr)
                               : 0;
      if (item->allfiles == 0) (void)WinCheckButton(hwnd, TODO_ALL_ID + row, 0);
      break;
    default:
      break;
  }
}

// Shows "Scheduled on"/"Completed on" with the date's month, day and year, or beeps.
void showDate(HWND hwnd, const CHAR *format, const CHAR *date) {
  // Only an eight-character YYYYMMDD is shown; an empty or partial date only beeps.
  if (strlen(date) != 8) {
    WinAlarm(HWND_DESKTOP, WA_WARNING);
    return;
  }
  CHAR text[64];
  // Reorders the digits as month, day, year; for example "20260315" gives "Scheduled on 03 15
  // 2026".
  snprintf(text, sizeof text, format, date[4], date[5], date[6], date[7], date[0], date[1], date[2], date[3]);
  WinMessageBox(HWND_DESKTOP, hwnd, text, "Tockley", 0, MB_OK | MB_NOICON);
}

}  // namespace

void RowControlChanged(HWND hwnd, TODOWINDOW *state, USHORT id, USHORT code) {
  if (id < TODO_HOUR_ID || id >= TODO_PRIORITY_ID + TODO_ROWS) return;
  const int row = id % TODO_ROWS;
  const USHORT column = (USHORT)(id - row);
  // textRow is recorded even while filling, since ShowRowContact relies on it after the focus has
  // moved to a button.
  if (code == EN_SETFOCUS) state->textRow = (SHORT)row;
  // ShowTodoRows' own text and check settings raise these notifications; they must not validate or
  // change items.
  if (state->filling) return;
  if (column == TODO_PRIORITY_ID && code == EN_CHANGE)
    priorityChanged(hwnd, row);
  else if (column == TODO_PRIORITY_ID && code == EN_KILLFOCUS)
    priorityLeft(hwnd, row);
  else if (code == BN_CLICKED && column >= TODO_CONTACT_ID && column != TODO_PM_ID)
    checkBoxClicked(hwnd, state, column, row);
}

BOOL32 RowKey(HWND hwnd, TODOWINDOW *state, USHORT flags, USHORT character) {
  // Only the key-down acts, so one press shows one box.
  if (flags & KC_KEYUP) return FALSE;
  // With Ctrl held the character may come as its control code (Ctrl+S is 19).
  const int letter = character < 27 && character > 0 ? 'a' + character - 1 : tolower(character);
  if ((flags & KC_ALT) && letter == 'v') {
    // Posted rather than handled here, so the command runs after this key message returns.
    WinPostMsg(hwnd, WM_COMMAND, MPFROMSHORT(TODO_VIEW_CONTACT_ID), 0);
    return TRUE;
  }
  if (!(flags & KC_CTRL) || (letter != 's' && letter != 'f')) return FALSE;
  const int row = FocusedTodoRow(hwnd);
  // The key is still reported as handled, so nothing else acts on it.
  if (row < 0) {
    WinAlarm(HWND_DESKTOP, WA_WARNING);
    return TRUE;
  }
  const TODOITEM &item = TodoDayList[state->top + row];
  if (letter == 's')
    showDate(hwnd, "Scheduled on %c%c %c%c %c%c%c%c", item.date);
  else
    showDate(hwnd, "Completed on %c%c %c%c %c%c%c%c", item.findate);
  return TRUE;
}

void ShowRowContact(HWND hwnd, TODOWINDOW *state) {
  // A click on the Contact button takes the focus from the row: the row last typed in counts then.
  int row = FocusedTodoRow(hwnd);
  // The row whose text field last had the focus stands in, so clicking the Contact button still
  // finds its row.
  if (row < 0) row = state->textRow;
  if (row < 0) {
    ErrorBox(STR_NO_FOCUSED_ROW);
    return;
  }
  const LONG contact = TodoDayList[state->top + row].contact;
  // A negative contact means none was picked.
  if (contact < 0 || !PhoneHookup.showEntry)
    ErrorBox(STR_NO_CONTACT);
  else
    PhoneHookup.showEntry(hwnd, nullptr, contact);
}
