// Tests of the Preferences and lock record codecs: exact offsets, defaults, byte-for-byte round trip.
#include "common/preferences.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "test_seed.h"

namespace {

// Reads a little-endian 32-bit value; the top byte is widened to ULONG before the shift, since an
// int shifted by 24 cannot hold a byte of 0x80 or more.
ULONG le32(const BYTE *p) { return p[0] | (p[1] << 8) | (p[2] << 16) | ((ULONG)p[3] << 24); }
USHORT le16(const BYTE *p) { return (USHORT)(p[0] | (p[1] << 8)); }

TEST(PreferencesRecord, FieldsLandAtTheirOffsets) {
  PREFERENCES prefs;
  memset(&prefs, 0, sizeof prefs);
  // Each colour differs in its low byte, so the fifth, 0x00102030 + 4, must be found at offset 16
  // if the five are packed as 32-bit words from 0.
  for (int i = 0; i < 5; i++) prefs.colours[i] = 0x00102030 + i;
  prefs.frameMode = 2;
  // Nine members written in order as 32-bit words from offset 24 to 56; by the order used further
  // down, the second and third are cy and cx.
  prefs.position = {0x0800, 300, 400, 50, 60, 3, 77, 0, 0};
  prefs.use24Hour = 1;
  prefs.analog = 0;
  prefs.dateStyle = 4;
  prefs.chimeOn = 1;
  prefs.chimeFrequency = 880;
  prefs.chimeDuration = 250;
  prefs.chimeCount = 3;
  strcpy(prefs.dataDirectory, "/home/u/data");
  prefs.snoozeMinutes = 90;
  BYTE out[PREFERENCES_SIZE];
  EncodePreferences(&prefs, out);

  // Offset, width in bytes (4, 2 or 1) and expected value; the data directory starts at 78 and the
  // snooze minutes sit after it at 338.
  struct {
    int offset, size;
    ULONG expected;
  } fields[] = {
      {0, 4, 0x00102030}, {16, 4, 0x00102034}, {20, 4, 2},   {24, 4, 0x0800}, {28, 4, 300}, {32, 4, 400}, {36, 4, 50},
      {40, 4, 60},        {44, 4, 3},          {48, 4, 77},  {52, 4, 0},      {56, 4, 0},   {60, 2, 1},   {62, 2, 0},
      {64, 2, 4},         {68, 4, 1},          {72, 2, 880}, {74, 2, 250},    {76, 2, 3},   {338, 1, 90},
  };
  for (const auto &f : fields) {
    // The width picks the reader, so a 2-byte field cannot pass by matching the low half of a
    // wider one.
    ULONG got = f.size == 4 ? le32(out + f.offset) : f.size == 2 ? le16(out + f.offset) : out[f.offset];
    EXPECT_EQ(got, f.expected) << "offset " << f.offset;
  }
  EXPECT_STREQ((const char *)out + 78, "/home/u/data");
  // The byte after the string must be its terminator, not a leftover.
  EXPECT_EQ(out[78 + strlen("/home/u/data")], 0);
}

TEST(PreferencesRecord, RandomRecordsRoundTripByteForByte) {
  // The same seed gives the same 200 records, so a failing round can be run again.
  srand(TestSeed());
  for (int round = 0; round < 200; round++) {
    BYTE in[PREFERENCES_SIZE];
    for (BYTE &b : in) b = (BYTE)rand();
    // An index from 78 to 336, so the directory always ends within its first 259 bytes.
    in[78 + rand() % 259] = 0;  // a stored directory is zero-terminated
    // Everything from the terminator to offset 338 is zeroed: a decoded string carries no bytes
    // after its end, so only such records can come back byte for byte.
    for (int i = 78 + (int)strnlen((char *)in + 78, 259); i < 338; i++) in[i] = 0;
    PREFERENCES prefs;
    DecodePreferences(in, &prefs);
    BYTE out[PREFERENCES_SIZE];
    EncodePreferences(&prefs, out);
    ASSERT_EQ(memcmp(in, out, PREFERENCES_SIZE), 0) << "round " << round;
  }
}

TEST(PreferencesRecord, OverlongDirectoryIsCutAndTerminated) {
  BYTE in[PREFERENCES_SIZE];
  memset(in, 'a', sizeof in);
  PREFERENCES prefs;
  DecodePreferences(in, &prefs);
  // Every directory byte is 'a', so no terminator is found; the decoded string is cut to the
  // longest that fits with its zero.
  EXPECT_EQ(strlen(prefs.dataDirectory), (size_t)PATH_SIZE - 1);
}

TEST(PreferencesRecord, DefaultsOfAFirstStart) {
  const LONG colours[5] = {0x008080, 0x008080, 0x0000FF, 0xFF0000, 0xCCCCCC};
  PREFERENCES prefs;
  DefaultPreferences(&prefs, colours, "/tmp/x");
  BYTE out[PREFERENCES_SIZE];
  EncodePreferences(&prefs, out);
  // Offset 8 is the third colour, 0x0000FF in the table passed in.
  EXPECT_EQ(le32(out + 8), 0x0000FFu);
  EXPECT_EQ(le32(out + 20), 0u);
  EXPECT_EQ(le16(out + 60), 0);
  EXPECT_EQ(le16(out + 62), 1);
  EXPECT_EQ(le16(out + 64), 0);
  EXPECT_EQ(le32(out + 68), 0u);
  EXPECT_EQ(le16(out + 72), 454);
  EXPECT_EQ(le16(out + 74), 500);
  EXPECT_EQ(le16(out + 76), 2);
  EXPECT_STREQ((const char *)out + 78, "/tmp/x");
  // Five snooze minutes by default.
  EXPECT_EQ(out[338], 5);
}

TEST(LockRecord, LayoutDefaultsAndRoundTrip) {
  LOCKSETTINGS lock;
  DefaultLockSettings(&lock);
  BYTE out[LOCK_SETTINGS_SIZE];
  EncodeLockSettings(&lock, out);
  // A default lock record is all zeros but its hot key at 24.
  BYTE expected[LOCK_SETTINGS_SIZE] = {0};
  expected[24] = 'l';
  EXPECT_EQ(memcmp(out, expected, sizeof out), 0);

  // -3 as a 16-bit word is 0xFFFD.
  lock.idleMinutes = -3;
  lock.enabled = 1;
  const char *word = "secret";
  // Password bytes are the letters shifted left by one; six of them fill offsets 8 to 13, so
  // offset 14 stays zero.
  for (int i = 0; word[i]; i++) lock.password[i] = (UCHAR)(word[i] << 1);
  lock.passwordLength = 6;
  lock.passwordRequired = 1;
  lock.hotKey = 'k';
  EncodeLockSettings(&lock, out);
  EXPECT_EQ(le16(out), 0xFFFD);
  EXPECT_EQ(le32(out + 4), 1u);
  EXPECT_EQ(out[8], (BYTE)('s' << 1));
  EXPECT_EQ(out[14], 0);
  EXPECT_EQ(le16(out + 20), 6);
  EXPECT_EQ(le16(out + 22), 1);
  EXPECT_EQ(out[24], 'k');
  LOCKSETTINGS back;
  DecodeLockSettings(out, &back);
  BYTE again[LOCK_SETTINGS_SIZE];
  EncodeLockSettings(&back, again);
  // Decoding and encoding again must change no byte.
  EXPECT_EQ(memcmp(out, again, sizeof out), 0);
}

TEST(LockRecord, CorruptPasswordIsTerminatedAndLengthBounded) {
  BYTE in[LOCK_SETTINGS_SIZE];
  // 0x7F in every byte leaves no terminator in the password and gives a length of 0x7F7F.
  memset(in, 0x7F, sizeof in);
  LOCKSETTINGS lock;
  DecodeLockSettings(in, &lock);
  EXPECT_EQ(lock.password[11], 0);
  EXPECT_LE(lock.passwordLength, 10);
}

// A record whose every byte is 0xFF, clamped: each field comes back to a value it can mean.
TEST(PreferencesClamp, EveryAbsurdFieldComesBackInRange) {
  BYTE in[PREFERENCES_SIZE];
  memset(in, 0xFF, sizeof in);
  PREFERENCES prefs;
  DecodePreferences(in, &prefs);
  const RECTL area = {0, 40, 1280, 1024};
  ClampPreferences(&prefs, &area);
  // 0xFFFFFFFF is cut to 24 bits of colour.
  for (LONG colour : prefs.colours) EXPECT_EQ(colour, 0xFFFFFF);
  EXPECT_EQ(prefs.frameMode, 0u);
  EXPECT_EQ(prefs.dateStyle, 0);
  EXPECT_EQ(prefs.use24Hour, 1);
  EXPECT_EQ(prefs.analog, 1);
  EXPECT_EQ(prefs.chimeOn, 1u);
  // 65535 Hz is out of range and becomes the default 454.
  EXPECT_EQ(prefs.chimeFrequency, 454);
  // 65535 ms tones, 65535 times: one tone that ends within the minute.
  EXPECT_EQ(prefs.chimeDuration, 59900);
  EXPECT_EQ(prefs.chimeCount, 1);
  // Snooze minutes are one byte, so 255 is kept as it is.
  EXPECT_EQ(prefs.snoozeMinutes, 255) << "any byte is a number of minutes";
}

TEST(PreferencesClamp, ChimeValuesAsTheSettingsCorrectThem) {
  struct Case {
    USHORT frequency, duration, count;
    USHORT wantFrequency, wantDuration, wantCount;
  } cases[] = {
      {36, 500, 2, 454, 500, 2},  {3001, 500, 2, 454, 500, 2},   {37, 500, 2, 37, 500, 2},
      {3000, 0, 0, 3000, 500, 2}, {440, 900, 100, 440, 900, 60}, {440, 100, 300, 440, 100, 300},
  };
  const RECTL area = {0, 0, 800, 600};
  for (const Case &c : cases) {
    PREFERENCES prefs = {};
    prefs.chimeFrequency = c.frequency;
    prefs.chimeDuration = c.duration;
    prefs.chimeCount = c.count;
    ClampPreferences(&prefs, &area);
    EXPECT_EQ(prefs.chimeFrequency, c.wantFrequency) << c.frequency;
    EXPECT_EQ(prefs.chimeDuration, c.wantDuration) << c.duration;
    EXPECT_EQ(prefs.chimeCount, c.wantCount) << c.count;
  }
}

// The saved window is fitted into the work area: no larger than it, no smaller than
// MIN_FRAME_SIZE, and moved inside it; a window that fits stays where it was.
TEST(PreferencesClamp, WindowPositionFitsTheWorkArea) {
  struct Case {
    const char *name;
    RECTL area;
    LONG x, y, cx, cy;
    LONG wantX, wantY, wantCx, wantCy;
  } cases[] = {
      {"fits", {0, 40, 1280, 1024}, 100, 200, 400, 300, 100, 200, 400, 300},
      {"20000 x 20000", {0, 40, 1280, 1024}, 0, 0, 20000, 20000, 0, 40, 1280, 984},
      {"off to the right and above", {0, 40, 1280, 1024}, 5000, 3000, 400, 300, 880, 724, 400, 300},
      {"negative", {0, 40, 1280, 1024}, -70000, -1, -1, -1, 0, 40, MIN_FRAME_SIZE, MIN_FRAME_SIZE},
      {"area with an offset", {100, 0, 900, 600}, 0, 0, 300, 200, 100, 0, 300, 200},
      {"area smaller than the minimum", {0, 0, 100, 90}, 10, 10, 50, 50, 0, 0, 100, 90},
  };
  for (const Case &c : cases) {
    PREFERENCES prefs = {};
    // The first member is left 0; cy comes before cx, and y before x.
    prefs.position = {0, c.cy, c.cx, c.y, c.x, 0, 0, 0, 0};
    ClampPreferences(&prefs, &c.area);
    const SAVEDPOS &p = prefs.position;
    // All four compared at once, so a failure shows the whole rectangle.
    EXPECT_EQ(std::vector<LONG>({p.x, p.y, p.cx, p.cy}), std::vector<LONG>({c.wantX, c.wantY, c.wantCx, c.wantCy}))
        << c.name;
  }
}

TEST(LockClamp, FlagsLengthsAndHotKeyComeBackInRange) {
  // The record holds no password bytes (the password is a hash under its own key), so only the
  // length's bound is checked.
  struct Case {
    SHORT idle;
    ULONG enabled;
    USHORT length;
    CHAR hotKey;
    SHORT wantIdle;
    USHORT wantLength;
    CHAR wantHotKey;
  } cases[] = {
      {7, 1, 2, 'k', 7, 2, 'k'},
      {-5, 9, 9, 'Q', 0, 9, 'q'},
      {0, 0, 12, '\x01', 0, 10, 'l'},
      {3, 0xFFFFFFFF, 1, (CHAR)0xE9, 3, 1, 'l'},
  };
  for (const Case &c : cases) {
    LOCKSETTINGS lock;
    DefaultLockSettings(&lock);
    lock.idleMinutes = c.idle;
    lock.enabled = c.enabled;
    // Both flags get the same raw value, so both must come back as 0 or 1.
    lock.passwordRequired = c.enabled;
    lock.passwordLength = c.length;
    lock.hotKey = c.hotKey;
    ClampLockSettings(&lock);
    EXPECT_EQ(lock.idleMinutes, c.wantIdle) << c.idle;
    EXPECT_EQ(lock.enabled, c.enabled != 0 ? 1u : 0u);
    EXPECT_EQ(lock.passwordRequired, c.enabled != 0 ? 1 : 0);
    EXPECT_EQ(lock.passwordLength, c.wantLength) << c.length;
    EXPECT_EQ(lock.hotKey, c.wantHotKey) << (int)c.hotKey;
  }
}

}  // namespace
