// The to-do window's procedure: reload, day navigation, sorting, the archive view and closing.
#include "todo/todo_window.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "common/current_files.h"
#include "common/date_text.h"
#include "common/event_date.h"
#include "common/file_dialog.h"
#include "common/main_state.h"
#include "common/messages.h"
#include "common/national_settings.h"
#include "pm_win.h"
#include "res/string_ids.h"
#include "todo/todo_files.h"
#include "todo/todo_ids.h"
#include "todo/todo_links.h"
#include "todo/todo_sort.h"
#include "todo/todo_store.h"
#include "todo/todo_window_events.h"

namespace {

// The number and its eight-digit text are kept together; % 100000000 caps the text at eight
// digits, e.g. 20260315 gives "20260315".
void setDate(TODOWINDOW *state, LONG date) {
  state->date = date;
  snprintf(state->dateText, sizeof state->dateText, "%08u", (unsigned)((ULONG)date % 100000000U));
}

void setTitle(HWND hwnd, const TODOWINDOW *state) {
  CHAR weekday[DATE_NAME_LENGTH + 1] = "", month[DATE_NAME_LENGTH + 1] = "", date[DATE_TEXT_SIZE];
  CHAR prefix[80] = "", title[80 + DATE_TEXT_SIZE];
  // The weekday and month names are string resources chosen by offset; the month name is loaded
  // only for months 1 to 12 and otherwise stays empty.
  WinLoadString(Hab, HmodResources, 5042 + WeekdayOf(state->date), sizeof weekday, weekday);
  // 20260315 / 100 % 100 gives month 3, and the lines below give year 2026 and day 15.
  const int monthNumber = (int)(state->date / 100 % 100);
  if (monthNumber >= 1 && monthNumber <= 12) WinLoadString(Hab, HmodResources, 5048 + monthNumber, sizeof month, month);
  DATETIME dt = {};
  dt.year = (USHORT)(state->date / 10000);
  dt.month = (UCHAR)monthNumber;
  dt.day = (UCHAR)(state->date % 100);
  FormatDateText(Preferences.dateStyle, &dt, weekday, month, National.dateSeparator[0], date, sizeof date);
  WinLoadString(Hab, HmodResources, STR_TODO_TITLE, sizeof prefix, prefix);
  snprintf(title, sizeof title, "%s %s", prefix, date);
  WinSetWindowText(hwnd, title);
}

// Scrolling goes back to the first slot, the text limits are set (two digits for hour and minute,
// 254 for the note, one priority letter), and then the day is loaded and shown.
void reload(HWND hwnd, TODOWINDOW *state) {
  state->top = state->previousTop = 0;
  for (int r = 0; r < TODO_ROWS; ++r) {
    WinSendDlgItemMsg(hwnd, TODO_HOUR_ID + r, EM_SETTEXTLIMIT, MPFROMSHORT(2), 0);
    WinSendDlgItemMsg(hwnd, TODO_MINUTE_ID + r, EM_SETTEXTLIMIT, MPFROMSHORT(2), 0);
    WinSendDlgItemMsg(hwnd, TODO_NOTE_ID + r, EM_SETTEXTLIMIT, MPFROMSHORT(254), 0);
    WinSendDlgItemMsg(hwnd, TODO_PRIORITY_ID + r, EM_SETTEXTLIMIT, MPFROMSHORT(1), 0);
  }
  setTitle(hwnd, state);
  WinSetDlgItemText(hwnd, TODO_FILE_NAME_ID, TodoFile);
  WinSendDlgItemMsg(hwnd, TODO_SCROLL_ID, SBM_SETSCROLLBAR, MPFROMSHORT(0), MPFROM2SHORT(0, TODO_SLOTS - 11));
  WinSendDlgItemMsg(hwnd, TODO_SCROLL_ID, SBM_SETTHUMBSIZE, MPFROM2SHORT(TODO_ROWS, TODO_SLOTS), 0);
  // The result is not checked here; LoadTodoDay reports its own failures.
  LoadTodoDay(TodoFile, TodoIndex, state->dateText);
  ShowTodoRows(hwnd, state);
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, TODO_HOUR_ID));
}

// Reads the rows back and saves the day; FALSE (window left on its day with the edits) on failure.
BOOL32 saveDay(HWND hwnd, const TODOWINDOW *state) {
  // The visible rows are read back into their slots first, so edits still in the controls are
  // saved.
  ReadTodoRows(hwnd, state, state->top);
  return SaveTodoDay(TodoFile, TodoIndex) == 0;
}

void moveDays(HWND hwnd, TODOWINDOW *state, LONG days) {
  if (!saveDay(hwnd, state)) return;
  // A count of 0 means today; any other count is added to the day number and converted back to a
  // date.
  setDate(state, days == 0 ? TodayDateNumber() : DayNumberToDate(DayNumber(state->date) + days));
  // Posted, so the reload of the new day runs after this command has returned.
  WinPostMsg(hwnd, UM_STARTUP, 0, 0);
}

