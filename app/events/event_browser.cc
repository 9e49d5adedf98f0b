// The event list's dialog procedure: the buttons, the keys, and the question before changes are left behind.
#include "events/event_browser.h"

#include <stdlib.h>

#include "common/messages.h"
#include "pm_win.h"
#include "res/string_ids.h"

namespace {

void initialise(HWND hwnd) {
  BROWSERSTATE *state = (BROWSERSTATE *)calloc(1, sizeof(BROWSERSTATE));
  WinSetWindowPtr(hwnd, QWL_USER, state);
  if (!state) return;
  state->db = state->ndx = -1;
  CentreDialog(hwnd);
  PrepareEventForm(hwnd);
  WinPostMsg(hwnd, UM_STARTUP, MPVOID, MPVOID);
}

// Before the event shown is left: changes the person made are saved when they say so. FALSE
// (stay) when the save failed.
BOOL32 mayLeave(HWND hwnd, BROWSERSTATE *state) {
  if (state->db < 0 || !WinIsWindowEnabled(WinWindowFromID(hwnd, BROWSER_SAVE_ID))) return TRUE;
  if (!EventFormChanged(hwnd, &state->shown) || QuestionBox(STR_SAVE_CHANGES) != MBID_YES) return TRUE;
  return BrowserSave(hwnd, state);
}

void closeList(HWND hwnd, BROWSERSTATE *state) {
  BrowserCloseFile(state);
  WinDismissDlg(hwnd, DID_OK);
}

void command(HWND hwnd, BROWSERSTATE *state, USHORT id) {
  switch (id) {
    case BROWSER_NEXT_ID:
      if (mayLeave(hwnd, state)) BrowserStep(hwnd, state, STEP_NEXT);
      break;
    case BROWSER_PREVIOUS_ID:
      if (mayLeave(hwnd, state)) BrowserStep(hwnd, state, STEP_PREVIOUS);
      break;
    case BROWSER_SAVE_ID:
      BrowserSave(hwnd, state);
      break;
    case BROWSER_DELETE_ID:
      if (!BrowserDelete(hwnd, state)) closeList(hwnd, state);
      break;
    case BROWSER_OPEN_ID:
      if (mayLeave(hwnd, state)) BrowserOpenAnother(hwnd, state);
      break;
    case DID_OK:
      if (mayLeave(hwnd, state)) closeList(hwnd, state);
      break;
    default:  // Cancel and Escape leave the list open
      break;
  }
}

// Page Down and Page Up step through the events as the buttons do, while the buttons may.
BOOL32 key(HWND hwnd, MPARAM mp1, MPARAM mp2) {
  const USHORT flags = SHORT1FROMMP(mp1);
  if (!(flags & KC_VIRTUALKEY) || (flags & KC_KEYUP)) return FALSE;
  const USHORT vk = SHORT2FROMMP(mp2);
  const ULONG button = vk == VK_PAGEDOWN ? BROWSER_NEXT_ID : vk == VK_PAGEUP ? BROWSER_PREVIOUS_ID : 0;
  if (!button) return FALSE;
  if (WinIsWindowEnabled(WinWindowFromID(hwnd, button)))
    WinPostMsg(hwnd, WM_COMMAND, MPFROMSHORT(button), MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
  return TRUE;
}

}  // namespace

MRESULT EventBrowserDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  BROWSERSTATE *state = (BROWSERSTATE *)WinQueryWindowPtr(hwnd, QWL_USER);
  switch (msg) {
    case WM_INITDLG:
      initialise(hwnd);
      return 0;
    case UM_STARTUP:
      if (state) BrowserOpenFile(hwnd, state);
      return 0;
    case WM_COMMAND:
      if (state)
        command(hwnd, state, SHORT1FROMMP(mp1));
      else
        WinDismissDlg(hwnd, DID_CANCEL);
      return 0;
    case WM_CLOSE:  // the title bar's close is the Close button
      if (state) command(hwnd, state, DID_OK);
      return 0;
    case WM_CHAR:
      if (key(hwnd, mp1, mp2)) return MRFROMSHORT(TRUE);
      break;
    case WM_DESTROY:
      if (state) BrowserCloseFile(state);
      free(state);
      WinSetWindowPtr(hwnd, QWL_USER, 0);
      break;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
