// National conventions from the user's locale, read without touching the process's locale.
#include "dos_country.h"

#include <langinfo.h>
#include <locale.h>
#include <stdlib.h>
#include <string.h>

#include <string>

namespace {

struct TerritoryCode {
  const char *territory;
  ULONG country;
};

// Telephone country codes, which the old platform used as its country numbers.
const TerritoryCode kTerritories[] = {
    {"US", 1},   {"CA", 2},  {"NL", 31}, {"BE", 32}, {"FR", 33}, {"ES", 34}, {"IT", 39},  {"CH", 41},
    {"AT", 43},  {"GB", 44}, {"DK", 45}, {"SE", 46}, {"NO", 47}, {"PL", 48}, {"DE", 49},  {"MX", 52},
    {"BR", 55},  {"AU", 61}, {"NZ", 64}, {"JP", 81}, {"KR", 82}, {"CN", 86}, {"PT", 351}, {"IE", 353},
    {"FI", 358}, {"RU", 7},  {"IN", 91}, {"CZ", 42}, {"HU", 36}, {"GR", 30}, {"TR", 90},
};

// The territory of a locale name such as "de_DE.UTF-8@euro": "DE".
std::string territoryOf(const char *localeName) {
  std::string name(localeName ? localeName : "");
  size_t underscore = name.find('_');
  if (underscore == std::string::npos) return "";
  size_t end = name.find_first_of(".@", underscore);
  return name.substr(underscore + 1, end == std::string::npos ? std::string::npos : end - underscore - 1);
}

ULONG countryOf(const std::string &territory, locale_t loc) {
  for (const TerritoryCode &entry : kTerritories) {
    if (territory == entry.territory) return entry.country;
  }
  // Territories not in the table: the locale's own international dialling prefix.
  long prefix = atol(nl_langinfo_l(_NL_TELEPHONE_INT_PREFIX, loc));
  return prefix > 0 ? ULONG(prefix) : 1;
}

// Expands the composite conversions of a date or time format into their parts.
std::string expandFormat(const char *format) {
  std::string out;
  for (const char *p = format; *p; ++p) {
    if (p[0] != '%' || !p[1]) {
      out += *p;
      continue;
    }
    char c = *++p;
    if (c == 'E' || c == 'O') {  // modifiers: the conversion that follows is what counts
      if (!p[1]) break;
      c = *++p;
    }
    switch (c) {
      case 'D':
        out += "%m/%d/%y";
        break;
      case 'F':
        out += "%Y-%m-%d";
        break;
      case 'T':
        out += "%H:%M:%S";
        break;
      case 'R':
        out += "%H:%M";
        break;
      case 'r':
        out += "%I:%M:%S %p";
        break;
      default:
        out += '%', out += c;
    }
  }
  return out;
}

void copyField(CHAR *field, size_t size, const char *text) {
  strncpy(field, text ? text : "", size - 1);
  field[size - 1] = '\0';
}

// Date order and separator of a date format.
void readDateFormat(const std::string &format, COUNTRYINFO *info) {
  int day = -1, month = -1, year = -1;
  char separator = 0;
  int fields = 0;
  for (size_t i = 0; i + 1 < format.size(); ++i) {
    if (format[i] != '%') {
      if (fields == 1 && !separator) separator = format[i];
      continue;
    }
    char c = format[++i];
    if (c == 'd' || c == 'e')
      day = fields++;
    else if (c == 'm' || c == 'b' || c == 'B' || c == 'h')
      month = fields++;
    else if (c == 'y' || c == 'Y' || c == 'C' || c == 'G')
      year = fields++;
  }
  info->fsDateFmt = (year >= 0 && year < month && year < day) ? 2 : (day >= 0 && day < month) ? 1 : 0;
  info->szDateSeparator[0] = separator ? separator : '/';
  info->szDateSeparator[1] = '\0';
}

// 12/24-hour clock and time separator (the character after the hour) of a time format.
void readTimeFormat(const std::string &format, COUNTRYINFO *info) {
  info->fsTimeFmt = (format.find("%I") != std::string::npos || format.find("%l") != std::string::npos) ? 0 : 1;
  char separator = ':';
  for (size_t i = 0; i + 2 < format.size(); ++i) {
    if (format[i] == '%' && strchr("HIkl", format[i + 1])) {
      if (format[i + 2] != '%') separator = format[i + 2];
      break;
    }
  }
  info->szTimeSeparator[0] = separator;
  info->szTimeSeparator[1] = '\0';
}

// The locale the environment names, category by category, so that one category naming a locale
// that is not installed (LC_MESSAGES=xx_XX, say) keeps the "C" conventions for that category only.
// Null when the LC_TIME locale, which gives the country, is itself missing.
locale_t environmentLocale() {
  locale_t base = newlocale(LC_ALL_MASK, "C", (locale_t)0);
  if (!base) return (locale_t)0;
  locale_t loc = newlocale(LC_TIME_MASK, "", base);
  if (!loc) {
    freelocale(base);
    return (locale_t)0;
  }
  for (int mask : {LC_CTYPE_MASK, LC_NUMERIC_MASK, LC_MONETARY_MASK, LC_TELEPHONE_MASK}) {
    if (locale_t next = newlocale(mask, "", loc)) loc = next;  // on failure loc stays as it was
  }
  return loc;
}

}  // namespace

APIRET DosQueryCtryInfo(ULONG cb, PCOUNTRYCODE pcc, PCOUNTRYINFO pci, PULONG cbActual) {
  if (!pci || !cbActual) return ERROR_INVALID_PARAMETER;
  if (pcc && pcc->country != 0) return ERROR_NLS_NO_CTRY_CODE;
  locale_t loc = environmentLocale();
  if (!loc) return ERROR_NLS_NO_CTRY_CODE;
  COUNTRYINFO info = {};
  info.country = countryOf(territoryOf(nl_langinfo_l(_NL_LOCALE_NAME(LC_TIME), loc)), loc);
  info.codepage = strcmp(nl_langinfo_l(CODESET, loc), "UTF-8") == 0 ? 1208 : 850;
  readDateFormat(expandFormat(nl_langinfo_l(D_FMT, loc)), &info);
  readTimeFormat(expandFormat(nl_langinfo_l(T_FMT, loc)), &info);
  copyField(info.szAm, sizeof info.szAm, nl_langinfo_l(AM_STR, loc));
  copyField(info.szPm, sizeof info.szPm, nl_langinfo_l(PM_STR, loc));
  copyField(info.szDecimal, sizeof info.szDecimal, nl_langinfo_l(RADIXCHAR, loc));
  copyField(info.szThousandsSeparator, sizeof info.szThousandsSeparator, nl_langinfo_l(THOUSEP, loc));
  // CRNCYSTR is the symbol preceded by '-' (before the amount), '+' (after) or '.' (in place of
  // the decimal point).
  const char *currency = nl_langinfo_l(CRNCYSTR, loc);
  if (currency && *currency) {
    info.fsCurrencyFmt = *currency == '+' ? 1 : 0;
    copyField(info.szCurrency, sizeof info.szCurrency, currency + 1);
  }
  info.cDecimalPlace = 2;
  info.szDataSeparator[0] = info.szDecimal[0] == ',' ? ';' : ',';
  freelocale(loc);
  ULONG size = cb < sizeof info ? cb : ULONG(sizeof info);
  memcpy(pci, &info, size);
  *cbActual = size;
  return NO_ERROR;
}
