// Tests of the display settings dialog (200), headless: swatches edit the five colours, the radio
// groups set clock kind, hours and date style, and the font comes from the print module.
#include <string.h>

#include "main/display_settings_ids.h"
#include "main/settings_dialogs.h"
#include "main/settings_dialogs_fixture.h"
#include "pm_gpi.h"

namespace {

// The default palette's RGB values of the indices the tests pick.
const LONG kDarkBlue = 0x000080, kDarkCyan = 0x008080;

LONG at32(const BYTE *p) { return (LONG)(p[0] | p[1] << 8 | p[2] << 16 | (ULONG)p[3] << 24); }
USHORT at16(const BYTE *p) { return (USHORT)(p[0] | p[1] << 8); }

class DisplaySettingsTest : public SettingsDialogTest {
 protected:
  ULONG run(const std::function<void(HWND)> &script) {
    return open(DisplaySettingsDlgProc, DISPLAY_SETTINGS_DIALOG_ID, script);
  }
  // The swatch now checked, as an index 0-15, or -1.
  static int checkedSwatch(HWND d) {
    for (int i = 0; i < 16; i++)
      if (checked(d, DISPLAY_SWATCH_FIRST_ID + i)) return i;
    return -1;
  }
};

TEST_F(DisplaySettingsTest, SwatchesAndGroupsGiveTheRecordsOnOk) {
  Preferences.colours[COLOUR_MINUTE_HAND] = 0xF00000;  // not a palette colour: the nearest, red
  int backgroundSwatch = -1, minuteSwatch = -1, swatchesChecked = 0;
  EXPECT_EQ(run([&](HWND d) {
              backgroundSwatch = checkedSwatch(d);
              click(d, DISPLAY_EDIT_MINUTE_HAND_ID);
              minuteSwatch = checkedSwatch(d);
              click(d, DISPLAY_SWATCH_FIRST_ID + 9);  // dark blue
              for (int i = 0; i < 16; i++) swatchesChecked += checked(d, DISPLAY_SWATCH_FIRST_ID + i);
              click(d, DISPLAY_DIGITAL_ID);
              click(d, DISPLAY_24_HOUR_ID);
              click(d, DISPLAY_DATE_STYLE_ID + 4);
              press(d, DID_OK);
            }),
            (ULONG)DID_OK);
  EXPECT_EQ(backgroundSwatch, 13) << "dark cyan";
  EXPECT_EQ(minuteSwatch, 2) << "red, the nearest";
  EXPECT_EQ(swatchesChecked, 1);
  BYTE record[PREFERENCES_SIZE];
  EncodePreferences(&Preferences, record);
  EXPECT_EQ(at32(record + 0), kDarkCyan);
  EXPECT_EQ(at32(record + 12), kDarkBlue);
  EXPECT_EQ(at32(record + 16), 0xCCCCCC) << "pale grey stays itself";
  EXPECT_EQ(at16(record + 60), 1) << "24 hours";
  EXPECT_EQ(at16(record + 62), 0) << "digital";
  EXPECT_EQ(at16(record + 64), 4) << "date style";
}

TEST_F(DisplaySettingsTest, CancelChangesNothingButThePaletteChoiceKeepsToItsColour) {
  const PREFERENCES before = Preferences;
  int faceSwatch = -1;
  EXPECT_EQ(run([&](HWND d) {
              click(d, DISPLAY_EDIT_HOUR_HAND_ID);
              click(d, DISPLAY_SWATCH_FIRST_ID + 2);
              click(d, DISPLAY_EDIT_FACE_ID);
              faceSwatch = checkedSwatch(d);
              click(d, DISPLAY_EDIT_KEEP_ID);
              click(d, DISPLAY_24_HOUR_ID);
              press(d, DID_CANCEL);
            }),
            (ULONG)DID_CANCEL);
  EXPECT_EQ(faceSwatch, 13);
  EXPECT_EQ(memcmp(&Preferences, &before, sizeof before), 0);
  EXPECT_EQ(Preferences.colours[COLOUR_HOUR_HAND], 0x0000FF);
}

// The font is taken from the print module's font dialog at once, even when the settings are
// then cancelled; a cancelled font dialog keeps the font there was.
TEST_F(DisplaySettingsTest, TheDigitalFontComesFromTheFontDialog) {
  ASSERT_EQ(DosQueryModuleHandle("TKPRINT", &HmodPrint), (APIRET)NO_ERROR);
  memset(DigitalFontRecord, 0, sizeof DigitalFontRecord);
  for (ULONG fontEnd : {(ULONG)DID_CANCEL, (ULONG)DID_OK}) {
    PmTestSetDialogResponder([&](HWND dlg, ULONG id) {
      PmTestPumpEvents();
      if (id == DISPLAY_SETTINGS_DIALOG_ID) {
        press(dlg, DISPLAY_FONT_ID);
        press(dlg, DID_CANCEL);
      } else {
        press(dlg, fontEnd);  // the font dialog, 1004
      }
    });
    WinDlgBox(HWND_DESKTOP, client, DisplaySettingsDlgProc, HmodResources, DISPLAY_SETTINGS_DIALOG_ID, nullptr);
    if (fontEnd == DID_CANCEL) {
      EXPECT_EQ(at16(DigitalFontRecord), 0) << "a cancelled font dialog set a font";
    }
  }
  EXPECT_EQ(at16(DigitalFontRecord), DIG_FONT_SIZE);
  EXPECT_NE(DigitalFontRecord[8], 0) << "no face name";
  EXPECT_TRUE(boxes.empty());
  memset(DigitalFontRecord, 0, sizeof DigitalFontRecord);
}

}  // namespace
