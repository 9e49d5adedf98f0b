// Test set-up for the reporting helpers: the window services, the real resource module and a
// client window that records the user messages it receives (and, on request, shows them).
#pragma once
#include <string>
#include <vector>

#include "common/main_state.h"
#include "common/messages.h"
#include "dos_module.h"
#include "pm_test_hooks.h"
#include "pm_win.h"
#include "tone_hook.h"

struct ReceivedMessage {
  ULONG msg;
  MPARAM mp1;
  MPARAM mp2;
};

// The state behind the test client window's procedure.
struct TestClient {
  std::vector<ReceivedMessage> received;
  bool showDialogs = false;  // UM_DBERROR opens dialog 1900, UM_ERRORBOX/UM_WARNINGBOX show boxes
  // What opens the database error dialog (the main window's), set by the tests that show it.
  HWND (*openDbErrorDialog)(HWND hwndOwner, MPARAM mp1, MPARAM mp2) = nullptr;
  std::vector<HWND> dialogs;  // database error dialogs opened
};

inline TestClient *&CurrentTestClient() {
  static TestClient *client;
  return client;
}

inline MRESULT TestClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  TestClient *client = CurrentTestClient();
  if (client && msg >= WM_USER) {
    client->received.push_back({msg, mp1, mp2});
    if (client->showDialogs && msg == UM_DBERROR && client->openDbErrorDialog)
      client->dialogs.push_back(client->openDbErrorDialog(hwnd, mp1, mp2));
    if (client->showDialogs && msg == UM_ERRORBOX) ErrorBoxWith(SHORT1FROMMP(mp1), (PCSZ)PVOIDFROMMP(mp2));
    if (client->showDialogs && msg == UM_WARNINGBOX) WarningBox(SHORT1FROMMP(mp1));
    return 0;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// Brings up what start-up brings up for the helpers: anchor block, queue, the resource module
// "TOCKLEY" (built beside the test binary), the caption and a client window.
struct MessagesTestEnvironment {
  TestClient client;
  HWND hwndClient = NULLHANDLE;
  std::string failure;

  bool start() {
    if (!Hab) Hab = WinInitialize(0);
    if (!Hab) return fail("WinInitialize found no display");
    if (!Hmq) Hmq = WinCreateMsgQueue(Hab, 30);
    if (!HmodResources) {
      CHAR failed[40] = "";
      if (DosLoadModule(failed, sizeof failed, "TOCKLEY", &HmodResources) != NO_ERROR)
        return fail("the resource module TOCKLEY could not be loaded (build it first)");
    }
    if (WinLoadString(Hab, HmodResources, 5027, sizeof Caption, Caption) == 0) return fail("no caption 5027");
    WinRegisterClass(Hab, "MessagesTestClient", TestClientProc, 0, 0);
    CurrentTestClient() = &client;
    hwndClient = WinCreateWindow(HWND_OBJECT, "MessagesTestClient", "", 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP, 1, nullptr,
                                 nullptr);
    if (!hwndClient) return fail("the test client window could not be created");
    SetClientWindow(hwndClient);
    return true;
  }

  ~MessagesTestEnvironment() {
    for (HWND dialog : client.dialogs)
      if (WinIsWindow(Hab, dialog)) WinDestroyWindow(dialog);
    PmTestSetMessageBoxResponder(nullptr);
    SetClientWindow(NULLHANDLE);
    if (hwndClient) WinDestroyWindow(hwndClient);
    CurrentTestClient() = nullptr;
  }

  // Pumps until the client has received count messages; answers whether it did.
  bool waitForMessages(size_t count) {
    return PmTestPumpUntil([&] { return client.received.size() >= count; });
  }

 private:
  bool fail(const char *why) {
    failure = why;
    return false;
  }
};

// The text of string id as the resource module holds it.
inline std::string LoadedString(USHORT id) {
  CHAR text[MESSAGE_TEXT_SIZE] = "";
  WinLoadString(Hab, HmodResources, id, sizeof text, text);
  return text;
}

// The text of control id of a dialog.
inline std::string ControlText(HWND hwndDlg, ULONG id) {
  CHAR text[DB_ERROR_FILE_SIZE] = "";
  WinQueryDlgItemText(hwndDlg, id, sizeof text, text);
  return text;
}

// The tones DosBeep was asked for since recording started, once the tune player has sounded them.
inline std::vector<TkTone> RecordedTones() {
  TkTuneWaitIdle();
  std::vector<TkTone> tones(TkToneRecorded(nullptr, 0));
  TkToneRecorded(tones.data(), (ULONG)tones.size());
  return tones;
}
