// Tests of the main window with the fake clock: minute post, midnight, profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "common/current_files.h"
#include "common/messages.h"
#include "common/preferences.h"
#include "main/clock_face.h"
#include "main/main_window_fixture.h"
#include "main/profile_settings.h"
#include "pm_prf.h"
#include "pm_win.h"
#include "res/string_ids.h"

namespace {

TEST_F(MainWindowTest, MinutePostWakesTheSchedulerOncePerMinuteInSecondsZeroToFifteen) {
  createWindow();
  struct Tick {
    UCHAR minute, second;
  };
  struct Case {
    const char *name;
    std::vector<Tick> ticks;
    ULONG posts;
  } cases[] = {
      {"every second of a minute", {}, 1},
      {"a lagging timer misses seconds 0-15", {{31, 16}, {31, 40}, {32, 17}}, 0},
      {"two ticks in the window", {{31, 14}, {31, 15}}, 1},
      {"second 15 still counts", {{31, 15}}, 1},
      {"once per minute for three minutes", {{31, 2}, {31, 30}, {32, 0}, {32, 40}, {33, 15}}, 3},
      // Regression: a gap in the ticks from second 0-15 of one minute to second 0-15 of the next
      // must still wake the scheduler in both minutes.
      {"a tick gap from one window to the next", {{31, 9}, {32, 15}, {33, 0}}, 3},
  };
  for (int s = 0; s < 60; s++) cases[0].ticks.push_back({31, (UCHAR)s});
  UCHAR hour = 10;  // each case in an hour of its own
  for (const Case &c : cases) {
    tickAt(hour, 30, 40);
    schedulerPosts();
    for (const Tick &t : c.ticks) tickAt(hour, t.minute, t.second);
    EXPECT_EQ(schedulerPosts(), c.posts) << c.name;
    hour++;
  }
}

// The scheduler wakes on the midnight post and fires from the queue it finds: that must already be
// the new day's, or yesterday's 00:00 entries would fire a second time.
TEST_F(MainWindowTest, MidnightPostWakesTheSchedulerOnTheNewDaysQueue) {
  SetTestNow(2026, 12, 10, 23, 59, 50);
  add(MakeEvent(2026, 12, 11, 9, 0));
  createWindow();
  tickAt(23, 59, 55);
  schedulerPosts();
  AlarmCount = 1;
  AlarmQueue[0] = {0, 0, "yesterday's entry"};
  // A scheduler that holds the queue from before the tick and looks at it the moment it is woken;
  // a rebuild meanwhile waits out its time-out for the queue and goes ahead.
  LONG firstTimeSeen = -1;
  std::atomic<bool> holding{false};
  std::thread scheduler([&] {
    DosRequestMutexSem(HmtxQueue, SEM_INDEFINITE_WAIT);
    holding = true;
    if (DosWaitEventSem(HevScheduler, 10000) == NO_ERROR) firstTimeSeen = AlarmCount > 0 ? AlarmQueue[0].time : -2;
    DosReleaseMutexSem(HmtxQueue);
  });
  while (!holding) DosSleep(1);
  tickAt(0, 0, 1, 2026, 12, 11);
  scheduler.join();
  EXPECT_EQ(firstTimeSeen, 900);
}

TEST_F(MainWindowTest, FirstTickOfANewDayRebuildsTheQueueFixesFebruaryAndRetitles) {
  struct Case {
    USHORT year;
    SHORT february;
  } cases[] = {{2028, 29}, {2027, 28}};
  for (const Case &c : cases) {
    SetTestNow(c.year, 1, 31, 23, 59, 50);
    add(MakeEvent(c.year, 2, 1, 9, 0));
    if (!HwndFrame) createWindow();
    AlarmCount = 0;
    tickAt(23, 59, 55, c.year, 1, 31);
    DaysInMonth[2] = 0;  // whatever it was, the first tick of February sets it
    tickAt(0, 0, 1, c.year, 2, 1);
    EXPECT_EQ(DaysInMonth[2], c.february) << c.year;
    ASSERT_EQ(AlarmCount, 1) << c.year;
    EXPECT_EQ(AlarmQueue[0].time, 900);
    CHAR title[64], date[DATE_TEXT_SIZE];
    WinQueryWindowText(HwndFrame, sizeof title, title);
    ClockDateText(date);
    EXPECT_STREQ(title, date);
  }
}

// The stored bytes of a profile entry of "TOCKLEY".
std::string stored(PCSZ key) {
  ULONG size = 0;
  if (!PrfQueryProfileSize(HINI_USERPROFILE, PROFILE_APP, key, &size)) return "<absent>";
  std::string bytes(size, '\0');
  PrfQueryProfileData(HINI_USERPROFILE, PROFILE_APP, key, bytes.data(), &size);
  return bytes;
}

TEST_F(MainWindowTest, ProfileRoundTripsByteForByte) {
  PREFERENCES prefs;
  const LONG colours[5] = {0x102030, 0x405060, 0x708090, 0xA0B0C0, 0xD0E0F0};
  DefaultPreferences(&prefs, colours, dir.path().c_str());
  prefs.position = {0, 240, 320, 200, 100, 0, 0, 0, 0};
  prefs.use24Hour = 1;
  prefs.dateStyle = 3;
  prefs.chimeOn = 1;
  prefs.snoozeMinutes = 12;
  prefs.frameMode = 1;
  BYTE record[PREFERENCES_SIZE];
  EncodePreferences(&prefs, record);
  LOCKSETTINGS lock;
  DefaultLockSettings(&lock);
  lock.idleMinutes = 7;
  lock.hotKey = 'k';
  BYTE lockRecord[LOCK_SETTINGS_SIZE];
  EncodeLockSettings(&lock, lockRecord);
  BYTE font[DIG_FONT_SIZE];
  for (int i = 0; i < DIG_FONT_SIZE; i++) font[i] = (BYTE)(i * 7 + 1);
  const std::string event = path("WORK.EVD"), phone = path("PEOPLE.PBD");
  struct Entry {
    PCSZ key;
    std::string bytes;
  } entries[] = {
      {"Preferences", std::string((char *)record, sizeof record)},
      {"LOCK", std::string((char *)lockRecord, sizeof lockRecord)},
      {"DIG_FONT", std::string((char *)font, sizeof font)},
      {"EVENT FILE", event + '\0'},
      {"SEARCH FILE 1", event + '\0'},
      {"SEARCH FILE 2", std::string(1, '\0')},
      {"SEARCH FILE 3", path("OTHER.EVD") + '\0'},
      {"PHONEBOOK FILE", phone + '\0'},
      {"TODO FILE", path("JOBS.TDD") + '\0'},
      {"SYSTEM NAME", std::string("desk") + '\0'},
  };
  for (const Entry &e : entries)
    ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, PROFILE_APP, e.key, e.bytes.data(), e.bytes.size()));
  createWindow();
  EXPECT_STREQ(EventIndex, path("WORK.EVT").c_str());
  EXPECT_STREQ(SearchFile[1], "");
  EXPECT_STREQ(PhoneBookIndex, path("PEOPLE.PBT").c_str());
  EXPECT_STREQ(SystemName, "desk");
  EXPECT_EQ(LockSettings.hotKey, 'k');
  EXPECT_EQ(Preferences.frameMode, 1u);
  for (const Entry &e : entries) PrfWriteProfileData(HINI_USERPROFILE, PROFILE_APP, e.key, nullptr, 0);

  WinSendMsg(HwndClient, WM_COMMAND, MPFROMSHORT(102), MPVOID);
  for (const Entry &e : entries) {
    std::string back = stored(e.key);
    if (strcmp(e.key, "Preferences") != 0) {
      EXPECT_EQ(back, e.bytes) << e.key;
      continue;
    }
    ASSERT_EQ(back.size(), (size_t)PREFERENCES_SIZE);
    EXPECT_EQ(back.substr(0, 24), e.bytes.substr(0, 24));
    EXPECT_EQ(back.substr(60), e.bytes.substr(60));
    PREFERENCES saved;
    DecodePreferences((const BYTE *)back.data(), &saved);
    SWP swp;
    WinQueryWindowPos(HwndFrame, &swp);
    EXPECT_EQ(saved.position.hwnd, HwndFrame);
    EXPECT_EQ(saved.position.x, swp.x);
    EXPECT_EQ(saved.position.cx, swp.cx);
  }
}

