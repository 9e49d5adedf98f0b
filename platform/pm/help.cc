// The help manager: help instances whose panels (HTML in the resource module) are shown by id
// in a help window (QTextBrowser).
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <map>
#include <set>

#include "res_format.h"
#include "win_internal.h"

namespace {

struct HelpInstance {
  std::string title;
  HMODULE hmod = 0;
  ULONG tableId = 0;
  std::set<HWND> associated;
  QPointer<QTextBrowser> window;
};
std::map<HWND, HelpInstance> instances;

const TkHelpPanel *findPanel(const HelpInstance &help, ULONG id) {
  return static_cast<const TkHelpPanel *>(resFind(help.hmod, "TkHelpPanel" + std::to_string(id)));
}

const TkHelpTableEntry *helpTable(const HelpInstance &help) {
  return static_cast<const TkHelpTableEntry *>(resFind(help.hmod, "TkHelpTable" + std::to_string(help.tableId)));
}

QTextBrowser *helpWindow(HWND instance) {
  HelpInstance &help = instances[instance];
  if (!help.window) {
    help.window = new QTextBrowser;
    help.window->setOpenLinks(false);
    help.window->resize(520, 420);
    help.window->setAccessibleName("Help");
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), help.window);
    QObject::connect(close, &QShortcut::activated, help.window, &QWidget::hide);
    QObject::connect(help.window, &QTextBrowser::anchorClicked, [instance](const QUrl &url) {
      WinSendMsg(instance, HM_DISPLAY_HELP, MPFROMSHORT(url.path().toUShort()), MPFROMSHORT(HM_RESOURCEID));
    });
  }
  return help.window;
}

// The help window's own page: how to use help, whatever program it serves.
const char kUsingHelp[] =
    "<h2>Using help</h2>"
    "<p>Help shows a page about the window you are working in. Press <b>F1</b> in a window for its page.</p>"
    "<ul><li>Click an underlined link, or move to it with <b>Tab</b> and press <b>Enter</b>, to show the page "
    "it names.</li>"
    "<li>The Help menu of the program lists the index of all pages, the general help, the keys help and "
    "this page.</li>"
    "<li><b>Page Up</b>, <b>Page Down</b> and the arrow keys scroll a long page.</li>"
    "<li><b>Esc</b> closes the help window; the program goes on where you left it.</li></ul>";

// Shows a page in the help window and brings it to the front.
void showPage(HWND instance, const QString &title, const QString &html, const QVariant &panel) {
  QTextBrowser *window = helpWindow(instance);
  window->setWindowTitle(title);
  window->setHtml(html);
  window->setProperty("tkPanel", panel);
  window->show();
  window->raise();
  window->activateWindow();
}

// 0 when the panel was shown, 1 when there is no such panel.
ULONG showPanel(HWND instance, ULONG id) {
  HelpInstance &help = instances[instance];
  const TkHelpPanel *panel = findPanel(help, id);
  if (!panel) return 1;
  showPage(instance, QString::fromUtf8((help.title + " - " + (panel->title ? panel->title : "")).c_str()),
           QString::fromUtf8(panel->html ? panel->html : ""), QVariant::fromValue<uint>(id));
  return 0;
}

// The id the help table knows the window by: its dialog template or frame resource id.
ULONG helpWindowId(HWND hwnd) {
  for (WindowRec *rec = winFind(hwnd); rec; rec = winFind(rec->parent))
    if (rec->kind == WinKind::Dialog || rec->kind == WinKind::Frame) return rec->id;
  return 0;
}

// The instance associated with the window, its parents or its owners.
HWND instanceFor(HWND hwnd) {
  for (int depth = 0; hwnd && depth < 32; depth++) {
    for (auto &[instance, help] : instances)
      if (help.associated.count(hwnd)) return instance;
    WindowRec *rec = winFind(hwnd);
    if (!rec) return 0;
    hwnd = rec->parent != HWND_DESKTOP && rec->parent ? rec->parent : rec->owner;
  }
  return 0;
}

ULONG extendedHelp(HWND instance, HWND window) {
  const TkHelpTableEntry *table = helpTable(instances[instance]);
  ULONG id = helpWindowId(window);
  for (const TkHelpTableEntry *e = table; e && e->windowId; e++)
    if (e->windowId == id) return showPanel(instance, e->extendedPanel);
  return 1;
}

