// Tests of national conventions read from installed locales.
#include "dos_country.h"

#include <gtest/gtest.h>
#include <locale.h>
#include <stdlib.h>

#include <ostream>
#include <string>

namespace {

// Opens and frees a locale handle only to learn whether the named locale exists; the process's own
// locale is left alone.
bool localeInstalled(const char *name) {
  locale_t loc = newlocale(LC_ALL_MASK, name, (locale_t)0);
  if (loc) freelocale(loc);
  return loc != (locale_t)0;
}

// One row of expectations per locale: country code, date order, both separators, time-format flag,
// AM and PM strings, decimal mark.
struct Expected {
  const char *locale;
  ULONG country, dateFmt;
  const char *dateSep, *timeSep;
  UCHAR timeFmt;
  const char *am, *pm, *decimal;
};

// Lets gtest print a failing parameter as its locale name rather than as raw bytes.
void PrintTo(const Expected &expected, std::ostream *out) { *out << expected.locale; }

class CountryInfo : public ::testing::TestWithParam<Expected> {};

TEST_P(CountryInfo, FromTheLocaleTheEnvironmentNames) {
  const Expected &want = GetParam();
  // Skipped rather than failed on machines without that locale.
  if (!localeInstalled(want.locale)) GTEST_SKIP() << want.locale << " is not installed";
  // LC_ALL would override the per-category variables set below, so it is removed, and LANG=C keeps
  // every other category plain.
  unsetenv("LC_ALL");
  setenv("LANG", "C", 1);
  setenv("LC_TIME", want.locale, 1);
  setenv("LC_NUMERIC", want.locale, 1);
  COUNTRYCODE current = {0, 0};
  COUNTRYINFO info;
  // Starting at 0 lets the size check below show that the call wrote the size.
  ULONG size = 0;
  ASSERT_EQ(DosQueryCtryInfo(sizeof info, &current, &info, &size), NO_ERROR);
  EXPECT_EQ(size, sizeof info);
  EXPECT_EQ(info.country, want.country);
  EXPECT_EQ(info.fsDateFmt, want.dateFmt);
  EXPECT_STREQ(info.szDateSeparator, want.dateSep);
  EXPECT_STREQ(info.szTimeSeparator, want.timeSep);
  EXPECT_EQ(info.fsTimeFmt, want.timeFmt);
  EXPECT_STREQ(info.szAm, want.am);
  EXPECT_STREQ(info.szPm, want.pm);
  EXPECT_STREQ(info.szDecimal, want.decimal);
  EXPECT_STREQ(setlocale(LC_TIME, nullptr), "C");  // the process's own locale is untouched
}

INSTANTIATE_TEST_SUITE_P(Locales, CountryInfo,
                         ::testing::Values(Expected{"en_US.UTF-8", 1, 0, "/", ":", 0, "AM", "PM", "."},
                                           Expected{"en_GB.UTF-8", 44, 1, "/", ":", 1, "am", "pm", "."},
                                           Expected{"de_DE.UTF-8", 49, 1, ".", ":", 1, "", "", ","}),
                         [](const ::testing::TestParamInfo<Expected> &info) {
                           // Test names keep the first five characters, so "en_US.UTF-8" becomes
                           // "en_US"; gtest names may not contain '.' or '-'.
                           return std::string(info.param.locale).substr(0, 5);
                         });

TEST(CountryInfoErrors, OtherCountriesShortBuffersAndMissingLocales) {
  // With LC_ALL=C the current country is 1, so asking for country 49 is refused.
  setenv("LC_ALL", "C", 1);
  COUNTRYINFO info;
  ULONG size = 0;
  COUNTRYCODE germany = {49, 0};
  EXPECT_EQ(DosQueryCtryInfo(sizeof info, &germany, &info, &size), ERROR_NLS_NO_CTRY_CODE);
  // A marker beyond the first 4 bytes, which a call given a 4-byte buffer must leave as it is.
  info.codepage = 12345;
  ASSERT_EQ(DosQueryCtryInfo(4, nullptr, &info, &size), NO_ERROR);
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(info.country, 1u);       // the C locale counts as country 1
  EXPECT_EQ(info.codepage, 12345u);  // beyond the 4 bytes asked for: untouched
  // A locale that is not installed makes the query fail.
  setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
  EXPECT_EQ(DosQueryCtryInfo(sizeof info, nullptr, &info, &size), ERROR_NLS_NO_CTRY_CODE);
  unsetenv("LC_ALL");
  // A missing locale in a category the conventions do not come from changes nothing.
  if (localeInstalled("en_GB.UTF-8")) {
    setenv("LANG", "C", 1);
    setenv("LC_TIME", "en_GB.UTF-8", 1);
    setenv("LC_MESSAGES", "xx_NOWHERE.UTF-8", 1);
    ASSERT_EQ(DosQueryCtryInfo(sizeof info, nullptr, &info, &size), NO_ERROR);
    EXPECT_EQ(info.country, 44u);
    EXPECT_EQ(info.fsDateFmt, 1u);
    unsetenv("LC_MESSAGES");
    // Cleared so that later tests do not inherit them.
    unsetenv("LC_TIME");
  }
}

}  // namespace
