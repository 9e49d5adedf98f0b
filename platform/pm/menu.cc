// Menus (QMenuBar and QMenu with one QAction per item), the system menu, and accelerator tables
// (QShortcut on the frame).
#include <QApplication>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>
#include <map>

#include "res_format.h"
#include "win_internal.h"

namespace {

QString menuText(const char *text) {
  QString s = QString::fromUtf8(text ? text : "");
  s.replace("&", "&&");
  s.replace("~", "&");
  return s;
}

// The QMenuBar or QMenu of a menu window.
QWidget *menuWidget(HWND hwnd) {
  WindowRec *rec = winFind(hwnd);
  return rec && rec->kind == WinKind::Menu ? rec->widget.data() : nullptr;
}

QList<QAction *> actionsOf(HWND hwnd) {
  QWidget *w = menuWidget(hwnd);
  return w ? w->actions() : QList<QAction *>();
}

HWND subMenuOf(QAction *a) { return a->property("tkSub").toUInt(); }

// The item with this id in the menu (and, when asked, in its pull-downs); *in gets its menu.
QAction *findItem(HWND menu, USHORT id, bool search, HWND *in) {
  for (QAction *a : actionsOf(menu)) {
    if (a->property("tkId").toUInt() == id && !a->isSeparator()) {
      if (in) *in = menu;
      return a;
    }
  }
  if (!search) return nullptr;
  for (QAction *a : actionsOf(menu))
    if (HWND sub = subMenuOf(a))
      if (QAction *found = findItem(sub, id, true, in)) return found;
  return nullptr;
}

USHORT attributesOf(QAction *a) {
  USHORT attr = 0;
  if (!a->isEnabled()) attr |= MIA_DISABLED;
  if (a->isChecked()) attr |= MIA_CHECKED;
  return attr;
}

void setAttributes(QAction *a, USHORT mask, USHORT values) {
  if (mask & MIA_DISABLED) a->setEnabled(!(values & MIA_DISABLED));
  if (mask & MIA_CHECKED) {
    a->setCheckable(true);
    a->setChecked(values & MIA_CHECKED);
  }
}

// The window that receives the menu's commands: the owner of the top menu.
HWND commandTarget(HWND menu) {
  WindowRec *rec = winFind(menu);
  return rec ? rec->owner : 0;
}

HWND newMenuWindow(QWidget *w, HWND owner, ULONG id);

// A choice posts WM_COMMAND (WM_SYSCOMMAND for MIS_SYSCOMMAND items) to the menu's owner.
QAction *addItem(HWND menu, int position, USHORT style, USHORT attribute, USHORT id, const char *text, HWND sub) {
  QWidget *w = menuWidget(menu);
  if (!w) return nullptr;
  QAction *a = new QAction(menuText(text), w);
  if (style & MIS_SEPARATOR) a->setSeparator(true);
  a->setProperty("tkId", QVariant::fromValue<uint>(id));
  a->setProperty("tkStyle", QVariant::fromValue<uint>(style));
  if (sub) {
    a->setProperty("tkSub", QVariant::fromValue<uint>(sub));
    if (auto *pull = qobject_cast<QMenu *>(menuWidget(sub))) a->setMenu(pull);
  }
  setAttributes(a, MIA_DISABLED | MIA_CHECKED, attribute);
  if (!(attribute & MIA_CHECKED)) a->setCheckable(false);
  HWND owner = commandTarget(menu);
  QObject::connect(a, &QAction::triggered, [owner, id, style] {
    ULONG msg = (style & MIS_SYSCOMMAND) ? WM_SYSCOMMAND : WM_COMMAND;
    WinPostMsg(owner, msg, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_MENU, FALSE));
  });
  QList<QAction *> list = w->actions();
  if (position < 0 || position >= list.size())
    w->addAction(a);
  else
    w->insertAction(list[position], a);
  return a;
}

HWND newMenuWindow(QWidget *w, HWND owner, ULONG id) {
  WindowRec *rec = winNew(WinKind::Menu);
  if (!rec) return 0;
  rec->className = WC_MENU;
  rec->proc = menuProc;
  rec->owner = owner;
  rec->id = id;
  rec->style = WS_VISIBLE;
  winSetWidget(rec, w);
  return rec->hwnd;
}

