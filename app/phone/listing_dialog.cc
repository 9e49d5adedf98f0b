// The phone book listing dialog: shows the text the listing thread sends it.
#include "phone/phone_dialogs.h"

#include <stdio.h>
#include <string.h>

#include "common/current_files.h"
#include "common/main_state.h"
#include "common/messages.h"
#include "phone/listing_ids.h"
#include "phone/phone_listing.h"
#include "phone/phone_state.h"
#include "pm_win.h"
#include "res/string_ids.h"

static void startListing(HWND hwnd) {
  if (RefusedWhilePacking()) {
    WinDismissDlg(hwnd, 0);
  } else if (!StartPhoneListing(hwnd)) {
    ErrorBox(STR_JOB_NOT_STARTED);
    WinDismissDlg(hwnd, 0);
  }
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
  switch (msg) {
    case WM_INITDLG:
      CentreDialog(hwnd);
      WinPostMsg(hwnd, UM_STARTUP, MPVOID, MPVOID);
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
      WinEnableControl(hwnd, LISTING_CLOSE_ID, TRUE);
      return 0;
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == DID_OK) {
        WinDismissDlg(hwnd, DID_OK);
        return 0;
      }
      break;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
