// Test fixture of the to-do tests: a private directory with a to-do pair, a fake clock, and a
// client window that records the reports posted to it.
#pragma once
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "clock_hook.h"
#include "common/messages.h"
#include "common/preferences.h"
#include "pm_test_hooks.h"
#include "pm_win.h"
#include "res/string_ids.h"
#include "test_temp_dir.h"
#include "tkstore.h"
#include "todo/todo_files.h"
#include "todo/todo_store.h"

inline std::vector<ULONG> &PostedReports() {
  static std::vector<ULONG> reports;
  return reports;
}

inline MRESULT RecordingTodoClient(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg >= 0x1000) {
    PostedReports().push_back(LONGFROMMP(mp1));
    return 0;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

class TodoFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    static HAB hab = WinInitialize(0);
    static HMQ hmq = WinCreateMsgQueue(hab, 0);
    static BOOL registered = WinRegisterClass(hab, "TodoTestClient", RecordingTodoClient, 0, 0);
    (void)hmq;
    (void)registered;
    client =
        WinCreateWindow(HWND_OBJECT, "TodoTestClient", "", 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP, 1, nullptr, nullptr);
    SetClientWindow(client);
    PmTestPumpEvents();
    PostedReports().clear();
    TkFakeClockSetTo(2026, 3, 15, 10, 0, 0);  // today is 20260315
    file = dir.file("TASKS.TDD");
    index = dir.file("TASKS.TDT");
  }
  void TearDown() override {
    TkFakeClockClear();
    WinDestroyWindow(client);
  }
  // The reports (string ids) posted so far.
  std::vector<ULONG> reports() {
    PmTestPumpEvents();
    return PostedReports();
  }
  // Stores one item straight into the pair and answers its record number.
  LONG store(const char *date, const char *note, int done = 0, const char *time = "") {
    TODOITEM item;
    ClearTodoItem(&item);
    strcpy(item.date, date);
    strcpy(item.note, note);
    strcpy(item.time, time);
    item.done = (UCHAR)done;
    item.priority = 'L';
    SHORT db, ndx;
    EXPECT_EQ(0, OpenTodoPair(file.c_str(), index.c_str(), 1, TRUE, &db, &ndx));
    EXPECT_EQ(0, WriteTodoItem(db, ndx, &item));
    CloseTodoPair(db, ndx);
    return item.record;
  }
  // Notes of the loaded list, in slot order, up to the first empty slot.
  std::vector<std::string> loadedNotes() {
    std::vector<std::string> notes;
    for (int i = 0; i < TODO_SLOTS && TodoDayList[i].note[0]; ++i) notes.push_back(TodoDayList[i].note);
    return notes;
  }

  TempDir dir;
  std::string file, index;
  HWND client = NULLHANDLE;
};
