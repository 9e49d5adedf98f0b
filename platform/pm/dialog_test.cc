// Dialog tests: templates by id, WM_INITDLG, the default dialog procedure's endings, modal loops,
// radio groups, tab order and dialog units.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "res_format.h"
#include "win_test_util.h"

namespace {

constexpr HMODULE kModule = 0x5150;
constexpr ULONG kDialog = 4100;

const TkDlgItem kItems[] = {
    {WC_ENTRYFIELD, "start", WS_VISIBLE | WS_TABSTOP | WS_GROUP | ES_MARGIN, 101, 8, 80, 80, 10},
    {WC_BUTTON, "Check", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, 102, 8, 66, 60, 10},
    {WC_BUTTON, "One", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 103, 8, 54, 40, 10},
    {WC_BUTTON, "Two", WS_VISIBLE | BS_AUTORADIOBUTTON, 104, 50, 54, 40, 10},
    {WC_BUTTON, "Three", WS_VISIBLE | BS_AUTORADIOBUTTON, 105, 92, 54, 40, 10},
    {WC_BUTTON, "A", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 106, 8, 42, 40, 10},
    {WC_BUTTON, "B", WS_VISIBLE | BS_AUTORADIOBUTTON, 107, 50, 42, 40, 10},
    {WC_STATIC, "Label", WS_VISIBLE | SS_TEXT | DT_LEFT, 108, 8, 30, 60, 8},
    {WC_BUTTON, "OK", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON | BS_DEFAULT, DID_OK, 8, 6, 40, 14},
    {WC_BUTTON, "Cancel", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, DID_CANCEL, 52, 6, 40, 14},
    {WC_BUTTON, "Other", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 1501, 96, 6, 40, 14},
};
extern "C" const TkDlgTemplate kTemplate = {
    "Test dialog", FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER, WS_VISIBLE, 20, 20, 160, 100,
    "9.Sans",      sizeof kItems / sizeof kItems[0],           kItems};
const PmTestResource kResources[] = {{"TkDialog4100", &kTemplate}, {nullptr, nullptr}};

// What the test dialog procedure saw.
struct DialogLog {
  PVOID createParam = nullptr;
  HWND initFocus = 0;
  std::vector<USHORT> commands;
  std::vector<std::pair<USHORT, USHORT>> controls;  // (id, code)
  int startupSeen = 0;
  std::vector<USHORT> help;  // WM_HELP first parameters
} dialogLog;

// Posts itself WM_USER + 2 at initialisation (as the program's dialogs do with UM_STARTUP).
MRESULT testDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      dialogLog.createParam = mp2;
      dialogLog.initFocus = HWNDFROMMP(mp1);
      WinPostMsg(hwnd, WM_USER + 2, 0, 0);
      return 0;
    case WM_USER + 2:
      dialogLog.startupSeen++;
      return 0;
    case WM_COMMAND:
      dialogLog.commands.push_back(SHORT1FROMMP(mp1));
      break;
    case WM_CONTROL:
      dialogLog.controls.push_back({SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)});
      break;
    case WM_HELP:
      dialogLog.help.push_back(SHORT1FROMMP(mp1));
      return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

void pressKey(HWND hwnd, int key) {
  QWidget *target = QApplication::focusWidget();
  if (!target) {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (w->property("tkHwnd").toUInt() == hwnd) target = w;
  }
  ASSERT_NE(target, nullptr);
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
}

class DialogTest : public PmTest {
 protected:
  void SetUp() override {
    PmTest::SetUp();
    PmTestRegisterResources(kModule, kResources);
    dialogLog = DialogLog();
  }
  void TearDown() override {
    PmTestRegisterResources(kModule, nullptr);
    PmTest::TearDown();
  }
  HWND load() {
    HWND hwnd = WinLoadDlg(HWND_DESKTOP, 0, testDlgProc, kModule, kDialog, &dialogLog);
    EXPECT_NE(hwnd, 0u);
    return hwnd;
  }
};

