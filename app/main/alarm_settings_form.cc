// The rules of the alarm and lock settings dialog: number fields, the chime, the checks before OK.
#include "main/alarm_settings_form.h"

#include <ctype.h>
#include <string.h>

// These fallback values apply when CorrectChime finds a frequency out of range or a zero or
// over-long tone.
static const USHORT kChimeFrequency = 454, kChimeDuration = 500, kChimeCount = 2;
static const unsigned long kChimeLongestMs = 30000, kChimePauseMs = 100;

// For example, "  42xyz" skips the spaces, reads 42 and stops at 'x'. An empty text or "abc" reads
// 0, which is then brought up to low.
long ParseSettingsNumber(const std::string &text, long low, long high) {
  size_t at = 0;
  while (at < text.size() && isspace((unsigned char)text[at])) at++;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  long value = 0;
  for (; at < text.size() && isdigit((unsigned char)text[at]); at++) {
    value = value * 10 + (text[at] - '0');
    if (value > high) break;  // already above every limit: no overflow from a long run of digits
  }
  // The sign is applied after the digits, and only then is the value clamped: "-5" with low 1
  // gives -5, then 1.
  if (negative) value = -value;
  // "99999999999999999999" with high 65535 stops at 99999 and is clamped to 65535.
  return value < low ? low : value > high ? high : value;
}

void CorrectChime(USHORT *frequency, USHORT *duration, USHORT *count) {
  if (*frequency < 37 || *frequency > 3000) *frequency = kChimeFrequency;
  if (*duration == 0) *duration = kChimeDuration;
  if (*count == 0) *count = kChimeCount;
  // The total is count times (duration + 100 ms). For example, 29 × 1100 = 31900 > 30000 falls
  // back to 500 ms twice, while 30 × 1000 = 30000 still plays.
  if ((unsigned long)*count * (*duration + kChimePauseMs) > kChimeLongestMs) {
    *duration = kChimeDuration;
    *count = kChimeCount;
  }
}

// Each field is clamped into 0-65535 first, so each cast to USHORT keeps the value.
void ReadChime(const AlarmSettingsForm &form, USHORT *frequency, USHORT *duration, USHORT *count) {
  *frequency = (USHORT)ParseSettingsNumber(form.frequency, 0, 65535);
  *duration = (USHORT)ParseSettingsNumber(form.duration, 0, 65535);
  *count = (USHORT)ParseSettingsNumber(form.count, 0, 65535);
  CorrectChime(frequency, duration, count);
}

// Characters of a UTF-8 text (continuation bytes are not counted).
static size_t characters(const std::string &utf8) {
  size_t n = 0;
  // Continuation bytes have the form 10xxxxxx: "s\xc3\xa9same" is 7 bytes but 6 characters.
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

AlarmSettingsCheck ReadAlarmSettingsForm(const AlarmSettingsForm &form, bool passwordSet, PREFERENCES *prefs,
                                         LOCKSETTINGS *lock) {
  prefs->chimeOn = form.chimeOn;
  ReadChime(form, &prefs->chimeFrequency, &prefs->chimeDuration, &prefs->chimeCount);

  const std::string &typed = form.dataDirectory;
  size_t length = typed.size();
  // Only one trailing slash goes, and a lone "/" is kept, so "/srv/shared/tockley/" is stored as
  // "/srv/shared/tockley".
  if (length > 1 && typed[length - 1] == '/') length--;
  if (length > PATH_SIZE - 1) return AlarmSettingsCheck::DataDirectoryTooLong;
  // Zeroing first terminates the copied text and clears the rest of the old path. With a length of
  // 0 the memcpy copies nothing, so the '.' remains.
  memset(prefs->dataDirectory, 0, sizeof prefs->dataDirectory);
  if (length == 0) prefs->dataDirectory[0] = '.';
  memcpy(prefs->dataDirectory, typed.data(), length);
  // The clamp to 1-255 makes the cast to UCHAR exact.
  prefs->snoozeMinutes = (UCHAR)ParseSettingsNumber(form.snooze, 1, 255);

  lock->enabled = form.lockEnabled;
  lock->passwordRequired = form.passwordRequired;
  lock->idleMinutes = (SHORT)ParseSettingsNumber(form.idleMinutes, 0, 32767);
  // An empty hot key field gives 'l'.
  if (form.hotKey.empty()) {
    lock->hotKey = 'l';
  } else {
    const unsigned char key = (unsigned char)form.hotKey[0];
    // A multibyte UTF-8 character has more than one byte and a first byte of 0x80 or above, and
    // isgraph refuses space.
    if (form.hotKey.size() != 1 || key >= 0x80 || !isgraph(key)) return AlarmSettingsCheck::HotKeyNotPrintable;
    lock->hotKey = (CHAR)tolower(key);
  }
  // The limit counts characters, not bytes, and is checked before a missing password.
  if (characters(form.password) > 10) return AlarmSettingsCheck::PasswordTooLong;
  // Refused only when a password is required but none is stored and none is typed.
  if (form.passwordRequired && !passwordSet && form.password.empty()) return AlarmSettingsCheck::PasswordMissing;
  return AlarmSettingsCheck::Ok;
}
