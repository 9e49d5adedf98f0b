// Tests of the national settings' defaults by country.
#include "common/national_settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "pm_prf.h"
#include "test_temp_dir.h"

namespace {

// Each case feeds one COUNTRYDEFAULTS record straight to NationalDefaults, with no profile or
// system query, and checks the derived fields.
TEST(NationalSettings, DefaultsFollowTheCountry) {
  struct Case {
    COUNTRYDEFAULTS country;
    const char *date, *time, *am, *pm;
    LONG order;
  } cases[] = {
      {{FALSE, 49, '.', '.', 1}, "/", ":", "AM", "PM", 0},  // no country information: country 1
      {{TRUE, 1, '/', ':', 0}, "/", ":", "AM", "PM", 0},   {{TRUE, 44, '/', ':', 1}, "/", ":", "am", "pm", 1},
      {{TRUE, 49, '.', ':', 1}, ".", ":", "", "", 1},      {{TRUE, 81, '-', ':', 2}, "-", ":", "", "", 2},
      {{TRUE, 33, 0, 0, 7}, "/", ":", "", "", 0},  // unusable fields fall back
  };
  for (const Case &c : cases) {
    NATIONALSETTINGS out;
    NationalDefaults(&c.country, &out);
    EXPECT_STREQ(out.dateSeparator, c.date) << c.country.country;
    EXPECT_STREQ(out.timeSeparator, c.time) << c.country.country;
    EXPECT_STREQ(out.am, c.am) << c.country.country;
    EXPECT_STREQ(out.pm, c.pm) << c.country.country;
    EXPECT_EQ(out.dateOrder, c.order) << c.country.country;
    // No country sets leadingZero; it stays 0 from the zeroing in NationalDefaults.
    EXPECT_EQ(out.leadingZero, 0);
  }
}

}  // namespace

namespace {

TEST(NationalSettings, ProfileKeysOverrideTheDefaults) {
  TempDir dir;
  // XDG_CONFIG_HOME is pointed at a new temporary directory before any profile key is written.
  setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
  struct Key {
    const char *key, *value;
  } keys[] = {{"sDate", "-x"}, {"sTime", "."}, {"s1159", "vorm"}, {"iDate", "2"}, {"iLzero", "1"}};
  for (const Key &k : keys) ASSERT_TRUE(PrfWriteProfileString(HINI_USERPROFILE, "PM_National", k.key, k.value));
  ReadNationalSettings();
  EXPECT_STREQ(National.dateSeparator, "-");
  EXPECT_STREQ(National.timeSeparator, ".");
  EXPECT_STREQ(National.am, "vo");
  EXPECT_EQ(National.dateOrder, 2);
  EXPECT_EQ(National.leadingZero, 1);

  // Numbers out of their range give the country's defaults.
  ASSERT_TRUE(PrfWriteProfileString(HINI_USERPROFILE, "PM_National", "iDate", "70000"));
  ASSERT_TRUE(PrfWriteProfileString(HINI_USERPROFILE, "PM_National", "iLzero", "-4"));
  ReadNationalSettings();
  // The defaults come from the machine's country, so only their ranges are checked, not exact
  // values.
  EXPECT_LE(National.dateOrder, 2);
  EXPECT_GE(National.dateOrder, 0);
  EXPECT_LE(National.leadingZero, 1);
  EXPECT_GE(National.leadingZero, 0);
}

}  // namespace
