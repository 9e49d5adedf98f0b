// Test fixture of the new-event dialogs: real event files, the real resource module, message boxes answered and
// recorded by string id, and a form filler for the dialog responder.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/main_state.h"
#include "common/preferences.h"
#include "dos_module.h"
#include "events/event_files_fixture.h"
#include "events/new_event_dialogs.h"
#include "events/new_event_ids.h"
#include "tone_hook.h"

class NewEventTest : public EventFilesTest {
 protected:
  void SetUp() override {
    EventFilesTest::SetUp();
    CHAR failed[40];
    if (!HmodResources) {
      ASSERT_EQ(DosLoadModule(failed, sizeof failed, "TOCKLEY", &HmodResources), NO_ERROR) << failed;
    }
    // The texts the dialogs may show, so a box is known by its string id.
    for (USHORT id : {5002, 5003, 5004, 5005, 5006, 5007, 5008, 5013, 5021, 5022, 5100, 5103, 5621}) {
      CHAR text[200];
      WinLoadString(Hab, HmodResources, id, sizeof text, text);
      ids[text] = id;
    }
    PmTestSetMessageBoxResponder([this](const PmMessageBox &box) {
      shown.push_back(ids.count(box.text) ? ids[box.text] : 0);
      return (ULONG)MBID_OK;
    });
    TkToneRecordStart();  // the beeps of the boxes, without their waits
    Preferences.use24Hour = 0;
    SetTestNow(2026, 4, 20, 10, 30);  // a Monday
    ASSERT_EQ(CreateEventFiles(EventFile, EventIndex), 0);
  }
  void TearDown() override {
    PmTestSetDialogResponder(nullptr);
    PmTestSetMessageBoxResponder(nullptr);
    TkToneRecordStop();
    EventFilesTest::TearDown();
  }

  // Answers every modal dialog through the handler for its id; a dialog without one is cancelled.
  void answer(std::map<ULONG, std::function<void(HWND)>> handlers) {
    PmTestSetDialogResponder([handlers](HWND dlg, ULONG id) {
      auto it = handlers.find(id);
      if (it != handlers.end()) it->second(dlg);
    });
  }

  static void press(HWND dlg, USHORT id) {
    WinSendMsg(dlg, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
  }
  static void click(HWND dlg, ULONG id) { WinSendDlgItemMsg(dlg, id, BM_CLICK, MPVOID, MPVOID); }
  static bool stillOpen(HWND dlg) { return WinIsWindow(0, dlg) && WinIsWindowVisible(dlg); }

  // Records in the current event file, with the live ones' keys.
  LONG records() {
    SHORT db = DBOPEN(EventFile, 0);
    DBREPORT report = {};
    DBINFO(db, &report);
    DBCLOSE(db);
    return report.maxrec;
  }

  std::map<std::string, USHORT> ids;  // message text -> string id
  std::vector<USHORT> shown;          // string ids of the message boxes shown, in order
};
