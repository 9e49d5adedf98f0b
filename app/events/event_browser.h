// The event list (dialog 700): the current event file's events one at a time in date order, to change, delete, or
// switch files.
#pragma once
#include "events/event_browser_ids.h"
#include "events/event_form.h"

// Dialog procedure of the event list, modal, opened by a menu command (no creation data). Keys:
// Page Down the next event, Page Up the one before. Main thread.
MRESULT EventBrowserDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// The state of one open event list, kept in its window words.
typedef struct _BROWSERSTATE {
  SHORT db;            // the current event file, open read-write, or -1
  SHORT ndx;           // its index, or -1
  LONG recnum;         // record number of the event shown
  ULONG position;      // its place in date order, from 1
  ULONG count;         // keys in the index
  BOOL32 afterDelete;  // the next step forward shows the event that took the deleted one's place
  EVENTREC event;      // the event shown, as read
  FORMSNAPSHOT shown;  // the form as it was filled, to tell whether the person changed it
} BROWSERSTATE;

// How BrowserStep moves in the index.
#define STEP_FIRST 0
#define STEP_NEXT 1
#define STEP_PREVIOUS 2
#define STEP_LAST 3

// Opens the current event file and shows its first event (browser_file.cc). A file that does not
// exist is created empty; an index that is missing or cannot be read beside an existing record
// file is made again from the records (warning 5111), never by creating the pair anew. A pair
// that cannot be opened is reported and shown as holding no events; so is an empty one (warning
// 5024), with the stepping, save and delete buttons disabled. Answers TRUE when the pair is open.
BOOL32 BrowserOpenFile(HWND hwnd, BROWSERSTATE *state);
// Closes the pair, if open.
void BrowserCloseFile(BROWSERSTATE *state);
// Moves in the index and shows the event there; FALSE (nothing changes) when there is no such key.
BOOL32 BrowserStep(HWND hwnd, BROWSERSTATE *state, int how);
// Reads the event shown again and shows it (after it was saved).
void BrowserShowCurrent(HWND hwnd, BROWSERSTATE *state);
// Counts the event's place in date order again (after its key moved) and makes it current.
void BrowserRecount(BROWSERSTATE *state);
// Button 1013: another event file through FileDialog; its extension fixed, it becomes the
// current event file. When it cannot be opened the previous file is opened again and stays current.
void BrowserOpenAnother(HWND hwnd, BROWSERSTATE *state);

// Saves the form into the event shown (browser_edit.cc); FALSE after showing the message of the
// check or the failure that stopped it.
BOOL32 BrowserSave(HWND hwnd, BROWSERSTATE *state);
// Deletes the event shown, after asking, and shows the next one (or closes the list when it was
// the last event of the file). Answers FALSE when the list is to close.
BOOL32 BrowserDelete(HWND hwnd, BROWSERSTATE *state);
