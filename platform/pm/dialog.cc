// Dialogs from templates: creation in dialog units, the modal loop, dismissal, the default
// dialog procedure (commands, Escape, Enter, Tab and arrow moves) and the dialog item calls.
#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>

#include "pm_test_hooks.h"
#include "res_format.h"
#include "win_internal.h"

namespace {

QFont dialogFont(const char *font) {
  QFont f = QApplication::font();
  if (!font || !*font) return f;
  // "<points>.<family>"
  const char *dot = strchr(font, '.');
  int points = atoi(font);
  if (points > 0) f.setPointSize(points);
  if (dot && dot[1]) f.setFamily(QString::fromUtf8(dot + 1));
  return f;
}

bool canFocus(HWND hwnd) {
  WindowRec *rec = winFind(hwnd);
  return rec && rec->widget && rec->widget->isEnabled() && (rec->style & WS_VISIBLE);
}

bool isRadio(HWND hwnd) {
  WindowRec *rec = winFind(hwnd);
  return rec && qobject_cast<QRadioButton *>(rec->widget.data());
}

// Tab stops in order; a radio group counts once, at its checked button (or its first).
std::vector<HWND> tabStops(WindowRec *dlg) {
  std::vector<HWND> stops;
  for (HWND child : dlg->children) {
    WindowRec *rec = winFind(child);
    if (rec && (rec->style & WS_TABSTOP) && canFocus(child)) stops.push_back(child);
  }
  return stops;
}

// The members of the control's group that can take the focus.
std::vector<HWND> groupOf(HWND hwnd) {
  std::vector<HWND> group;
  for (HWND member : ctlGroup(hwnd))
    if (canFocus(member)) group.push_back(member);
  return group;
}

HWND dialogChildOf(HWND hwndDlg, HWND focus) {
  for (WindowRec *rec = winFind(focus); rec; rec = winFind(rec->parent))
    if (rec->parent == hwndDlg) return rec->hwnd;
  return 0;
}

HWND defaultButton(WindowRec *dlg) {
  HWND focus = dialogChildOf(dlg->hwnd, WinQueryFocus(HWND_DESKTOP));
  if (WindowRec *rec = winFind(focus); rec && rec->ctl == CtlClass::Button && (rec->style & BS_PRIMARYSTYLES) == BS_PUSHBUTTON)
    return focus;
  for (HWND child : dlg->children) {
    WindowRec *rec = winFind(child);
    if (rec && rec->ctl == CtlClass::Button && (rec->style & BS_DEFAULT) && canFocus(child)) return child;
  }
  return 0;
}

void focusControl(HWND hwnd) {
  WinSetFocus(HWND_DESKTOP, hwnd);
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
    case VK_BACKTAB: {
      std::vector<HWND> stops = tabStops(dlg);
      if (stops.empty()) return true;
      // A group member without a tab stop of its own counts as its group's tab stop.
      HWND from = 0;
      for (HWND child : dlg->children) {
        if (std::find(stops.begin(), stops.end(), child) != stops.end()) from = child;
        if (child == focus) break;
      }
      auto it = focus ? std::find(stops.begin(), stops.end(), from) : stops.end();
      HWND next;
      if (it == stops.end()) next = vk == VK_TAB ? stops.front() : stops.back();
      else if (vk == VK_TAB) next = ++it == stops.end() ? stops.front() : *it;
      else next = it == stops.begin() ? stops.back() : *--it;
      // Into a radio group: its checked button takes the focus.
      if (isRadio(next))
        for (HWND member : groupOf(next))
          if (isRadio(member) && WinSendMsg(member, BM_QUERYCHECK, 0, 0)) next = member;
      focusControl(next);
      return true;
    }
    case VK_UP:
    case VK_LEFT:
    case VK_DOWN:
    case VK_RIGHT: {
      if (!focus) return false;
      std::vector<HWND> group = groupOf(focus);
      auto it = std::find(group.begin(), group.end(), focus);
      if (group.size() < 2 || it == group.end()) return false;
      bool forward = vk == VK_DOWN || vk == VK_RIGHT;
      HWND next = forward ? (++it == group.end() ? group.front() : *it) : (it == group.begin() ? group.back() : *--it);
      focusControl(next);
      WindowRec *rec = winFind(next);
      if (rec && (rec->style & BS_PRIMARYSTYLES) == BS_AUTORADIOBUTTON && isRadio(next)) WinSendMsg(next, BM_CLICK, 0, 0);
      return true;
    }
  }
  return false;
}

}  // namespace

