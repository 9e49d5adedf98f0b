// The alarm and lock settings as typed into dialog 3000, and the rules that turn them into records.
#pragma once
#include <string>

#include "common/preferences.h"

// The dialog's fields as read, texts untouched.
struct AlarmSettingsForm {
  bool chimeOn = false;
  std::string frequency, duration, count;  // chime
  std::string dataDirectory;
  std::string snooze;
  bool lockEnabled = false;
  std::string idleMinutes;
  std::string password;  // UTF-8; empty keeps the password set before
  bool passwordRequired = false;
  std::string hotKey;  // UTF-8, at most one character
};

// Why a form cannot be taken; nothing is changed then.
enum class AlarmSettingsCheck {
  Ok,
  DataDirectoryTooLong,  // more than PATH_SIZE - 1 bytes
  HotKeyNotPrintable,    // not a printable ASCII character (a letter, digit or punctuation mark)
  PasswordMissing,       // a password is required but none is set or typed
  PasswordTooLong        // more than 10 characters
};

// A number field: leading white space, an optional sign, the digits up to the first other
// character (none gives 0), brought into [low, high] rather than wrapped.
long ParseSettingsNumber(const std::string &text, long low, long high);

// The chime as the scheduler can play it: frequency outside 37-3000 gives 454, a duration of 0
// gives 500, a count of 0 gives 2, and a chime that would last longer than 30 seconds (pauses of
// 100 ms included) falls back to 500 ms twice, so it never holds the scheduler past its next
// minute.
void CorrectChime(USHORT *frequency, USHORT *duration, USHORT *count);

// Reads the chime fields as the Test button and OK do.
void ReadChime(const AlarmSettingsForm &form, USHORT *frequency, USHORT *duration, USHORT *count);

// Fills *prefs and *lock (copies of the current records) from the form; a lone trailing slash of
// the data directory goes, an empty one becomes ".", the hot key is stored in lower case, idle
// minutes are brought into 0-32767 and snooze minutes into 1-255. passwordSet tells whether a
// password is set already. Anything but Ok leaves the copies in an unspecified state: the caller
// throws them away.
AlarmSettingsCheck ReadAlarmSettingsForm(const AlarmSettingsForm &form, bool passwordSet, PREFERENCES *prefs,
                                         LOCKSETTINGS *lock);
