// Tests of the event files dialog, headless: nothing changes until OK, which sets, stores and rescans.
#include "events/event_files_dialog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "events/browser_fixture.h"
#include "pm_prf.h"
#include "res/string_ids.h"

namespace {

// The data directory is the private directory, so an empty search file 1 turns into its EVENT.EVD.
// The system name starts in lower case so the dialog's upper-casing shows.
class EventFilesDialogTest : public BrowserTest {
 protected:
  void SetUp() override {
    BrowserTest::SetUp();
    snprintf(Preferences.dataDirectory, sizeof Preferences.dataDirectory, "%s", dir.path().c_str());
    snprintf(SystemName, sizeof SystemName, "desk");
  }
  // The script runs only inside this dialog. The answer is the dialog result: 0 after Cancel, 1
  // after Accept.
  ULONG open(const std::function<void(HWND)> &script) {
    PmTestSetDialogResponder([&](HWND dlg, ULONG id) {
      if (id == EVENT_FILES_DIALOG_ID) script(dlg);
    });
    return WinDlgBox(HWND_DESKTOP, client, EventFilesDlgProc, HmodResources, EVENT_FILES_DIALOG_ID, nullptr);
  }
  // "(none)" tells a key never written apart from one written empty. An empty search file 3 is
  // stored as "".
  static std::string stored(PCSZ key) {
    CHAR value[EVENT_NAME_SIZE] = "";
    PrfQueryProfileString(HINI_USERPROFILE, PROFILE_APP, key, "(none)", value, sizeof value);
    return value;
  }
  // Each file dialog takes the next name, removes it from the list and answers OK.
  void choose(const std::vector<std::string> &names) {
    chosen = names;
    PmTestSetFileDialogResponder([this](PFILEDLG dialog) {
      snprintf(dialog->szFullFile, sizeof dialog->szFullFile, "%s", chosen.front().c_str());
      chosen.erase(chosen.begin());
      return (LONG)DID_OK;
    });
  }
  std::vector<std::string> chosen;
};

// Browse fills only the field and Cancel drops it. SearchFile, SystemName and the profile keep
// their earlier values, and no key is written.
TEST_F(EventFilesDialogTest, CancelChangesNothingThoughFilesWereChosen) {
  snprintf(SearchFile[1], EVENT_NAME_SIZE, "%s", path("SHARED.EVD").c_str());
  choose({path("OTHER.EVD")});
  const ULONG result = open([&](HWND dlg) {
    EXPECT_EQ(text(dlg, FILES_SEARCH1_ID), "");
    EXPECT_EQ(text(dlg, FILES_SEARCH2_ID), path("SHARED.EVD"));
    EXPECT_EQ(text(dlg, FILES_SYSTEM_ID), "DESK");
    press(dlg, FILES_BROWSE1_ID);
    EXPECT_EQ(text(dlg, FILES_SEARCH1_ID), path("OTHER.EVD"));
    type(dlg, FILES_SYSTEM_ID, "attic");
    press(dlg, FILES_CANCEL_ID);
  });
  EXPECT_EQ(result, 0u);
  EXPECT_STREQ(SearchFile[0], "");
  EXPECT_EQ(std::string(SearchFile[1]), path("SHARED.EVD"));
  EXPECT_STREQ(SystemName, "desk");
  EXPECT_EQ(stored("SEARCH FILE 1"), "(none)");
  EXPECT_EQ(stored("SYSTEM NAME"), "(none)");
}

// SHARED is typed without an extension. EVENTS.DB is browsed, shown as EVENTS.EVD, then cleared,
// so slot 3 ends up empty. Slot 1 is left empty and becomes the data directory's EVENT.EVD.
TEST_F(EventFilesDialogTest, AcceptSetsStoresAndRescansTheFiles) {
  addTo("SHARED", MakeEvent(2026, 12, 14, 11, 0, 0, 0, 0, "shared today"));
  snprintf(SearchFile[2], EVENT_NAME_SIZE, "%s", path("OLD.EVD").c_str());
  choose({path("EVENTS.DB")});
  const ULONG result = open([&](HWND dlg) {
    type(dlg, FILES_SEARCH2_ID, path("SHARED").c_str());  // typed without its extension
    press(dlg, FILES_BROWSE3_ID);
    EXPECT_EQ(text(dlg, FILES_SEARCH3_ID), path("EVENTS.EVD"));
    type(dlg, FILES_SEARCH3_ID, "");
    type(dlg, FILES_SYSTEM_ID, "kitchen-computer-2");
    press(dlg, FILES_ACCEPT_ID);
  });
  EXPECT_EQ(result, 1u);
  const std::string expected[SEARCH_SLOTS][2] = {
      {path("EVENT.EVD"), path("EVENT.EVT")}, {path("SHARED.EVD"), path("SHARED.EVT")}, {"", ""}};
  for (int slot = 0; slot < SEARCH_SLOTS; ++slot) {
    EXPECT_EQ(std::string(SearchFile[slot]), expected[slot][0]) << slot;
    EXPECT_EQ(std::string(SearchIndex[slot]), expected[slot][1]) << slot;
  }
  EXPECT_EQ(stored("SEARCH FILE 1"), path("EVENT.EVD"));
  EXPECT_EQ(stored("SEARCH FILE 2"), path("SHARED.EVD"));
  EXPECT_EQ(stored("SEARCH FILE 3"), "");
  // "kitchen-computer-2" has 18 characters; its first 12, "kitchen-comp", are kept and
  // upper-cased.
  EXPECT_STREQ(SystemName, "KITCHEN-COMP") << "cut to the 12 characters an event holds";
  EXPECT_EQ(stored("SYSTEM NAME"), "KITCHEN-COMP");
  // The single alarm comes from SHARED.EVD, which holds the only event, so the queue was rebuilt
  // from the new search files.
  ASSERT_EQ(AlarmCount, 1) << "the queue was not made again from the new files";
  EXPECT_EQ(std::string(AlarmQueue[0].file), path("SHARED.EVD"));
}

// Program events run as the user, so their programs start only from the user's own files; a
// file others may change is named when it is chosen and again when it is taken.
TEST_F(EventFilesDialogTest, AFileOthersMayChangeIsNamedInAWarning) {
  addTo("FAMILY", MakeEvent(2027, 1, 1, 9, 0));
  // Mode 0666 lets other users write the file.
  ASSERT_EQ(chmod(path("FAMILY.EVD").c_str(), 0666), 0);
  choose({path("FAMILY.EVD")});
  open([&](HWND dlg) {
    press(dlg, FILES_BROWSE2_ID);
    press(dlg, FILES_ACCEPT_ID);
  });
  std::string warning = message(STR_SEARCH_FILE_UNSAFE);
  warning.replace(warning.find("%s"), 2, path("FAMILY.EVD"));
  // The same warning appears twice: once when Browse picks the file and once when Accept takes it.
  EXPECT_EQ(boxes, std::vector<std::string>(2, warning));
}

}  // namespace
