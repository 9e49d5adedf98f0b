// Test fixture of the event tests that use files: event files in a private directory, the queue
// semaphores, and a client window that records what is posted to it.
#pragma once
#include <gtest/gtest.h>
#include <stdio.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "common/main_state.h"
#include "common/messages.h"
#include "dos_sem.h"
#include "events/alarm_queue.h"
#include "events/event_files.h"
#include "events/events_test_util.h"
#include "events/scheduler.h"
#include "pm_test_hooks.h"
#include "pm_win.h"
#include "test_temp_dir.h"
#include "tkstore.h"

// One user message the recording client received.
struct PostedMessage {
  ULONG msg;
  ULONG mp1;
  MPARAM mp2;
};

inline std::vector<PostedMessage> &RecordedMessages() {
  static std::vector<PostedMessage> messages;
  return messages;
}

inline MRESULT RecordingClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg >= 0x1000) {
    RecordedMessages().push_back({msg, LONGFROMMP(mp1), mp2});
    return 0;
  }
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// TEXT1 of every record of an event record file in record order, deleted records marked with a
// leading "-"; empty when the file cannot be opened.
inline std::vector<std::string> RecordTexts(const char *file) {
  std::vector<std::string> found;
  SHORT db = DBOPEN(file, 0);
  if (db < 0) return found;
  DBREPORT info;
  if (DBINFO(db, &info) == 0) {
    for (LONG r = 0; r < info.maxrec; ++r) {
      EVENTREC event = {};
      ReadEvent(db, r, &event);
      found.push_back((CHECKREC(db, r) == 0 ? "-" : "") + std::string(event.text1));
    }
  }
  DBCLOSE(db);
  return found;
}

// Fixture base: the current event file and search file 1 unset (so scans use "EVENT.EVD" of a
// private directory), XDG directories pointed there, the queue semaphores created under names of
// this process, and an object window standing in for the main client window.
class EventFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
    setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    // No desktop notification reaches the machine's own server: the session bus is one that is not there.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + dir.file("no-session-bus")).c_str(), 1);
    static HAB hab = WinInitialize(0);
    static HMQ hmq = WinCreateMsgQueue(hab, 0);
    static BOOL registered = WinRegisterClass(hab, "EventsTestClient", RecordingClientProc, 0, 0);
    (void)hmq;
    (void)registered;
    client =
        WinCreateWindow(HWND_OBJECT, "EventsTestClient", "", 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP, 1, nullptr, nullptr);
    SetClientWindow(client);
    PmTestPumpEvents();
    RecordedMessages().clear();
    ForgetWorkedMinute();
    const std::string pid = std::to_string(getpid());
    ASSERT_EQ(DosCreateEventSem(("\\sem32\\evtest" + pid + ".sem").c_str(), &HevScheduler, 0, FALSE), NO_ERROR);
    ASSERT_EQ(DosCreateMutexSem(("\\sem32\\evtestM" + pid + ".sem").c_str(), &HmtxQueue, 0, FALSE), NO_ERROR);
    useEventFile(dir.path(), "EVENT");
    for (int slot = 0; slot < SEARCH_SLOTS; ++slot) SearchFile[slot][0] = SearchIndex[slot][0] = '\0';
    SystemName[0] = '\0';
    AlarmCount = 0;
    ExitFlag = 0;
  }

  void TearDown() override {
    DosCloseEventSem(HevScheduler);
    DosCloseMutexSem(HmtxQueue);
    SetClientWindow(NULLHANDLE);
    WinDestroyWindow(client);
    TkFakeClockClear();
  }

  std::string path(const std::string &name) const { return dir.file(name); }

  // Makes name (in the private directory) the current event file.
  static void useEventFile(const std::string &directory, const std::string &stem) {
    snprintf(EventFile, sizeof EventFile, "%s/%s.EVD", directory.c_str(), stem.c_str());
    snprintf(EventIndex, sizeof EventIndex, "%s/%s.EVT", directory.c_str(), stem.c_str());
  }

  // Adds an event to another event file of the private directory, leaving the current one as it was.
  LONG addTo(const std::string &stem, EVENTREC event) {
    const std::string file = EventFile, index = EventIndex;
    useEventFile(dir.path(), stem);
    const LONG recnum = add(event);
    snprintf(EventFile, sizeof EventFile, "%s", file.c_str());
    snprintf(EventIndex, sizeof EventIndex, "%s", index.c_str());
    return recnum;
  }

  // Adds an event to the current event file (creating the pair first when needed); answers its
  // record number.
  LONG add(EVENTREC event) {
    if (access(EventFile, F_OK) != 0) CreateEventFiles(EventFile, EventIndex);
    LONG date = 0;
    return AddEvent(event, &date);
  }

  // The user messages of kind msg posted to the client so far (the posted ones are run first).
  std::vector<ULONG> posted(ULONG msg) {
    PmTestPumpEvents();
    std::vector<ULONG> found;
    for (const PostedMessage &m : RecordedMessages())
      if (m.msg == msg) found.push_back(m.mp1);
    return found;
  }

  // Reads record recnum of a record file; answers the event and whether the record is live.
  static EVENTREC readBack(const char *file, LONG recnum, SHORT *live = nullptr) {
    EVENTREC event = {};
    SHORT db = DBOPEN(file, 0);
    EXPECT_GE(db, 0) << file;
    EXPECT_EQ(ReadEvent(db, recnum, &event), 0);
    if (live) *live = CHECKREC(db, recnum);
    DBCLOSE(db);
    return event;
  }

  // The (date key, record) pairs of an index, in key order.
  static std::vector<std::pair<LONG, LONG>> keys(const char *index) {
    std::vector<std::pair<LONG, LONG>> found;
    SHORT ndx = BTREEOPEN(index, 0);
    EXPECT_GE(ndx, 0) << index;
    CHAR key[EVENT_KEY_LENGTH + 1] = {0};
    RPTR record;
    for (SHORT rc = FIRSTKEY(ndx, key, &record); rc == 0; rc = NEXTKEY(ndx, key, &record))
      found.push_back({atol(key), record});
    BTREECLOSE(ndx);
    return found;
  }

  TempDir dir;
  HWND client = NULLHANDLE;
};
