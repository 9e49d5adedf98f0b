// The switch list: the main window's own taskbar entry; switching raises and activates it.
#include <map>

#include "win_internal.h"

namespace {
std::map<HSWITCH, SWCNTRL> entries;
HSWITCH nextSwitch = 1;
}  // namespace

// Every top-level Qt window already has its taskbar entry; the entry's title becomes its title
// when the window has none, and SWL_INVISIBLE keeps it off the taskbar (Qt::Tool).
HSWITCH WinAddSwitchEntry(PSWCNTRL pswctl) {
  if (!pswctl) return 0;
  WindowRec *rec = winFind(pswctl->hwnd);
  if (rec && rec->widget) {
    if (rec->widget->windowTitle().isEmpty()) rec->widget->setWindowTitle(QString::fromUtf8(pswctl->szSwtitle));
    if (pswctl->uchVisibility & SWL_INVISIBLE) rec->widget->setWindowFlag(Qt::Tool, true);
  }
  HSWITCH h = nextSwitch++;
  entries[h] = *pswctl;
  return h;
}

// Forgets the entry; the window keeps its taskbar button while it exists.
ULONG WinRemoveSwitchEntry(HSWITCH hsw) { return entries.erase(hsw) ? 0 : 1; }

// showNormal when minimised, then raise and activateWindow.
ULONG WinSwitchToProgram(HSWITCH hsw) {
  auto it = entries.find(hsw);
  if (it == entries.end()) return 1;
  WindowRec *rec = winFind(it->second.hwnd);
  if (!rec || !rec->widget) return 1;
  QWidget *w = rec->widget;
  if (w->isMinimized()) w->showNormal();
  w->show();
  w->raise();
  w->activateWindow();
  return 0;
}

// The entry recorded for the window.
HSWITCH WinQuerySwitchHandle(HWND hwnd, ULONG) {
  for (auto &[h, entry] : entries)
    if (entry.hwnd == hwnd) return h;
  return 0;
}
