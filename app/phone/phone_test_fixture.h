// Test fixture of the phone book tests: a private data folder holding the current phone book, the
// real resource module, a client window that records what is posted to it, and answered boxes.
#pragma once
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

#include "common/current_files.h"
#include "common/main_state.h"
#include "common/messages.h"
#include "common/messages_test_util.h"
#include "dos_module.h"
#include "phone/phone_state.h"
#include "phone/phone_store.h"
#include "pm_test_hooks.h"
#include "pm_win.h"
#include "test_temp_dir.h"
#include "tkstore.h"
#include "tone_hook.h"

// A stored entry for the tests: the texts of its fields in record order.
inline PHONEENTRY MakeEntry(const char *name, const char *phone = "555-0100", const char *note = "") {
  PHONEENTRY entry = {};
  snprintf(entry.name, sizeof entry.name, "%s", name);
  snprintf(entry.city, sizeof entry.city, "Springfield");
  snprintf(entry.phn1, sizeof entry.phn1, "%s", phone);
  snprintf(entry.note, sizeof entry.note, "%s", note);
  return entry;
}

// Sets or clears the immutable flag of a file, which keeps even root from changing or replacing
// it; FALSE where the file system or the process cannot.
inline bool SetImmutable(const std::string &file, bool on) {
  int fd = open(file.c_str(), O_RDONLY);
  int flags = 0;
  bool done = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  if (fd >= 0) close(fd);
  return done;
}

class PhoneBookTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
    ASSERT_TRUE(env.start()) << env.failure;
    client = env.hwndClient;
    PmTestPumpEvents();
    env.client.received.clear();
    useBook("PHONBOOK");
    TkToneRecordStart();  // the boxes' beeps are recorded, not sounded
    PmTestSetMessageBoxResponder([this](const PmMessageBox &box) {
      boxes.push_back(box.text);
      return answer;
    });
  }

  void TearDown() override {
    PmTestSetDialogResponder(nullptr);
    PmTestSetFileDialogResponder(nullptr);
    TkToneRecordStop();
    ClosePhoneBookFiles(&PhoneBook);
    HwndPhoneBook = 0;
  }

  std::string path(const std::string &name) const { return dir.file(name); }

  // Makes stem.PBD / stem.PBT of the private folder the current phone book.
  void useBook(const std::string &stem) {
    snprintf(PhoneBookFile, sizeof PhoneBookFile, "%s/%s.PBD", dir.path().c_str(), stem.c_str());
    snprintf(PhoneBookIndex, sizeof PhoneBookIndex, "%s/%s.PBT", dir.path().c_str(), stem.c_str());
  }

  // Adds entries to the current phone book (made when missing); answers their record numbers.
  std::vector<LONG> addEntries(const std::vector<PHONEENTRY> &entries) {
    PHONEBOOK book;
    InitPhoneBook(&book, PhoneBookFile, PhoneBookIndex);
    std::vector<LONG> records;
    EXPECT_EQ(OpenPhoneBookFiles(&book, 1, TRUE), 0);
    for (const PHONEENTRY &entry : entries) {
      LONG recnum = -1;
      EXPECT_EQ(AddPhoneEntry(&book, &entry, &recnum), 0);
      records.push_back(recnum);
    }
    ClosePhoneBookFiles(&book);
    return records;
  }

  // The (name, record) pairs of an index in key order, names without their padding.
  static std::vector<std::pair<std::string, LONG>> keys(const char *index) {
    std::vector<std::pair<std::string, LONG>> found;
    SHORT ndx = BTREEOPEN(index, 0);
    EXPECT_GE(ndx, 0) << index;
    CHAR key[PHONE_KEY_LENGTH + 1] = {0};
    RPTR record;
    for (SHORT rc = FIRSTKEY(ndx, key, &record); rc == 0; rc = NEXTKEY(ndx, key, &record)) {
      std::string name(key, PHONE_KEY_LENGTH);
      found.push_back({name.substr(0, name.find_last_not_of(' ') + 1), record});
    }
    BTREECLOSE(ndx);
    return found;
  }

  // Record recnum of a record file and whether it is live.
  static PHONEENTRY readBack(const char *file, LONG recnum, bool *live = nullptr) {
    PHONEENTRY entry = {};
    PHONEBOOK book;
    InitPhoneBook(&book, file, "");
    book.db = DBOPEN(file, 0);
    EXPECT_GE(book.db, 0) << file;
    EXPECT_EQ(ReadPhoneEntry(&book, recnum, &entry), 0);
    if (live) *live = CHECKREC(book.db, recnum) == 1;
    DBCLOSE(book.db);
    return entry;
  }

  static LONG recordCount(const char *file) {
    DBREPORT info = {};
    SHORT db = DBOPEN(file, 0);
    DBINFO(db, &info);
    DBCLOSE(db);
    return info.maxrec;
  }

  // The user messages of kind msg posted to the client so far (the posted ones are run first).
  std::vector<ULONG> posted(ULONG msg) {
    PmTestPumpEvents();
    std::vector<ULONG> found;
    for (const ReceivedMessage &m : env.client.received)
      if (m.msg == msg) found.push_back(LONGFROMMP(m.mp1));
    return found;
  }

  // The text of string id of the resource module.
  static std::string text(USHORT id) {
    CHAR buffer[MESSAGE_TEXT_SIZE] = "";
    WinLoadString(Hab, HmodResources, id, sizeof buffer, buffer);
    return buffer;
  }

  TempDir dir;
  MessagesTestEnvironment env;  // the resource module and a client window that records posts
  HWND client = NULLHANDLE;
  std::vector<std::string> boxes;  // texts of the message boxes shown, in order
  ULONG answer = MBID_YES;         // what every message box answers
};
