// Window tests: creation and destruction order, painting, positions, frames and their controls,
// menus and accelerators, keys and mouse, strings, pointers and help from a resource module.
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWidget>

#include "dos_module.h"
#include "win_test_util.h"

namespace {

QWidget *widgetOf(HWND hwnd) {
  for (QWidget *w : QApplication::allWidgets())
    if (w->property("tkHwnd").toUInt() == hwnd) return w;
  return nullptr;
}

class WindowTest : public PmTest {
 protected:
  void SetUp() override {
    PmTest::SetUp();
    char fail[40];
    ASSERT_EQ(DosLoadModule(fail, sizeof fail, "PMTESTRES", &module_), NO_ERROR) << fail;
  }
  void TearDown() override {
    DosFreeModule(module_);
    PmTest::TearDown();
  }
  HWND makeFrame(ULONG flags, HWND *client) {
    HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "TestRecorder", "Tockley", 0, module_, 99, client);
    EXPECT_NE(frame, 0u);
    return frame;
  }
  HMODULE module_ = 0;
};

// WM_CREATE carries the creation data; WM_DESTROY reaches a parent before its children; every
// handle of the tree is dead afterwards.
TEST_F(WindowTest, CreateAndDestroyOrder) {
  HWND parent = makeRecorder(true);
  HWND child = WinCreateWindow(parent, "TestRecorder", "child", WS_VISIBLE, 0, 0, 50, 20, parent, HWND_TOP, 12, nullptr,
                               nullptr);
  HWND grandchild =
      WinCreateWindow(child, WC_BUTTON, "b", WS_VISIBLE, 0, 0, 20, 10, child, HWND_TOP, 13, nullptr, nullptr);
  ASSERT_TRUE(child && grandchild);
  std::vector<SeenMsg> creates = seenOf(WM_CREATE);
  ASSERT_EQ(creates.size(), 2u);
  EXPECT_EQ(creates[1].hwnd, child);
  EXPECT_EQ(WinQueryWindow(child, QW_PARENT), parent);
  EXPECT_EQ(WinWindowFromID(parent, 12), child);
  EXPECT_EQ(WinQueryWindowUShort(child, QWS_ID), 12);
  ASSERT_TRUE(WinSetWindowULong(child, QWL_USER, 0xDEADBEEF));
  EXPECT_EQ(WinQueryWindowULong(child, QWL_USER), 0xDEADBEEFu);
  int value = 3;
  ASSERT_TRUE(WinSetWindowPtr(child, QWL_USER, &value));
  EXPECT_EQ(WinQueryWindowPtr(child, QWL_USER), &value);
  seenMessages().clear();
  ASSERT_TRUE(WinDestroyWindow(parent));
  std::vector<SeenMsg> destroys = seenOf(WM_DESTROY);
  ASSERT_EQ(destroys.size(), 2u);
  EXPECT_EQ(destroys[0].hwnd, parent);
  EXPECT_EQ(destroys[1].hwnd, child);
  for (HWND h : {parent, child, grandchild}) {
    EXPECT_FALSE(WinIsWindow(hab_, h));
    // Gone from the table, not only marked: no procedure runs and no state changes.
    EXPECT_FALSE(WinSetWindowText(h, "dead"));
    EXPECT_EQ(WinQueryWindowULong(h, QWL_USER), 0u);
  }
  seenMessages().clear();
  WinSendMsg(child, WM_USER + 1, MPVOID, MPVOID);
  EXPECT_TRUE(seenMessages().empty());
  PmTestPumpEvents();
}

