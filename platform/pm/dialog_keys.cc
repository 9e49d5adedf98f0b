// The dialog's keys: Escape cancels, F1 asks for help, Enter presses the default button, Tab and
// Backtab move between tab stops, the arrow keys move within a group.
#include <QRadioButton>

#include "win_internal.h"

namespace {

bool canFocus(HWND hwnd) {
  WindowRec *rec = winFind(hwnd);
  return rec && rec->widget && rec->widget->isEnabled() && (rec->style & WS_VISIBLE);
}

bool isRadio(HWND hwnd) {
  WindowRec *rec = winFind(hwnd);
  return rec && qobject_cast<QRadioButton *>(rec->widget.data());
}

HWND dialogChildOf(HWND hwndDlg, HWND focus) {
  for (WindowRec *rec = winFind(focus); rec; rec = winFind(rec->parent))
    if (rec->parent == hwndDlg) return rec->hwnd;
  return 0;
}

// The push button with the focus, else the first default button that can take it.
HWND defaultButton(WindowRec *dlg) {
  HWND focus = dialogChildOf(dlg->hwnd, WinQueryFocus(HWND_DESKTOP));
  if (WindowRec *rec = winFind(focus);
      rec && rec->ctl == CtlClass::Button && (rec->style & BS_PRIMARYSTYLES) == BS_PUSHBUTTON)
    return focus;
  for (HWND child : dlg->children) {
    WindowRec *rec = winFind(child);
    if (rec && rec->ctl == CtlClass::Button && (rec->style & BS_DEFAULT) && canFocus(child)) return child;
  }
  return 0;
}

void focusControl(HWND hwnd) { WinSetFocus(HWND_DESKTOP, hwnd); }

// Tab forward or Backtab back to the next tab stop, round the end.
void moveTab(WindowRec *dlg, HWND focus, bool forward) {
  std::vector<HWND> stops = dialogTabStops(dlg);
  if (stops.empty()) return;
  // A group member without a tab stop of its own counts as its group's tab stop.
  HWND from = 0;
  for (HWND child : dlg->children) {
    if (std::find(stops.begin(), stops.end(), child) != stops.end()) from = child;
    if (child == focus) break;
  }
  auto it = focus ? std::find(stops.begin(), stops.end(), from) : stops.end();
  HWND next;
  if (it == stops.end())
    next = forward ? stops.front() : stops.back();
  else if (forward)
    next = ++it == stops.end() ? stops.front() : *it;
  else
    next = it == stops.begin() ? stops.back() : *--it;
  // Into a radio group: its checked button takes the focus.
  if (isRadio(next))
    for (HWND member : dialogGroupOf(next))
      if (isRadio(member) && WinSendMsg(member, BM_QUERYCHECK, 0, 0)) next = member;
  focusControl(next);
}

// An arrow key moves to the next or previous member of the focus's group (round the end); an auto
// radio button is checked on arrival. False when there is no group to move in.
bool moveInGroup(HWND focus, bool forward) {
  if (!focus) return false;
  std::vector<HWND> group = dialogGroupOf(focus);
  auto it = std::find(group.begin(), group.end(), focus);
  if (group.size() < 2 || it == group.end()) return false;
  HWND next = forward ? (++it == group.end() ? group.front() : *it) : (it == group.begin() ? group.back() : *--it);
  focusControl(next);
  WindowRec *rec = winFind(next);
  if (rec && (rec->style & BS_PRIMARYSTYLES) == BS_AUTORADIOBUTTON && isRadio(next)) WinSendMsg(next, BM_CLICK, 0, 0);
  return true;
}

}  // namespace

std::vector<HWND> dialogTabStops(WindowRec *dlg) {
  std::vector<HWND> stops;
  for (HWND child : dlg->children) {
    WindowRec *rec = winFind(child);
    if (rec && (rec->style & WS_TABSTOP) && canFocus(child)) stops.push_back(child);
  }
  return stops;
}

std::vector<HWND> dialogGroupOf(HWND hwnd) {
  std::vector<HWND> group;
  for (HWND member : ctlGroup(hwnd))
    if (canFocus(member)) group.push_back(member);
  return group;
}

bool dialogKey(WindowRec *dlg, USHORT fs, USHORT vk) {
  if (fs & KC_KEYUP) return false;
  HWND hwnd = dlg->hwnd;
  HWND focus = dialogChildOf(hwnd, WinQueryFocus(HWND_DESKTOP));
  switch (vk) {
    case VK_ESC:
      WinPostMsg(hwnd, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
      return true;
    case VK_F1: {
      WindowRec *focusRec = winFind(focus);
      WinPostMsg(hwnd, WM_HELP, MPFROMSHORT(focusRec ? focusRec->id : 0), MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
      return true;
    }
    case VK_NEWLINE:
    case VK_ENTER: {
      HWND button = defaultButton(dlg);
      if (!button) return false;
      WinSendMsg(button, BM_CLICK, 0, 0);
      return true;
    }
    case VK_TAB:
    case VK_BACKTAB:
      moveTab(dlg, focus, vk == VK_TAB);
      return true;
    case VK_UP:
    case VK_LEFT:
    case VK_DOWN:
    case VK_RIGHT:
      return moveInGroup(focus, vk == VK_DOWN || vk == VK_RIGHT);
  }
  return false;
}
