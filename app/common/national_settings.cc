// National settings: defaults by country, then the "PM_National" profile keys.
#include "common/national_settings.h"

#include <stdio.h>
#include <string.h>

#include "dos_country.h"
#include "pm_prf.h"

// The one process-wide copy; each ReadNationalSettings call rebuilds it from the country defaults
// before applying the profile keys.
NATIONALSETTINGS National;

// Starts from all zeros, so leadingZero is 0 and the AM/PM texts stay empty for any country but 1
// and 44. Without country information, every other field is ignored: haveCountry FALSE with
// country 49 and '.' separators still gives "/", ":", "AM", "PM" and order 0.
void NationalDefaults(const COUNTRYDEFAULTS *country, NATIONALSETTINGS *out) {
  memset(out, 0, sizeof *out);
  ULONG code = country->haveCountry ? country->country : 1;
  out->dateSeparator[0] = country->haveCountry && country->dateSeparator ? country->dateSeparator : '/';
  out->timeSeparator[0] = country->haveCountry && country->timeSeparator ? country->timeSeparator : ':';
  // A date format above 2, say 7, is none of the three orders and gives 0, month-day-year.
  out->dateOrder = country->haveCountry && country->dateFormat <= 2 ? (LONG)country->dateFormat : 0;
  if (code == 1) {
    snprintf(out->am, sizeof out->am, "AM");
    snprintf(out->pm, sizeof out->pm, "PM");
  } else if (code == 44) {
    snprintf(out->am, sizeof out->am, "am");
    snprintf(out->pm, sizeof out->pm, "pm");
  }
}

// Reads one character key of "PM_National" over its default.
static void readCharacter(PCSZ key, CHAR *value) {
  CHAR text[8];
  // Only the first character of the stored text is kept, so "-x" gives "-"; value[1] keeps the
  // terminating zero set by NationalDefaults.
  if (PrfQueryProfileString(HINI_USERPROFILE, "PM_National", key, 0, text, sizeof text) > 1) value[0] = text[0];
}

// Reads one text key of at most two characters.
static void readShortText(PCSZ key, CHAR *value) {
  CHAR text[8];
  if (PrfQueryProfileString(HINI_USERPROFILE, "PM_National", key, 0, text, sizeof text) == 0) return;
  // At most two characters fit the three-byte field with its terminator, so "vorm" gives "vo".
  size_t length = strnlen(text, 2);
  memcpy(value, text, length);
  value[length] = '\0';
}

void ReadNationalSettings(void) {
  COUNTRYCODE code = {0, 0};
  COUNTRYINFO info = {};
  ULONG length = 0;
  COUNTRYDEFAULTS country = {};
  // On failure the zeroed record keeps haveCountry FALSE, which NationalDefaults treats as country
  // 1.
  if (DosQueryCtryInfo(sizeof info, &code, &info, &length) == NO_ERROR) {
    country.haveCountry = TRUE;
    country.country = info.country;
    country.dateSeparator = info.szDateSeparator[0];
    country.timeSeparator = info.szTimeSeparator[0];
    country.dateFormat = info.fsDateFmt;
  }
  // Defaults go first so that each key below only overrides them where it is present and valid.
  NationalDefaults(&country, &National);
  // A flag and an order of three dates: other stored numbers keep the defaults.
  LONG leadingZero = PrfQueryProfileInt(HINI_USERPROFILE, "PM_National", "iLzero", National.leadingZero);
  // A stored value outside 0-1, such as -4, is ignored rather than clamped, leaving the default.
  if (leadingZero == 0 || leadingZero == 1) National.leadingZero = leadingZero;
  readCharacter("sDate", National.dateSeparator);
  readCharacter("sTime", National.timeSeparator);
  readShortText("s1159", National.am);
  readShortText("s2359", National.pm);
  LONG dateOrder = PrfQueryProfileInt(HINI_USERPROFILE, "PM_National", "iDate", National.dateOrder);
  // An order such as 70000 is ignored and the country's order stays.
  if (dateOrder >= 0 && dateOrder <= 2) National.dateOrder = dateOrder;
}