// Positions are pixels from the lower left of the parent (the screen for top levels); a size
// change is WM_SIZE with the old and new sizes.
TEST_F(WindowTest, PositionsUseLowerLeftOrigin) {
  HWND top = makeRecorder(true);
  RECTL screen;
  ASSERT_TRUE(WinQueryWindowRect(HWND_DESKTOP, &screen));
  EXPECT_EQ(screen.xRight, WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN));
  EXPECT_EQ(screen.yTop, WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN));
  RECTL work;
  ASSERT_TRUE(WinQueryDesktopWorkArea(HWND_DESKTOP, &work));
  EXPECT_TRUE(work.xLeft >= 0 && work.yBottom >= 0 && work.xRight <= screen.xRight && work.yTop <= screen.yTop);
  EXPECT_TRUE(work.xRight > work.xLeft && work.yTop > work.yBottom);
  ASSERT_TRUE(WinSetWindowPos(top, HWND_TOP, 30, 40, 300, 200, SWP_MOVE | SWP_SIZE));
  SWP swp;
  ASSERT_TRUE(WinQueryWindowPos(top, &swp));
  EXPECT_EQ(std::make_tuple(swp.x, swp.y, swp.cx, swp.cy), std::make_tuple(30, 40, 300, 200));
  // A top level is placed by its frame's corner; the client lies within the decorations.
  EXPECT_EQ(widgetOf(top)->y(), screen.yTop - 40 - 200);
  EXPECT_GE(widgetOf(top)->geometry().y(), widgetOf(top)->y());
  std::vector<SeenMsg> sizes = seenOf(WM_SIZE);
  ASSERT_FALSE(sizes.empty());
  EXPECT_EQ(SHORT1FROMMP(sizes.back().mp2), 300);
  EXPECT_EQ(SHORT2FROMMP(sizes.back().mp2), 200);
  HWND child = WinCreateWindow(top, "TestRecorder", "", WS_VISIBLE, 10, 0, 50, 20, top, HWND_TOP, 1, nullptr, nullptr);
  EXPECT_EQ(widgetOf(child)->geometry(), QRect(10, 180, 50, 20));
  POINTL p = {0, 0};  // the child's lower-left corner, in the parent
  ASSERT_TRUE(WinMapWindowPoints(child, top, &p, 1));
  EXPECT_EQ(p.x, 10);
  EXPECT_EQ(p.y, 0);
  RECTL rect;
  ASSERT_TRUE(WinQueryWindowRect(child, &rect));
  EXPECT_EQ(std::make_tuple(rect.xLeft, rect.yBottom, rect.xRight, rect.yTop), std::make_tuple(0, 0, 50, 20));
  WinDestroyWindow(top);
}

// WM_PAINT comes when the window shows and after WinInvalidateRect; the procedure paints with
// WinBeginPaint/WinEndPaint.
TEST_F(WindowTest, PaintThroughBeginAndEndPaint) {
  static int painted;
  static HPS lastPs;
  painted = 0;
  auto painter = [](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
    if (msg != WM_PAINT) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    RECTL rect;
    lastPs = WinBeginPaint(hwnd, NULLHANDLE, &rect);
    WinEndPaint(lastPs);
    painted++;
    return 0;
  };
  ASSERT_TRUE(WinRegisterClass(hab_, "TestPainter", painter, CS_SIZEREDRAW, 0));
  HWND hwnd =
      WinCreateWindow(HWND_DESKTOP, "TestPainter", "", WS_VISIBLE, 0, 0, 120, 80, 0, HWND_TOP, 1, nullptr, nullptr);
  ASSERT_TRUE(PmTestPumpUntil([] { return painted > 0; }));
  EXPECT_NE(lastPs, 0u);
  int before = painted;
  WinInvalidateRect(hwnd, nullptr, FALSE);
  ASSERT_TRUE(PmTestPumpUntil([&] { return painted > before; }));
  // Drawing outside WM_PAINT does not ask the procedure to paint again.
  before = painted;
  HPS hps = WinGetPS(hwnd);
  EXPECT_NE(hps, 0u);
  WinReleasePS(hps);
  PmTestPumpUntil([] { return false; }, 50);
  EXPECT_EQ(painted, before);
  WinDestroyWindow(hwnd);
}