// While the archive is shown, choosing a file and moving items to the archive are disabled.
void showArchiveView(HWND hwnd, TODOWINDOW *state, BOOL32 archive) {
  state->archive = archive;
  WinEnableControl(hwnd, TODO_CHOOSE_FILE_ID, !archive);
  WinEnableControl(hwnd, TODO_TO_ARCHIVE_ID, !archive);
  WinSetDlgItemText(hwnd, TODO_ARCHIVE_VIEW_ID, archive ? "~Finished" : "V~iew Archive");
  WinPostMsg(hwnd, UM_STARTUP, 0, 0);
}

// Leaving the archive view puts the to-do names back without saving the archive's rows.
void leaveArchive(TODOWINDOW *state) {
  strcpy(TodoFile, state->todoFile);
  strcpy(TodoIndex, state->todoIndex);
  state->archive = FALSE;
}

void switchView(HWND hwnd, TODOWINDOW *state) {
  if (state->archive) {
    leaveArchive(state);
    showArchiveView(hwnd, state, FALSE);
    return;
  }
  CHAR archiveFile[PATH_SIZE], archiveIndex[PATH_SIZE];
  // Nothing switches when no archive names can be formed or the day fails to save; the to-do names
  // are remembered in state so leaveArchive can restore them.
  if (!ArchiveFileNames(TodoFile, TodoIndex, archiveFile, archiveIndex) || !saveDay(hwnd, state)) return;
  strcpy(state->todoFile, TodoFile);
  strcpy(state->todoIndex, TodoIndex);
  strcpy(TodoFile, archiveFile);
  strcpy(TodoIndex, archiveIndex);
  showArchiveView(hwnd, state, TRUE);
}

void chooseFile(HWND hwnd, TODOWINDOW *state) {
  CHAR file[PATH_SIZE], index[PATH_SIZE];
  // The day is saved before the dialog opens; a failed save or a cancelled dialog keeps the
  // current file.
  if (!saveDay(hwnd, state) || FileDialog(hwnd, "*.TDD", file, index, FILE_MAY_CREATE) != FILE_CHOSEN) return;
  // A name without .TDD gets that extension and an index name derived from it; if either step
  // fails, the current file stays.
  if (!HasExtension(file, ".TDD") && (!SetExtension(file, sizeof file, ".TDD") || !IndexFileName(file, index))) return;
  strcpy(TodoFile, file);
  strcpy(TodoIndex, index);
  // Sent rather than posted, so the chosen file is loaded before this returns.
  WinSendMsg(hwnd, UM_STARTUP, 0, 0);
}

// Close, Escape and the close box: the archive view ends without saving; otherwise the day is
// saved first, and a failed save keeps the window open on its day.
void closeWindow(HWND hwnd, TODOWINDOW *state) {
  if (state->archive)
    leaveArchive(state);
  else if (!saveDay(hwnd, state))
    return;
  WinDismissDlg(hwnd, 1);
}

// Visible edits are read back first, then all slots are sorted and the rows are shown again from
// the same top.
void sortRows(HWND hwnd, TODOWINDOW *state, int (*compare)(const TODOITEM *, const TODOITEM *)) {
  ReadTodoRows(hwnd, state, state->top);
  SortTodoDay(compare);
  ShowTodoRows(hwnd, state);
}

void command(HWND hwnd, TODOWINDOW *state, USHORT id) {
  switch (id) {
    case TODO_PLUS_30_ID:
      moveDays(hwnd, state, 30);
      break;
    case TODO_MINUS_30_ID:
      moveDays(hwnd, state, -30);
      break;
    case TODO_TODAY_ID:
      moveDays(hwnd, state, 0);
      break;
    case TODO_NEXT_DAY_ID:
      moveDays(hwnd, state, 1);
      break;
    case TODO_PREVIOUS_DAY_ID:
      moveDays(hwnd, state, -1);
      break;
    case TODO_SORT_PRIORITY_ID:
      sortRows(hwnd, state, CompareByPriority);
      break;
    case TODO_SORT_DATE_ID:
      sortRows(hwnd, state, CompareByDate);
      break;
    case TODO_SORT_TIME_ID:
      sortRows(hwnd, state, CompareByTime);
      break;
    case TODO_ARCHIVE_VIEW_ID:
      switchView(hwnd, state);
      break;
    case TODO_CHOOSE_FILE_ID:
      chooseFile(hwnd, state);
      break;
    case TODO_TO_ARCHIVE_ID:
      // StartTodoJob is a pointer and is checked before the call.
      if (StartTodoJob) StartTodoJob(5);
      break;
    case TODO_VIEW_CONTACT_ID:
      ShowRowContact(hwnd, state);
      break;
    case TODO_CLOSE_ID:
    case DID_CANCEL:
      closeWindow(hwnd, state);
      break;
    default:
      break;
  }
}