// Pull-downs tell the owner they are about to open (WM_INITMENU with their id), and that they
// closed once no menu is left open (WM_MENUEND with their id): the check waits for the events
// already queued, so moving from one pull-down of a menu bar to the next ends nothing.
HWND newPullDown(QWidget *parentWidget, HWND parentMenu, HWND owner, ULONG id) {
  auto *pull = new QMenu(parentWidget);
  HWND hwnd = newMenuWindow(pull, owner, id);
  WindowRec *rec = winFind(hwnd);
  rec->parent = parentMenu;
  if (WindowRec *parent = winFind(parentMenu)) parent->children.push_back(hwnd);
  QObject::connect(pull, &QMenu::aboutToShow, [owner, id, hwnd] {
    if (winIsLive(hwnd)) WinSendMsg(owner, WM_INITMENU, MPFROMSHORT(id), MPFROMHWND(hwnd));
  });
  QObject::connect(pull, &QMenu::aboutToHide, pull, [pull, owner, id, hwnd] {
    QTimer::singleShot(0, pull, [owner, id, hwnd] {
      if (winIsLive(hwnd) && !QApplication::activePopupWidget())
        WinSendMsg(owner, WM_MENUEND, MPFROMSHORT(id), MPFROMHWND(hwnd));
    });
  });
  return hwnd;
}

void fill(HWND menu, const TkMenuTemplate *items, HWND owner) {
  for (const TkMenuTemplate *item = items; item && item->style; item++) {
    HWND sub = 0;
    if ((item->style & MIS_SUBMENU) && item->submenu) {
      sub = newPullDown(menuWidget(menu), menu, owner, item->id);
      fill(sub, item->submenu, owner);
    }
    addItem(menu, -1, item->style, item->attribute, item->id, item->text, sub);
  }
}

struct AccelTable {
  std::vector<TkAccelEntry> entries;
};
std::map<HACCEL, AccelTable> accelTables;
HACCEL nextAccel = 1;

}  // namespace

HWND menuCreateFromTemplate(const TkMenuTemplate *items, HWND owner, bool bar, QWidget *parentWidget) {
  QWidget *w = bar ? static_cast<QWidget *>(new QMenuBar(parentWidget)) : new QMenu(parentWidget);
  HWND menu = newMenuWindow(w, owner, 0);
  fill(menu, items, owner);
  return menu;
}

// The system menu: one item SC_SYSMENU whose pull-down holds Restore, Move, Size, Minimize,
// Maximize and Close; Alt+Space opens it (the window manager's own menu is not ours to extend).
HWND menuCreateSystem(HWND frame) {
  WindowRec *frameRec = winFind(frame);
  QWidget *frameWidget = frameRec ? frameRec->widget.data() : nullptr;
  static const TkMenuTemplate kPullDown[] = {{MIS_TEXT | MIS_SYSCOMMAND, 0, SC_RESTORE, "~Restore", nullptr},
                                             {MIS_TEXT | MIS_SYSCOMMAND, 0, SC_MOVE, "~Move", nullptr},
                                             {MIS_TEXT | MIS_SYSCOMMAND, 0, SC_SIZE, "~Size", nullptr},
                                             {MIS_TEXT | MIS_SYSCOMMAND, 0, SC_MINIMIZE, "Mi~nimize", nullptr},
                                             {MIS_TEXT | MIS_SYSCOMMAND, 0, SC_MAXIMIZE, "Ma~ximize", nullptr},
                                             {MIS_SEPARATOR, 0, 0, nullptr, nullptr},
                                             {MIS_TEXT | MIS_SYSCOMMAND, 0, SC_CLOSE, "~Close\tAlt+F4", nullptr},
                                             {0, 0, 0, nullptr, nullptr}};
  static const TkMenuTemplate kTop[] = {{MIS_SUBMENU | MIS_SYSCOMMAND, 0, SC_SYSMENU, "", kPullDown},
                                        {0, 0, 0, nullptr, nullptr}};
  HWND menu = menuCreateFromTemplate(kTop, frame, false, frameWidget);
  WindowRec *rec = winFind(menu);
  rec->id = FID_SYSMENU;
  rec->parent = frame;
  for (QAction *a : actionsOf(menu))
    if (a->menu()) a->menu()->setAccessibleName("Window menu");
  if (frameWidget) {
    auto *shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), frameWidget);
    QObject::connect(shortcut, &QShortcut::activated, [frame] { menuOpenSystem(frame); });
  }
  return menu;
}

