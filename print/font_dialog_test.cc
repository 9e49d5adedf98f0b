// The font dialog (GETFONTS) on the private fonts, driven through the dialog and message-box responders.
#include <string.h>

#include <string>
#include <vector>

#include "print_ids.h"
#include "print_test_env.h"

namespace {

// Each test drives the modal GETFONTS through the responders. The setup record is chosen, and the
// message-box texts are collected in boxes.
class FontDialogTest : public PrintTest {
 protected:
  // Reads the face list's texts in list order into FACESIZE buffers.
  static std::vector<std::string> faces(HWND dlg) {
    std::vector<std::string> texts;
    SHORT count = SHORT1FROMMR(WinSendDlgItemMsg(dlg, FONTS_FACE, LM_QUERYITEMCOUNT, 0, 0));
    for (SHORT i = 0; i < count; i++) {
      char text[FACESIZE] = "";
      WinSendDlgItemMsg(dlg, FONTS_FACE, LM_QUERYITEMTEXT, MPFROM2SHORT(i, sizeof text), MPFROMP(text));
      texts.push_back(text);
    }
    return texts;
  }
  static void chooseFace(HWND dlg, const char *face) {
    // Selecting the matching entry is what the dialog reacts to. The pump lets it handle the
    // resulting notification before the test reads any control.
    for (SHORT i = 0; i < SHORT(faces(dlg).size()); i++)
      if (faces(dlg)[size_t(i)] == face)
        WinSendDlgItemMsg(dlg, FONTS_FACE, LM_SELECTITEM, MPFROMSHORT(i), MPFROMSHORT(TRUE));
    PmTestPumpEvents();
  }
  // Sets the size field's text as if typed, then pumps so the dialog rebuilds its attributes from
  // it.
  static void typeSize(HWND dlg, const char *size) {
    WinSetDlgItemText(dlg, FONTS_SIZE, size);
    PmTestPumpEvents();
  }
  static std::string sizeText(HWND dlg) {
    char text[32] = "";
    WinQueryDlgItemText(dlg, FONTS_SIZE, sizeof text, text);
    return text;
  }
  // BM_CLICK makes the button act as clicked: a style box toggles and notifies, and OK or Cancel
  // sends its command.
  static void press(HWND dlg, USHORT id) {
    WinSendMsg(WinWindowFromID(dlg, id), BM_CLICK, 0, 0);
    PmTestPumpEvents();
  }

  // Runs GETFONTS on `chosen` with the responder acting in dialog 1004; message boxes are
  // answered OK and their texts kept.
  ULONG run(ULONG outlineOnly, const std::function<void(HWND)> &act) {
    // The lambdas capture by reference, which holds because GETFONTS runs modally inside run. Only
    // dialog FONTS_DLG gets act.
    PmTestSetDialogResponder([&](HWND dlg, ULONG id) {
      if (id == FONTS_DLG) act(dlg);
    });
    // Every box is answered OK and kept as "title: text", the form the bitmap test compares.
    PmTestSetMessageBoxResponder([&](const PmMessageBox &box) {
      boxes.push_back(std::string(box.title) + ": " + box.text);
      return ULONG(MBID_OK);
    });
    // notify is the owner window, to which the dialog posts its WM_HELP.
    return GETFONTS(HWND_DESKTOP, notify, &chosen, outlineOnly);
  }

  // After OK, a record the dialog allocated is left to the test to free. After Cancel, the dialog
  // has already freed it and set the pointer to null.
  void TearDown() override {
    if (ownFattrs) free(chosen.pFattrs);
    PrintTest::TearDown();
  }

