// The dialog item calls: messages and text to a dialog's child by id, numbers as text, dialog
// units, and the walk over tab stops and groups.
#include <cerrno>
#include <cstdlib>

#include "win_internal.h"

// WinSendMsg to the child of that id.
MRESULT WinSendDlgItemMsg(HWND hwndDlg, ULONG idItem, ULONG msg, MPARAM mp1, MPARAM mp2) {
  HWND item = WinWindowFromID(hwndDlg, idItem);
  return item ? WinSendMsg(item, msg, mp1, mp2) : 0;
}

// WinSetWindowText on the child of that id.
BOOL WinSetDlgItemText(HWND hwndDlg, ULONG idItem, PCSZ pszText) {
  HWND item = WinWindowFromID(hwndDlg, idItem);
  return item ? WinSetWindowText(item, pszText) : FALSE;
}

// WinQueryWindowText on the child of that id (empty when there is none).
ULONG WinQueryDlgItemText(HWND hwndDlg, ULONG idItem, LONG cchBufferMax, PSZ pchBuffer) {
  HWND item = WinWindowFromID(hwndDlg, idItem);
  if (!item) {
    if (pchBuffer && cchBufferMax > 0) pchBuffer[0] = '\0';
    return 0;
  }
  return WinQueryWindowText(item, cchBufferMax, pchBuffer);
}

// WinQueryWindowTextLength on the child of that id.
LONG WinQueryDlgItemTextLength(HWND hwndDlg, ULONG idItem) {
  HWND item = WinWindowFromID(hwndDlg, idItem);
  return item ? WinQueryWindowTextLength(item) : 0;
}

// The number as decimal text.
BOOL WinSetDlgItemShort(HWND hwndDlg, ULONG idItem, USHORT usValue, BOOL fSigned) {
  std::string text = fSigned ? std::to_string(static_cast<SHORT>(usValue)) : std::to_string(usValue);
  return WinSetDlgItemText(hwndDlg, idItem, text.c_str());
}

// Blanks around the number are allowed; anything else, or a value out of range, is FALSE.
BOOL WinQueryDlgItemShort(HWND hwndDlg, ULONG idItem, PSHORT pResult, BOOL fSigned) {
  char buffer[64];
  if (!pResult || !WinWindowFromID(hwndDlg, idItem)) return FALSE;
  WinQueryDlgItemText(hwndDlg, idItem, sizeof buffer, buffer);
  char *end = nullptr;
  errno = 0;
  long value = strtol(buffer, &end, 10);
  while (end && *end == ' ') end++;
  if (end == buffer || !end || *end || errno) return FALSE;
  if (fSigned ? (value < -32768 || value > 32767) : (value < 0 || value > 65535)) return FALSE;
  *pResult = static_cast<SHORT>(value);
  return TRUE;
}

// Multiplies (or divides) by the dialog's unit sizes.
BOOL WinMapDlgPoints(HWND hwndDlg, PPOINTL prgwptl, ULONG cwpt, BOOL fCalcWindowCoords) {
  WindowRec *rec = winFind(hwndDlg);
  if (!rec || !prgwptl) return FALSE;
  double ux = rec->kind == WinKind::Dialog ? rec->unitX : 0, uy = rec->kind == WinKind::Dialog ? rec->unitY : 0;
  if (ux == 0) dialogUnits(nullptr, &ux, &uy);
  for (ULONG i = 0; i < cwpt; i++) {
    if (fCalcWindowCoords) {
      prgwptl[i].x = static_cast<LONG>(prgwptl[i].x * ux + 0.5);
      prgwptl[i].y = static_cast<LONG>(prgwptl[i].y * uy + 0.5);
    } else {
      prgwptl[i].x = static_cast<LONG>(prgwptl[i].x / ux + 0.5);
      prgwptl[i].y = static_cast<LONG>(prgwptl[i].y / uy + 0.5);
    }
  }
  return TRUE;
}

// Tab stops and groups from the dialog's children in creation order.
HWND WinEnumDlgItem(HWND hwndDlg, HWND hwnd, ULONG code) {
  WindowRec *dlg = winFind(hwndDlg);
  if (!dlg) return 0;
  std::vector<HWND> stops = dialogTabStops(dlg);
  switch (code) {
    case EDI_FIRSTTABITEM:
      return stops.empty() ? 0 : stops.front();
    case EDI_LASTTABITEM:
      return stops.empty() ? 0 : stops.back();
    case EDI_NEXTTABITEM:
    case EDI_PREVTABITEM: {
      auto it = std::find(stops.begin(), stops.end(), hwnd);
      if (it == stops.end()) return stops.empty() ? 0 : stops.front();
      if (code == EDI_NEXTTABITEM) return ++it == stops.end() ? stops.front() : *it;
      return it == stops.begin() ? stops.back() : *--it;
    }
  }
  std::vector<HWND> group = dialogGroupOf(hwnd);
  if (group.empty()) return 0;
  auto it = std::find(group.begin(), group.end(), hwnd);
  switch (code) {
    case EDI_FIRSTGROUPITEM:
      return group.front();
    case EDI_LASTGROUPITEM:
      return group.back();
    case EDI_NEXTGROUPITEM:
      return it == group.end() || ++it == group.end() ? group.front() : *it;
    case EDI_PREVGROUPITEM:
      return it == group.end() || it == group.begin() ? group.back() : *--it;
  }
  return 0;
}