// Each way of ending a modal dialog, driven from inside its loop, and the result it gives.
TEST_F(DialogTest, DefaultProcedureEndsTheDialog) {
  struct Case {
    const char *name;
    std::function<void(HWND)> act;
    ULONG result;
  };
  const Case cases[] = {
      {"OK button", [](HWND d) { WinSendDlgItemMsg(d, DID_OK, BM_CLICK, 0, 0); }, DID_OK},
      {"Cancel button", [](HWND d) { WinSendDlgItemMsg(d, DID_CANCEL, BM_CLICK, 0, 0); }, DID_CANCEL},
      {"other command", [](HWND d) { WinPostMsg(d, WM_COMMAND, MPFROMSHORT(1501), 0); }, 1501},
      {"Escape", [](HWND d) { pressKey(d, Qt::Key_Escape); }, DID_CANCEL},
      {"Enter presses the default button",
       [](HWND d) {
         WinSetFocus(HWND_DESKTOP, WinWindowFromID(d, 101));
         pressKey(d, Qt::Key_Return);
       },
       DID_OK},
      {"WM_CLOSE", [](HWND d) { WinPostMsg(d, WM_CLOSE, 0, 0); }, DID_CANCEL},
      {"WinDismissDlg", [](HWND d) { WinDismissDlg(d, 77); }, 77},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    dialogLog = DialogLog();
    int startupBeforeResponder = -1;
    PmTestSetDialogResponder([&](HWND hwndDlg, ULONG id) {
      EXPECT_EQ(id, kDialog);
      startupBeforeResponder = dialogLog.startupSeen;
      c.act(hwndDlg);
      PmTestPumpUntil([&] { return !WinIsWindowVisible(hwndDlg); }, 3000);
    });
    int param = 5;
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, 0, testDlgProc, kModule, kDialog, &param), c.result);
    EXPECT_EQ(dialogLog.createParam, &param);
    // The message the dialog posted itself in WM_INITDLG ran inside the modal loop first.
    EXPECT_EQ(startupBeforeResponder, 1);
    if (c.result != 77) {
      ASSERT_FALSE(dialogLog.commands.empty());
      EXPECT_EQ(dialogLog.commands.back(), c.result);
    }
  }
}

TEST_F(DialogTest, MissingTemplateIsAnError) {
  EXPECT_EQ(WinLoadDlg(HWND_DESKTOP, 0, testDlgProc, kModule, 9999, nullptr), 0u);
  EXPECT_EQ(WinDlgBox(HWND_DESKTOP, 0, testDlgProc, kModule, 9999, nullptr), static_cast<ULONG>(DID_ERROR));
  EXPECT_EQ(WinDlgBox(HWND_DESKTOP, 0, testDlgProc, 0x4242, kDialog, nullptr), static_cast<ULONG>(DID_ERROR));
}

