// The font dialog's rules: size texts, which faces are listed, which font a face and size choose.
#include "font_choice.h"

#include <gtest/gtest.h>
#include <string.h>

namespace {

// Traced: "6553.5" gives 6553 × 10 + 5 = 65535, the top of the range, while "6553.6" gives 65536
// and fails. "9.75" keeps only its first decimal, 97. ".5" and "-5" fail because no digit comes
// first.
TEST(FontChoice, SizeTextsReadAsDecipointsWithinRange) {
  struct Case {
    const char *text;
    bool valid;
    ULONG decipoints;
  } cases[] = {
      {"12", true, 120},   {"10.5", true, 105},  {"10.", true, 100},      {"9.75", true, 97}, {" 8", true, 80},
      {"12pt", true, 120}, {"0.5", true, 5},     {"6553.5", true, 65535}, {"", false, 0},     {"abc", false, 0},
      {"0", false, 0},     {"6553.6", false, 0}, {"99999", false, 0},     {"-5", false, 0},   {".5", false, 0},
  };
  for (const Case &c : cases) {
    // Each check starts from 4242, so a rejected text is shown to leave the output untouched.
    ULONG decipoints = 4242;
    EXPECT_EQ(ParsePointSize(c.text, &decipoints), c.valid ? TRUE : FALSE) << c.text;
    EXPECT_EQ(decipoints, c.valid ? c.decipoints : 4242u) << c.text;
  }
}

// Only the family, face, outline flag and nominal size are set; the rest stays zero. Both names
// must fit their fields for strcpy.
FONTMETRICS font(const char *family, const char *face, bool outline, SHORT nominal) {
  FONTMETRICS m = {};
  strcpy(m.szFamilyname, family);
  strcpy(m.szFacename, face);
  m.fsDefn = outline ? FM_DEFN_OUTLINE : 0;
  m.sNominalPointSize = nominal;
  return m;
}

TEST(FontChoice, FacesAndSizesChooseTheFirstFittingFont) {
  const FONTMETRICS fonts[] = {
      font("SANS", "Sans", true, 120),                 // 0
      font("SANS", "Sans Bold", true, 120),            // 1
      font("FIXED", "Fixed", false, 110),              // 2
      font("FIXED", "Fixed", false, 150),              // 3
      font("CONDENSED", "Condensed Bold", true, 120),  // 4: a family without a face of its name
  };
  // Traced: "sans" at 7200 picks 0, since an outline font fits any size. "FIXED" at 95 matches the
  // face Fixed without regard to case, and 110 ≥ 95 gives 2. "Fixed" at 151 is -1 because that
  // face exists, so no family search follows. "condensed" names no face and is found by family at
  // 4.
  struct Case {
    const char *face;
    ULONG decipoints;
    LONG index;
  } cases[] = {
      {"sans", 7200, 0}, {"Sans Bold", 100, 1}, {"FIXED", 95, 2},      {"Fixed", 110, 2},
      {"Fixed", 120, 3}, {"Fixed", 151, -1},    {"condensed", 100, 4}, {"Nothing", 100, -1},
  };
  for (const Case &c : cases)
    EXPECT_EQ(PickFont(fonts, 5, c.face, c.decipoints), c.index) << c.face << " " << c.decipoints;

  EXPECT_TRUE(ListsFamily(&fonts[0], TRUE));
  EXPECT_TRUE(ListsFamily(&fonts[2], FALSE));
  EXPECT_FALSE(ListsFamily(&fonts[2], TRUE)) << "a bitmap family with outline fonts only";
  // BOLD inside the family name keeps the family out of the list.
  FONTMETRICS helvBold = font("HELV BOLD", "Helv Bold", true, 120);
  EXPECT_FALSE(ListsFamily(&helvBold, FALSE));
}

}  // namespace
