// The to-do date prompt: month, day and year fields, then the to-do window for that day.
#include "todo/date_prompt.h"

#include <stdio.h>
#include <stdlib.h>

#include "common/main_state.h"
#include "common/messages.h"
#include "pm_win.h"
#include "todo/date_prompt_ids.h"
#include "todo/todo_files.h"
#include "todo/todo_ids.h"
#include "todo/todo_window.h"

namespace {

void initialise(HWND hwnd) {
  CentreDialog(hwnd);
  WinSendDlgItemMsg(hwnd, DATE_PROMPT_MONTH_ID, EM_SETTEXTLIMIT, MPFROMSHORT(2), 0);
  WinSendDlgItemMsg(hwnd, DATE_PROMPT_DAY_ID, EM_SETTEXTLIMIT, MPFROMSHORT(2), 0);
  WinSendDlgItemMsg(hwnd, DATE_PROMPT_YEAR_ID, EM_SETTEXTLIMIT, MPFROMSHORT(4), 0);
  CHAR year[8];
  snprintf(year, sizeof year, "%ld", (long)(TodayDateNumber() / 10000));
  WinSetDlgItemText(hwnd, DATE_PROMPT_YEAR_ID, year);
}

LONG fieldValue(HWND hwnd, USHORT id) {
  CHAR text[8];
  WinQueryDlgItemText(hwnd, id, sizeof text, text);
  return atol(text);
}

}  // namespace

MRESULT DatePromptDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      initialise(hwnd);
      return 0;
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == DID_OK) {
        // The date is taken as typed: the window shows whatever day the digits spell.
        LONG date = fieldValue(hwnd, DATE_PROMPT_YEAR_ID) * 10000 + fieldValue(hwnd, DATE_PROMPT_MONTH_ID) * 100 +
                    fieldValue(hwnd, DATE_PROMPT_DAY_ID);
        WinDlgBox(HWND_DESKTOP, hwnd, TodoDlgProc, HmodResources, TODO_DIALOG_ID, &date);
        WinDismissDlg(hwnd, 1);
      } else {
        WinDismissDlg(hwnd, 0);
      }
      return 0;
    default:
      return WinDefDlgProc(hwnd, msg, mp1, mp2);
  }
}