// Clicking radio buttons moves the group's check; BM_QUERYCHECKINDEX answers the position in the
// group from any member; groups do not affect one another; clicks notify BN_CLICKED.
TEST_F(DialogTest, RadioGroupsKeepOneCheckEach) {
  HWND dlg = load();
  struct Step {
    USHORT click;
    SHORT firstGroupIndex;
    SHORT secondGroupIndex;
  };
  const Step steps[] = {{0, -1, -1}, {104, 1, -1}, {106, 1, 0}, {105, 2, 0}, {103, 0, 0}, {107, 0, 1}, {103, 0, 1}};
  for (const Step &s : steps) {
    SCOPED_TRACE(s.click);
    if (s.click) WinSendDlgItemMsg(dlg, s.click, BM_CLICK, 0, 0);
    for (USHORT member : {103, 104, 105})
      EXPECT_EQ(static_cast<SHORT>(SHORT1FROMMR(WinSendDlgItemMsg(dlg, member, BM_QUERYCHECKINDEX, 0, 0))),
                s.firstGroupIndex);
    EXPECT_EQ(static_cast<SHORT>(SHORT1FROMMR(WinSendDlgItemMsg(dlg, 106, BM_QUERYCHECKINDEX, 0, 0))),
              s.secondGroupIndex);
    int checked = 0;
    for (USHORT member : {103, 104, 105}) checked += WinQueryButtonCheckstate(dlg, member);
    EXPECT_EQ(checked, s.firstGroupIndex < 0 ? 0 : 1);
  }
  // BM_SETCHECK sets without notifying; the check box toggles itself on a click.
  size_t notifications = dialogLog.controls.size();
  EXPECT_EQ(notifications, 6u);
  EXPECT_EQ(dialogLog.controls.back(), (std::pair<USHORT, USHORT>(103, BN_CLICKED)));
  EXPECT_EQ(WinCheckButton(dlg, 105, 1), 0u);
  EXPECT_EQ(dialogLog.controls.size(), notifications);
  WinSendDlgItemMsg(dlg, 102, BM_CLICK, 0, 0);
  EXPECT_EQ(WinQueryButtonCheckstate(dlg, 102), 1u);
  WinSendDlgItemMsg(dlg, 102, BM_CLICK, 0, 0);
  EXPECT_EQ(WinQueryButtonCheckstate(dlg, 102), 0u);
  WinDestroyWindow(dlg);
}

// Tab visits the tab stops in order and wraps; a radio group is entered at its checked button.
TEST_F(DialogTest, TabMovesThroughTabStopsAndGroups) {
  HWND dlg = load();
  ASSERT_TRUE(PmTestPumpUntil([&] { return WinQueryActiveWindow(HWND_DESKTOP) == dlg; }));
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(dlg, 101));
  EXPECT_EQ(dialogLog.initFocus, WinWindowFromID(dlg, 101));
  (void)WinCheckButton(dlg, 104, 1);
  const USHORT order[] = {102, 104, 106, DID_OK, DID_CANCEL, 1501, 101};
  for (USHORT id : order) {
    WinSendMsg(dlg, WM_CHAR, MPFROMSH2CH(KC_VIRTUALKEY, 1, 0), MPFROM2SHORT(0, VK_TAB));
    PmTestPumpEvents();
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(dlg, id)) << "expected " << id;
  }
  WinSendMsg(dlg, WM_CHAR, MPFROMSH2CH(KC_VIRTUALKEY, 1, 0), MPFROM2SHORT(0, VK_BACKTAB));
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(dlg, 1501));
  // Arrow keys move within a group and click auto radio buttons.
  WinSetFocus(HWND_DESKTOP, WinWindowFromID(dlg, 104));
  WinSendMsg(dlg, WM_CHAR, MPFROMSH2CH(KC_VIRTUALKEY, 1, 0), MPFROM2SHORT(0, VK_DOWN));
  EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(dlg, 105));
  EXPECT_EQ(WinQueryButtonCheckstate(dlg, 105), 1u);
  // F1 asks the dialog for help about the focus control.
  WinSendMsg(dlg, WM_CHAR, MPFROMSH2CH(KC_VIRTUALKEY, 1, 0), MPFROM2SHORT(0, VK_F1));
  ASSERT_TRUE(PmTestPumpUntil([] { return !dialogLog.help.empty(); }));
  EXPECT_EQ(dialogLog.help, std::vector<USHORT>{105});
  WinDestroyWindow(dlg);
}

// Controls sit where their dialog units say, converted by the dialog font; WinMapDlgPoints
// converts the same way both ways.
TEST_F(DialogTest, ControlsArePlacedInDialogUnits) {
  HWND dlg = load();
  POINTL units[2] = {{kItems[0].x, kItems[0].y}, {kItems[0].cx, kItems[0].cy}};
  ASSERT_TRUE(WinMapDlgPoints(dlg, units, 2, TRUE));
  SWP swp;
  ASSERT_TRUE(WinQueryWindowPos(WinWindowFromID(dlg, 101), &swp));
  EXPECT_EQ(swp.x, units[0].x);
  EXPECT_EQ(swp.y, units[0].y);
  EXPECT_EQ(swp.cx, units[1].x);
  EXPECT_EQ(swp.cy, units[1].y);
  EXPECT_GT(units[1].x, kItems[0].cx);  // a dialog unit is more than a pixel across at 9 points
  ASSERT_TRUE(WinMapDlgPoints(dlg, units, 2, FALSE));
  EXPECT_EQ(units[1].x, kItems[0].cx);
  EXPECT_EQ(units[1].y, kItems[0].cy);
  WinDestroyWindow(dlg);
}

