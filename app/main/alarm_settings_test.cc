// Tests of the alarm and lock settings dialog (3000), headless: typed fields and the records OK
// leaves, refusals that change nothing, and the chime's Test on its worker.
#include <string.h>

#include <algorithm>

#include "common/notification_setting.h"
#include "lock/lock_password.h"
#include "main/alarm_settings_form.h"
#include "main/alarm_settings_ids.h"
#include "main/settings_dialogs.h"
#include "main/settings_dialogs_fixture.h"
#include "res/string_ids.h"

namespace {

// Reads a little-endian 16-bit value from an encoded record.
USHORT at16(const BYTE *p) { return (USHORT)(p[0] | p[1] << 8); }

class AlarmSettingsTest : public SettingsDialogTest {
 protected:
  // Opens dialog 3000 with AlarmSettingsDlgProc, runs the script against it and returns the value
  // the dialog was dismissed with.
  ULONG run(const std::function<void(HWND)> &script) {
    return open(AlarmSettingsDlgProc, ALARM_SETTINGS_DIALOG_ID, script);
  }
  // The records as Save settings writes them.
  void encoded() {
    EncodePreferences(&Preferences, prefs);
    EncodeLockSettings(&LockSettings, lock);
  }

 public:  // read by the expectations of the table below
  BYTE prefs[PREFERENCES_SIZE];
  BYTE lock[LOCK_SETTINGS_SIZE];
};

// The cases cover trailing text after the digits, empty or digitless text raised to low, values
// above high and below low, a leading sign, and a digit run far beyond any long.
TEST(AlarmSettingsNumbers, AreReadAsDecimalAndClampedNotWrapped) {
  struct Case {
    const char *text;
    long low, high, want;
  } cases[] = {{"  42xyz", 0, 255, 42},    {"", 1, 255, 1},
               {"abc", 0, 255, 0},         {"300", 1, 255, 255},
               {"-5", 1, 255, 1},          {"+7", 0, 255, 7},
               {"65536", 0, 32767, 32767}, {"99999999999999999999", 0, 65535, 65535}};
  for (const Case &c : cases) EXPECT_EQ(ParseSettingsNumber(c.text, c.low, c.high), c.want) << c.text;
}

// The frequency bounds 37 and 3000 are kept, while 36 and 3001 fall back to 454. Zeros fall back,
// and 29 tones of 1000 ms (31.9 s with pauses) fall back to 500 ms twice.
TEST(AlarmSettingsChime, OutOfRangeValuesAndOverlongChimesFallBack) {
  struct Row {
    USHORT in[3], want[3];
  } rows[] = {
      {{36, 100, 3}, {454, 100, 3}},    {{3001, 100, 3}, {454, 100, 3}},  {{37, 100, 3}, {37, 100, 3}},
      {{3000, 0, 0}, {3000, 500, 2}},   {{440, 900, 30}, {440, 900, 30}},  // 30 s exactly still plays
      {{440, 1000, 29}, {440, 500, 2}}, {{440, 65535, 1}, {440, 500, 2}},
  };
  for (const Row &r : rows) {
    USHORT f = r.in[0], d = r.in[1], n = r.in[2];
    CorrectChime(&f, &d, &n);
    EXPECT_EQ(f, r.want[0]) << r.in[0] << " Hz " << r.in[1] << " ms x" << r.in[2];
    EXPECT_EQ(d, r.want[1]) << r.in[0] << " Hz " << r.in[1] << " ms x" << r.in[2];
    EXPECT_EQ(n, r.want[2]) << r.in[0] << " Hz " << r.in[1] << " ms x" << r.in[2];
  }
}

// What OK leaves in the records for what was typed, at the offsets the profile keeps them.
TEST_F(AlarmSettingsTest, OkWritesTheTypedValuesIntoTheRecords) {
  struct Case {
    const char *what;
    std::function<void(HWND)> fill;
    std::function<void(AlarmSettingsTest *)> expect;
  } cases[] = {
      {"chime",
       [](HWND d) {
         check(d, ALARM_CHIME_ON_ID, true);
         type(d, ALARM_CHIME_FREQUENCY_ID, "36");
         type(d, ALARM_CHIME_DURATION_ID, "0");
         type(d, ALARM_CHIME_COUNT_ID, "3");
       },
       [](AlarmSettingsTest *t) {
         // 36 Hz falls back to 454 and a duration of 0 to 500, while the count 3 is kept.
         EXPECT_EQ(at16(t->prefs + 68), 1);
         EXPECT_EQ(at16(t->prefs + 72), 454);
         EXPECT_EQ(at16(t->prefs + 74), 500);
         EXPECT_EQ(at16(t->prefs + 76), 3);
       }},
      {"snooze and idle minutes clamped",
       [](HWND d) {
         type(d, ALARM_SNOOZE_ID, "300");
         type(d, ALARM_IDLE_MINUTES_ID, "-5");
       },
       [](AlarmSettingsTest *t) {
         // A snooze of 300 is clamped to 255 and idle minutes of -5 to 0.
         EXPECT_EQ(t->prefs[338], 255);
         EXPECT_EQ(at16(t->lock), 0);
       }},
      {"data directory", [](HWND d) { type(d, ALARM_DATA_DIRECTORY_ID, "/srv/shared/tockley/"); },
       [](AlarmSettingsTest *t) { EXPECT_STREQ((const char *)t->prefs + 78, "/srv/shared/tockley"); }},
      {"empty data directory", [](HWND d) { type(d, ALARM_DATA_DIRECTORY_ID, ""); },
       [](AlarmSettingsTest *t) { EXPECT_STREQ((const char *)t->prefs + 78, "."); }},
      {"lock on with a password",
       [](HWND d) {
         check(d, ALARM_LOCK_ENABLED_ID, true);
         type(d, ALARM_IDLE_MINUTES_ID, "15");
         type(d, ALARM_PASSWORD_ID, "s\xc3\xa9same");
         check(d, ALARM_PASSWORD_REQUIRED_ID, true);
         type(d, ALARM_HOT_KEY_ID, "Q");
       },
       [](AlarmSettingsTest *t) {
         EXPECT_EQ(at16(t->lock), 15);
         EXPECT_EQ(t->lock[4], 1);
         // The record's password bytes stay zero, because only the hash holds the password.
         for (int i = 8; i < 20; i++) EXPECT_EQ(t->lock[i], 0) << "password byte " << i;
         // "s\xc3\xa9same" is 7 bytes but 6 characters.
         EXPECT_EQ(at16(t->lock + 20), 6) << "characters, not bytes";
         EXPECT_EQ(at16(t->lock + 22), 1);
         EXPECT_EQ(t->lock[24], 'q');
         EXPECT_EQ(LockPasswordHash().rfind("$y$", 0), 0u);
         // A single UM_HOOKON shows that the enabled setting changed from off to on.
         EXPECT_EQ(SettingsClientPosts(), std::vector<ULONG>{UM_HOOKON});
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // reset() runs before each case.
    reset();
    EXPECT_EQ(run([&](HWND d) {
                c.fill(d);
                press(d, DID_OK);
              }),
              (ULONG)DID_OK);
    // Posted messages are delivered before the client's posts are looked at.
    PmTestPumpEvents();
    encoded();
    c.expect(this);
    // A taken OK shows no message box.
    EXPECT_TRUE(boxes.empty()) << boxes.front();
  }
}

// A refused OK leaves every record as it was, also after Cancel; the message names the fault.
TEST_F(AlarmSettingsTest, ARefusedOkThenCancelChangesNothing) {
  struct Case {
    const char *what;
    std::function<void(HWND)> fill;
    USHORT message;
  } cases[] = {
      {"data directory too long", [](HWND d) { type(d, ALARM_DATA_DIRECTORY_ID, "/" + std::string(300, 'd')); },
       STR_DATA_DIRECTORY_TOO_LONG},
      {"hot key not printable", [](HWND d) { type(d, ALARM_HOT_KEY_ID, " "); }, STR_HOT_KEY_NOT_PRINTABLE},
      {"password required but none", [](HWND d) { check(d, ALARM_PASSWORD_REQUIRED_ID, true); }, 5632},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    reset();
    // The password is cleared first, so "required" has no stored password behind it.
    SetLockPassword(&LockSettings, "");
    const PREFERENCES before = Preferences;
    const LOCKSETTINGS lockBefore = LockSettings;
    bool stillRequired = true;
    EXPECT_EQ(run([&](HWND d) {
                check(d, ALARM_CHIME_ON_ID, true);
                type(d, ALARM_SNOOZE_ID, "9");
                check(d, ALARM_LOCK_ENABLED_ID, true);
                c.fill(d);
                press(d, DID_OK);
                // The box is read after the refused OK, while the dialog is still open.
                stillRequired = checked(d, ALARM_PASSWORD_REQUIRED_ID);
                press(d, DID_CANCEL);
              }),
              (ULONG)DID_CANCEL);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], message(c.message));
    if (c.message == 5632) {
      EXPECT_FALSE(stillRequired) << "the box is cleared";
    }
    // Although the chime, snooze and enabled settings were changed in the dialog, the records are
    // byte for byte as before.
    EXPECT_EQ(memcmp(&Preferences, &before, sizeof before), 0);
    EXPECT_EQ(memcmp(&LockSettings, &lockBefore, sizeof lockBefore), 0);
    PmTestPumpEvents();
    // Neither UM_HOOKON nor UM_HOOKOFF may be posted after a refusal.
    EXPECT_TRUE(SettingsClientPosts().empty()) << "the hook was switched";
  }
}

// The second run leaves the password field empty, so the hash and the length 5 of "first" must
// survive its OK.
TEST_F(AlarmSettingsTest, AnEmptyPasswordFieldKeepsThePasswordAndTheHotKeyShowsInUpperCase) {
  run([](HWND d) {
    type(d, ALARM_PASSWORD_ID, "first");
    check(d, ALARM_PASSWORD_REQUIRED_ID, true);
    type(d, ALARM_HOT_KEY_ID, "k");
    press(d, DID_OK);
  });
  const std::string hash = LockPasswordHash();
  std::string shownPassword, shownKey;
  run([&](HWND d) {
    shownPassword = text(d, ALARM_PASSWORD_ID);
    shownKey = text(d, ALARM_HOT_KEY_ID);
    press(d, DID_OK);
  });
  EXPECT_EQ(shownPassword, "");
  EXPECT_EQ(shownKey, "K");
  EXPECT_EQ(LockPasswordHash(), hash);
  EXPECT_EQ(LockSettings.passwordLength, 5);
  EXPECT_EQ(LockSettings.passwordRequired, 1);
  EXPECT_TRUE(boxes.empty());
}

// The notifications box shows the stored setting; OK stores what it says, Cancel nothing.
TEST_F(AlarmSettingsTest, TheNotificationsBoxShowsAndStoresTheSetting) {
  SetNotificationsOn(TRUE);
  bool shown = false;
  run([&](HWND d) {
    shown = checked(d, ALARM_NOTIFICATIONS_ID);
    check(d, ALARM_NOTIFICATIONS_ID, false);
    press(d, DID_CANCEL);
  });
  EXPECT_TRUE(shown);
  // Cancel does not store the cleared box, so the setting stays on.
  EXPECT_TRUE(QueryNotificationsOn()) << "Cancel stored the box";
  run([&](HWND d) {
    check(d, ALARM_NOTIFICATIONS_ID, false);
    press(d, DID_OK);
  });
  EXPECT_FALSE(QueryNotificationsOn());
  run([&](HWND d) {
    shown = checked(d, ALARM_NOTIFICATIONS_ID);
    press(d, DID_CANCEL);
  });
  EXPECT_FALSE(shown);
}

// Test plays the corrected chime on a worker: the dialog answers meanwhile, the button is
// disabled until the last tone, and nothing is stored.
TEST_F(AlarmSettingsTest, TestPlaysTheCorrectedChimeOnAWorkerWithTheButtonDisabled) {
  // 3001 Hz is out of range and is shown and played as 454, while 40 ms and a count of 3 are kept.
  bool disabledWhilePlaying = false, enabledAfter = false;
  std::string frequencyShown;
  run([&](HWND d) {
    type(d, ALARM_CHIME_FREQUENCY_ID, "3001");
    type(d, ALARM_CHIME_DURATION_ID, "40");
    type(d, ALARM_CHIME_COUNT_ID, "3");
    press(d, ALARM_CHIME_TEST_ID);
    disabledWhilePlaying = !WinIsWindowEnabled(WinWindowFromID(d, ALARM_CHIME_TEST_ID));
    frequencyShown = text(d, ALARM_CHIME_FREQUENCY_ID);
    // This pumps messages until the worker's UM_CHIMEPLAYED has re-enabled the button.
    enabledAfter = PmTestPumpUntil([&] { return WinIsWindowEnabled(WinWindowFromID(d, ALARM_CHIME_TEST_ID)) != 0; });
    press(d, DID_CANCEL);
  });
  EXPECT_TRUE(disabledWhilePlaying);
  EXPECT_TRUE(enabledAfter);
  EXPECT_EQ(frequencyShown, "454");
  // Only the chime's tones count: a box's beeps of an earlier test may still come in.
  TkTone tones[16];
  // The count is capped at the buffer's 16 entries.
  const ULONG recorded = std::min<ULONG>(TkToneRecorded(tones, 16), 16);
  int chimes = 0;
  // Only tones of 454 Hz and 40 ms are counted as the chime's tones.
  for (ULONG i = 0; i < recorded; i++) chimes += tones[i].frequency == 454 && tones[i].milliseconds == 40;
  EXPECT_EQ(chimes, 3);
  // Test stores nothing, so the stored chime keeps its values.
  EXPECT_EQ(Preferences.chimeFrequency, 454) << "the default, untouched";
  EXPECT_EQ(Preferences.chimeDuration, 500);
}

}  // namespace