// The frame's controls are its children while shown; hiding them (parent HWND_OBJECT and
// WM_UPDATEFRAME) takes them off the window, all of them leaves a frameless face.
TEST_F(WindowTest, FrameControlsHideAndShowAgain) {
  HWND client;
  HWND frame =
      makeFrame(FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MINBUTTON | FCF_MAXBUTTON | FCF_MENU, &client);
  ASSERT_NE(client, 0u);
  EXPECT_EQ(WinQueryWindow(client, QW_PARENT), frame);
  EXPECT_EQ(WinWindowFromID(frame, FID_CLIENT), client);
  HWND controls[4];
  const ULONG ids[4] = {FID_TITLEBAR, FID_SYSMENU, FID_MINMAX, FID_MENU};
  for (int i = 0; i < 4; i++) {
    controls[i] = WinWindowFromID(frame, ids[i]);
    ASSERT_NE(controls[i], 0u) << ids[i];
  }
  WinShowWindow(frame, TRUE);
  // The client is asked about its background before it paints.
  ASSERT_TRUE(PmTestPumpUntil([] { return !seenOf(WM_PAINT).empty(); }));
  std::vector<SeenMsg> erase = seenOf(WM_ERASEBACKGROUND);
  ASSERT_FALSE(erase.empty());
  EXPECT_EQ(erase[0].hwnd, client);
  EXPECT_NE(LONGFROMMP(erase[0].mp1), 0u);
  for (const SeenMsg &m : seenMessages()) {
    if (m.msg == WM_PAINT) FAIL() << "WM_PAINT before WM_ERASEBACKGROUND";
    if (m.msg == WM_ERASEBACKGROUND) break;
  }
  QWidget *w = widgetOf(frame);
  QMenuBar *bar = w->findChild<QMenuBar *>();
  ASSERT_NE(bar, nullptr);
  struct Mode {
    int hidden;  // how many of title bar, system menu, min/max, menu bar (from the end) are hidden
    bool frameless;
    bool menuShown;
  };
  // Mode 0 all shown; mode 1 title bar only; mode 2 bare face; back to mode 0.
  const Mode modes[] = {{0, false, true}, {3, false, false}, {4, true, false}, {0, false, true}};
  for (const Mode &m : modes) {
    SCOPED_TRACE(m.hidden);
    for (int i = 0; i < 4; i++) WinSetParent(controls[i], i >= 4 - m.hidden ? HWND_OBJECT : frame, FALSE);
    WinSendMsg(frame, WM_UPDATEFRAME, MPFROMLONG(0x37), 0);
    EXPECT_EQ(w->windowFlags().testFlag(Qt::FramelessWindowHint), m.frameless);
    EXPECT_EQ(bar->isVisibleTo(w), m.menuShown);
    EXPECT_TRUE(w->isVisible());
    for (int i = 0; i < 4; i++) EXPECT_EQ(WinWindowFromID(frame, ids[i]) != 0, i < 4 - m.hidden);
  }
  char title[16];
  WinSetWindowText(frame, "1 Feb 2028");
  EXPECT_EQ(WinQueryWindowText(controls[0], sizeof title, title), 10);
  EXPECT_STREQ(title, "1 Feb 2028");
  WinDestroyWindow(frame);
  for (HWND h : controls) EXPECT_FALSE(WinIsWindow(hab_, h));
}

// Menu items reach the client as WM_COMMAND; attributes change; the system menu takes added
// items; accelerators post their commands; Close on the frame is WM_CLOSE for the client.
TEST_F(WindowTest, MenusAcceleratorsAndSystemCommands) {
  HWND client;
  HWND frame = makeFrame(FCF_TITLEBAR | FCF_SYSMENU | FCF_ACCELTABLE, &client);
  HWND menu = WinLoadMenu(frame, module_, 99);
  ASSERT_NE(menu, 0u);
  EXPECT_EQ(WinWindowFromID(frame, FID_MENU), menu);
  EXPECT_EQ(WinLoadMenu(frame, module_, 4242), 0u);
  // Attributes, searching pull-downs.
  EXPECT_EQ(SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMATTR, MPFROM2SHORT(9200, TRUE), MPFROMSHORT(MIA_DISABLED))),
            MIA_DISABLED);
  EXPECT_EQ(WinSendMsg(menu, MM_QUERYITEMATTR, MPFROM2SHORT(9200, FALSE), MPFROMSHORT(MIA_DISABLED)), nullptr);
  WinSendMsg(menu, MM_SETITEMATTR, MPFROM2SHORT(9200, TRUE), MPFROM2SHORT(MIA_DISABLED, 0));
  EXPECT_EQ(WinSendMsg(menu, MM_QUERYITEMATTR, MPFROM2SHORT(9200, TRUE), MPFROMSHORT(MIA_DISABLED)), nullptr);
  // Choosing a command item.
  seenMessages().clear();
  ASSERT_TRUE(WinSendMsg(menu, MM_SELECTITEM, MPFROM2SHORT(103, TRUE), 0));
  ASSERT_TRUE(PmTestPumpUntil([] { return !seenOf(WM_COMMAND).empty(); }));
  EXPECT_EQ(seenOf(WM_COMMAND)[0].hwnd, client);
  EXPECT_EQ(SHORT1FROMMP(seenOf(WM_COMMAND)[0].mp1), 103);
  EXPECT_EQ(SHORT1FROMMP(seenOf(WM_COMMAND)[0].mp2), CMDSRC_MENU);
  // Items added to the system menu's pull-down, then chosen.
  HWND sysMenu = WinWindowFromID(frame, FID_SYSMENU);
  MENUITEM item = {};
  ASSERT_TRUE(WinSendMsg(sysMenu, MM_QUERYITEM, MPFROM2SHORT(SC_SYSMENU, FALSE), MPFROMP(&item)));
  ASSERT_NE(item.hwndSubMenu, 0u);
  MENUITEM added = {MIT_END, MIS_TEXT, 0, 135, 0, 0};
  EXPECT_GE(static_cast<SHORT>(
                SHORT1FROMMR(WinSendMsg(item.hwndSubMenu, MM_INSERTITEM, MPFROMP(&added), MPFROMP("Events menu")))),
            0);
  seenMessages().clear();
  WinSendMsg(sysMenu, MM_SELECTITEM, MPFROM2SHORT(135, TRUE), 0);
  ASSERT_TRUE(PmTestPumpUntil([] { return !seenOf(WM_COMMAND).empty(); }));
  EXPECT_EQ(SHORT1FROMMP(seenOf(WM_COMMAND)[0].mp1), 135);
  // System commands of the system menu.
  seenMessages().clear();
  WinSendMsg(sysMenu, MM_SELECTITEM, MPFROM2SHORT(SC_CLOSE, TRUE), 0);
  ASSERT_TRUE(PmTestPumpUntil([] { return !seenOf(WM_CLOSE).empty(); }));
  EXPECT_EQ(seenOf(WM_CLOSE)[0].hwnd, client);
  // An accelerator key on the frame.
  WinShowWindow(frame, TRUE);
  ASSERT_TRUE(PmTestPumpUntil([&] { return WinQueryActiveWindow(HWND_DESKTOP) == frame; }));
  seenMessages().clear();
  QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_F3, Qt::NoModifier);
  QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
  QApplication::sendEvent(widgetOf(client), &press);
  QApplication::sendEvent(widgetOf(client), &f3);
  ASSERT_TRUE(PmTestPumpUntil([] { return !seenOf(WM_COMMAND).empty(); }));
  EXPECT_EQ(SHORT1FROMMP(seenOf(WM_COMMAND)[0].mp1), 115);
  EXPECT_EQ(SHORT1FROMMP(seenOf(WM_COMMAND)[0].mp2), CMDSRC_ACCELERATOR);
  WinDestroyWindow(frame);
}

