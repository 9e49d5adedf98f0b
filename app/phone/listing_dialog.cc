// The phone book listing dialog: shows the text the listing thread sends it.
#include "phone/phone_dialogs.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "common/current_files.h"
#include "common/main_state.h"
#include "common/messages.h"
#include "phone/listing_ids.h"
#include "phone/listing_print.h"
#include "phone/phone_listing.h"
#include "phone/phone_state.h"
#include "pm_win.h"
#include "res/string_ids.h"
#include "tkprint.h"

static void startListing(HWND hwnd) {
  if (RefusedWhilePacking()) {
    WinDismissDlg(hwnd, 0);
  } else if (!StartPhoneListing(hwnd)) {
    ErrorBox(STR_JOB_NOT_STARTED);
    WinDismissDlg(hwnd, 0);
  }
}

// Close and Print wait until the text is complete and while it prints.
static void enableButtons(HWND hwnd, BOOL32 enable) {
  WinEnableControl(hwnd, LISTING_CLOSE_ID, enable);
  WinEnableControl(hwnd, LISTING_PRINT_ID, enable);
}

// The state is allocated (and checked) here and freed at WM_DESTROY; its line records stay while a
// job still reads them.
static void initialise(HWND hwnd) {
  LISTINGPRINT *print = (LISTINGPRINT *)calloc(1, sizeof(LISTINGPRINT));
  WinSetWindowPtr(hwnd, QWL_USER, print);
  if (!print) {
    ErrorBox(STR_NO_MEMORY);
    WinDismissDlg(hwnd, 0);
    return;
  }
  CentreDialog(hwnd);
  WinEnableControl(hwnd, LISTING_PRINT_ID, FALSE);
  WinPostMsg(hwnd, UM_STARTUP, MPVOID, MPVOID);
}

static void destroy(HWND hwnd, LISTINGPRINT *print) {
  if (print && !print->printing) free(print->records);
  free(print);
  WinSetWindowPtr(hwnd, QWL_USER, nullptr);
}

// Print, and every command while the listing prints (nothing ends the dialog while the job reads
// its line records): TRUE when the command was handled here.
static BOOL32 printCommand(HWND hwnd, LISTINGPRINT *print, USHORT id) {
  if (print->printing) {
    WinAlarm(HWND_DESKTOP, WA_WARNING);
    return TRUE;
  }
  if (id != LISTING_PRINT_ID) return FALSE;
  if (PrintListing(hwnd, LISTING_TEXT_ID, print)) enableButtons(hwnd, FALSE);
  return TRUE;
}

// Title: string 5625 and the book's record file name; Close waits until the text is complete.
static void beginListing(HWND hwnd) {
  CHAR label[DIALOG_TEXT_SIZE], title[DIALOG_TEXT_SIZE + PATH_SIZE];
  WinLoadString(Hab, HmodResources, STR_LISTING_TITLE, sizeof label, label);
  snprintf(title, sizeof title, "%s %s", label, PhoneBookFile);
  WinSetWindowText(hwnd, title);
  WinEnableControl(hwnd, LISTING_CLOSE_ID, FALSE);
}

static void appendText(HWND hwnd, CHAR *text) {
  IPT end = 0x7FFFFFFF;  // an insertion point past the text is its end
  WinSendDlgItemMsg(hwnd, LISTING_TEXT_ID, MLM_SETIMPORTEXPORT, MPFROMP(text), MPFROMLONG(strlen(text) + 1));
  WinSendDlgItemMsg(hwnd, LISTING_TEXT_ID, MLM_IMPORT, MPFROMP(&end), MPFROMLONG(strlen(text)));
}

MRESULT ListingDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  LISTINGPRINT *print = (LISTINGPRINT *)WinQueryWindowPtr(hwnd, QWL_USER);
  switch (msg) {
    case WM_INITDLG:
      initialise(hwnd);
      return 0;
    case UM_STARTUP:
      startListing(hwnd);
      return 0;
    case UM_LISTFAILED:
      WinDismissDlg(hwnd, 0);
      return 0;
    case UM_LISTBEGIN:
      beginListing(hwnd);
      return MRFROMSHORT(TRUE);
    case UM_LISTTEXT:
      appendText(hwnd, (CHAR *)PVOIDFROMMP(mp1));
      return MRFROMSHORT(TRUE);
    case UM_LISTEND:
      enableButtons(hwnd, TRUE);
      return 0;
    case UM_PRINTDONE:
      if (print) ListingPrinted(print, SHORT1FROMMP(mp1));
      enableButtons(hwnd, TRUE);
      return 0;
    case WM_COMMAND:
      if (print && printCommand(hwnd, print, SHORT1FROMMP(mp1))) return 0;
      if (SHORT1FROMMP(mp1) == DID_OK) {
        WinDismissDlg(hwnd, DID_OK);
        return 0;
      }
      break;
    case WM_DESTROY:
      destroy(hwnd, print);
      break;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
