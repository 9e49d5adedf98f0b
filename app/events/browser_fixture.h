// Test fixture of the event list: the real dialog run headless through the modal responder, with its message boxes
// answered.
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "common/preferences.h"
#include "dos_file.h"
#include "dos_module.h"
#include "events/event_browser.h"
#include "events/event_files_fixture.h"

class BrowserTest : public EventFilesTest {
 protected:
  void SetUp() override {
    EventFilesTest::SetUp();
    CHAR failed[40];
    if (!HmodResources) {
      ASSERT_EQ(DosLoadModule(failed, sizeof failed, "TOCKLEY", &HmodResources), NO_ERROR) << failed;
    }
    SetTestNow(2026, 12, 14, 10, 0);  // a Monday
    savedPreferences = Preferences;
    Preferences.use24Hour = 1;
    PmTestSetMessageBoxResponder([this](const PmMessageBox &box) {
      boxes.push_back(box.text);
      if (answers.empty()) return (ULONG)MBID_OK;
      ULONG answer = answers.front();
      answers.pop_front();
      return answer;
    });
  }
  void TearDown() override {
    PmTestSetMessageBoxResponder(nullptr);
    PmTestSetDialogResponder(nullptr);
    PmTestSetFileDialogResponder(nullptr);
    Preferences = savedPreferences;
    EventFilesTest::TearDown();
  }

  // Opens the event list; script runs once it has opened its file. Answers the dialog's result.
  ULONG run(const std::function<void(HWND)> &script) {
    PmTestSetDialogResponder([&](HWND dlg, ULONG id) {
      if (id != EVENT_BROWSER_DIALOG_ID) return;
      PmTestPumpEvents();
      script(dlg);
    });
    return WinDlgBox(HWND_DESKTOP, client, EventBrowserDlgProc, HmodResources, EVENT_BROWSER_DIALOG_ID, nullptr);
  }
  static void press(HWND dlg, ULONG id) {
    WinSendMsg(dlg, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
    PmTestPumpEvents();
  }
  static std::string text(HWND dlg, ULONG id) {
    CHAR buffer[300] = "";
    WinQueryDlgItemText(dlg, id, sizeof buffer, buffer);
    return buffer;
  }
  static void type(HWND dlg, ULONG id, const char *value) { WinSetDlgItemText(dlg, id, value); }
  static bool enabled(HWND dlg, ULONG id) { return WinIsWindowEnabled(WinWindowFromID(dlg, id)); }
  static void check(HWND dlg, ULONG id, bool on) { (void)WinCheckButton(dlg, id, on ? 1 : 0); }
  // The text of a string of the resource module, to find the boxes shown.
  static std::string message(USHORT id) {
    CHAR buffer[300] = "";
    WinLoadString(Hab, HmodResources, id, sizeof buffer, buffer);
    return buffer;
  }
  size_t shown(USHORT id) const {
    size_t n = 0;
    for (const std::string &box : boxes) n += box == message(id);
    return n;
  }
  // The event's date key, time and text as the form shows them.
  static std::string form(HWND dlg) {
    return text(dlg, EVENT_HOUR_ID) + ":" + text(dlg, EVENT_MINUTE_ID) + " " + text(dlg, EVENT_MONTH_ID) + "/" +
           text(dlg, EVENT_DAY_ID) + "/" + text(dlg, EVENT_YEAR_ID) + " " + text(dlg, EVENT_TEXT1_ID);
  }

  std::vector<std::string> boxes;  // texts of the message boxes shown
  std::deque<ULONG> answers;       // what the next message boxes answer (then MBID_OK)
  PREFERENCES savedPreferences;
};