// Keys become WM_CHAR with KC_* flags, the character and the virtual key; mouse buttons become
// button messages with y counted from the bottom.
TEST_F(WindowTest, KeysAndMouseBecomeMessages) {
  HWND hwnd = makeRecorder(true);
  QWidget *w = widgetOf(hwnd);
  struct Key {
    int qtKey;
    Qt::KeyboardModifiers mods;
    QString text;
    bool release;
    USHORT fsSet;
    USHORT ch;
    USHORT vk;
  };
  const Key keys[] = {
      {Qt::Key_A, Qt::NoModifier, "a", false, KC_CHAR, 'a', 0},
      {Qt::Key_A, Qt::NoModifier, "a", true, KC_CHAR | KC_KEYUP, 'a', 0},
      {Qt::Key_D, Qt::ControlModifier, "\x04", false, KC_CHAR | KC_CTRL, 'd', 0},
      {Qt::Key_L, Qt::ControlModifier | Qt::AltModifier, "", false, KC_CHAR | KC_CTRL | KC_ALT, 'l', 0},
      {Qt::Key_Escape, Qt::NoModifier, "\x1b", false, KC_VIRTUALKEY | KC_CHAR, 0x1B, VK_ESC},
      {Qt::Key_Return, Qt::NoModifier, "\r", false, KC_VIRTUALKEY | KC_CHAR, '\r', VK_NEWLINE},
      {Qt::Key_Enter, Qt::NoModifier, "\r", true, KC_VIRTUALKEY | KC_KEYUP, '\r', VK_ENTER},
      {Qt::Key_Up, Qt::NoModifier, "", false, KC_VIRTUALKEY, 0, VK_UP},
      {Qt::Key_Backtab, Qt::ShiftModifier, "", false, KC_VIRTUALKEY | KC_SHIFT, 0, VK_BACKTAB},
  };
  for (const Key &k : keys) {
    SCOPED_TRACE(k.qtKey);
    seenMessages().clear();
    QKeyEvent e(k.release ? QEvent::KeyRelease : QEvent::KeyPress, k.qtKey, k.mods, k.text);
    QApplication::sendEvent(w, &e);
    std::vector<SeenMsg> chars = seenOf(WM_CHAR);
    ASSERT_EQ(chars.size(), 1u);
    USHORT fs = SHORT1FROMMP(chars[0].mp1);
    EXPECT_EQ(fs & k.fsSet, k.fsSet);
    EXPECT_EQ(SHORT1FROMMP(chars[0].mp2), k.ch);
    EXPECT_EQ(SHORT2FROMMP(chars[0].mp2), k.vk);
    EXPECT_EQ((fs & KC_KEYUP) != 0, k.release);
  }
  struct Click {
    QEvent::Type type;
    Qt::MouseButton button;
    ULONG msg;
  };
  const Click clicks[] = {{QEvent::MouseButtonPress, Qt::LeftButton, WM_BUTTON1DOWN},
                          {QEvent::MouseButtonRelease, Qt::LeftButton, WM_BUTTON1UP},
                          {QEvent::MouseButtonDblClick, Qt::LeftButton, WM_BUTTON1DBLCLK},
                          {QEvent::MouseButtonRelease, Qt::RightButton, WM_BUTTON2UP},
                          {QEvent::MouseButtonRelease, Qt::MiddleButton, WM_BUTTON3UP}};
  for (const Click &c : clicks) {
    seenMessages().clear();
    QPointF at(10, 20);
    QMouseEvent e(c.type, at, w->mapToGlobal(at), c.button,
                  c.type == QEvent::MouseButtonRelease ? Qt::NoButton : c.button, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
    std::vector<SeenMsg> got = seenOf(c.msg);
    ASSERT_EQ(got.size(), 1u) << c.msg;
    EXPECT_EQ(SHORT1FROMMP(got[0].mp1), 10);
    EXPECT_EQ(SHORT2FROMMP(got[0].mp1), w->height() - 1 - 20);
  }
  WinDestroyWindow(hwnd);
}

// Strings, dialogs and pointers come from the loaded module by id.
TEST_F(WindowTest, ResourcesFromTheModule) {
  struct Str {
    ULONG id;
    LONG room;
    LONG length;
    const char *text;
  };
  const Str strings[] = {{10, 80, 7, "Tockley"},   {10, 4, 3, "Toc"}, {11, 80, 17, "Grüße aus Köln"},
                         {11, 5, 4, "Gr\xC3\xBC"}, {12, 80, 0, ""},   {999, 80, 0, ""}};
  for (const Str &s : strings) {
    SCOPED_TRACE(s.id);
    char buffer[80] = "junk";
    EXPECT_EQ(WinLoadString(hab_, module_, s.id, s.room, buffer), s.length);
    EXPECT_STREQ(buffer, s.text);
  }
  HWND dlg = WinLoadDlg(HWND_DESKTOP, 0, nullptr, module_, 300, nullptr);
  ASSERT_NE(dlg, 0u);
  char text[16];
  WinQueryDlgItemText(dlg, 301, sizeof text, text);
  EXPECT_STREQ(text, "Name:");
  WinDestroyWindow(dlg);
  EXPECT_NE(WinLoadPointer(HWND_DESKTOP, module_, 99), 0u);
  EXPECT_EQ(WinLoadPointer(HWND_DESKTOP, module_, 98), 0u);
  EXPECT_NE(WinQuerySysPointer(HWND_DESKTOP, SPTR_MOVE, FALSE), 0u);
}

// Help panels by id; WM_HELP in a window shows the panel its help table names; unknown panels
// are reported as errors.
TEST_F(WindowTest, HelpPanelsById) {
  HWND client;
  HWND frame = makeFrame(FCF_TITLEBAR, &client);
  HELPINIT init;
  HWND help = makeHelpInstance(hab_, module_, &init);
  ASSERT_NE(help, 0u);
  EXPECT_EQ(init.ulReturnCode, 0u);
  ASSERT_TRUE(WinAssociateHelpInstance(help, client));
  EXPECT_EQ(WinQueryHelpInstance(client), help);
  auto shownTitle = [] {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (w->property("tkPanel").isValid() && w->isVisible()) return w->windowTitle().toStdString();
    return std::string();
  };
  EXPECT_EQ(WinSendMsg(help, HM_DISPLAY_HELP, MPFROMSHORT(8100), MPFROMSHORT(HM_RESOURCEID)), nullptr);
  EXPECT_EQ(shownTitle(), "Tockley Help - Module dialog");
  EXPECT_NE(WinSendMsg(help, HM_DISPLAY_HELP, MPFROMSHORT(4444), MPFROMSHORT(HM_RESOURCEID)), nullptr);
  WinSendMsg(client, WM_HELP, 0, 0);
  EXPECT_EQ(shownTitle(), "Tockley Help - Main window");
  HELPINIT bad = init;
  bad.phtHelpTable = MAKEHELPTABLE(98);
  EXPECT_EQ(WinCreateHelpInstance(hab_, &bad), 0u);
  EXPECT_NE(bad.ulReturnCode, 0u);
  EXPECT_TRUE(WinDestroyHelpInstance(help));
  WinDestroyWindow(frame);
}

}  // namespace

