// The event list's file: opening the current event file (and another one), stepping through its index, showing an
// event.
#include <stdio.h>
#include <string.h>

#include <initializer_list>

#include "common/current_files.h"
#include "common/file_dialog.h"
#include "common/messages.h"
#include "events/event_browser.h"
#include "events/event_files.h"
#include "pm_win.h"
#include "res/string_ids.h"

namespace {

// An index that cannot be opened or read, or one of another key length, beside a record file of
// events: the index is made again from the records. Creating the pair anew would lose them.
void rebuildBrokenIndex(void) {
  const SHORT probe = BTREEOPEN(EventIndex, 0);
  if (probe >= 0) {
    TREEINFO tree;
    const SHORT rc = BTREEINFO(probe, &tree);
    BTREECLOSE(probe);
    if (rc == 0 && tree.keylength == EVENT_KEY_LENGTH) return;
  }
  const SHORT db = DBOPEN(EventFile, 0);
  if (db < 0) return;  // none yet (the open makes the pair), or a failure the open reports
  if (CheckEventRecordLayout(db) == 0) {
    const SHORT rc = NDXBUILD(db, EventIndex, EVF_DATE, 0);
    if (rc == 0)
      WarningBox(STR_INDEX_REBUILT);
    else
      ReportDbError(rc, EventIndex);
  }
  DBCLOSE(db);
}

void enableStepping(HWND hwnd, const BROWSERSTATE *state) {
  WinEnableControl(hwnd, BROWSER_PREVIOUS_ID, state->position > 1);
  WinEnableControl(hwnd, BROWSER_NEXT_ID, state->position < state->count);
}

void showEvent(HWND hwnd, BROWSERSTATE *state) {
  ShowEventForm(hwnd, &state->event, EventFile);
  CHAR place[24];
  snprintf(place, sizeof place, "%lu : %lu", (unsigned long)state->position, (unsigned long)state->count);
  WinSetDlgItemText(hwnd, EVENT_POSITION_ID, place);
  enableStepping(hwnd, state);
  // Only this system's events (and those for all systems) may be changed here.
  const BOOL32 mine = IsForThisSystem(&state->event);
  WinEnableControl(hwnd, BROWSER_SAVE_ID, mine);
  WinEnableControl(hwnd, BROWSER_DELETE_ID, mine);
  // A reminder's TEXT2 and TEXT3 link it to a phone book entry; they are shown, not typed.
  const BOOL32 program = state->event.type != EVENT_REMINDER;
  for (ULONG id : {EVENT_TEXT2_ID, EVENT_TEXT3_ID})
    WinSendDlgItemMsg(hwnd, id, EM_SETREADONLY, MPFROMSHORT(!program || !mine), MPVOID);
  SnapshotEventForm(hwnd, &state->shown);
}

void showNoEvents(HWND hwnd, BROWSERSTATE *state, BOOL32 opened) {
  BrowserCloseFile(state);
  ClearEventForm(hwnd);
  for (ULONG id : {BROWSER_NEXT_ID, BROWSER_PREVIOUS_ID, BROWSER_DELETE_ID, BROWSER_SAVE_ID})
    WinEnableControl(hwnd, id, FALSE);
  if (opened) WarningBox(STR_NO_EVENTS);  // a file that could not be opened was reported already
  SnapshotEventForm(hwnd, &state->shown);
}

}  // namespace

void BrowserCloseFile(BROWSERSTATE *state) {
  if (state->db >= 0) CloseEventPair(state->db, state->ndx);
  state->db = state->ndx = -1;
}

BOOL32 BrowserOpenFile(HWND hwnd, BROWSERSTATE *state) {
  BrowserCloseFile(state);
  state->count = 0;
  state->position = 1;
  state->afterDelete = FALSE;
  WinSetDlgItemText(hwnd, EVENT_FILE_NAME_ID, EventFile);
  rebuildBrokenIndex();
  const BOOL32 opened = OpenEventPair(EventFile, EventIndex, 1, TRUE, &state->db, &state->ndx) == 0;
  if (!opened) state->db = state->ndx = -1;
  TREEINFO tree;
  if (opened && BTREEINFO(state->ndx, &tree) == 0) state->count = (ULONG)tree.count;
  if (state->count == 0 || !BrowserStep(hwnd, state, STEP_FIRST)) showNoEvents(hwnd, state, opened);
  return opened;
}

BOOL32 BrowserStep(HWND hwnd, BROWSERSTATE *state, int how) {
  CHAR key[EVENT_KEY_LENGTH + 1] = {0};
  RPTR record = 0;
  SHORT rc;
  switch (how) {
    case STEP_FIRST:
      rc = FIRSTKEY(state->ndx, key, &record);
      break;
    case STEP_NEXT:
      rc = NEXTKEY(state->ndx, key, &record);
      break;
    case STEP_PREVIOUS:
      rc = PREVKEY(state->ndx, key, &record);
      break;
    default:
      rc = LASTKEY(state->ndx, key, &record);
  }
  if (rc != 0) return FALSE;
  EVENTREC event;
  rc = ReadEvent(state->db, record, &event);
  if (rc != 0) {
    ReportDbError(rc, EventFile);
    return FALSE;
  }
  if (how == STEP_FIRST) state->position = 1;
  if (how == STEP_NEXT && !state->afterDelete) state->position++;
  if (how == STEP_PREVIOUS && state->position > 1) state->position--;
  if (how == STEP_LAST) state->position = state->count;
  state->afterDelete = FALSE;
  state->recnum = record;
  state->event = event;
  showEvent(hwnd, state);
  return TRUE;
}

void BrowserShowCurrent(HWND hwnd, BROWSERSTATE *state) {
  const SHORT rc = ReadEvent(state->db, state->recnum, &state->event);
  if (rc != 0) ReportDbError(rc, EventFile);
  showEvent(hwnd, state);
}

void BrowserRecount(BROWSERSTATE *state) {
  CHAR key[EVENT_KEY_LENGTH + 1] = {0};
  RPTR record = 0;
  ULONG position = 1;
  for (SHORT rc = FIRSTKEY(state->ndx, key, &record); rc == 0 && record != state->recnum;
       rc = NEXTKEY(state->ndx, key, &record))
    ++position;
  state->position = position;
}

void BrowserOpenAnother(HWND hwnd, BROWSERSTATE *state) {
  CHAR file[EVENT_NAME_SIZE], index[EVENT_NAME_SIZE];
  if (FileDialog(hwnd, "*.EVD", file, index) != FILE_CHOSEN || !FixEventFileName(file, index)) return;
  CHAR previous[EVENT_NAME_SIZE], previousIndex[EVENT_NAME_SIZE];
  snprintf(previous, sizeof previous, "%s", EventFile);
  snprintf(previousIndex, sizeof previousIndex, "%s", EventIndex);
  snprintf(EventFile, sizeof EventFile, "%s", file);
  snprintf(EventIndex, sizeof EventIndex, "%s", index);
  if (BrowserOpenFile(hwnd, state)) return;
  // The failure was reported; the file that worked stays the current one.
  snprintf(EventFile, sizeof EventFile, "%s", previous);
  snprintf(EventIndex, sizeof EventIndex, "%s", previousIndex);
  BrowserOpenFile(hwnd, state);
}
