// Tests of top-level windows as a person and a screen reader meet them: the window menu, the roles
// of frames, dialogs and message boxes, the help window's keys and pages.
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>

#include "dos_module.h"
#include "res_format.h"
#include "win_test_util.h"

namespace {

// A single default OK push button with id DID_OK.
const TkDlgItem kItems[] = {
    {WC_BUTTON, "OK", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON | BS_DEFAULT, DID_OK, 8, 6, 40, 14},
};
// The 1 matches the single entry in kItems.
const TkDlgTemplate kSmallDialog = {
    "Small dialog", FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER, 0, 20, 20, 120, 40, nullptr, 1, kItems};
// The null pair ends the table; it names the dialog that WinLoadDlg loads as 4200 once the table
// is registered.
const PmTestResource kResources[] = {{"TkDialog4200", &kSmallDialog}, {nullptr, nullptr}};

QWidget *widgetOf(HWND hwnd) {
  // This is a linear scan over every widget, matched by its "tkHwnd" property; it gives nullptr
  // when nothing matches.
  for (QWidget *w : QApplication::allWidgets())
    if (w->property("tkHwnd").toUInt() == hwnd) return w;
  return nullptr;
}

void press(QWidget *target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // Mirrors Qt's delivery: a key claimed at ShortcutOverride is not sent again as a key press.
  QKeyEvent override(QEvent::ShortcutOverride, key, modifiers);
  QKeyEvent down(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(target, &override);
  if (!override.isAccepted()) QApplication::sendEvent(target, &down);
}

class TopLevelTest : public PmTest {
 protected:
  void SetUp() override {
    PmTest::SetUp();
    char fail[40];
    // On failure DosLoadModule fills `fail`, which is printed with the error.
    ASSERT_EQ(DosLoadModule(fail, sizeof fail, "PMTESTRES", &module_), NO_ERROR) << fail;
    PmTestRegisterResources(module_, nullptr);
    ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_MINBUTTON | FCF_MAXBUTTON;
    frame_ = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "TestRecorder", "Tockley", 0, module_, 99, &client_);
    ASSERT_NE(frame_, 0u);
    WinSetWindowPos(frame_, HWND_TOP, 300, 200, 200, 150, SWP_MOVE | SWP_SIZE | SWP_SHOW | SWP_ACTIVATE);
    // Later steps send keys to the frame, so the test waits until the frame is the active window.
    ASSERT_TRUE(PmTestPumpUntil([&] { return WinQueryActiveWindow(HWND_DESKTOP) == frame_; }));
  }
  void TearDown() override {
    // A menu a failed test left open is closed before its frame is destroyed.
    if (QWidget *popup = QApplication::activePopupWidget()) popup->close();
    WinDestroyWindow(frame_);
    DosFreeModule(module_);
    PmTest::TearDown();
  }

  // The window menu opened by the last key or action, or nullptr.
  QMenu *openMenu() {
    // The wait lasts up to 2000 ms and its result is ignored; nullptr comes back when no popup
    // opened or it is not a QMenu.
    PmTestPumpUntil([] { return QApplication::activePopupWidget() != nullptr; }, 2000);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
  }

  HMODULE module_ = 0;
  HWND frame_ = 0, client_ = 0;
};

// Alt+Space did nothing while the frame controls were hidden, and opened at the pointer, outside
// the window, while they were shown.
TEST_F(TopLevelTest, AltSpaceOpensTheWindowMenuInsideTheWindowWhateverTheFrameShows) {
  HWND sysMenu = WinWindowFromID(frame_, FID_SYSMENU);
  ASSERT_NE(sysMenu, 0u);
  for (bool hidden : {false, true}) {
    SCOPED_TRACE(hidden ? "controls hidden" : "controls shown");
    WinSetParent(sysMenu, hidden ? HWND_OBJECT : frame_, FALSE);
    // The title bar is looked up under whichever parent holds it now: the frame when hiding,
    // HWND_OBJECT when showing.
    WinSetParent(WinWindowFromID(hidden ? frame_ : HWND_OBJECT, FID_TITLEBAR), hidden ? HWND_OBJECT : frame_, FALSE);
    WinSendMsg(frame_, WM_UPDATEFRAME, MPFROMLONG(FCF_TITLEBAR | FCF_SYSMENU), 0);
    WinSetWindowPos(frame_, HWND_TOP, 0, 0, 0, 0, SWP_ACTIVATE);  // new flags show the window afresh
    ASSERT_TRUE(PmTestPumpUntil([&] { return WinQueryActiveWindow(HWND_DESKTOP) == frame_; }));
    // The pointer is parked far from the window, so a menu opened at the pointer would fail the
    // contains check.
    QCursor::setPos(5, 5);
    press(widgetOf(client_), Qt::Key_Space, Qt::AltModifier);
    QMenu *menu = openMenu();
    ASSERT_NE(menu, nullptr) << "no window menu";
    QRect window = widgetOf(frame_)->frameGeometry();
    EXPECT_TRUE(window.contains(menu->pos())) << menu->pos().x() << "," << menu->pos().y();
    EXPECT_FALSE(menu->actions().isEmpty());
    menu->close();
    PmTestPumpEvents();
  }
}

// Top-level windows were announced as "filler"; the window menu was nowhere in the tree.
TEST_F(TopLevelTest, ScreenReadersHearAFrameADialogAndAnAlert) {
  QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(widgetOf(frame_));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->role(), QAccessible::Window);
  EXPECT_EQ(frame->text(QAccessible::Name).toStdString(), "Tockley");
  QAccessibleInterface *menu = nullptr;
  for (int i = 0; i < frame->childCount(); i++)
    if (frame->child(i) && frame->child(i)->role() == QAccessible::PopupMenu) menu = frame->child(i);
  ASSERT_NE(menu, nullptr) << "the window menu is not in the tree";
  EXPECT_EQ(menu->text(QAccessible::Name).toStdString(), "Window menu");
  // The window menu must be the frame's last accessible child.
  EXPECT_EQ(frame->indexOfChild(menu), frame->childCount() - 1);
  QAccessibleActionInterface *actions = frame->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
  actions->doAction(QAccessibleActionInterface::showMenuAction());
  QMenu *opened = openMenu();
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->accessibleName().toStdString(), "Window menu");
  opened->close();

  // The dialog table is registered only now, so the earlier frame setup ran without it.
  PmTestRegisterResources(module_, kResources);
  HWND dlg = WinLoadDlg(HWND_DESKTOP, client_, WinDefDlgProc, module_, 4200, nullptr);
  ASSERT_NE(dlg, 0u);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(widgetOf(dlg))->role(), QAccessible::Dialog);
  WinDestroyWindow(dlg);

  // A real box: its role, its one button (read "OK", answered as Enter), clicked from inside.
  QAccessible::Role boxRole = QAccessible::NoRole;
  QString buttonText;
  // WinMessageBox blocks in a modal loop; this zero-delay callback runs inside that loop, checks
  // the box, and clicks its only button to end it.
  QTimer::singleShot(0, [&] {
    QWidget *box = QApplication::activeModalWidget();
    if (!box) return;
    boxRole = QAccessible::queryAccessibleInterface(box)->role();
    QList<QPushButton *> buttons = box->findChildren<QPushButton *>();
    if (buttons.size() == 1) {
      buttonText = buttons[0]->text();
      buttons[0]->click();
    }
  });
  // A box with the single MB_ENTER button answers MBID_ENTER when that button is clicked.
  EXPECT_EQ(WinMessageBox(HWND_DESKTOP, client_, "Disk full", "Tockley", 0, MB_ENTER | MB_ICONHAND), (ULONG)MBID_ENTER);
  EXPECT_EQ(boxRole, QAccessible::AlertMessage);
  EXPECT_EQ(buttonText.toStdString(), "OK");
}

