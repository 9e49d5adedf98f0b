// Tests of what dialogs offer people and assistive technology: text limits in bytes, accessible
// names of controls, the title bar, owned windows, the default button colour, keys of fields.
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "res_format.h"
#include "win_internal.h"
#include "win_test_util.h"

namespace {

constexpr HMODULE kModule = 0x5151;

const TkDlgItem kItems[] = {
    {WC_STATIC, "~Name:", WS_VISIBLE | SS_TEXT | DT_LEFT, 0, 8, 80, 40, 10},
    {WC_ENTRYFIELD, "", WS_VISIBLE | WS_TABSTOP | ES_MARGIN, 101, 50, 80, 80, 10},
    {WC_STATIC, "Where", WS_VISIBLE | WS_GROUP | SS_GROUPBOX, 0, 4, 36, 150, 36},
    {WC_ENTRYFIELD, "", WS_VISIBLE | WS_TABSTOP | ES_MARGIN, 102, 8, 44, 80, 10},
    {WC_LISTBOX, "", WS_VISIBLE | WS_TABSTOP | WS_GROUP, 103, 160, 40, 30, 40},
    {WC_BUTTON, "", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 104, 8, 8, 30, 14},
    {WC_BUTTON, "~Early", WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 105, 100, 8, 40, 10},
    {WC_BUTTON, "Late", WS_VISIBLE | BS_AUTORADIOBUTTON, 106, 140, 8, 40, 10},
    {WC_BUTTON, "~OK", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT, DID_OK, 50, 8, 30, 14},
};
const TkDlgTemplate kTemplate = {"Aids",  FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER, WS_VISIBLE, 20, 20, 200, 100,
                                 nullptr, sizeof kItems / sizeof kItems[0],           kItems};
const PmTestResource kResources[] = {{"TkDialog4200", &kTemplate}, {nullptr, nullptr}};

std::vector<std::pair<USHORT, USHORT>> charsSeen;  // (flags, character) of WM_CHAR at the dialog

MRESULT aidsDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_CHAR) charsSeen.push_back({SHORT1FROMMP(mp1), SHORT1FROMMP(mp2)});
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

class DialogAidsTest : public PmTest {
 protected:
  void SetUp() override {
    PmTest::SetUp();
    PmTestRegisterResources(kModule, kResources);
    charsSeen.clear();
    dlg_ = WinLoadDlg(HWND_DESKTOP, 0, aidsDlgProc, kModule, 4200, nullptr);
    ASSERT_NE(dlg_, 0u);
  }
  void TearDown() override {
    WinDestroyWindow(dlg_);
    PmTestRegisterResources(kModule, nullptr);
    PmTest::TearDown();
  }
  QWidget *widget(ULONG id) { return winFind(WinWindowFromID(dlg_, id))->widget; }
  QString name(ULONG id) { return QAccessible::queryAccessibleInterface(widget(id))->text(QAccessible::Name); }
  std::string text(ULONG id) {
    char buffer[64];
    WinQueryDlgItemText(dlg_, id, sizeof buffer, buffer);
    return buffer;
  }
  void key(ULONG id, int qtKey, Qt::KeyboardModifiers modifiers, const QString &text) {
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
    QApplication::sendEvent(widget(id), &press);
  }
  HWND dlg_ = 0;
};

// A limit of 4 holds "abé" (é is two bytes in UTF-8) and nothing more; text set by the program is
// cut to the limit at a character's end.
TEST_F(DialogAidsTest, TextLimitCountsUtf8Bytes) {
  WinSendDlgItemMsg(dlg_, 101, EM_SETTEXTLIMIT, MPFROMSHORT(4), 0);
  WinSetDlgItemText(dlg_, 101, "ab");
  static_cast<QLineEdit *>(widget(101))->end(false);
  key(101, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("é"));
  EXPECT_EQ(text(101), "abé");
  key(101, Qt::Key_X, Qt::NoModifier, "x");
  EXPECT_EQ(text(101), "abé");
  WinSetDlgItemText(dlg_, 101, "ééé");
  EXPECT_EQ(text(101), "éé");
}

