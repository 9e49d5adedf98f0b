// Tests of the dialog templates of the resource module, as built by the window services.
#include <gtest/gtest.h>

#include <string>

#include "common/main_state.h"
#include "datetime/date_time_area.h"
#include "dos_module.h"
#include "pm_test_hooks.h"
#include "pm_win.h"

namespace {

std::string joined(const std::vector<std::string> &texts) {
  std::string all;
  for (const std::string &text : texts) all += "[" + text + "]";
  return all;
}

// The missed-event view cut "Folder or phone book:" to "Folder or phone boo".
TEST(DialogTemplates, EveryTextFitsItsControl) {
  HAB hab = WinInitialize(0);
  WinCreateMsgQueue(hab, 0);
  RegisterDateTimeArea(hab);  // the one class of its own a template names
  CHAR failed[40];
  if (!HmodResources) {
    ASSERT_EQ(DosLoadModule(failed, sizeof failed, "TOCKLEY", &HmodResources), NO_ERROR) << failed;
  }
  int dialogs = 0;
  for (ULONG id = 1; id < 10000; id++) {
    HWND dlg = WinLoadDlg(HWND_DESKTOP, NULLHANDLE, WinDefDlgProc, HmodResources, id, nullptr);
    if (!dlg) continue;
    dialogs++;
    EXPECT_EQ(joined(PmTestClippedTexts(dlg)), "") << "clipped in dialog " << id;
    WinDestroyWindow(dlg);
  }
  EXPECT_GE(dialogs, 7);
}

}  // namespace