// The help window stayed up on Escape, and "Using help" showed the program's general page.
TEST_F(TopLevelTest, HelpShowsHowToUseHelpAndClosesOnEscape) {
  HELPINIT init;
  HWND help = makeHelpInstance(hab_, module_, &init);
  ASSERT_NE(help, 0u);
  ASSERT_TRUE(WinAssociateHelpInstance(help, client_));
  // HM_DISPLAY_HELP with no page asked for shows the "Using help" page and answers 0.
  EXPECT_EQ(WinSendMsg(help, HM_DISPLAY_HELP, 0, 0), nullptr);
  QTextBrowser *window = nullptr;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *browser = qobject_cast<QTextBrowser *>(w); browser && browser->isVisible()) window = browser;
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle().toStdString(), "Tockley Help - Using help");
  EXPECT_TRUE(window->toPlainText().contains("Esc"));
  // Escape is sent to the window, so it must first be active.
  ASSERT_TRUE(PmTestPumpUntil([&] { return window->isActiveWindow(); }));
  press(window, Qt::Key_Escape);
  EXPECT_TRUE(PmTestPumpUntil([&] { return !window->isVisible(); }, 2000)) << "Escape left help open";
  EXPECT_TRUE(WinDestroyHelpInstance(help));
}

}  // namespace
