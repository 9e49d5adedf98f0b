// Field-by-field codecs and defaults of the Preferences and lock records.
#include "common/preferences.h"

#include <ctype.h>
#include <string.h>

#include <algorithm>

PREFERENCES Preferences;
LOCKSETTINGS LockSettings;
BYTE DigitalFontRecord[DIG_FONT_SIZE];

// Little-endian helpers: the low byte goes first, so put16 of 0x1234 writes 34 then 12, and get16
// reads it back as 0x1234 on any host byte order.
static void put16(BYTE *p, USHORT v) {
  p[0] = (BYTE)v;
  p[1] = (BYTE)(v >> 8);
}

static void put32(BYTE *p, ULONG v) {
  for (int i = 0; i < 4; i++) p[i] = (BYTE)(v >> (8 * i));
}

static USHORT get16(const BYTE *p) { return (USHORT)(p[0] | (p[1] << 8)); }

// Each byte is widened to ULONG before shifting, so the shift by 24 of a byte such as 0x80 is done
// unsigned.
static ULONG get32(const BYTE *p) {
  return (ULONG)p[0] | ((ULONG)p[1] << 8) | ((ULONG)p[2] << 16) | ((ULONG)p[3] << 24);
}

// Zeroing first leaves the unused bytes and the directory's tail zero; the directory copies at
// most 259 bytes into 78-336, so byte 337 is always zero and the field stays terminated.
void EncodePreferences(const PREFERENCES *prefs, BYTE out[PREFERENCES_SIZE]) {
  memset(out, 0, PREFERENCES_SIZE);
  for (int i = 0; i < 5; i++) put32(out + 4 * i, (ULONG)prefs->colours[i]);
  put32(out + 20, prefs->frameMode);
  const SAVEDPOS &pos = prefs->position;
  // Signed fields are cast to ULONG, so a negative x such as -8 is stored as its two's-complement
  // bytes and the LONG casts in DecodePreferences give back -8.
  const ULONG words[9] = {pos.fl,   (ULONG)pos.cy, (ULONG)pos.cx, (ULONG)pos.y, (ULONG)pos.x, pos.hwndInsertBehind,
                          pos.hwnd, pos.reserved1, pos.reserved2};
  for (int i = 0; i < 9; i++) put32(out + 24 + 4 * i, words[i]);
  put16(out + 60, prefs->use24Hour);
  put16(out + 62, prefs->analog);
  put16(out + 64, prefs->dateStyle);
  put16(out + 66, prefs->unused66);
  put32(out + 68, prefs->chimeOn);
  put16(out + 72, prefs->chimeFrequency);
  put16(out + 74, prefs->chimeDuration);
  put16(out + 76, prefs->chimeCount);
  memcpy(out + 78, prefs->dataDirectory, strnlen(prefs->dataDirectory, PATH_SIZE - 1));
  out[338] = prefs->snoozeMinutes;
  out[339] = prefs->unused339;
}

void DecodePreferences(const BYTE in[PREFERENCES_SIZE], PREFERENCES *prefs) {
  memset(prefs, 0, sizeof *prefs);
  for (int i = 0; i < 5; i++) prefs->colours[i] = (LONG)get32(in + 4 * i);
  prefs->frameMode = get32(in + 20);
  SAVEDPOS &pos = prefs->position;
  pos.fl = get32(in + 24);
  pos.cy = (LONG)get32(in + 28);
  pos.cx = (LONG)get32(in + 32);
  pos.y = (LONG)get32(in + 36);
  pos.x = (LONG)get32(in + 40);
  pos.hwndInsertBehind = get32(in + 44);
  pos.hwnd = get32(in + 48);
  pos.reserved1 = get32(in + 52);
  pos.reserved2 = get32(in + 56);
  prefs->use24Hour = get16(in + 60);
  prefs->analog = get16(in + 62);
  prefs->dateStyle = get16(in + 64);
  prefs->unused66 = get16(in + 66);
  prefs->chimeOn = get32(in + 68);
  prefs->chimeFrequency = get16(in + 72);
  prefs->chimeDuration = get16(in + 74);
  prefs->chimeCount = get16(in + 76);
  // Only 259 of the 260 stored bytes are copied, so a record with no zero in the field still gives
  // a terminated string.
  memcpy(prefs->dataDirectory, in + 78, PATH_SIZE - 1);  // last byte stays 0
  prefs->snoozeMinutes = in[338];
  prefs->unused339 = in[339];
}

void EncodeLockSettings(const LOCKSETTINGS *lock, BYTE out[LOCK_SETTINGS_SIZE]) {
  memset(out, 0, LOCK_SETTINGS_SIZE);
  // The cast keeps the bit pattern, so -1 is stored as FF FF and the SHORT cast in
  // DecodeLockSettings gives back -1.
  put16(out, (USHORT)lock->idleMinutes);
  put16(out + 2, lock->unused2);
  put32(out + 4, lock->enabled);
  memcpy(out + 8, lock->password, sizeof lock->password);
  put16(out + 20, lock->passwordLength);
  put16(out + 22, lock->passwordRequired);
  out[24] = (BYTE)lock->hotKey;
  memcpy(out + 25, lock->unused25, 3);
}

