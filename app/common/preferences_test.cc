// Tests of the Preferences and lock record codecs: exact offsets, defaults, byte-for-byte round trip.
#include "common/preferences.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

namespace {

ULONG le32(const BYTE *p) { return p[0] | (p[1] << 8) | (p[2] << 16) | ((ULONG)p[3] << 24); }
USHORT le16(const BYTE *p) { return (USHORT)(p[0] | (p[1] << 8)); }

TEST(PreferencesRecord, FieldsLandAtTheirOffsets) {
  PREFERENCES prefs;
  memset(&prefs, 0, sizeof prefs);
  for (int i = 0; i < 5; i++) prefs.colours[i] = 0x00102030 + i;
  prefs.frameMode = 2;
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

  struct { int offset, size; ULONG expected; } fields[] = {
      {0, 4, 0x00102030}, {16, 4, 0x00102034}, {20, 4, 2},   {24, 4, 0x0800}, {28, 4, 300},
      {32, 4, 400},       {36, 4, 50},         {40, 4, 60},  {44, 4, 3},      {48, 4, 77},
      {52, 4, 0},         {56, 4, 0},          {60, 2, 1},   {62, 2, 0},      {64, 2, 4},
      {68, 4, 1},         {72, 2, 880},        {74, 2, 250}, {76, 2, 3},      {338, 1, 90},
  };
  for (const auto &f : fields) {
    ULONG got = f.size == 4 ? le32(out + f.offset) : f.size == 2 ? le16(out + f.offset) : out[f.offset];
    EXPECT_EQ(got, f.expected) << "offset " << f.offset;
  }
  EXPECT_STREQ((const char *)out + 78, "/home/u/data");
  EXPECT_EQ(out[78 + strlen("/home/u/data")], 0);
}

TEST(PreferencesRecord, RandomRecordsRoundTripByteForByte) {
  unsigned seed = (unsigned)time(nullptr);
  printf("seed %u\n", seed);
  srand(seed);
  for (int round = 0; round < 200; round++) {
    BYTE in[PREFERENCES_SIZE];
    for (BYTE &b : in) b = (BYTE)rand();
    in[78 + rand() % 259] = 0;  // a stored directory is zero-terminated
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
  EXPECT_EQ(strlen(prefs.dataDirectory), (size_t)PATH_SIZE - 1);
}

TEST(PreferencesRecord, DefaultsOfAFirstStart) {
  const LONG colours[5] = {0x008080, 0x008080, 0x0000FF, 0xFF0000, 0xCCCCCC};
  PREFERENCES prefs;
  DefaultPreferences(&prefs, colours, "/tmp/x");
  BYTE out[PREFERENCES_SIZE];
  EncodePreferences(&prefs, out);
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
  EXPECT_EQ(out[338], 5);
}

TEST(LockRecord, LayoutDefaultsAndRoundTrip) {
  LOCKSETTINGS lock;
  DefaultLockSettings(&lock);
  BYTE out[LOCK_SETTINGS_SIZE];
  EncodeLockSettings(&lock, out);
  BYTE expected[LOCK_SETTINGS_SIZE] = {0};
  expected[24] = 'l';
  EXPECT_EQ(memcmp(out, expected, sizeof out), 0);

  lock.idleMinutes = -3;
  lock.enabled = 1;
  const char *word = "secret";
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
  EXPECT_EQ(memcmp(out, again, sizeof out), 0);
}

TEST(LockRecord, CorruptPasswordIsTerminatedAndLengthBounded) {
  BYTE in[LOCK_SETTINGS_SIZE];
  memset(in, 0x7F, sizeof in);
  LOCKSETTINGS lock;
  DecodeLockSettings(in, &lock);
  EXPECT_EQ(lock.password[11], 0);
  EXPECT_LE(lock.passwordLength, 10);
}

}  // namespace