void scroll(HWND hwnd, TODOWINDOW *state, USHORT how, SHORT position) {
  SHORT top = state->top;
  switch (how) {
    case SB_LINEUP:
      --top;
      break;
    case SB_LINEDOWN:
      ++top;
      break;
    case SB_PAGEUP:
      top -= TODO_ROWS;
      break;
    case SB_PAGEDOWN:
      top += TODO_ROWS;
      break;
    case SB_SLIDERTRACK:
      top = position;
      break;
    default:
      break;
  }
  // The last ten slots can be shown although the slider's range ends one before.
  top = top < 0 ? 0 : top > TODO_SLOTS - TODO_ROWS ? TODO_SLOTS - TODO_ROWS : top;
  WinSendDlgItemMsg(hwnd, TODO_SCROLL_ID, SBM_SETPOS, MPFROMSHORT(top), 0);
  // The rows still show the slots from previousTop, so they are read back there before top
  // changes; otherwise edits would land in the wrong slots.
  ReadTodoRows(hwnd, state, state->previousTop);
  state->top = top;
  ShowTodoRows(hwnd, state);
  state->previousTop = top;
}

// The row controls have no labels of their own: each is called by its column and row ("Note,
// row 3") for assistive technology.
void nameRowControls(HWND hwnd) {
  // Each row's control id is its column's base id plus the row index, the same pattern reload
  // uses.
  static const struct {
    USHORT column;
    const CHAR *name;
  } kColumns[] = {{TODO_HOUR_ID, "Hour"},   {TODO_MINUTE_ID, "Minute"},     {TODO_PM_ID, "P.M."},
                  {TODO_NOTE_ID, "Note"},   {TODO_PRIORITY_ID, "Priority"}, {TODO_CONTACT_ID, "Contact"},
                  {TODO_ALARM_ID, "Alarm"}, {TODO_ALL_ID, "All systems"},   {TODO_DONE_ID, "Done"}};
  for (const auto &column : kColumns)
    for (int r = 0; r < TODO_ROWS; ++r) {
      CHAR name[32];
      snprintf(name, sizeof name, "%s, row %d", column.name, r + 1);
      WinSetAccessibleName(WinWindowFromID(hwnd, column.column + r), name);
    }
}

void initialise(HWND hwnd, const LONG *date) {
  TODOWINDOW *state = (TODOWINDOW *)calloc(1, sizeof(TODOWINDOW));
  WinSetWindowPtr(hwnd, QWL_USER, state);
  if (!state) {
    WinDismissDlg(hwnd, 0);
    return;
  }
  CentreDialog(hwnd);
  nameRowControls(hwnd);
  state->textRow = -1;
  // The date comes from the dialog's creation parameter when one is given, otherwise from today.
  setDate(state, date ? *date : TodayDateNumber());
  // In 24-hour form the PM captions and each row's PM box are hidden.
  if (Preferences.use24Hour) {
    WinShowWindow(WinWindowFromID(hwnd, TODO_PM_CAPTION_ID), FALSE);
    WinShowWindow(WinWindowFromID(hwnd, TODO_PM_CAPTION2_ID), FALSE);
    for (int r = 0; r < TODO_ROWS; ++r) WinShowWindow(WinWindowFromID(hwnd, TODO_PM_ID + r), FALSE);
  }
  // Posted, so loading runs after WM_INITDLG has been handled.
  WinPostMsg(hwnd, UM_STARTUP, 0, 0);
}

}  // namespace

MRESULT TodoDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  // state is null before WM_INITDLG, after WM_DESTROY, or when allocation failed, so each handler
  // checks it.
  TODOWINDOW *state = (TODOWINDOW *)WinQueryWindowPtr(hwnd, QWL_USER);
  switch (msg) {
    case WM_INITDLG:
      initialise(hwnd, (const LONG *)mp2);
      return 0;
    case UM_STARTUP:
      if (state) reload(hwnd, state);
      return 0;
    case WM_COMMAND:
      if (state) command(hwnd, state, SHORT1FROMMP(mp1));
      return 0;
    case WM_CLOSE:
      if (state) closeWindow(hwnd, state);
      return 0;
    case WM_CONTROL:
      if (state) RowControlChanged(hwnd, state, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
      return 0;
    case WM_VSCROLL:
      // For WM_VSCROLL the second word of mp2 is the scroll command and the first is the slider
      // position; the message then also goes to the default procedure.
      if (state) scroll(hwnd, state, SHORT2FROMMP(mp2), (SHORT)SHORT1FROMMP(mp2));
      break;
    case WM_CHAR:
      // TRUE from RowKey means the key was handled; any other key goes on to the default
      // procedure.
      if (state && RowKey(hwnd, state, SHORT1FROMMP(mp1), SHORT1FROMMP(mp2))) return (MRESULT)TRUE;
      break;
    case WM_DESTROY:
      // The pointer is cleared after the free so later messages find null.
      free(state);
      WinSetWindowPtr(hwnd, QWL_USER, nullptr);
      break;
    default:
      break;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
