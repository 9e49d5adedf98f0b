// The main window's initialisation from the profile, and Save settings.
#include "main/profile_settings.h"

#include <stdio.h>
#include <string.h>

#include "common/current_files.h"
#include "common/main_state.h"
#include "common/messages.h"
#include "common/national_settings.h"
#include "common/preferences.h"
#include "dos_file.h"
#include "lock/lock_password.h"
#include "main/client_window.h"
#include "main/clock_face.h"
#include "main/frame_controls.h"
#include "main/timer_tick.h"
#include "pm_gpi.h"
#include "pm_prf.h"
#include "pm_win.h"
#include "res/string_ids.h"

// Reads string key `key` of "TOCKLEY" into buffer (PATH_SIZE bytes, longer texts cut); an absent
// key gives defaultValue.
static void readString(PCSZ key, PCSZ defaultValue, CHAR *buffer) {
  buffer[0] = '\0';
  PrfQueryProfileString(HINI_USERPROFILE, PROFILE_APP, key, defaultValue, buffer, PATH_SIZE);
  buffer[PATH_SIZE - 1] = '\0';
}

static void writeString(PCSZ key, PCSZ value) { PrfWriteProfileString(HINI_USERPROFILE, PROFILE_APP, key, value); }

// Reads binary record `key` of exactly `size` bytes; FALSE when absent or of another size (a record
// of another size is not ours to guess at: the defaults are used).
static BOOL32 readRecord(PCSZ key, BYTE *buffer, ULONG size) {
  ULONG stored = 0;
  if (!PrfQueryProfileSize(HINI_USERPROFILE, PROFILE_APP, key, &stored) || stored != size) return FALSE;
  return PrfQueryProfileData(HINI_USERPROFILE, PROFILE_APP, key, buffer, &stored) && stored == size;
}

// The data directory of a first start: the current directory.
static void currentDirectory(CHAR *directory) {
  ULONG disk = 0, logical = 0, size = PATH_SIZE - 1;
  DosQueryCurrentDisk(&disk, &logical);
  directory[0] = '/';
  if (DosQueryCurrentDir(disk, (PBYTE)directory + 1, &size) != NO_ERROR) directory[1] = '\0';
  if (directory[1] == '/') memmove(directory, directory + 1, strlen(directory));
}

// No data file is opened: every current name empty (an empty search slot 1 takes the empty
// current event file, which a scan skips).
static void clearFileNames(void) {
  EventFile[0] = EventIndex[0] = '\0';
  for (int i = 0; i < SEARCH_SLOTS; i++) SearchFile[i][0] = SearchIndex[i][0] = '\0';
  PhoneBookFile[0] = PhoneBookIndex[0] = TodoFile[0] = TodoIndex[0] = '\0';
}

// The lock password's hash; an old record's password is moved into it at once, and a lost hash
// is said once (the lock then asks for no password).
static void loadLockPassword(void) {
  LockPasswordLoad found = LoadLockPassword(&LockSettings);
  if (found == LockPasswordLoad::Ok) return;
  BYTE record[LOCK_SETTINGS_SIZE];
  EncodeLockSettings(&LockSettings, record);
  SaveLockPassword();
  PrfWriteProfileData(HINI_USERPROFILE, PROFILE_APP, "LOCK", record, LOCK_SETTINGS_SIZE);
  if (found == LockPasswordLoad::Lost) PostWarningBox(STR_LOCK_PASSWORD_LOST);
}

BOOL32 LoadDataProfile(const LONG defaultColours[5]) {
  BYTE record[PREFERENCES_SIZE];
  BOOL32 found = readRecord("Preferences", record, PREFERENCES_SIZE);
  if (found) {
    DecodePreferences(record, &Preferences);
  } else {
    // Without its data directory the program stays where it was started, which must not become
    // the data directory: the one it could not enter is kept, for when it can.
    CHAR directory[PATH_SIZE];
    if (NoDataDirectory)
      snprintf(directory, sizeof directory, "%s", DataHome);
    else
      currentDirectory(directory);
    DefaultPreferences(&Preferences, defaultColours, directory);
  }
  PCSZ dir = Preferences.dataDirectory;
  CHAR value[PATH_SIZE];
  readString("EVENT FILE", "EVENT", value);
  DeriveFilePair(value, "EVENT", dir, DEFAULT_EVENT_FILE, DEFAULT_EVENT_INDEX, EventFile, EventIndex);
  static const struct {
    PCSZ key, marker, name, index;
  } kSearch[SEARCH_SLOTS] = {{"SEARCH FILE 1", "1", DEFAULT_EVENT_FILE, DEFAULT_EVENT_INDEX},
                             {"SEARCH FILE 2", "2", 0, 0},
                             {"SEARCH FILE 3", "3", 0, 0}};
  for (int i = 0; i < SEARCH_SLOTS; i++) {
    readString(kSearch[i].key, kSearch[i].marker, value);
    DeriveFilePair(value, kSearch[i].marker, dir, kSearch[i].name, kSearch[i].index, SearchFile[i], SearchIndex[i]);
  }
  readString("PHONEBOOK FILE", "PHONBOOK", value);
  DeriveFilePair(value, "PHONBOOK", dir, "PHONBOOK.PBD", "PHONBOOK.PBT", PhoneBookFile, PhoneBookIndex);
  readString("TODO FILE", "TODO", value);
  DeriveFilePair(value, "TODO", dir, "TODO.TDD", "TODO.TDT", TodoFile, TodoIndex);
  if (NoDataDirectory) clearFileNames();
  readString("SYSTEM NAME", "", SystemName);
  return found;
}