// Dialog units: a quarter of the font's average character width, an eighth of its height.
void dialogUnits(const char *font, double *unitX, double *unitY) {
  pmEnsureApp();
  QFontMetrics metrics(dialogFont(font));
  *unitX = metrics.averageCharWidth() / 4.0;
  *unitY = metrics.height() / 8.0;
}

// A top-level TkWidget with the template's controls as child widgets; WM_INITDLG before showing.
HWND WinLoadDlg(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, ULONG idDlg, PVOID pCreateParams) {
  if (!pmEnsureApp()) return 0;
  auto *tpl = static_cast<const TkDlgTemplate *>(resFind(hmod, "TkDialog" + std::to_string(idDlg)));
  if (!tpl) return 0;
  WindowRec *rec = winNew(WinKind::Dialog);
  if (!rec) return 0;
  HWND hwnd = rec->hwnd;
  rec->className = "TkDialog";
  rec->proc = pfnDlgProc ? pfnDlgProc : WinDefDlgProc;
  rec->parent = HWND_DESKTOP;
  rec->owner = hwndOwner;
  rec->id = idDlg;
  rec->dialogId = idDlg;
  rec->style = tpl->style;
  rec->frameFlags = tpl->frameFlags;
  rec->text = tpl->title ? tpl->title : "";
  (void)hwndParent;  // dialogs are top-level windows here, whatever their parent
  dialogUnits(tpl->font, &rec->unitX, &rec->unitY);
  QWidget *w = tkWidgetCreate(hwnd, nullptr);
  winSetWidget(rec, w);
  w->setFont(dialogFont(tpl->font));
  w->setWindowTitle(QString::fromUtf8(rec->text.c_str()));
  Qt::WindowFlags flags = Qt::Dialog;
  if (tpl->frameFlags && !(tpl->frameFlags & FCF_TITLEBAR)) flags |= Qt::FramelessWindowHint;
  else if (tpl->frameFlags) {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (tpl->frameFlags & FCF_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  }
  w->setWindowFlags(flags);
  int width = static_cast<int>(tpl->cx * rec->unitX + 0.5), height = static_cast<int>(tpl->cy * rec->unitY + 0.5);
  w->setGeometry(static_cast<int>(tpl->x * rec->unitX), screenHeight() - static_cast<int>(tpl->y * rec->unitY) - height,
                 width, height);
  w->setFixedSize(width, height);
  // An owned dialog stays above its owner's window (a transient window for the window manager).
  if (WindowRec *ownerRec = winFind(hwndOwner); ownerRec && ownerRec->widget) {
    QWidget *ownerTop = ownerRec->widget->window();
    if (ownerTop->windowHandle()) {
      w->winId();
      w->windowHandle()->setTransientParent(ownerTop->windowHandle());
    }
  }
  for (USHORT i = 0; i < tpl->itemCount; i++) {
    const TkDlgItem &item = tpl->items[i];
    double ux = rec->unitX, uy = rec->unitY;
    int cx = static_cast<int>(item.cx * ux + 0.5), cy = static_cast<int>(item.cy * uy + 0.5);
    HWND child = WinCreateWindow(hwnd, item.windowClass, item.text, item.style & ~WS_VISIBLE,
                                 static_cast<int>(item.x * ux + 0.5), static_cast<int>(item.y * uy + 0.5), cx, cy,
                                 hwnd, HWND_TOP, item.id, nullptr, nullptr);
    if (!child) continue;
    WindowRec *childRec = winFind(child);
    childRec->style = item.style;
    if (childRec->widget) {
      childRec->widget->setVisible(item.style & WS_VISIBLE);
      // Group boxes lie under the controls they frame.
      if (childRec->ctl == CtlClass::Static && (item.style & 0x3F) == SS_GROUPBOX) childRec->widget->lower();
    }
  }
  std::vector<HWND> stops = tabStops(rec);
  HWND first = stops.empty() ? 0 : stops.front();
  if (!winCall(hwnd, WM_INITDLG, MPFROMHWND(first), pCreateParams) && first) {
    if (WindowRec *r = winFind(first); r && r->widget) r->widget->setFocus(Qt::OtherFocusReason);
  }
  rec = winFind(hwnd);
  if (rec && (rec->style & WS_VISIBLE) && !rec->dismissed) {
    rec->widget->show();
    rec->widget->activateWindow();
  }
  return rec ? hwnd : 0;
}

// Shows the dialog (application-modal) and runs a QEventLoop until WinDismissDlg.
ULONG WinProcessDlg(HWND hwndDlg) {
  WindowRec *rec = winFind(hwndDlg);
  if (!rec || rec->kind != WinKind::Dialog) return DID_ERROR;
  if (rec->dismissed) return rec->result;
  QWidget *w = rec->widget;
  // Modality only takes effect on a window that is shown after it is set.
  if (w->windowModality() != Qt::ApplicationModal) {
    w->hide();
    w->setWindowModality(Qt::ApplicationModal);
  }
  w->show();
  w->raise();
  w->activateWindow();
  QEventLoop loop;
  rec->loop = &loop;
  ULONG dialogId = rec->dialogId;
  ModalScope scope;
  if (hookDialogActive()) QTimer::singleShot(0, w, [hwndDlg, dialogId] { hookRunDialog(hwndDlg, dialogId); });
  loop.exec();
  rec = winFind(hwndDlg);
  if (!rec) return DID_ERROR;
  rec->loop = nullptr;
  return rec->result;
}

// WinLoadDlg, WinProcessDlg, WinDestroyWindow.
ULONG WinDlgBox(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, ULONG idDlg, PVOID pCreateParams) {
  HWND hwnd = WinLoadDlg(hwndParent, hwndOwner, pfnDlgProc, hmod, idDlg, pCreateParams);
  if (!hwnd) return DID_ERROR;
  ULONG result = WinProcessDlg(hwnd);
  WinDestroyWindow(hwnd);
  return result;
}

// Hides the dialog and leaves its loop; the result stays for WinProcessDlg.
BOOL WinDismissDlg(HWND hwndDlg, ULONG usResult) {
  WindowRec *rec = winFind(hwndDlg);
  if (!rec || rec->kind != WinKind::Dialog) return FALSE;
  rec->dismissed = true;
  rec->result = usResult;
  if (rec->widget) rec->widget->hide();
  if (rec->loop) rec->loop->quit();
  return TRUE;
}

// Default dialog behaviour on the records and widgets; see dialogKey for keys.
MRESULT WinDefDlgProc(HWND hwndDlg, ULONG msg, MPARAM mp1, MPARAM mp2) {
  WindowRec *rec = winFind(hwndDlg);
  if (!rec) return 0;
  switch (msg) {
    case WM_INITDLG:
      return 0;
    case WM_COMMAND:
      WinDismissDlg(hwndDlg, SHORT1FROMMP(mp1));
      return 0;
    case WM_CLOSE:
      WinPostMsg(hwndDlg, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
      return 0;
    case WM_SYSCOMMAND:
      if (SHORT1FROMMP(mp1) == SC_CLOSE) WinPostMsg(hwndDlg, WM_CLOSE, 0, 0);
      return 0;
    case WM_CHAR:
      return MRFROMSHORT(dialogKey(rec, SHORT1FROMMP(mp1), SHORT2FROMMP(mp2)));
    case WM_PAINT:
    case WM_CONTROL:
    case WM_CONTROLPOINTER:
    case WM_HELP:
      break;
    default:
      if (msg >= WM_USER) return 0;
  }
  return WinDefWindowProc(hwndDlg, msg, mp1, mp2);
}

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
  std::vector<HWND> stops = tabStops(dlg);
  switch (code) {
    case EDI_FIRSTTABITEM: return stops.empty() ? 0 : stops.front();
    case EDI_LASTTABITEM: return stops.empty() ? 0 : stops.back();
    case EDI_NEXTTABITEM:
    case EDI_PREVTABITEM: {
      auto it = std::find(stops.begin(), stops.end(), hwnd);
      if (it == stops.end()) return stops.empty() ? 0 : stops.front();
      if (code == EDI_NEXTTABITEM) return ++it == stops.end() ? stops.front() : *it;
      return it == stops.begin() ? stops.back() : *--it;
    }
  }
  std::vector<HWND> group = groupOf(hwnd);
  if (group.empty()) return 0;
  auto it = std::find(group.begin(), group.end(), hwnd);
  switch (code) {
    case EDI_FIRSTGROUPITEM: return group.front();
    case EDI_LASTGROUPITEM: return group.back();
    case EDI_NEXTGROUPITEM: return it == group.end() || ++it == group.end() ? group.front() : *it;
    case EDI_PREVGROUPITEM: return it == group.end() || it == group.begin() ? group.back() : *--it;
  }
  return 0;
}