QMenu *menuSystemPullDown(HWND frame) {
  WindowRec *frameRec = winFind(frame);
  if (!frameRec || !winFind(frameRec->fidSysMenu)) return nullptr;
  for (QAction *a : actionsOf(frameRec->fidSysMenu))
    if (a->menu()) return a->menu();
  return nullptr;
}

// The pull-down opens at the client area's top-left corner, inside the window, also while the
// frame controls are hidden: the keys help promises it whatever the frame shows.
bool menuOpenSystem(HWND frame) {
  WindowRec *frameRec = winFind(frame);
  QMenu *pull = menuSystemPullDown(frame);
  if (!pull || !frameRec->widget) return false;
  QWidget *w = frameRec->widget;
  WindowRec *client = winFind(frameRec->client);
  QWidget *anchor = client && client->widget ? client->widget.data() : w;
  pull->popup(anchor->mapToGlobal(QPoint(0, 0)));
  return true;
}

// MM_* messages on the QActions of the menu.
MRESULT menuProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  WindowRec *rec = winFind(hwnd);
  if (!rec || !rec->widget) return 0;
  USHORT id = SHORT1FROMMP(mp1);
  bool search = SHORT2FROMMP(mp1) != 0;
  HWND in = 0;
  switch (msg) {
    case MM_QUERYITEMCOUNT:
      return MRFROMSHORT(actionsOf(hwnd).size());
    case MM_ISITEMVALID:
      return MRFROMSHORT(findItem(hwnd, id, search, nullptr) != nullptr);
    case MM_SETITEMATTR: {
      QAction *a = findItem(hwnd, id, search, nullptr);
      if (!a) return 0;
      setAttributes(a, SHORT1FROMMP(mp2), SHORT2FROMMP(mp2));
      return MRFROMSHORT(TRUE);
    }
    case MM_QUERYITEMATTR: {
      QAction *a = findItem(hwnd, id, search, nullptr);
      return a ? MRFROMSHORT(attributesOf(a) & SHORT1FROMMP(mp2)) : 0;
    }
    case MM_QUERYITEM: {
      QAction *a = findItem(hwnd, id, search, &in);
      auto *item = static_cast<PMENUITEM>(PVOIDFROMMP(mp2));
      if (!a || !item) return 0;
      item->iPosition = static_cast<SHORT>(actionsOf(in).indexOf(a));
      item->afStyle = static_cast<USHORT>(a->property("tkStyle").toUInt());
      item->afAttribute = attributesOf(a);
      item->id = id;
      item->hwndSubMenu = subMenuOf(a);
      item->hItem = 0;
      return MRFROMSHORT(TRUE);
    }
    case MM_INSERTITEM: {
      auto *item = static_cast<PMENUITEM>(PVOIDFROMMP(mp1));
      if (!item) return MRFROMSHORT(MIT_ERROR);
      QAction *a = addItem(hwnd, item->iPosition, item->afStyle, item->afAttribute, item->id,
                           static_cast<const char *>(PVOIDFROMMP(mp2)), item->hwndSubMenu);
      if (!a) return MRFROMSHORT(MIT_ERROR);
      if (WindowRec *sub = winFind(item->hwndSubMenu)) {
        sub->parent = hwnd;
        rec->children.push_back(item->hwndSubMenu);
      }
      return MRFROMSHORT(actionsOf(hwnd).indexOf(a));
    }
    case MM_DELETEITEM:
    case MM_REMOVEITEM: {
      QAction *a = findItem(hwnd, id, search, &in);
      if (!a) return MRFROMSHORT(actionsOf(hwnd).size());
      HWND sub = subMenuOf(a);
      menuWidget(in)->removeAction(a);
      a->deleteLater();
      if (sub && msg == MM_DELETEITEM) WinDestroyWindow(sub);
      return MRFROMSHORT(actionsOf(in).size());
    }
    case MM_SETITEMTEXT: {
      QAction *a = findItem(hwnd, id, true, nullptr);
      if (!a) return 0;
      a->setText(menuText(static_cast<const char *>(PVOIDFROMMP(mp2))));
      return MRFROMSHORT(TRUE);
    }
    case MM_QUERYITEMTEXT: {
      QAction *a = findItem(hwnd, id, true, nullptr);
      if (!a) return 0;
      QString text = a->text();
      text.replace("&&", "\x01").replace("&", "~").replace("\x01", "&");
      return MRFROMLONG(copyOut(text.toStdString(), SHORT2FROMMP(mp1), static_cast<char *>(PVOIDFROMMP(mp2))));
    }
    // A pull-down item opens its pull-down (QMenuBar::setActiveAction); a command item is chosen.
    case MM_SELECTITEM: {
      QAction *a = findItem(hwnd, id, search, &in);
      if (!a || !a->isEnabled()) return 0;
      QWidget *w = menuWidget(in);
      if (a->menu()) {
        if (auto *bar = qobject_cast<QMenuBar *>(w))
          bar->setActiveAction(a);
        else if (auto *menu = qobject_cast<QMenu *>(w))
          menu->setActiveAction(a);
        else
          a->menu()->popup(QCursor::pos());
      } else {
        a->trigger();
      }
      return MRFROMSHORT(TRUE);
    }
  }
  return 0;
}