BOOL32 LoadProfile(const LONG defaultColours[5]) {
  const BOOL32 found = LoadDataProfile(defaultColours);
  if (found) {
    RECTL workArea;
    WinQueryDesktopWorkArea(HWND_DESKTOP, &workArea);
    ClampPreferences(&Preferences, &workArea);
  }
  if (!readRecord("DIG_FONT", DigitalFontRecord, DIG_FONT_SIZE)) memset(DigitalFontRecord, 0, DIG_FONT_SIZE);
  BYTE lock[LOCK_SETTINGS_SIZE];
  if (readRecord("LOCK", lock, LOCK_SETTINGS_SIZE)) {
    DecodeLockSettings(lock, &LockSettings);
    loadLockPassword();
    ClampLockSettings(&LockSettings);
  } else {
    DefaultLockSettings(&LockSettings);
  }
  return found;
}

// The default colours: dark cyan, dark cyan, blue, red and pale grey of the default colour table.
static void defaultColours(HWND hwndClient, LONG colours[5]) {
  static const LONG kIndices[5] = {CLR_DARKCYAN, CLR_DARKCYAN, CLR_BLUE, CLR_RED, CLR_PALEGRAY};
  HPS hps = WinGetPS(hwndClient);
  for (int i = 0; i < 5; i++) colours[i] = GpiQueryRGBColor(hps, 0, kIndices[i]);
  WinReleasePS(hps);
}

static void defaultPlacement(HWND hwndFrame) {
  LONG cx = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), cy = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
  WinSetWindowPos(hwndFrame, 0, cx / 8, cy / 2, cx / 3, cy / 2, SWP_SIZE | SWP_MOVE | SWP_ACTIVATE);
}

static void storePosition(HWND hwndFrame, BOOL32 keepNormalSize) {
  SWP swp;
  WinQueryWindowPos(hwndFrame, &swp);
  SAVEDPOS &pos = Preferences.position;
  pos.fl = swp.fl;
  pos.hwndInsertBehind = swp.hwndInsertBehind;
  pos.hwnd = swp.hwnd;
  pos.reserved1 = pos.reserved2 = 0;
  if (keepNormalSize && (swp.fl & (SWP_MINIMIZE | SWP_MAXIMIZE))) return;
  pos.x = swp.x;
  pos.y = swp.y;
  pos.cx = swp.cx;
  pos.cy = swp.cy;
}

static void restorePosition(HWND hwndFrame) {
  const SAVEDPOS &pos = Preferences.position;
  SWP swp = {};
  swp.fl = (pos.fl & (SWP_MINIMIZE | SWP_MAXIMIZE)) | SWP_SIZE | SWP_MOVE | SWP_ACTIVATE;
  swp.cy = pos.cy;
  swp.cx = pos.cx;
  swp.y = pos.y;
  swp.x = pos.x;
  swp.hwndInsertBehind = HWND_TOP;
  swp.hwnd = hwndFrame;
  WinSetMultWindowPos(Hab, &swp, 1);
}

void InitialiseMainWindow(HWND hwndClient) {
  HwndClient = hwndClient;
  SetClientWindow(hwndClient);
  ReadNationalSettings();
  HWND hwndFrame = WinQueryWindow(hwndClient, QW_PARENT);
  HwndFrame = hwndFrame;
  HwndTitleBar = WinWindowFromID(hwndFrame, FID_TITLEBAR);
  HwndSysMenu = WinWindowFromID(hwndFrame, FID_SYSMENU);
  HwndMinMax = WinWindowFromID(hwndFrame, FID_MINMAX);
  HwndMenuBar = WinLoadMenu(hwndFrame, HmodResources, MAIN_MENU_ID);
  ClockCreateResources(hwndClient);
  defaultPlacement(hwndFrame);
  LONG colours[5];
  defaultColours(hwndClient, colours);
  BOOL32 found = LoadProfile(colours);
  ClockDeriveColours();
  if (found) {
    restorePosition(hwndFrame);
  } else {
    defaultPlacement(hwndFrame);
    storePosition(hwndFrame, FALSE);
  }
  // The saved mode is put back as it was, whatever state the frame starts in.
  ApplyFrameMode(hwndFrame);
  if (StartMinimized) WinSetWindowPos(hwndFrame, 0, 0, 0, 0, 0, SWP_MINIMIZE);
  WinShowWindow(hwndFrame, TRUE);
  ClockSetSavedTime();
  SetFrameDateText(hwndFrame);
  StartClockTimer(hwndClient);
}

void SaveSettings(HWND hwndFrame) {
  storePosition(hwndFrame, TRUE);
  // Without the data directory the names in use are empty stand-ins; the profile keeps its own.
  if (!NoDataDirectory) {
    writeString("PHONEBOOK FILE", PhoneBookFile);
    writeString("TODO FILE", TodoFile);
    writeString("EVENT FILE", EventFile);
    writeString("SEARCH FILE 1", SearchFile[0]);
    writeString("SEARCH FILE 2", SearchFile[1]);
    writeString("SEARCH FILE 3", SearchFile[2]);
  }
  writeString("SYSTEM NAME", SystemName);
  BYTE prefs[PREFERENCES_SIZE];
  EncodePreferences(&Preferences, prefs);
  PrfWriteProfileData(HINI_USERPROFILE, PROFILE_APP, "Preferences", prefs, PREFERENCES_SIZE);
  PrfWriteProfileData(HINI_USERPROFILE, PROFILE_APP, "DIG_FONT", DigitalFontRecord, DIG_FONT_SIZE);
  BYTE lock[LOCK_SETTINGS_SIZE];
  EncodeLockSettings(&LockSettings, lock);
  PrfWriteProfileData(HINI_USERPROFILE, PROFILE_APP, "LOCK", lock, LOCK_SETTINGS_SIZE);
  SaveLockPassword();
}