// Dialog item calls: text, numbers, lookups by id.
TEST_F(DialogTest, ItemTextAndNumbers) {
  HWND dlg = load();
  char buffer[64];
  EXPECT_EQ(WinQueryDlgItemText(dlg, 101, sizeof buffer, buffer), 5u);
  EXPECT_STREQ(buffer, "start");
  EXPECT_EQ(WinQueryDlgItemText(dlg, 108, sizeof buffer, buffer), 5u);
  EXPECT_STREQ(buffer, "Label");
  struct Number {
    const char *text;
    BOOL fSigned;
    BOOL ok;
    SHORT value;
  };
  const Number numbers[] = {{"42", TRUE, TRUE, 42},     {"-7", TRUE, TRUE, -7},    {"-7", FALSE, FALSE, 0},
                            {"65535", FALSE, TRUE, -1}, {"32768", TRUE, FALSE, 0}, {"12a", TRUE, FALSE, 0},
                            {"", TRUE, FALSE, 0},       {" 9 ", TRUE, TRUE, 9}};
  for (const Number &n : numbers) {
    SCOPED_TRACE(n.text);
    ASSERT_TRUE(WinSetDlgItemText(dlg, 101, n.text));
    SHORT value = 0;
    EXPECT_EQ(WinQueryDlgItemShort(dlg, 101, &value, n.fSigned), n.ok);
    if (n.ok) {
      EXPECT_EQ(value, n.value);
    }
  }
  ASSERT_TRUE(WinSetDlgItemShort(dlg, 101, static_cast<USHORT>(-12), TRUE));
  EXPECT_EQ(WinQueryDlgItemText(dlg, 101, sizeof buffer, buffer), 3u);
  EXPECT_STREQ(buffer, "-12");
  EXPECT_FALSE(WinSetDlgItemText(dlg, 4242, "x"));
  EXPECT_EQ(WinQueryDlgItemText(dlg, 4242, sizeof buffer, buffer), 0u);
  EXPECT_STREQ(buffer, "");
  HWND ids[6];
  EXPECT_EQ(WinMultWindowFromIDs(dlg, ids, 100, 105), 5);
  EXPECT_EQ(ids[0], 0u);
  EXPECT_EQ(ids[1], WinWindowFromID(dlg, 101));
  EXPECT_EQ(ids[5], WinWindowFromID(dlg, 105));
  WinDestroyWindow(dlg);
}

// A dialog procedure that destroys its own dialog inside a message does not crash, and every
// handle of the dialog and its controls is dead afterwards.
TEST_F(DialogTest, DestroyInsideOwnMessage) {
  static HWND self;
  static std::vector<HWND> destroyed;
  destroyed.clear();
  auto proc = [](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
    if (msg == WM_COMMAND) {
      WinDestroyWindow(hwnd);
      return 0;
    }
    if (msg == WM_DESTROY) destroyed.push_back(hwnd);
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
  };
  self = WinLoadDlg(HWND_DESKTOP, 0, proc, kModule, kDialog, nullptr);
  HWND button = WinWindowFromID(self, DID_OK);
  WinSendMsg(button, BM_CLICK, 0, 0);
  ASSERT_TRUE(PmTestPumpUntil([] { return !WinIsWindow(0, self); }));
  EXPECT_FALSE(WinIsWindow(0, button));
  EXPECT_EQ(destroyed, std::vector<HWND>{self});
  PmTestPumpEvents();
}

}  // namespace