  PRINTSETUP chosen = {};
  bool ownFattrs = true;  // the dialog allocated chosen.pFattrs
  std::vector<std::string> boxes;
};

TEST_F(FontDialogTest, ListsEachFamilyOnceInUpperCaseAndBitmapFamiliesUnlessOutlineOnly) {
  std::vector<std::string> all, outline;
  // With outline-only, FIXED, the only bitmap family, drops out of the list.
  run(FALSE, [&](HWND dlg) { all = faces(dlg); });
  run(TRUE, [&](HWND dlg) { outline = faces(dlg); });
  // Qt adds fontconfig's generic families.
  EXPECT_EQ(all,
            (std::vector<std::string>{"DEJAVU SANS", "DEJAVU SERIF", "FIXED", "MONOSPACE", "SANS SERIF", "SERIF"}));
  EXPECT_EQ(outline, (std::vector<std::string>{"DEJAVU SANS", "DEJAVU SERIF", "MONOSPACE", "SANS SERIF", "SERIF"}));
}

TEST_F(FontDialogTest, OkGivesTheChosenFaceSizeAndStyles) {
  // Starting true proves the dialog hid Help, since fHelp is 0 here.
  bool helpShown = true;
  ULONG result = run(TRUE, [&](HWND dlg) {
    helpShown = WinIsWindowVisible(WinWindowFromID(dlg, FONTS_HELP));
    // The first size in the list, selected at start, is 10.
    EXPECT_EQ(sizeText(dlg), "10");
    chooseFace(dlg, "DEJAVU SERIF");
    // "14.5" is read as 145 decipoints, the point size checked below.
    typeSize(dlg, "14.5");
    press(dlg, FONTS_BOLD);
    press(dlg, FONTS_UNDERSCORE);
    press(dlg, DID_OK);
  });
  EXPECT_EQ(result, (ULONG)PRT_OK);
  EXPECT_FALSE(helpShown);
  ASSERT_TRUE(chosen.pFattrs);
  EXPECT_EQ(chosen.cbFattrs, sizeof(FATTRS));
  EXPECT_EQ(chosen.pFattrs->usRecordLength, sizeof(FATTRS));
  // The record takes the font's own face name, not the upper-case family shown in the list.
  EXPECT_STREQ(chosen.pFattrs->szFacename, "DejaVu Serif");
  EXPECT_GT(chosen.pFattrs->lMatch, 0);
  // Only the two pressed boxes set flags, because the record is zeroed before each rebuild.
  EXPECT_EQ(chosen.pFattrs->fsSelection, FATTR_SEL_BOLD | FATTR_SEL_UNDERSCORE);
  EXPECT_EQ(chosen.usPointSize, 145);
  // An outline font fits any size, so no message box appears.
  EXPECT_TRUE(boxes.empty());
}

// Cancelling used to leave a zeroed font record behind for the caller to take as the new font.
TEST_F(FontDialogTest, CancelLeavesTheCallersFontAsItWas) {
  // chosen has no record yet, so the dialog allocates one; Cancel frees it again.
  ULONG result = run(TRUE, [](HWND dlg) {
    typeSize(dlg, "20");
    press(dlg, DID_CANCEL);
  });
  EXPECT_EQ(result, (ULONG)PRT_CANCEL);
  EXPECT_EQ(chosen.pFattrs, nullptr) << "the record the dialog made is freed again";
  EXPECT_EQ(chosen.cbFattrs, 0u);

  // Now the caller supplies its own record and size, and Cancel must change neither.
  FATTRS mine = {};
  mine.usRecordLength = sizeof mine;
  strcpy(mine.szFacename, "Mine");
  FATTRS before = mine;
  chosen.pFattrs = &mine;
  chosen.cbFattrs = sizeof mine;
  chosen.usPointSize = 90;
  // The record lives on the stack, so TearDown must not free it.
  ownFattrs = false;
  EXPECT_EQ(run(TRUE,
                [](HWND dlg) {
                  typeSize(dlg, "20");
                  press(dlg, DID_CANCEL);
                }),
            (ULONG)PRT_CANCEL);
  EXPECT_EQ(memcmp(&mine, &before, sizeof mine), 0);
  EXPECT_EQ(chosen.pFattrs, &mine);
  EXPECT_EQ(chosen.usPointSize, 90);
}

TEST_F(FontDialogTest, ABitmapFaceTakesTheNextLargerSizeAndSaysSo) {
  std::vector<std::string> shown;
  ULONG result = run(FALSE, [&](HWND dlg) {
    // Traced: 100 decipoints first fits the 110 bitmap, which shows "11" and a box. 125 then fits
    // only the 150 bitmap and shows "15". 160 fits nothing, so no box appears and Fixed stays
    // chosen.
    chooseFace(dlg, "FIXED");  // 11 and 15 points; 10 is asked
    shown.push_back(sizeText(dlg));
    typeSize(dlg, "12.5");
    shown.push_back(sizeText(dlg));
    typeSize(dlg, "16");  // larger than any: the attributes stay
    press(dlg, DID_OK);
  });
  EXPECT_EQ(result, (ULONG)PRT_OK);
  EXPECT_EQ(shown, (std::vector<std::string>{"11", "15"}));
  // The sizes print as decipoints / 10 and % 10: 100 gives "10.0", 125 gives "12.5" and 150 gives
  // "15.0".
  EXPECT_EQ(boxes, (std::vector<std::string>{"Fonts: Bitmapped Font! Point size 10.0 not available, using 11.0",
                                             "Fonts: Bitmapped Font! Point size 12.5 not available, using 15.0"}));
  EXPECT_STREQ(chosen.pFattrs->szFacename, "Fixed");
}

// A size of 0 or beyond 6553.5 points used to be taken as it came (and wrapped in 16 bits).
TEST_F(FontDialogTest, SizesOutsideTheRangeKeepThePreviousSize) {
  // "0" falls below 1, "99999" overflows while reading, and "big" has no digit. Each keeps 120,
  // which OK reads once more from "big".
  run(TRUE, [](HWND dlg) {
    typeSize(dlg, "12");
    typeSize(dlg, "0");
    typeSize(dlg, "99999");
    typeSize(dlg, "big");
    press(dlg, DID_OK);
  });
  EXPECT_EQ(chosen.usPointSize, 120);
}

TEST_F(FontDialogTest, BadRecordsHelpAndTheSample) {
  FATTRS small;
  PRINTSETUP bad = {};
  bad.pFattrs = &small;
  // The record is 6 bytes short of a FATTRS, so the call fails before any dialog opens, as a null
  // setup does too.
  bad.cbFattrs = sizeof small - 6;
  EXPECT_EQ(GETFONTS(HWND_DESKTOP, notify, &bad, TRUE), (ULONG)PRT_BADBUFFER);
  EXPECT_EQ(GETFONTS(HWND_DESKTOP, notify, nullptr, TRUE), (ULONG)PRT_BADBUFFER);

  // The sample's ink grows with the size; its box stays white around it.
  auto sampleInk = [](HWND dlg) {
    WinUpdateWindow(dlg);
    PmTestPumpEvents();
    SWP box;
    WinQueryWindowPos(WinWindowFromID(dlg, FONTS_SAMPLE), &box);
    HPS hps = WinGetPS(dlg);
    GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
    int ink = 0;
    // This is the same inner rectangle the sample is clipped to: 4 pels in from each side and 16
    // from the top, where the title is. Only pure black pels (RGB 0) count.
    for (LONG y = box.y + 4; y < box.y + box.cy - 16; y++)
      for (LONG x = box.x + 4; x < box.x + box.cx - 4; x++) {
        POINTL p = {x, y};
        if (GpiQueryPel(hps, &p) == 0x000000) ink++;
      }
    WinReleasePS(hps);
    return ink;
  };
  // Setting fHelp to 1 keeps the Help button shown.
  chosen.fHelp = 1;
  int small10 = 0, large24 = 0;
  bool helpShown = false;
  run(TRUE, [&](HWND dlg) {
    helpShown = WinIsWindowVisible(WinWindowFromID(dlg, FONTS_HELP));
    small10 = sampleInk(dlg);
    typeSize(dlg, "24");
    large24 = sampleInk(dlg);
    // The dialog forwards this as HELP_FONTS to its owner, and exactly one WM_HELP is expected
    // there.
    WinPostMsg(dlg, WM_HELP, MPFROMSHORT(FONTS_HELP), 0);
    PmTestPumpEvents();
    press(dlg, DID_OK);
  });
  EXPECT_TRUE(helpShown);
  EXPECT_GT(small10, 20);
  // For example, 30 black pels at 10 points require more than 45 at 24 points.
  EXPECT_GT(large24, small10 * 3 / 2);
  std::vector<SeenMsg> help = seenOf(WM_HELP);
  ASSERT_EQ(help.size(), 1u);
  EXPECT_EQ(SHORT1FROMMP(help[0].mp1), HELP_FONTS);
  // GETFONTS leaves its procedure in pfnDlgProc.
  EXPECT_EQ(chosen.pfnDlgProc != nullptr, true);
}

}  // namespace