TEST_F(MainWindowTest, SavingWhileMaximizedKeepsTheNormalPlace) {
  createWindow();
  SWP normal;
  WinQueryWindowPos(HwndFrame, &normal);
  WinSetWindowPos(HwndFrame, 0, 0, 0, 0, 0, SWP_MAXIMIZE);
  WinPostMsg(HwndClient, WM_SAVEAPPLICATION, MPVOID, MPVOID);
  PmTestPumpEvents();
  std::string back = stored("Preferences");
  ASSERT_EQ(back.size(), (size_t)PREFERENCES_SIZE);
  PREFERENCES saved;
  DecodePreferences((const BYTE *)back.data(), &saved);
  EXPECT_TRUE(saved.position.fl & SWP_MAXIMIZE);
  EXPECT_EQ(saved.position.x, normal.x);
  EXPECT_EQ(saved.position.y, normal.y);
  EXPECT_EQ(saved.position.cx, normal.cx);
  EXPECT_EQ(saved.position.cy, normal.cy);
}

// A profile whose every byte is 0xFF but a 20,000 x 20,000 window: the window opens inside the
// desktop's work area, and the other values are clamped before use.
TEST_F(MainWindowTest, AbsurdProfileValuesAreClampedBeforeUse) {
  BYTE record[PREFERENCES_SIZE];
  memset(record, 0xFF, sizeof record);
  record[78] = 0;  // an empty data directory
  PREFERENCES prefs;
  DecodePreferences(record, &prefs);
  prefs.position = {0, 20000, 20000, 0, 0, 0, 0, 0, 0};
  EncodePreferences(&prefs, record);
  BYTE lock[LOCK_SETTINGS_SIZE];
  memset(lock, 0xFF, sizeof lock);
  ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, PROFILE_APP, "Preferences", record, sizeof record));
  ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, PROFILE_APP, "LOCK", lock, sizeof lock));
  createWindow();
  PrfWriteProfileData(HINI_USERPROFILE, PROFILE_APP, "Preferences", nullptr, 0);
  PrfWriteProfileData(HINI_USERPROFILE, PROFILE_APP, "LOCK", nullptr, 0);
  RECTL area;
  ASSERT_TRUE(WinQueryDesktopWorkArea(HWND_DESKTOP, &area));
  SWP swp;
  WinQueryWindowPos(HwndFrame, &swp);
  // Where the frame lands around the given place (window decorations) is the desktop's affair;
  // its size fits the area and it stands in it.
  EXPECT_LE(swp.cx, area.xRight - area.xLeft);
  EXPECT_LE(swp.cy, area.yTop - area.yBottom);
  const LONG centreX = swp.x + swp.cx / 2, centreY = swp.y + swp.cy / 2;
  EXPECT_TRUE(centreX > area.xLeft && centreX < area.xRight && centreY > area.yBottom && centreY < area.yTop);
  EXPECT_EQ(Preferences.colours[COLOUR_BACKGROUND], 0xFFFFFF);
  EXPECT_EQ(Preferences.frameMode, 0u);
  EXPECT_EQ(Preferences.dateStyle, 0);
  EXPECT_EQ(LockSettings.enabled, 1u);
  EXPECT_EQ(LockSettings.idleMinutes, 0);
  EXPECT_EQ(LockSettings.hotKey, 'l');
  LockSettings.enabled = 0;
}

