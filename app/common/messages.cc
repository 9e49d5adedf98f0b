// The reporting helpers: posts to the client window from any thread, the database error
// reporter's code mapping and file-name buffer, message boxes with their beeps, centring.
#include "common/messages.h"

#include <stdio.h>
#include <string.h>

#include <mutex>

#include "common/main_state.h"
#include "common/thread_checks.h"
#include "tone_player.h"
#include "pm_win.h"
#include "res/string_ids.h"

namespace {

// Guards HwndClient as the posting helpers read it, the posts kept before the client window
// exists, and the shared file-name buffer (written by any thread, read by the main thread).
std::mutex postLock;

struct PendingPost {
  ULONG msg;
  MPARAM mp1;
  MPARAM mp2;
};
constexpr int kMaxPending = 16;
PendingPost pending[kMaxPending];
int pendingCount;

CHAR dbErrorFile[DB_ERROR_FILE_SIZE];
CHAR errorBoxInsert[DB_ERROR_FILE_SIZE];  // the insert of the last PostErrorBoxWith

// Delivers the kept posts in order; postLock is held. Posts the client refuses are dropped.
void flushPending() {
  for (int i = 0; i < pendingCount; i++) WinPostMsg(HwndClient, pending[i].msg, pending[i].mp1, pending[i].mp2);
  pendingCount = 0;
}

// Set when the program runs without a window: reports go to standard error.
BOOL32 consoleReports;

// Loads message stringId of the resource module into text (MESSAGE_TEXT_SIZE bytes).
void loadMessage(USHORT stringId, CHAR *text) {
  if (WinLoadString(Hab, HmodResources, stringId, MESSAGE_TEXT_SIZE, text) == 0)
    snprintf(text, MESSAGE_TEXT_SIZE, "Message %u is missing from the resource module.", stringId);
}

// text with its first "%s" replaced by insert (text as it stands when insert is null) into shown.
void spliceInsert(PCSZ text, PCSZ insert, CHAR *shown, size_t size) {
  const char *mark = insert ? strstr(text, "%s") : nullptr;
  if (mark)
    snprintf(shown, size, "%.*s%s%s", (int)(mark - text), text, insert, mark + 2);
  else
    snprintf(shown, size, "%s", text);
}

// A report without a window: its text on standard error, a database error followed by its file.
// postLock is held (the file name and the insert live in buffers it guards).
void writeReport(ULONG msg, MPARAM mp1, MPARAM mp2) {
  CHAR text[MESSAGE_TEXT_SIZE], shown[MESSAGE_TEXT_SIZE + DB_ERROR_FILE_SIZE];
  loadMessage(SHORT1FROMMP(mp1), text);
  PCSZ insert = (PCSZ)mp2;
  spliceInsert(text, msg == UM_ERRORBOX ? insert : nullptr, shown, sizeof shown);
  if (msg == UM_DBERROR && insert && insert[0])
    fprintf(stderr, "tockley: %s (%s)\n", shown, insert);
  else
    fprintf(stderr, "tockley: %s\n", shown);
}

BOOL postToClient(ULONG msg, MPARAM mp1, MPARAM mp2) {
  std::lock_guard<std::mutex> hold(postLock);
  if (consoleReports && (msg == UM_DBERROR || msg == UM_ERRORBOX || msg == UM_WARNINGBOX)) {
    writeReport(msg, mp1, mp2);
    return TRUE;
  }
  if (HwndClient == NULLHANDLE) {
    if (pendingCount == kMaxPending) return FALSE;
    pending[pendingCount++] = {msg, mp1, mp2};
    return TRUE;
  }
  flushPending();
  return WinPostMsg(HwndClient, msg, mp1, mp2);
}

// One row of the code-to-string mapping: codes first down to last give ids firstId upwards.
struct DbErrorRange {
  SHORT first;
  SHORT last;
  USHORT firstId;
};
constexpr DbErrorRange kDbErrorRanges[] = {
    {-1, -7, STR_DBERR_CODE_1},       {-10, -15, STR_DBERR_CODE_10},    {-21, -27, STR_DBERR_CODE_21},
    {-100, -115, STR_DBERR_CODE_100}, {-121, -128, STR_DBERR_CODE_121}, {-130, -142, STR_DBERR_CODE_130},
};

struct Tone {
  ULONG hertz;
  ULONG ms;
};
constexpr Tone kErrorTone = {1200, 175};
constexpr Tone kWarningTone = {600, 175};

// Sounded by the tune player, so the box is up and answering while it beeps.
void beep(Tone tone, int times) {
  TkTone tune[3];
  for (int i = 0; i < times && i < 3; i++) tune[i] = {tone.hertz, tone.ms};
  TkPlayTune(tune, times < 3 ? times : 3);
}

// Shows message stringId; its first "%s" becomes insert (copied under postLock, since a posted
// insert lives in the shared buffer) when insert is not null.
ULONG showMessageBox(USHORT stringId, ULONG style, PCSZ insert = nullptr) {
  ASSERT_MAIN_THREAD();
  CHAR text[MESSAGE_TEXT_SIZE], copy[DB_ERROR_FILE_SIZE], shown[MESSAGE_TEXT_SIZE + DB_ERROR_FILE_SIZE];
  loadMessage(stringId, text);
  if (insert) CopyDbErrorFile(insert, copy, sizeof copy);
  spliceInsert(text, insert ? copy : nullptr, shown, sizeof shown);
  return WinMessageBox(HWND_DESKTOP, WinQueryActiveWindow(HWND_DESKTOP), shown, Caption, 0, style);
}

}  // namespace

