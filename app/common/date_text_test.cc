// Tests of the date text: the five styles, name lengths, and the text of the current date from the resource strings.
#include "common/date_text.h"

#include <gtest/gtest.h>
#include <string.h>

#include "clock_hook.h"
#include "common/date_names_test_util.h"
#include "common/main_state.h"
#include "common/national_settings.h"
#include "common/preferences.h"
#include "pm_win.h"

namespace {

// Style 7 shows that an unknown style falls to the yy/month/day form; the separator is whatever
// the caller passes.
TEST(DateText, FiveStylesWithTheNationalSeparator) {
  DATETIME date = {};
  date.year = 2026, date.month = 12, date.day = 10, date.weekday = 4;
  struct Case {
    USHORT style;
    CHAR separator;
    const char *text;
  } cases[] = {
      {0, '/', "Thursday December 10, 2026"}, {1, '/', "Thursday 12/10/26"},         {2, '/', "Thursday 10/12/26"},
      {3, '/', "Thursday 26/12/10"},          {4, '/', "Thursday 10 December 2026"}, {7, '-', "Thursday 26-12-10"},
      {2, '.', "Thursday 10.12.26"},
  };
  for (const Case &c : cases) {
    CHAR out[DATE_TEXT_SIZE];
    FormatDateText(c.style, &date, "Thursday", "December", c.separator, out, sizeof out);
    EXPECT_STREQ(out, c.text) << "style " << c.style;
  }
}

TEST(DateText, LongestNamesFillTheBufferAndLongerOnesAreCut) {
  DATETIME date = {};
  date.year = 2026, date.month = 9, date.day = 30, date.weekday = 3;
  // The four bytes past DATE_TEXT_SIZE are filled with '#', so any write past outSize shows up at
  // out[DATE_TEXT_SIZE].
  CHAR out[DATE_TEXT_SIZE + 4];
  memset(out, '#', sizeof out);
  FormatDateText(0, &date, "Wednesday", "September", '/', out, DATE_TEXT_SIZE);
  EXPECT_STREQ(out, "Wednesday September 30, 2026");
  EXPECT_EQ(strlen(out), 28u);
  EXPECT_EQ(out[DATE_TEXT_SIZE], '#') << "nothing written past the buffer";

  // Day 5 and year 3 check the zero padding ("05", "0003"). The overlong names are cut to
  // DATE_NAME_LENGTH bytes: "Mittwochabend" becomes "Mittwocha" and "Septembermonat" becomes
  // "September".
  date.day = 5, date.year = 3;
  FormatDateText(0, &date, "Mittwochabend", "Septembermonat", '/', out, DATE_TEXT_SIZE);
  EXPECT_STREQ(out, "Mittwocha September 05, 0003");
}

// The names of a test resource module, the "/" separator and a fake clock.
class ClockDateTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Static, so WinInitialize runs once however many tests of the fixture run.
    static HAB hab = WinInitialize(0);
    Hab = hab;
    PmTestRegisterResources(date_names_test::kTestModule, date_names_test::kResources);
    HmodResources = date_names_test::kTestModule;
    // National is reset and its separator set to "/", so the text does not depend on what earlier
    // tests left there.
    National = {};
    strcpy(National.dateSeparator, "/");
  }
  void TearDown() override {
    // The fake clock and the test resource module are released, so later tests read the real clock
    // and no stale strings.
    TkFakeClockClear();
    PmTestRegisterResources(date_names_test::kTestModule, nullptr);
    HmodResources = 0;
  }
  void setTime(UCHAR h, UCHAR m, UCHAR s, USHORT year, UCHAR month, UCHAR day) {
    TkFakeClockSetTo(year, month, day, h, m, s);
  }
};

TEST_F(ClockDateTextTest, NamesComeFromTheStringsForTheFakeClocksDate) {
  struct Case {
    USHORT year;
    UCHAR month, day;
    USHORT style;
    const char *text;
  } cases[] = {
      {2026, 9, 30, 0, "Wednesday September 30, 2026"},
      {2027, 1, 3, 4, "Sunday 03 January 2027"},
      {2028, 2, 29, 1, "Tuesday 02/29/28"},
  };
  for (const Case &c : cases) {
    // Only the date matters here: the weekday comes from the fake clock's date (2028-02-29 is a
    // Tuesday) and the names from the registered strings.
    setTime(8, 0, 0, c.year, c.month, c.day);
    // Set for each case, as ClockDateText reads the style from Preferences.
    Preferences.dateStyle = c.style;
    CHAR out[DATE_TEXT_SIZE];
    ClockDateText(out);
    EXPECT_STREQ(out, c.text);
  }
}

}  // namespace
