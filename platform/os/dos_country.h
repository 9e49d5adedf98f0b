// National conventions of the user's locale: country code, date and time formats, separators.
#pragma once
#include "os2def.h"

typedef struct _COUNTRYCODE {
  ULONG country;   // 0: the current country
  ULONG codepage;  // 0: the current code page
} COUNTRYCODE, *PCOUNTRYCODE;

typedef struct _COUNTRYINFO {
  ULONG country;       // telephone country code of the territory (US 1, GB 44, DE 49)
  ULONG codepage;      // 1208 for UTF-8, else 850
  ULONG fsDateFmt;     // 0 month-day-year, 1 day-month-year, 2 year-month-day
  CHAR szCurrency[5];  // currency symbol, truncated to 4 bytes
  CHAR szThousandsSeparator[2];
  CHAR szDecimal[2];
  CHAR szDateSeparator[2];
  CHAR szTimeSeparator[2];
  UCHAR fsCurrencyFmt;  // bit 0: symbol after the amount; bit 1: a space between
  UCHAR cDecimalPlace;  // decimals of currency amounts
  UCHAR fsTimeFmt;      // 0: 12-hour clock, 1: 24-hour clock
  USHORT abReserved1[2];
  CHAR szDataSeparator[2];  // list separator
  USHORT abReserved2[5];
  CHAR szAm[8];  // ours: text for times before noon ("AM", "am", or empty)
  CHAR szPm[8];  // ours: text for times after noon
} COUNTRYINFO, *PCOUNTRYINFO;

// Any thread. Reads the locale the environment names for LC_TIME (LC_ALL, LC_TIME, LANG) with
// newlocale/nl_langinfo_l, never changing the process's locale: date order and separator from
// its date format, time separator and 12/24-hour clock from its time format, AM/PM texts; numbers
// and currency from the same environment's LC_NUMERIC and LC_MONETARY. Only country 0 (the
// current one) is known. Copies at most cb bytes; *cbActual receives the bytes copied.
// ERROR_INVALID_PARAMETER, ERROR_NLS_NO_CTRY_CODE (another country asked for, or the locale the
// environment names is not installed).
APIRET DosQueryCtryInfo(ULONG cb, PCOUNTRYCODE pcc, PCOUNTRYINFO pci, PULONG cbActual);
