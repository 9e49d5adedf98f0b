// Accessible names: what assistive technology reads for a control without a label of its own.
#include <QAccessible>

#include "win_internal.h"
#include "win_test_util.h"

namespace {

TEST_F(PmTest, AControlWithoutALabelTakesTheAccessibleNameItIsGiven) {
  HWND owner = makeRecorder();
  HWND list = WinCreateWindow(owner, WC_LISTBOX, "", WS_VISIBLE, 0, 0, 50, 50, owner, HWND_TOP, 11, nullptr, nullptr);
  ASSERT_TRUE(list);
  EXPECT_TRUE(WinSetAccessibleName(list, "Printers"));
  QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(winFind(list)->widget);
  ASSERT_TRUE(accessible);
  EXPECT_EQ(accessible->text(QAccessible::Name), QString("Printers"));
  EXPECT_FALSE(WinSetAccessibleName(0xDEAD, "None"));
  WinDestroyWindow(owner);
}

}  // namespace
