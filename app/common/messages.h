// The program's user messages and the reporting helpers every part uses: database errors, error,
// warning and question boxes, posts from worker threads to the main window, dialog centring.
#pragma once
#include "pmdef.h"

// User messages (WM_USER is 0x1000); the numbers are fixed. mp1/mp2 are 0 unless given.
#define UM_LOCKSTART 0x1000   // lock window to itself: start the lock display
#define UM_STARTUP 0x1002     // a window to itself at the end of its initialisation
#define UM_SETDATE 0x1003     // new-event dialog: mp1 date number YYYYMMDD
#define UM_ERRORBOX 0x1004    // client window: ErrorBox(mp1 string id), mp2 0 or its "%s" text
#define UM_WARNINGBOX 0x1005  // client window: WarningBox(mp1 string id)
#define UM_REMINDER 0x1006    // client window: reminder dialog for mp1 alarm queue index
#define UM_DBERROR 0x100A     // client window: database error dialog; mp1 string id, mp2 file name
#define UM_HOOKON 0x100C      // client window: install the input hook
#define UM_HOOKOFF 0x100D     // client: release the input hook; lock window: cancel the lock
#define UM_JOBDONE 0x100E     // progress dialog: the job has ended
#define UM_JOBTEXT 0x100F     // progress dialog: the archive job goes on to pack
#define UM_LISTFAILED 0x1028  // phone book listing dialog: the listing thread failed
#define UM_LISTBEGIN 0x1029   // phone book listing dialog: the listing starts (sent)
#define UM_LISTTEXT 0x102A    // phone book listing dialog: mp1 text to append (sent); answers TRUE
#define UM_LISTEND 0x102B     // phone book listing dialog: the listing is complete
// Reminder window: its notification was answered; mp1 its id, mp2 the action (0 Snooze, 1 Dismiss)
// or TK_NOTIFY_CLOSED.
#define UM_NOTIFYANSWER 0x1030
#define UM_CHIMEPLAYED 0x1031  // alarm settings dialog: the chime of Test has been played
#define UM_CLOCKSET 0x1032     // date and time dialog: the clock was set or refused; mp1 CLOCKSET_*
#define UM_DRAWAREA 0x1033     // date and time dialog, sent by an area: draw mp1's fields into mp2 (HPS)
#define UM_AREACLICK 0x1034    // date and time dialog, sent by an area: button 1 at mp1 (x, y in the area)
#define UM_SLEEP 0x1035        // client window: the machine is about to sleep (mp1 TRUE) or woke (FALSE)

// Sizes of the texts the helpers load and of the shared file-name buffer (terminator included).
#define MESSAGE_TEXT_SIZE 181
#define DIALOG_TEXT_SIZE 81
#define DB_ERROR_FILE_SIZE 261

// Target of every posted user message: HwndClient of main_state.h. Start-up calls this as soon
// as the client window exists (its WM_CREATE). Posts made while HwndClient is 0 are kept (up to
// 16) and delivered in order here, or by the first post after HwndClient is set. Main thread only.
void SetClientWindow(HWND hwndClient);

// With on, the program runs without a window (its command-line options): every error, warning
// and database error report is written to standard error as "tockley: " and its text (a database
// error's file name in brackets after it) instead of being posted. Any thread.
void SetConsoleReports(BOOL32 on);

// The string id ReportDbError shows for an engine result code: -1..-7 → 5200..5206,
// -10..-15 → 5207..5212, -21..-27 → 5213..5219, -100..-115 → 5220..5235,
// -121..-128 → 5236..5243, -130..-142 → 5244..5256, any other code → 5257.
USHORT DbErrorStringId(SHORT code);

// Reports a failed engine call: copies fileName (cut to 260 characters; null reads as empty) into
// the one process-wide file-name buffer and posts UM_DBERROR (mp1 DbErrorStringId(code), mp2 the
// buffer) to the client window. A later report before the dialog of an earlier one has been
// created replaces the file name. Any thread. Answers the result of the post (TRUE when kept for
// a client window that does not exist yet).
BOOL ReportDbError(SHORT code, PCSZ fileName);

// Reports a file problem that is not an engine code (string stringId of the database error texts)
// in the database error dialog, with fileName, exactly as ReportDbError does. Any thread.
BOOL ReportFileError(USHORT stringId, PCSZ fileName);

// Copies the file name a UM_DBERROR's mp2 points at into out (outSize bytes, terminated), under
// the lock that ReportDbError writes it with. Main thread (the database error dialog).
void CopyDbErrorFile(PCSZ source, PSZ out, ULONG outSize);

// Post UM_ERRORBOX, UM_WARNINGBOX or UM_REMINDER to the client window with mp1 = value, mp2 = 0.
// Any thread. Answer the result of the post, as ReportDbError.
BOOL PostErrorBox(USHORT stringId);
BOOL PostWarningBox(USHORT stringId);
BOOL PostReminder(USHORT queueIndex);
// Posts UM_ERRORBOX with mp2 pointing at a copy of insert (cut to 260 characters), which the box
// puts in place of the "%s" of its message: a count, a file name. The copy lives in one
// process-wide buffer, so a later post before the box of an earlier one was shown replaces its
// text (as ReportDbError's file name). Any thread.
BOOL PostErrorBoxWith(USHORT stringId, PCSZ insert);

// Modal message boxes with string stringId (at most 180 characters) of the resource module,
// titled with Caption, owned by the active window. Main thread only. Answer the MBID_* pressed.
// ErrorBox beeps 3 × 1200 Hz/175 ms first (MB_ENTER | MB_ICONHAND | MB_MOVEABLE); WarningBox
// 1 × 600 Hz/175 ms (MB_OK | MB_ICONASTERISK | MB_MOVEABLE); QuestionBox does not beep
// (MB_YESNO | MB_ICONQUESTION) and answers MBID_YES or MBID_NO.
ULONG ErrorBox(USHORT stringId);
// The sound of every error report: three beeps of 1200 Hz, 175 ms each. Any thread.
void ErrorBeep(void);
ULONG WarningBox(USHORT stringId);
ULONG QuestionBox(USHORT stringId);
// ErrorBox and WarningBox of a message whose "%s" is replaced by insert (as given, never taken as
// a format); a null insert shows the message as it stands. Main thread only.
ULONG ErrorBoxWith(USHORT stringId, PCSZ insert);
ULONG WarningBoxWith(USHORT stringId, PCSZ insert);

// Where a window of rectangle dialog goes to stand in the middle of desktop (integer halves,
// truncated toward zero).
POINTL CentrePosition(const RECTL *desktop, const RECTL *dialog);
// Moves hwnd (position only) to the middle of the screen. Main thread only.
void CentreDialog(HWND hwnd);
