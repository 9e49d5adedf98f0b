// Dialogs from templates: creation in dialog units, the modal loop, dismissal and the default
// dialog procedure (its keys are in dialog_keys.cc, the dialog item calls in dialog_items.cc).
#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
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

// The dialog's record, filled in from its template.
WindowRec *newDialogRecord(const TkDlgTemplate *tpl, HWND owner, PFNWP proc, ULONG idDlg) {
  WindowRec *rec = winNew(WinKind::Dialog);
  if (!rec) return nullptr;
  rec->className = "TkDialog";
  rec->proc = proc ? proc : WinDefDlgProc;
  rec->parent = HWND_DESKTOP;
  rec->owner = owner;
  rec->id = idDlg;
  rec->dialogId = idDlg;
  rec->style = tpl->style;
  rec->frameFlags = tpl->frameFlags;
  rec->text = tpl->title ? tpl->title : "";
  dialogUnits(tpl->font, &rec->unitX, &rec->unitY);
  return rec;
}

// The window decorations of the template's frame flags.
Qt::WindowFlags dialogWindowFlags(ULONG frameFlags) {
  Qt::WindowFlags flags = Qt::Dialog;
  if (frameFlags && !(frameFlags & FCF_TITLEBAR)) {
    flags |= Qt::FramelessWindowHint;
  } else if (frameFlags) {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (frameFlags & FCF_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  }
  return flags;
}

// The dialog's top-level widget: font, title, decorations, and its place in dialog units (y up
// from the bottom of the screen).
void makeDialogWidget(WindowRec *rec, const TkDlgTemplate *tpl) {
  QWidget *w = tkWidgetCreate(rec->hwnd, nullptr);
  winSetWidget(rec, w);
  w->setFont(dialogFont(tpl->font));
  w->setWindowTitle(QString::fromUtf8(rec->text.c_str()));
  w->setWindowFlags(dialogWindowFlags(tpl->frameFlags));
  int width = static_cast<int>(tpl->cx * rec->unitX + 0.5), height = static_cast<int>(tpl->cy * rec->unitY + 0.5);
  w->setGeometry(static_cast<int>(tpl->x * rec->unitX), screenHeight() - static_cast<int>(tpl->y * rec->unitY) - height,
                 width, height);
  w->setFixedSize(width, height);
}

// An owned dialog stays above its owner's window (a transient window for the window manager).
void keepAboveOwner(QWidget *w, HWND owner) {
  WindowRec *ownerRec = winFind(owner);
  if (!ownerRec || !ownerRec->widget) return;
  QWidget *ownerTop = ownerRec->widget->window();
  if (!ownerTop->windowHandle()) return;
  w->winId();
  w->windowHandle()->setTransientParent(ownerTop->windowHandle());
}

// The template's controls, created hidden and then shown as their style says.
void createDialogItems(WindowRec *rec, const TkDlgTemplate *tpl) {
  HWND hwnd = rec->hwnd;
  double ux = rec->unitX, uy = rec->unitY;
  for (USHORT i = 0; i < tpl->itemCount; i++) {
    const TkDlgItem &item = tpl->items[i];
    int cx = static_cast<int>(item.cx * ux + 0.5), cy = static_cast<int>(item.cy * uy + 0.5);
    HWND child = WinCreateWindow(hwnd, item.windowClass, item.text, item.style & ~WS_VISIBLE,
                                 static_cast<int>(item.x * ux + 0.5), static_cast<int>(item.y * uy + 0.5), cx, cy, hwnd,
                                 HWND_TOP, item.id, nullptr, nullptr);
    if (!child) continue;
    WindowRec *childRec = winFind(child);
    childRec->style = item.style;
    if (childRec->widget) {
      childRec->widget->setVisible(item.style & WS_VISIBLE);
      // Group boxes lie under the controls they frame.
      if (childRec->ctl == CtlClass::Static && (item.style & 0x3F) == SS_GROUPBOX) childRec->widget->lower();
    }
  }
}

// WM_INITDLG (the first tab stop takes the focus unless the procedure answers TRUE), then the
// dialog shows unless it was dismissed or is not WS_VISIBLE. The procedure may destroy it.
void initAndShow(HWND hwnd, PVOID createParams) {
  std::vector<HWND> stops = dialogTabStops(winFind(hwnd));
  HWND first = stops.empty() ? 0 : stops.front();
  if (!winCall(hwnd, WM_INITDLG, MPFROMHWND(first), createParams) && first) {
    if (WindowRec *r = winFind(first); r && r->widget) r->widget->setFocus(Qt::OtherFocusReason);
  }
  WindowRec *rec = winFind(hwnd);
  if (rec && (rec->style & WS_VISIBLE) && !rec->dismissed) {
    rec->widget->show();
    rec->widget->activateWindow();
  }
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
  (void)hwndParent;  // dialogs are top-level windows here, whatever their parent
  WindowRec *rec = newDialogRecord(tpl, hwndOwner, pfnDlgProc, idDlg);
  if (!rec) return 0;
  HWND hwnd = rec->hwnd;
  makeDialogWidget(rec, tpl);
  keepAboveOwner(rec->widget, hwndOwner);
  createDialogItems(rec, tpl);
  initAndShow(hwnd, pCreateParams);
  return winFind(hwnd) ? hwnd : 0;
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
