// Test fixture of the settings dialogs: the real dialogs run headless through the modal responder,
// owned by a client window that records what is posted to it, with message boxes and tones noted.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <string>
#include <vector>

#include "common/main_state.h"
#include "common/messages.h"
#include "common/preferences.h"
#include "dos_module.h"
#include "pm_test_hooks.h"
#include "pm_win.h"
#include "test_temp_dir.h"
#include "tone_hook.h"

// Message ids the test client received at 0x1000 and above, in arrival order; the list is shared
// by every test, so reset() empties it.
inline std::vector<ULONG> &SettingsClientPosts() {
  static std::vector<ULONG> posts;
  return posts;
}

// Messages from 0x1000 up are recorded and answered 0 so dialogs' posts to their owner can be
// checked; all others get default handling.
inline MRESULT SettingsClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg >= 0x1000) {
    SettingsClientPosts().push_back(msg);
    return 0;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

class SettingsDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
    // These statics initialise once per process, so the anchor block, queue and class registration
    // are shared by every test in the binary.
    static HAB hab = WinInitialize(0);
    static HMQ hmq = WinCreateMsgQueue(hab, 0);
    static BOOL registered = WinRegisterClass(hab, "SettingsTestClient", SettingsClientProc, 0, 0);
    (void)hmq;
    (void)registered;
    Hab = hab;
    CHAR failed[40];
    // The resource module is loaded on the first SetUp only and kept for later tests; on failure
    // `failed` names what could not be loaded.
    if (!HmodResources) {
      ASSERT_EQ(DosLoadModule(failed, sizeof failed, "TOCKLEY", &HmodResources), NO_ERROR) << failed;
    }
    // An object window is never shown; it owns the dialogs so that their posts reach
    // SettingsClientProc.
    client = WinCreateWindow(HWND_OBJECT, "SettingsTestClient", "", 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP, 1, nullptr,
                             nullptr);
    // The global records are saved before reset() overwrites them and restored in TearDown, so one
    // test's changes cannot reach the next.
    savedPreferences = Preferences;
    savedLock = LockSettings;
    reset();
    // Every message box is answered OK at once, and its text is kept in boxes for the test to
    // compare with message().
    PmTestSetMessageBoxResponder([this](const PmMessageBox &box) {
      boxes.push_back(box.text);
      return (ULONG)MBID_OK;
    });
    TkToneRecordStart();
  }
  void TearDown() override {
    // The hooks are cleared before the client is destroyed, and the records are restored last.
    TkToneRecordStop();
    PmTestSetMessageBoxResponder(nullptr);
    PmTestSetDialogResponder(nullptr);
    WinDestroyWindow(client);
    Preferences = savedPreferences;
    LockSettings = savedLock;
  }

  // First-start records, nothing posted or shown yet.
  void reset() {
    const LONG colours[5] = {0x008080, 0x008080, 0x0000FF, 0xFF0000, 0xCCCCCC};
    DefaultPreferences(&Preferences, colours, "/home/ann/tockley");
    DefaultLockSettings(&LockSettings);
    SettingsClientPosts().clear();
    boxes.clear();
  }

  // Runs dialog `id` with procedure `proc`; script acts once it is up. Answers its result.
  ULONG open(PFNWP proc, ULONG id, const std::function<void(HWND)> &script) {
    // The responder sees every dialog shown; only dialog id runs the script, after pending events
    // are pumped so its initialisation is done.
    PmTestSetDialogResponder([&](HWND dlg, ULONG shown) {
      if (shown != id) return;
      PmTestPumpEvents();
      script(dlg);
    });
    return WinDlgBox(HWND_DESKTOP, client, proc, HmodResources, id, nullptr);
  }
  static void press(HWND dlg, ULONG id) {
    // The second parameter marks the command as coming from a pushbutton; pumping afterwards
    // delivers whatever the press posted before the test checks.
    WinSendMsg(dlg, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_PUSHBUTTON, TRUE));
    PmTestPumpEvents();
  }
  static void click(HWND dlg, ULONG id) {
    WinSendDlgItemMsg(dlg, id, BM_CLICK, MPFROMSHORT(TRUE), MPVOID);
    PmTestPumpEvents();
  }
  static std::string text(HWND dlg, ULONG id) {
    CHAR buffer[600] = "";
    WinQueryDlgItemText(dlg, id, sizeof buffer, buffer);
    return buffer;
  }
  static void type(HWND dlg, ULONG id, const std::string &value) { WinSetDlgItemText(dlg, id, value.c_str()); }
  static bool checked(HWND dlg, ULONG id) { return WinQueryButtonCheckstate(dlg, id) != 0; }
  // The result of WinCheckButton is dropped.
  static void check(HWND dlg, ULONG id, bool on) { (void)WinCheckButton(dlg, id, on ? 1 : 0); }
  static std::string message(USHORT id) {
    CHAR buffer[300] = "";
    WinLoadString(Hab, HmodResources, id, sizeof buffer, buffer);
    return buffer;
  }

  TempDir dir;
  HWND client = 0;
  std::vector<std::string> boxes;
  PREFERENCES savedPreferences;
  LOCKSETTINGS savedLock;
};
