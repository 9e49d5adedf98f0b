// The forms designer: its window, which closes with its close box while the program goes on, and dialog 1040.
#include <string.h>

#include "print_ids.h"
#include "print_test_env.h"

namespace {

class DesignerTest : public PmTest {
 protected:
  // The frames titled "Forms Designer" that the owner owns.
  static std::vector<HWND> designers(HWND owner) {
    std::vector<HWND> found;
    HENUM all = WinBeginEnumWindows(HWND_DESKTOP);
    for (HWND hwnd; (hwnd = WinGetNextWindow(all));) {
      char title[40] = "";
      WinQueryWindowText(hwnd, sizeof title, title);
      if (strcmp(title, "Forms Designer") == 0 && WinQueryWindow(hwnd, QW_OWNER) == owner) found.push_back(hwnd);
    }
    WinEndEnumWindows(all);
    return found;
  }
  static bool quitPosted() {
    QMSG qmsg;
    while (WinPeekMsg(0, &qmsg, 0, 0, 0, PM_REMOVE))
      if (qmsg.msg == WM_QUIT) return true;
    return false;
  }
};

TEST_F(DesignerTest, EachCallOpensAWindowThatItsCloseBoxClosesWhileTheProgramGoesOn) {
  HWND owner = makeRecorder();
  struct {
    HWND window;
  } ownerRecord = {owner};
  PRINTSETUP setup = {};
  ASSERT_EQ(DESIGNFORMS(&ownerRecord, &setup), (ULONG)PRT_OK);
  EXPECT_EQ(setup.ulWork, (uintptr_t)&ownerRecord);
  EXPECT_EQ(setup.pfnDlgProc, (PFNWP)DESIGNDLGPROC);
  ASSERT_EQ(DESIGNFORMS(&ownerRecord, &setup), (ULONG)PRT_OK);
  std::vector<HWND> frames = designers(owner);
  ASSERT_EQ(frames.size(), 2u);
  char className[16] = "";
  WinQueryClassName(WinWindowFromID(frames[0], FID_CLIENT), sizeof className, className);
  EXPECT_STREQ(className, "DESIGN");
  EXPECT_TRUE(WinIsWindowVisible(frames[0]));

  WinSendMsg(frames[0], WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), MPFROM2SHORT(CMDSRC_MENU, FALSE));
  PmTestPumpUntil([&] { return designers(owner).size() == 1; }, 2000);
  EXPECT_EQ(designers(owner).size(), 1u) << "the close box closes the window";
  EXPECT_FALSE(quitPosted()) << "the program goes on";

  // Escape (Cancel) closes the other.
  WinSendMsg(WinWindowFromID(frames[1], FID_CLIENT), WM_COMMAND, MPFROMSHORT(DID_CANCEL), 0);
  EXPECT_TRUE(designers(owner).empty());
  EXPECT_FALSE(quitPosted());
  EXPECT_TRUE(WinIsWindow(hab_, owner));

  EXPECT_EQ(DESIGNFORMS(nullptr, &setup), (ULONG)PRT_BADBUFFER);
  EXPECT_EQ(DESIGNFORMS(&ownerRecord, nullptr), (ULONG)PRT_BADBUFFER);
}

TEST_F(DesignerTest, DialogEndsWithOneForSaveAndCancelAndControl200ShowsTheMovePointer) {
  HMODULE module = 0;
  ASSERT_EQ(DosQueryModuleHandle("TKPRINT", &module), (APIRET)NO_ERROR);
  for (USHORT button : {USHORT(DID_OK), USHORT(DID_CANCEL)}) {
    HPOINTER moving = 0, other = 0;
    char label[16] = "";
    PmTestSetDialogResponder([&](HWND dlg, ULONG id) {
      ASSERT_EQ(id, (ULONG)DESIGN_DLG);
      WinQueryDlgItemText(dlg, DESIGN_NAME_LABEL, sizeof label, label);
      moving = HPOINTER(
          LONGFROMMR(WinSendMsg(dlg, WM_CONTROLPOINTER, MPFROMSHORT(DESIGN_MOVE_CONTROL), MPFROMLONG(SPTR_ARROW))));
      other = HPOINTER(LONGFROMMR(WinSendMsg(dlg, WM_CONTROLPOINTER, MPFROMSHORT(DESIGN_NAME), MPFROMLONG(SPTR_TEXT))));
      WinSendMsg(WinWindowFromID(dlg, button), BM_CLICK, 0, 0);
      PmTestPumpEvents();
    });
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, DESIGNDLGPROC, module, DESIGN_DLG, nullptr), 1u) << button;
    EXPECT_STREQ(label, "Name");
    EXPECT_EQ(moving, WinQuerySysPointer(HWND_DESKTOP, SPTR_MOVE, FALSE));
    EXPECT_EQ(other, HPOINTER(SPTR_TEXT)) << "other controls keep their own pointer";
  }
}

}  // namespace
