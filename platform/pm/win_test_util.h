// Test helpers of the window services: a fixture with the Qt application, a message queue and a
// private config folder, and a recorder of the messages a window procedure receives.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <mutex>
#include <thread>
#include <vector>

#include "os2pm.h"
#include "pm_test_hooks.h"

// One message as a procedure saw it, with the thread it ran on.
struct SeenMsg {
  HWND hwnd;
  ULONG msg;
  MPARAM mp1;
  MPARAM mp2;
  std::thread::id thread;
};

// Messages seen by the procedures of the test classes (main thread only, so no lock is needed
// for reading after pumping; worker threads never run procedures).
inline std::vector<SeenMsg> &seenMessages() {
  static std::vector<SeenMsg> seen;
  return seen;
}

inline std::vector<SeenMsg> seenOf(ULONG msg) {
  std::vector<SeenMsg> out;
  for (const SeenMsg &m : seenMessages())
    if (m.msg == msg) out.push_back(m);
  return out;
}

// Records every message, answers WM_USER + 1 with twice mp1, the rest by default.
inline MRESULT recordingProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  seenMessages().push_back({hwnd, msg, mp1, mp2, std::this_thread::get_id()});
  if (msg == WM_USER + 1) return MRFROMLONG(LONGFROMMP(mp1) * 2);
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// A help instance of help table 99 of module hmod titled "Tockley Help"; *init keeps the request.
inline HWND makeHelpInstance(HAB hab, HMODULE hmod, HELPINIT *init) {
  *init = HELPINIT{};
  init->cb = sizeof *init;
  init->phtHelpTable = MAKEHELPTABLE(99);
  init->hmodHelpTableModule = hmod;
  init->pszHelpWindowTitle = const_cast<PSZ>("Tockley Help");
  return WinCreateHelpInstance(hab, init);
}

class PmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(configDir_.isValid());
    qputenv("XDG_CONFIG_HOME", configDir_.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", configDir_.path().toUtf8());
    qputenv("XDG_DATA_HOME", configDir_.path().toUtf8());
    hab_ = WinInitialize(0);
    ASSERT_NE(hab_, 0u);
    hmq_ = WinCreateMsgQueue(hab_, 30);
    mainThread_ = std::this_thread::get_id();
    seenMessages().clear();
    ASSERT_TRUE(WinRegisterClass(hab_, "TestRecorder", recordingProc, 0, 0));
  }
  void TearDown() override {
    PmTestSetMessageBoxResponder(nullptr);
    PmTestSetDialogResponder(nullptr);
    PmTestSetFileDialogResponder(nullptr);
    PmTestSetJobPropertiesResponder(nullptr);
    PmTestRegisterResources(0, nullptr);
  }

  // A top-level recording window (not shown unless asked).
  HWND makeRecorder(bool visible = false) {
    return WinCreateWindow(HWND_DESKTOP, "TestRecorder", "recorder", visible ? WS_VISIBLE : 0, 10, 10, 200, 100, 0,
                           HWND_TOP, 7, nullptr, nullptr);
  }

  QTemporaryDir configDir_;
  HAB hab_ = 0;
  HMQ hmq_ = 0;
  std::thread::id mainThread_;
};