void DecodeLockSettings(const BYTE in[LOCK_SETTINGS_SIZE], LOCKSETTINGS *lock) {
  memset(lock, 0, sizeof *lock);
  lock->idleMinutes = (SHORT)get16(in);
  lock->unused2 = get16(in + 2);
  lock->enabled = get32(in + 4);
  memcpy(lock->password, in + 8, sizeof lock->password - 1);  // last byte stays 0
  lock->passwordLength = get16(in + 20);
  // A stored length above 10 is cut here already, before ClampLockSettings, so it never exceeds
  // what the password field holds.
  if (lock->passwordLength > 10) lock->passwordLength = 10;
  lock->passwordRequired = get16(in + 22);
  lock->hotKey = (CHAR)in[24];
  memcpy(lock->unused25, in + 25, 3);
}

// Chime defaults and limits; the scheduler chimes between its minute wake-ups, so a chime must
// end within a minute or it would hold up the next minute's alarms (each tone is followed by a
// 100 ms pause).
static const USHORT kChimeFrequency = 454, kChimeMinFrequency = 37, kChimeMaxFrequency = 3000;
static const USHORT kChimeDuration = 500, kChimeCount = 2;
static const ULONG kChimeLimitMs = 60000, kChimePauseMs = 100;

// Order matters: frequency, duration and count are defaulted first, then the duration is capped,
// then the count is cut to what fits in a minute. Example: 20000 ms gives 60000 / 20100 = 2 tones,
// so a count of 5 becomes 2; the default 500 ms allows 60000 / 600 = 100.
static void clampChime(PREFERENCES *prefs) {
  if (prefs->chimeFrequency < kChimeMinFrequency || prefs->chimeFrequency > kChimeMaxFrequency)
    prefs->chimeFrequency = kChimeFrequency;
  if (prefs->chimeDuration == 0) prefs->chimeDuration = kChimeDuration;
  if (prefs->chimeCount == 0) prefs->chimeCount = kChimeCount;
  // Capping at 59900 ms keeps the divisor below at most 60000, so at least one tone always fits.
  prefs->chimeDuration = (USHORT)std::min<ULONG>(prefs->chimeDuration, kChimeLimitMs - kChimePauseMs);
  const ULONG tonesInAMinute = kChimeLimitMs / (prefs->chimeDuration + kChimePauseMs);
  prefs->chimeCount = (USHORT)std::min<ULONG>(prefs->chimeCount, tonesInAMinute);
}

// A window of at most the area's size, moved inside it.
static void clampPosition(SAVEDPOS *pos, const RECTL *area) {
  const LONG width = area->xRight - area->xLeft, height = area->yTop - area->yBottom;
  // The lower bound is the smaller of MIN_FRAME_SIZE and the area, so it never exceeds the upper
  // bound: an area 100 wide forces cx to exactly 100.
  pos->cx = std::clamp<LONG>(pos->cx, std::min<LONG>(MIN_FRAME_SIZE, width), width);
  pos->cy = std::clamp<LONG>(pos->cy, std::min<LONG>(MIN_FRAME_SIZE, height), height);
  // Since cx is at most the width, xRight - cx is never below xLeft; on an area 0-1024, cx 2000
  // becomes 1024 and x becomes 0.
  pos->x = std::clamp<LONG>(pos->x, area->xLeft, area->xRight - pos->cx);
  pos->y = std::clamp<LONG>(pos->y, area->yBottom, area->yTop - pos->cy);
}

void ClampPreferences(PREFERENCES *prefs, const RECTL *workArea) {
  // The top byte is masked off, so 0xFF00FF00 becomes 0x0000FF00.
  for (LONG &colour : prefs->colours) colour &= 0xFFFFFF;
  if (prefs->frameMode > 2) prefs->frameMode = 0;
  if (prefs->dateStyle > 4) prefs->dateStyle = 0;
  // Any nonzero flag, such as 7, becomes 1.
  prefs->use24Hour = prefs->use24Hour != 0;
  prefs->analog = prefs->analog != 0;
  prefs->chimeOn = prefs->chimeOn != 0;
  clampChime(prefs);
  clampPosition(&prefs->position, workArea);
}

void ClampLockSettings(LOCKSETTINGS *lock) {
  // Only negative values change; a large idle time is kept.
  if (lock->idleMinutes < 0) lock->idleMinutes = 0;
  lock->enabled = lock->enabled != 0;
  lock->passwordRequired = lock->passwordRequired != 0;
  lock->passwordLength = std::min<USHORT>(lock->passwordLength, 10);
  const unsigned char key = (unsigned char)lock->hotKey;
  // The cast to unsigned char keeps isgraph's argument in range for negative CHAR values.
  // Printable non-space ASCII is lower-cased, so 'L' becomes 'l'; a space, control character or
  // byte of 0x80 and above gives 'l'.
  lock->hotKey = key < 0x80 && isgraph(key) ? (CHAR)tolower(key) : 'l';
}

// Starting from zeros leaves frame mode, the 24-hour flag, date style, chime flag and position at
// 0; the directory copy of at most 259 bytes keeps it terminated.
void DefaultPreferences(PREFERENCES *prefs, const LONG colours[5], PCSZ dataDirectory) {
  memset(prefs, 0, sizeof *prefs);
  memcpy(prefs->colours, colours, sizeof prefs->colours);
  prefs->analog = 1;
  prefs->chimeFrequency = kChimeFrequency;
  prefs->chimeDuration = kChimeDuration;
  prefs->chimeCount = kChimeCount;
  memcpy(prefs->dataDirectory, dataDirectory, strnlen(dataDirectory, PATH_SIZE - 1));
  prefs->snoozeMinutes = 5;
}

// Zeroing leaves the lock off with no password and length 0.
void DefaultLockSettings(LOCKSETTINGS *lock) {
  memset(lock, 0, sizeof *lock);
  lock->hotKey = 'l';
}
