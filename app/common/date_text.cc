// The date text of the title bar: the five styles, with names from the resource module's strings.
#include "common/date_text.h"

#include <stdio.h>

#include "common/main_state.h"
#include "common/national_settings.h"
#include "common/preferences.h"
#include "pm_win.h"
#include "res/string_ids.h"

void FormatDateText(USHORT style, const DATETIME *date, PCSZ weekdayName, PCSZ monthName, CHAR separator, CHAR *out,
                    size_t outSize) {
  // Used as the %.*s precision, so each name prints at most this many bytes.
  const int n = DATE_NAME_LENGTH;
  CHAR day[3], month[3], year[5], shortYear[3];
  // The remainders keep each number within the digits its buffer holds: year 12026 prints "2026"
  // and year 3 prints "0003".
  snprintf(day, sizeof day, "%02u", date->day % 100u);
  snprintf(month, sizeof month, "%02u", date->month % 100u);
  snprintf(year, sizeof year, "%04u", date->year % 10000u);
  snprintf(shortYear, sizeof shortYear, "%02u", date->year % 100u);
  // Style 3 has no case of its own; it and every unknown style take the default yy/month/day form.
  switch (style) {
    case 0:
      snprintf(out, outSize, "%.*s %.*s %s, %s", n, weekdayName, n, monthName, day, year);
      break;
    case 1:
      snprintf(out, outSize, "%.*s %s%c%s%c%s", n, weekdayName, month, separator, day, separator, shortYear);
      break;
    case 2:
      snprintf(out, outSize, "%.*s %s%c%s%c%s", n, weekdayName, day, separator, month, separator, shortYear);
      break;
    case 4:
      snprintf(out, outSize, "%.*s %s %.*s %s", n, weekdayName, day, n, monthName, year);
      break;
    default:
      snprintf(out, outSize, "%.*s %s%c%s%c%s", n, weekdayName, shortYear, separator, month, separator, day);
      break;
  }
}

void ClockDateText(CHAR *buffer) {
  DATETIME now = {};
  CHAR weekday[DATE_NAME_LENGTH + 1] = "", month[DATE_NAME_LENGTH + 1] = "";
  DosGetDateTime(&now);
  // weekday % 7 keeps the string id within the seven weekday strings; STR_JANUARY - 1 + month maps
  // month 1 to January's string.
  WinLoadString(Hab, HmodResources, STR_SUNDAY + now.weekday % 7, sizeof weekday, weekday);
  WinLoadString(Hab, HmodResources, STR_JANUARY - 1 + now.month, sizeof month, month);
  // Only the first character of the national date separator is used.
  FormatDateText(Preferences.dateStyle, &now, weekday, month, National.dateSeparator[0], buffer, DATE_TEXT_SIZE);
}
