// National settings (separators, AM/PM texts, date order) from the profile and the locale.
#pragma once
#include "os2def.h"

// Read from application "PM_National" of the user profile, with defaults from the country
// information of the current locale.
typedef struct NATIONALSETTINGS {
  LONG leadingZero;       // "iLzero": leading zeros in the date and time dialog's fields
  CHAR dateSeparator[2];  // "sDate": one character
  CHAR timeSeparator[2];  // "sTime": one character
  CHAR am[3];             // "s1159": at most 2 characters
  CHAR pm[3];             // "s2359": at most 2 characters
  LONG dateOrder;         // "iDate": 0 month-day-year, 1 day-month-year, 2 year-month-day
} NATIONALSETTINGS;

// Written by ReadNationalSettings on the main thread; read by the clock face and the dialogs.
extern NATIONALSETTINGS National;

// What the defaults are built from: the country information, or haveCountry FALSE when the
// system could not give it (then the country counts as 1 with "/" and ":").
typedef struct COUNTRYDEFAULTS {
  BOOL32 haveCountry;
  ULONG country;  // country code: 1 United States, 44 United Kingdom ...
  CHAR dateSeparator;
  CHAR timeSeparator;
  ULONG dateFormat;  // 0 MDY, 1 DMY, 2 YMD
} COUNTRYDEFAULTS;

// The defaults of the six settings for the given country information.
void NationalDefaults(const COUNTRYDEFAULTS *country, NATIONALSETTINGS *out);

// Queries the current country (DosQueryCtryInfo for country 0, code page 0) and reads the six
// keys of "PM_National" over the defaults into National. Main thread; nothing is reported.
void ReadNationalSettings(void);
