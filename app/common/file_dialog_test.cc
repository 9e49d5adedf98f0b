// Tests of the program's file-open dialog, answered by the file-dialog responder.
#include "common/file_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "common/preferences.h"
#include "pm_test_hooks.h"
#include "pm_win.h"

namespace {

class FileDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    static HAB hab = WinInitialize(0);
    ASSERT_NE(hab, 0u);
    strcpy(Preferences.dataDirectory, "/home/ann/.local/share/tockley");
  }
  void TearDown() override { PmTestSetFileDialogResponder(nullptr); }
};

TEST_F(FileDialogTest, StartsInTheDataDirectoryAndDerivesTheIndexFromTheChosenName) {
  struct Case {
    const char *filter;
    USHORT mode;
    LONG answer;         // DID_OK or DID_CANCEL
    const char *chosen;  // what the person picked or typed
    USHORT result;
    const char *record, *index;  // the buffers afterwards
  } cases[] = {
      {"*.EVD", FILE_EXISTING, DID_OK, "/d/WORK.EVD", FILE_CHOSEN, "/d/WORK.EVD", "/d/WORK.EVT"},
      {"*.EVD", FILE_EXISTING, DID_OK, "/d/work.evd", FILE_CHOSEN, "/d/work.evd", "/d/work.evt"},
      {"*.EVD", FILE_EXISTING, DID_CANCEL, "/d/WORK.EVD", FILE_NOT_CHOSEN, "old.EVD", "old.EVT"},
      {"*.EVD", FILE_MAY_CREATE, DID_OK, "/d/work", FILE_CHOSEN, "/d/work.EVD", "/d/work.EVT"},
      {"*.EVD", FILE_MAY_CREATE, DID_OK, "/d/work.evd", FILE_CHOSEN, "/d/work.evd", "/d/work.evt"},
      {"*.EVD", FILE_MAY_CREATE, DID_OK, "/d/Work.Evd", FILE_CHOSEN, "/d/Work.Evd", "/d/Work.Evt"},
      {"*.PBD", FILE_MAY_CREATE, DID_OK, "/d/HOME.PBD", FILE_CHOSEN, "/d/HOME.PBD", "/d/HOME.PBT"},
      // A record file ending in T would be its own index.
      {"*.EVD", FILE_EXISTING, DID_OK, "/d/WORK.EVT", FILE_NOT_CHOSEN, "old.EVD", "old.EVT"},
      // Any file: a program, whatever its name ends in.
      {"*", FILE_EXISTING, DID_OK, "/usr/bin/backup-script", FILE_CHOSEN, "/usr/bin/backup-script", ""},
      {"*", FILE_EXISTING, DID_OK, "/opt/tools/Run.sh", FILE_CHOSEN, "/opt/tools/Run.sh", "/opt/tools/Run.st"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.filter) + " " + c.chosen);
    std::string start, title;
    ULONG flags = 0;
    PmTestSetFileDialogResponder([&](PFILEDLG dialog) {
      start = dialog->szFullFile;
      title = dialog->pszTitle;
      flags = dialog->fl;
      strcpy(dialog->szFullFile, c.chosen);
      return c.answer;
    });
    CHAR record[PATH_SIZE] = "old.EVD", index[PATH_SIZE] = "old.EVT";
    EXPECT_EQ(FileDialog(HWND_DESKTOP, c.filter, record, index, c.mode), c.result);
    EXPECT_STREQ(record, c.record);
    EXPECT_STREQ(index, c.index);
    EXPECT_EQ(start, std::string("/home/ann/.local/share/tockley/") + c.filter);
    EXPECT_EQ(title, "Open File");
    EXPECT_TRUE(flags & FDS_CENTER);
    EXPECT_EQ((flags & FDS_SAVEAS_DIALOG) != 0, c.mode == FILE_MAY_CREATE);
  }
}

// A chosen name that only fits its buffer without the extension a new file would get.
TEST_F(FileDialogTest, NewNameTooLongForItsExtensionIsNotChosen) {
  std::string name = "/d/" + std::string(PATH_SIZE - 5, 'w');
  PmTestSetFileDialogResponder([&](PFILEDLG dialog) {
    strcpy(dialog->szFullFile, name.c_str());
    return (LONG)DID_OK;
  });
  CHAR record[PATH_SIZE] = "old.EVD", index[PATH_SIZE] = "old.EVT";
  EXPECT_EQ(FileDialog(HWND_DESKTOP, "*.EVD", record, index, FILE_MAY_CREATE), FILE_NOT_CHOSEN);
  EXPECT_STREQ(record, "old.EVD");
}

}  // namespace
