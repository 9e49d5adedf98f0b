// National settings: defaults by country, then the "PM_National" profile keys.
#include "national_settings.h"

#include <string.h>

NATIONALSETTINGS National;

void NationalDefaults(const COUNTRYDEFAULTS *country, NATIONALSETTINGS *out) {
  memset(out, 0, sizeof *out);
  // Without a country, code 1 is used, so AM and PM follow; codes other than 1 and 44 keep the
  // empty am and pm left by the memset.
  ULONG code = country->haveCountry ? country->country : 1;
  out->dateSeparator[0] = country->haveCountry && country->dateSeparator ? country->dateSeparator : '/';
  out->timeSeparator[0] = country->haveCountry && country->timeSeparator ? country->timeSeparator : ':';
  // A date format above 2 falls back to order 0.
  out->dateOrder = country->haveCountry && country->dateFormat <= 2 ? (LONG)country->dateFormat : 0;
  if (code == 1) {
    strcpy(out->am, "AM");
    strcpy(out->pm, "PM");
  } else if (code == 44) {
    strcpy(out->am, "am");
    strcpy(out->pm, "pm");
  }
}