namespace {

// The file dialog answers through its responder: the chosen name comes back in szFullFile.
TEST_F(WindowTest, FileDialogAnswersThroughTheResponder) {
  for (LONG answer : {DID_OK, DID_CANCEL}) {
    std::string seenStart;
    PmTestSetFileDialogResponder([&](PFILEDLG fild) {
      seenStart = fild->szFullFile;
      if (answer == DID_OK) strcpy(fild->szFullFile, "/data/EVENTS.EVD");
      return answer;
    });
    FILEDLG fild = {};
    fild.cbSize = sizeof fild;
    fild.fl = FDS_OPEN_DIALOG | FDS_CENTER;
    fild.pszTitle = const_cast<PSZ>("Open File");
    strcpy(fild.szFullFile, "/data/*.EVD");
    EXPECT_NE(WinFileDlg(HWND_DESKTOP, 0, &fild), 0u);
    EXPECT_EQ(seenStart, "/data/*.EVD");
    EXPECT_EQ(fild.lReturn, answer);
    EXPECT_STREQ(fild.szFullFile, answer == DID_OK ? "/data/EVENTS.EVD" : "/data/*.EVD");
  }
  EXPECT_EQ(WinFileDlg(HWND_DESKTOP, 0, nullptr), 0u);
}

// The switch entry brings a minimised main window back; unknown entries are refused.
TEST_F(WindowTest, SwitchEntryRaisesTheWindow) {
  HWND client;
  HWND frame = makeFrame(FCF_TITLEBAR | FCF_MINBUTTON, &client);
  WinShowWindow(frame, TRUE);
  SWCNTRL entry = {frame, 0, 0, 0, 0, SWL_VISIBLE, SWL_JUMPABLE, "Tockley", 0};
  WinQueryWindowProcess(frame, &entry.idProcess, nullptr);
  HSWITCH sw = WinAddSwitchEntry(&entry);
  ASSERT_NE(sw, 0u);
  EXPECT_EQ(WinQuerySwitchHandle(frame, 0), sw);
  WinSetWindowPos(frame, 0, 0, 0, 0, 0, SWP_MINIMIZE);
  EXPECT_EQ(WinSwitchToProgram(sw), 0u);
  EXPECT_TRUE(WinIsWindowVisible(frame));
  EXPECT_FALSE(widgetOf(frame)->isMinimized());
  EXPECT_EQ(WinRemoveSwitchEntry(sw), 0u);
  EXPECT_NE(WinSwitchToProgram(sw), 0u);
  WinDestroyWindow(frame);
}

// The owner chooses the pointer shown over a control with WM_CONTROLPOINTER.
TEST_F(WindowTest, OwnerChoosesControlPointer) {
  static HPOINTER movePointer;
  movePointer = WinQuerySysPointer(HWND_DESKTOP, SPTR_MOVE, FALSE);
  auto owner = [](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
    if (msg == WM_CONTROLPOINTER && SHORT1FROMMP(mp1) == 200) return MRFROMLONG(movePointer);
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
  };
  HWND parent = makeRecorder(true);
  WinSubclassWindow(parent, owner);
  HWND designer = WinCreateWindow(parent, WC_STATIC, "", WS_VISIBLE | SS_FGNDRECT, 0, 0, 40, 40, parent, HWND_TOP, 200,
                                  nullptr, nullptr);
  HWND other = WinCreateWindow(parent, WC_STATIC, "", WS_VISIBLE | SS_FGNDRECT, 50, 0, 40, 40, parent, HWND_TOP, 201,
                               nullptr, nullptr);
  for (auto [hwnd, shape] : {std::pair{designer, Qt::SizeAllCursor}, std::pair{other, Qt::ArrowCursor}}) {
    QWidget *w = widgetOf(hwnd);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(w, &enter);
    EXPECT_EQ(w->cursor().shape(), shape);
  }
  WinDestroyWindow(parent);
}

}  // namespace