void SetConsoleReports(BOOL32 on) {
  std::lock_guard<std::mutex> hold(postLock);
  consoleReports = on;
}

void SetClientWindow(HWND hwndClient) {
  ASSERT_MAIN_THREAD();
  std::lock_guard<std::mutex> hold(postLock);
  HwndClient = hwndClient;
  if (HwndClient != NULLHANDLE) flushPending();
}

USHORT DbErrorStringId(SHORT code) {
  for (const DbErrorRange &range : kDbErrorRanges)
    if (code <= range.first && code >= range.last) return range.firstId + (range.first - code);
  return STR_DBERR_OTHER;
}

BOOL ReportDbError(SHORT code, PCSZ fileName) { return ReportFileError(DbErrorStringId(code), fileName); }

BOOL ReportFileError(USHORT stringId, PCSZ fileName) {
  {
    std::lock_guard<std::mutex> hold(postLock);
    snprintf(dbErrorFile, sizeof dbErrorFile, "%s", fileName ? fileName : "");
  }
  return postToClient(UM_DBERROR, MPFROMSHORT(stringId), MPFROMP(dbErrorFile));
}

void CopyDbErrorFile(PCSZ source, PSZ out, ULONG outSize) {
  if (outSize == 0) return;
  std::lock_guard<std::mutex> hold(postLock);
  snprintf(out, outSize, "%s", source ? source : "");
}

BOOL PostErrorBox(USHORT stringId) { return postToClient(UM_ERRORBOX, MPFROMSHORT(stringId), MPVOID); }
BOOL PostWarningBox(USHORT stringId) { return postToClient(UM_WARNINGBOX, MPFROMSHORT(stringId), MPVOID); }
BOOL PostReminder(USHORT queueIndex) { return postToClient(UM_REMINDER, MPFROMSHORT(queueIndex), MPVOID); }

BOOL PostErrorBoxWith(USHORT stringId, PCSZ insert) {
  {
    std::lock_guard<std::mutex> hold(postLock);
    snprintf(errorBoxInsert, sizeof errorBoxInsert, "%s", insert ? insert : "");
  }
  return postToClient(UM_ERRORBOX, MPFROMSHORT(stringId), MPFROMP(errorBoxInsert));
}

void ErrorBeep(void) { beep(kErrorTone, 3); }

ULONG ErrorBox(USHORT stringId) { return ErrorBoxWith(stringId, nullptr); }

ULONG WarningBox(USHORT stringId) { return WarningBoxWith(stringId, nullptr); }

ULONG QuestionBox(USHORT stringId) { return showMessageBox(stringId, MB_YESNO | MB_ICONQUESTION); }

ULONG ErrorBoxWith(USHORT stringId, PCSZ insert) {
  ErrorBeep();
  return showMessageBox(stringId, MB_ENTER | MB_ICONHAND | MB_MOVEABLE, insert);
}

ULONG WarningBoxWith(USHORT stringId, PCSZ insert) {
  beep(kWarningTone, 1);
  return showMessageBox(stringId, MB_OK | MB_ICONASTERISK | MB_MOVEABLE, insert);
}

POINTL CentrePosition(const RECTL *desktop, const RECTL *dialog) {
  POINTL at;
  at.x = (dialog->xLeft + desktop->xRight - desktop->xLeft - dialog->xRight) / 2;
  at.y = (dialog->yBottom + desktop->yTop - desktop->yBottom - dialog->yTop) / 2;
  return at;
}

void CentreDialog(HWND hwnd) {
  RECTL desktop, dialog;
  if (!WinQueryWindowRect(HWND_DESKTOP, &desktop) || !WinQueryWindowRect(hwnd, &dialog)) return;
  POINTL at = CentrePosition(&desktop, &dialog);
  WinSetWindowPos(hwnd, NULLHANDLE, at.x, at.y, 0, 0, SWP_MOVE);
}
