// Reading an iCalendar file into events with libical: the file's checks, times made local, rules mapped.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <time.h>

#include <string>

#include <libical/ical.h>

#include "interchange/ics_events.h"
#include "interchange/utf8.h"
#include "interchange/whole_file.h"

namespace {

// A complete calendar ends with its END:VCALENDAR line; a file cut short does not.
bool endsCalendar(const std::string &text) {
  // Trailing CR, LF, blanks and tabs are passed over, so blank lines after END:VCALENDAR still
  // count as complete; an empty or all-blank text has no last line and is refused.
  size_t end = text.find_last_not_of("\r\n \t");
  if (end == std::string::npos) return false;
  // The last line starts just after the newline before its final character, or at the text's start
  // when there is none; "A\r\nEND:VCALENDAR\r\n" yields END:VCALENDAR, compared without regard to
  // case.
  size_t start = text.find_last_of('\n', end);
  std::string last =
      text.substr(start == std::string::npos ? 0 : start + 1, end + 1 - (start == std::string::npos ? 0 : start + 1));
  return strcasecmp(last.c_str(), "END:VCALENDAR") == 0;
}

// A null value, such as a missing X-TOCKLEY-PARAMETERS, becomes an empty text; exactly
// ICS_TEXT_LENGTH characters still fit, and one more is refused rather than cut.
bool copyText(const char *value, CHAR *out) {
  if (!value) value = "";
  if (strlen(value) > ICS_TEXT_LENGTH) return false;
  strcpy(out, value);
  return true;
}

// Only the parts the event files can hold: no count, end or interval, and only the BY part of its kind.
bool onlyParts(const icalrecurrencetype &rule, bool monthDays, bool weekDays) {
  // COUNT, UNTIL and an INTERVAL above 1 bound or thin out the repeats, which keep and dow cannot
  // express; an interval of 0 or 1 means every period.
  if (rule.count != 0 || !icaltime_is_null_time(rule.until) || rule.interval > 1) return false;
  const short *lists[] = {rule.by_second,  rule.by_minute, rule.by_hour,   rule.by_year_day,
                          rule.by_week_no, rule.by_month,  rule.by_set_pos};
  // libical ends each BY list with ICAL_RECURRENCE_ARRAY_MAX, so a first entry equal to it means
  // the list is empty.
  for (const short *list : lists)
    if (list[0] != ICAL_RECURRENCE_ARRAY_MAX) return false;
  if (!monthDays && rule.by_month_day[0] != ICAL_RECURRENCE_ARRAY_MAX) return false;
  if (!weekDays && rule.by_day[0] != ICAL_RECURRENCE_ARRAY_MAX) return false;
  return true;
}

// The rule into keep and dow; false for a rule the event files cannot hold.
bool ruleInto(icalproperty *rrule, const icaltimetype &start, ICSEVENT *event) {
  event->keep = 0;
  event->dow = 0;
  if (!rrule) return true;
  const icalrecurrencetype rule = icalproperty_get_rrule(rrule);
  switch (rule.freq) {
    case ICAL_YEARLY_RECURRENCE:
      event->keep = 1;
      return onlyParts(rule, false, false);
    case ICAL_MONTHLY_RECURRENCE:
      event->keep = 2;
      if (!onlyParts(rule, true, false)) return false;
      // A monthly rule without BYMONTHDAY repeats on the start's day, so DTSTART 1997-09-02 gives
      // dow 2; BYMONTHDAY=10 gives 10.
      if (rule.by_month_day[0] == ICAL_RECURRENCE_ARRAY_MAX)
        event->dow = (UCHAR)start.day;
      else if (rule.by_month_day[0] >= 1 && rule.by_month_day[1] == ICAL_RECURRENCE_ARRAY_MAX)
        event->dow = (UCHAR)rule.by_month_day[0];
      else
        return false;  // several days, or days counted from the month's end
      return true;
    case ICAL_WEEKLY_RECURRENCE:
      event->keep = 3;
      if (!onlyParts(rule, false, true)) return false;
      // libical numbers Sunday as 1, so the weekday becomes bit (day - 1) with Sunday as bit 0,
      // the order ruleOf writes back; a Tuesday start gives 1 << 2 = 4.
      if (rule.by_day[0] == ICAL_RECURRENCE_ARRAY_MAX) event->dow = (UCHAR)(1 << (icaltime_day_of_week(start) - 1));
      for (int i = 0; rule.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        // A day with a position, like 1FR, names one particular week and cannot be kept.
        if (icalrecurrencetype_day_position(rule.by_day[i]) != 0) return false;
        event->dow |= (UCHAR)(1 << ((int)icalrecurrencetype_day_day_of_week(rule.by_day[i]) - 1));
      }
      return true;
    default:
      return false;
  }
}

// One VEVENT into *event; answers ICS_OK or why it cannot be taken.
int eventOf(icalcomponent *vevent, bool ourOwn, ICSEVENT *event) {
  memset(event, 0, sizeof *event);
  icaltimetype start = icalcomponent_get_dtstart(vevent);
  // A date-only DTSTART (VALUE=DATE), or none at all, gives no hour and minute to fire at.
  if (icaltime_is_null_time(start) || start.is_date) return ICS_NO_TIME;
  // A time in a zone or in UTC is moved to this computer's local time; a floating one is local.
  if (icaltime_is_utc(start) || start.zone) {
    // A zoned time is converted in its own zone and a UTC one in UTC, then localtime_r applies the
    // TZ in force; 19960918T143000Z under JST-9 becomes 23:30.
    const time_t moment = icaltime_as_timet_with_zone(start, start.zone ? start.zone : icaltimezone_get_utc_timezone());
    struct tm local;
    localtime_r(&moment, &local);
    start = icaltime_null_time();
    start.year = local.tm_year + 1900;
    start.month = local.tm_mon + 1;
    start.day = local.tm_mday;
    start.hour = local.tm_hour;
    start.minute = local.tm_min;
  }
  // ruleInto runs after the move to local time because a weekly or monthly rule without a BY part
  // takes its day from start, and the local date can differ from the UTC one.
  if (!ruleInto(icalcomponent_get_first_property(vevent, ICAL_RRULE_PROPERTY), start, event)) return ICS_RULE_UNKNOWN;
  event->year = (USHORT)start.year;
  event->month = (UCHAR)start.month;
  event->day = (UCHAR)start.day;
  event->hour = (UCHAR)start.hour;
  event->minute = (UCHAR)start.minute;
  const char *program = nullptr, *parameters = nullptr, *directory = nullptr;
  // When a property appears twice, the later one wins.
  for (icalproperty *x = icalcomponent_get_first_property(vevent, ICAL_X_PROPERTY); x;
       x = icalcomponent_get_next_property(vevent, ICAL_X_PROPERTY)) {
    const char *name = icalproperty_get_x_name(x);
    if (!name) continue;
    if (strcasecmp(name, "X-TOCKLEY-PROGRAM") == 0) program = icalproperty_get_x(x);
    if (strcasecmp(name, "X-TOCKLEY-PARAMETERS") == 0) parameters = icalproperty_get_x(x);
    if (strcasecmp(name, "X-TOCKLEY-DIRECTORY") == 0) directory = icalproperty_get_x(x);
  }
  if (program) {
    // A program runs on this computer: only a file we wrote ourselves may bring one.
    if (!ourOwn) return ICS_FOREIGN_PROGRAM;
    // Program, parameters and directory go into text1 to text3, the same layout veventOf writes.
    event->type = 2;
    return copyText(program, event->text1) && copyText(parameters, event->text2) && copyText(directory, event->text3)
               ? ICS_OK
               : ICS_TEXT_TOO_LONG;
  }
  const char *summary = icalcomponent_get_summary(vevent);
  // An empty or missing SUMMARY falls back to DESCRIPTION; with neither, copyText stores an empty
  // text.
  if (!summary || !summary[0]) summary = icalcomponent_get_description(vevent);
  return copyText(summary, event->text1) ? ICS_OK : ICS_TEXT_TOO_LONG;
}

}  // namespace