// Without its data directory the program opens and creates no data file, least of all in the
// directory it was started from; Save settings keeps the profile's file names.
TEST_F(MainWindowTest, WithoutItsDataDirectoryNoFileIsOpenedOrCreated) {
  const std::string start = path("start"), named = path("WORK.EVD");
  ASSERT_EQ(DosCreateDir(start.c_str(), nullptr), NO_ERROR);
  ASSERT_EQ(DosSetCurrentDir(start.c_str()), NO_ERROR);
  ASSERT_TRUE(PrfWriteProfileString(HINI_USERPROFILE, PROFILE_APP, "EVENT FILE", named.c_str()));
  NoDataDirectory = TRUE;
  snprintf(DataHome, sizeof DataHome, "%s", path("blocked/tockley").c_str());
  createWindow();
  EXPECT_STREQ(Preferences.dataDirectory, DataHome);
  for (PCSZ name : {(PCSZ)EventFile, (PCSZ)SearchFile[0], (PCSZ)SearchFile[1], (PCSZ)PhoneBookFile, (PCSZ)TodoFile})
    EXPECT_STREQ(name, "");
  EXPECT_EQ(BuildAlarmQueue(), 0);
  WinSendMsg(HwndClient, WM_COMMAND, MPFROMSHORT(102), MPVOID);
  NoDataDirectory = FALSE;
  DataHome[0] = '\0';
  EXPECT_EQ(stored("EVENT FILE"), named + '\0');
  EXPECT_EQ(access(named.c_str(), F_OK), -1);
  HDIR find = HDIR_CREATE;
  FILEFINDBUF3 found;
  ULONG count = 1;
  EXPECT_NE(DosFindFirst((start + "/*").c_str(), &find, FILE_NORMAL, &found, sizeof found, &count, FIL_STANDARD),
            NO_ERROR)
      << "a file was made in the start directory: " << found.achName;
  EXPECT_TRUE(posted(UM_DBERROR).empty());
}

TEST_F(MainWindowTest, FirstStartUsesTheDefaultsAndIconicStartsMinimized) {
  StartMinimized = TRUE;
  createWindow();
  SWP swp;
  WinQueryWindowPos(HwndFrame, &swp);
  EXPECT_TRUE(swp.fl & SWP_MINIMIZE);
  EXPECT_EQ(Preferences.snoozeMinutes, 5);
  EXPECT_EQ(Preferences.analog, 1);
  EXPECT_EQ(LockSettings.hotKey, 'l');
  EXPECT_EQ(LockSettings.enabled, 0u);
  EXPECT_EQ(std::string(EventFile), std::string(Preferences.dataDirectory) + "/EVENT.EVD");
  EXPECT_STREQ(SearchFile[0], EventFile);
  EXPECT_STREQ(SearchFile[2], "");
  EXPECT_EQ(std::string(TodoIndex), std::string(Preferences.dataDirectory) + "/TODO.TDT");
}

}  // namespace
