// The to-do window's rows: filling the controls from the day's list and reading them back.
#include <string.h>

#include "pm_win.h"
#include "todo/todo_ids.h"
#include "todo/todo_rows.h"
#include "todo/todo_store.h"
#include "todo/todo_window.h"
#include "todo/todo_files.h"

namespace {

// Sets the control's foreground colour index.
void setColour(HWND hwnd, USHORT id, LONG colour) {
  WinSetPresParam(WinWindowFromID(hwnd, id), PP_FOREGROUNDCOLORINDEX, sizeof colour, &colour);
}

}  // namespace

void ShowTodoRows(HWND hwnd, TODOWINDOW *state) {
  // Taken once so every row's NoteColour compares against the same day.
  const LONG today = TodayDateNumber();
  state->filling = TRUE;
  for (int r = 0; r < TODO_ROWS; ++r) {
    const TODOITEM &item = TodoDayList[state->top + r];
    CHAR hour[4], minute[4];
    BOOL32 pm;
    // In 12-hour form, half past midnight shows as 12, 30 with PM unticked, as the window test
    // expects.
    TimeToRow(item.time, Preferences.use24Hour, hour, minute, &pm);
    WinSetDlgItemText(hwnd, TODO_HOUR_ID + r, hour);
    WinSetDlgItemText(hwnd, TODO_MINUTE_ID + r, minute);
    (void)WinCheckButton(hwnd, TODO_PM_ID + r, pm);
    // A zero priority makes this an empty string, so the field shows blank.
    const CHAR priority[2] = {item.priority, 0};
    setColour(hwnd, TODO_PRIORITY_ID + r, PriorityColour(item.priority));
    WinSetDlgItemText(hwnd, TODO_PRIORITY_ID + r, priority);
    setColour(hwnd, TODO_NOTE_ID + r, NoteColour(&item, today));
    WinSetDlgItemText(hwnd, TODO_NOTE_ID + r, item.note);
    (void)WinCheckButton(hwnd, TODO_CONTACT_ID + r, item.contact >= 0);
    (void)WinCheckButton(hwnd, TODO_ALL_ID + r, item.allfiles != 0);
    (void)WinCheckButton(hwnd, TODO_ALARM_ID + r, item.notify >= 0);
    (void)WinCheckButton(hwnd, TODO_DONE_ID + r, item.done != 0);
  }
  state->filling = FALSE;
}

// The rows go to slots from top, not state->top, so they can be written back to the slots they
// were filled from after top has moved.
void ReadTodoRows(HWND hwnd, const TODOWINDOW *state, SHORT top) {
  for (int r = 0; r < TODO_ROWS; ++r) {
    TODOITEM &item = TodoDayList[top + r];
    CHAR hour[10], minute[10], priority[4];
    WinQueryDlgItemText(hwnd, TODO_HOUR_ID + r, sizeof hour, hour);
    WinQueryDlgItemText(hwnd, TODO_MINUTE_ID + r, sizeof minute, minute);
    const BOOL32 pm = WinQueryButtonCheckstate(hwnd, TODO_PM_ID + r) != 0;
    // For example, "7", "15" with PM ticked in 12-hour form is stored as "1915".
    RowToTime(hour, minute, pm, Preferences.use24Hour, item.time);
    WinQueryDlgItemText(hwnd, TODO_NOTE_ID + r, sizeof item.note, item.note);
    WinQueryDlgItemText(hwnd, TODO_PRIORITY_ID + r, sizeof priority, priority);
    // RowPriority also sees the note; the window test expects an empty priority with a note to be
    // saved as 'L'.
    item.priority = RowPriority(priority, item.note);
    // A note typed into a slot without a date takes the shown day, so it is saved under that day.
    if (item.date[0] == 0 && item.note[0] != 0) strcpy(item.date, state->dateText);
  }
}

int FocusedTodoRow(HWND hwnd) {
  const HWND focus = WinQueryFocus(HWND_DESKTOP);
  for (USHORT id = TODO_HOUR_ID; id < TODO_PRIORITY_ID + TODO_ROWS; ++id)
    if (focus && WinWindowFromID(hwnd, id) == focus) return (id - TODO_HOUR_ID) % TODO_ROWS;
  return -1;
}