// A menu bar on a frame (FID_MENU, set into the frame's layout) or a pull-down menu.
HWND WinLoadMenu(HWND hwndFrame, HMODULE hmod, ULONG idMenu) {
  auto *items = static_cast<const TkMenuTemplate *>(resFind(hmod, "TkMenu" + std::to_string(idMenu)));
  if (!items) return 0;
  WindowRec *frame = winFind(hwndFrame);
  if (!frame || frame->kind != WinKind::Frame) {
    HWND menu = menuCreateFromTemplate(items, hwndFrame, false, frame ? frame->widget.data() : nullptr);
    if (WindowRec *rec = winFind(menu)) rec->id = idMenu;
    return menu;
  }
  if (frame->fidMenu) WinDestroyWindow(frame->fidMenu);
  frame = winFind(hwndFrame);
  HWND menu = menuCreateFromTemplate(items, hwndFrame, true, frame->widget);
  WindowRec *rec = winFind(menu);
  rec->id = FID_MENU;
  rec->parent = hwndFrame;
  frame->fidMenu = menu;
  if (QLayout *layout = frame->widget->layout()) layout->setMenuBar(rec->widget);
  frameApplyControls(frame);
  return menu;
}

// Copies the module's TkAccel<id> table.
HACCEL WinLoadAccelTable(HAB, HMODULE hmod, ULONG idAccelTable) {
  auto *entries = static_cast<const TkAccelEntry *>(resFind(hmod, "TkAccel" + std::to_string(idAccelTable)));
  if (!entries) return 0;
  AccelTable table;
  for (const TkAccelEntry *e = entries; e->cmd; e++) table.entries.push_back(*e);
  HACCEL h = nextAccel++;
  accelTables[h] = table;
  return h;
}

// One QShortcut per entry on the frame widget, posting WM_COMMAND (CMDSRC_ACCELERATOR).
BOOL WinSetAccelTable(HAB, HACCEL haccel, HWND hwndFrame) {
  auto it = accelTables.find(haccel);
  WindowRec *frame = winFind(hwndFrame);
  if (it == accelTables.end() || !frame || !frame->widget) return FALSE;
  frame->accel = haccel;
  for (const TkAccelEntry &e : it->second.entries) {
    int key = (e.fs & AF_VIRTUALKEY) ? vkToQtKey(e.key) : QChar(e.key).toUpper().unicode();
    if (!key) continue;
    int mods = 0;
    if (e.fs & AF_SHIFT) mods |= Qt::SHIFT;
    if (e.fs & AF_CONTROL) mods |= Qt::CTRL;
    if (e.fs & AF_ALT) mods |= Qt::ALT;
    auto *shortcut = new QShortcut(QKeySequence(mods | key), frame->widget);
    USHORT cmd = e.cmd, fs = e.fs;
    QObject::connect(shortcut, &QShortcut::activated, [hwndFrame, cmd, fs] {
      ULONG msg = (fs & AF_SYSCOMMAND) ? WM_SYSCOMMAND : (fs & AF_HELP) ? WM_HELP : WM_COMMAND;
      WinPostMsg(hwndFrame, msg, MPFROMSHORT(cmd), MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
    });
  }
  return TRUE;
}

// Forgets the table (shortcuts already made stay with their frame).
BOOL WinDestroyAccelTable(HACCEL haccel) { return accelTables.erase(haccel) ? TRUE : FALSE; }