// The panels of the help table, each a link.
ULONG showIndex(HWND instance) {
  HelpInstance &help = instances[instance];
  const TkHelpTableEntry *table = helpTable(help);
  if (!table) return 1;
  QString html = "<h2>" + QString::fromUtf8(help.title.c_str()).toHtmlEscaped() + "</h2><ul>";
  std::set<ULONG> seen;
  for (const TkHelpTableEntry *e = table; e->windowId; e++) {
    const TkHelpPanel *panel = findPanel(help, e->extendedPanel);
    if (!panel || !seen.insert(e->extendedPanel).second) continue;
    html += QString("<li><a href=\"panel:%1\">%2</a></li>")
                .arg(e->extendedPanel)
                .arg(QString::fromUtf8(panel->title ? panel->title : "").toHtmlEscaped());
  }
  showPage(instance, QString::fromUtf8(help.title.c_str()), html + "</ul>", QVariant());
  return 0;
}

HWND activeAssociated(HWND instance) {
  HWND active = WinQueryActiveWindow(HWND_DESKTOP);
  HelpInstance &help = instances[instance];
  if (active && instanceFor(active) == instance) return active;
  return help.associated.empty() ? 0 : *help.associated.begin();
}

MRESULT helpProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM) {
  if (!instances.count(hwnd)) return MRFROMSHORT(1);
  switch (msg) {
    case HM_DISPLAY_HELP: {
      // Without a panel the help window shows how to use help itself.
      ULONG panel = SHORT1FROMMP(mp1);
      if (panel) return MRFROMLONG(showPanel(hwnd, panel));
      showPage(hwnd, QString::fromUtf8((instances[hwnd].title + " - Using help").c_str()), kUsingHelp, QVariant());
      return 0;
    }
    case HM_EXT_HELP:
      return MRFROMLONG(extendedHelp(hwnd, activeAssociated(hwnd)));
    case HM_KEYS_HELP: {
      HWND app = activeAssociated(hwnd);
      ULONG panel = LONGFROMMR(WinSendMsg(app, HM_QUERY_KEYS_HELP, 0, 0));
      return MRFROMLONG(panel ? showPanel(hwnd, panel) : 1);
    }
    case HM_HELP_INDEX:
    case HM_HELP_CONTENTS:
      return MRFROMLONG(showIndex(hwnd));
    case HM_DISMISS_WINDOW:
      if (instances[hwnd].window) instances[hwnd].window->hide();
      return 0;
    case HM_SET_HELP_WINDOW_TITLE:
      instances[hwnd].title =
          static_cast<const char *>(PVOIDFROMMP(mp1)) ? static_cast<const char *>(PVOIDFROMMP(mp1)) : "";
      return 0;
  }
  return 0;
}

}  // namespace

// WM_HELP reaching the default procedure shows the window's extended help.
bool helpForWindow(HWND hwnd, ULONG msg, MPARAM, MPARAM, MRESULT *result) {
  if (msg != WM_HELP) return false;
  HWND instance = instanceFor(hwnd);
  *result = 0;
  if (instance) extendedHelp(instance, hwnd);
  return true;
}

// An object window whose procedure answers HM_* messages; the help table must exist.
HWND WinCreateHelpInstance(HAB, PHELPINIT phinit) {
  if (!phinit || !pmEnsureApp()) return 0;
  HelpInstance help;
  help.title = phinit->pszHelpWindowTitle ? phinit->pszHelpWindowTitle : "";
  help.hmod = phinit->hmodHelpTableModule;
  help.tableId = static_cast<ULONG>(reinterpret_cast<uintptr_t>(phinit->phtHelpTable)) & 0xFFFF;
  if (!helpTable(help)) {
    phinit->ulReturnCode = 1;
    return 0;
  }
  WindowRec *rec = winNew(WinKind::Object);
  if (!rec) return 0;
  rec->className = "TkHelpInstance";
  rec->proc = helpProc;
  rec->parent = HWND_OBJECT;
  instances[rec->hwnd] = help;
  phinit->ulReturnCode = 0;
  return rec->hwnd;
}

// Deletes the help window and the instance's object window.
BOOL WinDestroyHelpInstance(HWND hwndHelpInstance) {
  auto it = instances.find(hwndHelpInstance);
  if (it == instances.end()) return FALSE;
  if (it->second.window) it->second.window->deleteLater();
  instances.erase(it);
  WinDestroyWindow(hwndHelpInstance);
  return TRUE;
}

// Associating with 0 removes the window from every instance.
BOOL WinAssociateHelpInstance(HWND hwndHelpInstance, HWND hwndApp) {
  if (!hwndHelpInstance) {
    for (auto &[h, help] : instances) help.associated.erase(hwndApp);
    return TRUE;
  }
  auto it = instances.find(hwndHelpInstance);
  if (it == instances.end() || !winFind(hwndApp)) return FALSE;
  it->second.associated.insert(hwndApp);
  return TRUE;
}

// The instance associated with the window or its parents and owners.
HWND WinQueryHelpInstance(HWND hwndApp) { return instanceFor(hwndApp); }