TEST_F(DialogAidsTest, EveryControlHasAnAccessibleName) {
  EXPECT_EQ(name(101), "Name:") << "the label before the field";
  EXPECT_EQ(name(102), "Where") << "no label: the group box around it";
  EXPECT_EQ(name(103), "list") << "neither: what it is";
  EXPECT_EQ(name(104), "button") << "a button without text";
  EXPECT_EQ(name(DID_OK), "OK");
  WinSetDlgItemText(dlg_, 104, "17");
  EXPECT_EQ(name(104), "17") << "a button speaks its text once it has one";
}

// Radio buttons are radio buttons to a screen reader, with their state, and press like a click.
TEST_F(DialogAidsTest, RadioButtonsAreRadioButtons) {
  QAccessibleInterface *late = QAccessible::queryAccessibleInterface(widget(106));
  EXPECT_EQ(late->role(), QAccessible::RadioButton);
  EXPECT_EQ(name(105), "Early");
  EXPECT_FALSE(late->state().checked);
  late->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(late->state().checked);
  EXPECT_EQ(SHORT1FROMMR(WinSendDlgItemMsg(dlg_, 105, BM_QUERYCHECKINDEX, 0, 0)), 1);
}

TEST_F(DialogAidsTest, TitleBarSetsTheDialogTitle) {
  HWND title = WinWindowFromID(dlg_, FID_TITLEBAR);
  ASSERT_NE(title, 0u);
  EXPECT_EQ(WinWindowFromID(dlg_, FID_TITLEBAR), title);
  ASSERT_TRUE(WinSetWindowText(title, "April 2026"));
  EXPECT_EQ(winFind(dlg_)->widget->windowTitle(), "April 2026");
  char buffer[32];
  WinQueryWindowText(dlg_, sizeof buffer, buffer);
  EXPECT_STREQ(buffer, "April 2026");
}

TEST_F(DialogAidsTest, OwnedWindowsAreDestroyedWithTheirOwner) {
  HWND owned = WinLoadDlg(HWND_DESKTOP, dlg_, aidsDlgProc, kModule, 4200, nullptr);
  HWND ownedByOwned = WinLoadDlg(HWND_DESKTOP, owned, aidsDlgProc, kModule, 4200, nullptr);
  HWND other = WinLoadDlg(HWND_DESKTOP, 0, aidsDlgProc, kModule, 4200, nullptr);
  ASSERT_TRUE(owned && ownedByOwned && other);
  WinDestroyWindow(dlg_);
  EXPECT_FALSE(WinIsWindow(0, owned));
  EXPECT_FALSE(WinIsWindow(0, ownedByOwned));
  EXPECT_TRUE(WinIsWindow(0, other));
  dlg_ = other;
}

// Colour index -42 gives a button back its own background after another colour.
TEST_F(DialogAidsTest, DefaultButtonBackground) {
  HWND button = WinWindowFromID(dlg_, 104);
  const QColor theme = widget(104)->palette().color(QPalette::Button);
  LONG yellow = CLR_YELLOW, standard = -42;
  ASSERT_TRUE(WinSetPresParam(button, PP_BACKGROUNDCOLORINDEX, sizeof yellow, &yellow));
  EXPECT_EQ(widget(104)->palette().color(QPalette::Button), QColor(0xFFFF00));
  ASSERT_TRUE(WinSetPresParam(button, PP_BACKGROUNDCOLORINDEX, sizeof standard, &standard));
  EXPECT_EQ(widget(104)->palette().color(QPalette::Button), theme);
}

// Ctrl with a letter in a field is the dialog's key (its own shortcuts), as on the old system;
// keys the field edits with stay in the field.
TEST_F(DialogAidsTest, CtrlLettersInAFieldReachTheDialog) {
  WinSetDlgItemText(dlg_, 101, "abc");
  key(101, Qt::Key_D, Qt::ControlModifier, QString(QChar(4)));
  key(101, Qt::Key_P, Qt::ControlModifier, QString(QChar(16)));
  key(101, Qt::Key_Q, Qt::NoModifier, "q");
  std::vector<USHORT> letters;
  for (auto [flags, ch] : charsSeen)
    if (flags & KC_CTRL) letters.push_back(ch);
  EXPECT_EQ(letters, (std::vector<USHORT>{'d', 'p'}));
  EXPECT_EQ(text(101), "abcq");
}

}  // namespace