int ReadIcsFile(PCSZ path, PFNICSTAKEN taken, PFNICSSKIPPED skipped, void *context) {
  std::string text;
  if (!ReadWholeFile(path, &text)) return ICS_UNREADABLE;
  if (!IsUtf8(text)) return ICS_NOT_UTF8;
  if (!endsCalendar(text)) return ICS_NOT_A_CALENDAR;
  // The parser may answer the VCALENDAR itself or a component holding it, so the calendar is
  // looked for in either; a failed parse refuses the file.
  icalcomponent *root = icalparser_parse_string(text.c_str());
  icalcomponent *calendar = root && icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT ? root
                            : root ? icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT)
                                   : nullptr;
  if (!calendar) {
    if (root) icalcomponent_free(root);
    return ICS_NOT_A_CALENDAR;
  }
  icalproperty *prodid = icalcomponent_get_first_property(calendar, ICAL_PRODID_PROPERTY);
  // Only an exact, case-sensitive match with ICS_PRODID marks the file as written here, and only
  // such a file may bring events that run programs.
  const bool ourOwn =
      prodid && icalproperty_get_prodid(prodid) && strcmp(icalproperty_get_prodid(prodid), ICS_PRODID) == 0;
  for (icalcomponent *vevent = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); vevent;
       vevent = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
    ICSEVENT event;
    // Events are handed on in file order, each to exactly one of the two callbacks.
    const int reason = eventOf(vevent, ourOwn, &event);
    if (reason == ICS_OK) {
      taken(&event, context);
    } else {
      // A skipped event is named by its SUMMARY, or by an empty text when it has none.
      const char *summary = icalcomponent_get_summary(vevent);
      skipped(summary ? summary : "", reason, context);
    }
  }
  // Freeing root also frees the calendar, whether it is root itself or one of its children; ICS_OK
  // is answered even when every event was skipped.
  icalcomponent_free(root);
  return ICS_OK;
}

// Each reason other than ICS_OK that ReadIcsFile returns or passes to skipped has a text here; any
// other value answers an empty text.
PCSZ IcsReasonText(int reason) {
  switch (reason) {
    case ICS_UNREADABLE:
      return "the file could not be read";
    case ICS_NOT_UTF8:
      return "the file is not UTF-8 text";
    case ICS_NOT_A_CALENDAR:
      return "the file is not a complete iCalendar file";
    case ICS_NO_TIME:
      return "it has no time of day";
    case ICS_RULE_UNKNOWN:
      return "its repetition cannot be kept by Tockley";
    case ICS_TEXT_TOO_LONG:
      return "its text is longer than 256 characters";
    case ICS_FOREIGN_PROGRAM:
      return "it starts a program and does not come from Tockley";
    default:
      return "";
  }
}
