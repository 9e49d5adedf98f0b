// Writing events as an iCalendar file with libical.
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <libical/ical.h>

#include "interchange/ics_events.h"
#include "interchange/whole_file.h"

namespace {

// The RRULE of a repeating event, or "" for a once-only one.
void ruleOf(const ICSEVENT *event, char *rule, size_t size) {
  // Index 0 is Sunday, matching the bit order ruleInto reads, so dow 2|8|64 gives
  // FREQ=WEEKLY;BYDAY=MO,WE,SA.
  static const char *const kDays[7] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};
  rule[0] = '\0';
  // keep 1 is yearly and keep 2 monthly on day dow; any keep other than 1, 2 and 3 leaves the rule
  // empty, a once-only event.
  if (event->keep == 1) snprintf(rule, size, "FREQ=YEARLY");
  if (event->keep == 2) snprintf(rule, size, "FREQ=MONTHLY;BYMONTHDAY=%u", event->dow);
  if (event->keep != 3) return;
  snprintf(rule, size, "FREQ=WEEKLY;BYDAY=");
  const char *comma = "";
  for (int day = 0; day < 7; ++day) {
    if (!(event->dow & (1 << day))) continue;
    // Each strncat is bounded by what is left of the buffer; the longest rule, with all seven
    // days, is 38 characters and fits the 64 bytes veventOf passes.
    strncat(rule, comma, size - strlen(rule) - 1);
    strncat(rule, kDays[day], size - strlen(rule) - 1);
    comma = ",";
  }
}

icalcomponent *veventOf(const ICSEVENT *event, ULONG index, icaltimetype stamp) {
  icalcomponent *vevent = icalcomponent_new(ICAL_VEVENT_COMPONENT);
  char uid[64];
  // The UID joins the date with the event's index in the array, so 2027-01-31 at index 0 gives
  // 20270131-0@tockley, and events on the same day stay distinct within one file.
  snprintf(uid, sizeof uid, "%04u%02u%02u-%lu@tockley", event->year, event->month, event->day, (unsigned long)index);
  icalcomponent_add_property(vevent, icalproperty_new_uid(uid));
  icalcomponent_add_property(vevent, icalproperty_new_dtstamp(stamp));
  icaltimetype start = icaltime_null_time();
  start.year = event->year;
  start.month = event->month;
  start.day = event->day;
  start.hour = event->hour;
  start.minute = event->minute;
  icalcomponent_add_property(vevent, icalproperty_new_dtstart(start));  // floating: local time
  icalcomponent_add_property(vevent, icalproperty_new_summary(event->text1));
  char rule[64];
  ruleOf(event, rule, sizeof rule);
  if (rule[0]) icalcomponent_add_property(vevent, icalproperty_new_rrule(icalrecurrencetype_from_string(rule)));
  // A program event carries its program, parameters and directory as X-TOCKLEY properties and gets
  // no alarm; the reader takes these back only from a file with our PRODID.
  if (event->type == 2) {
    const struct {
      const char *name;
      const char *value;
    } program[] = {{"X-TOCKLEY-PROGRAM", event->text1},
                   {"X-TOCKLEY-PARAMETERS", event->text2},
                   {"X-TOCKLEY-DIRECTORY", event->text3}};
    for (const auto &p : program) {
      icalproperty *x = icalproperty_new_x(p.value);
      icalproperty_set_x_name(x, p.name);
      icalcomponent_add_property(vevent, x);
    }
    return vevent;
  }
  icalcomponent *alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
  icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
  // A null time with a null duration makes the trigger a zero offset from the event's start.
  struct icaltriggertype trigger = {icaltime_null_time(), icaldurationtype_null_duration()};
  icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
  icalcomponent_add_property(alarm, icalproperty_new_description(event->text1));
  icalcomponent_add_component(vevent, alarm);
  return vevent;
}

}  // namespace

int WriteIcsFile(PCSZ path, const ICSEVENT *events, ULONG count) {
  icalcomponent *calendar = icalcomponent_new(ICAL_VCALENDAR_COMPONENT);
  icalcomponent_add_property(calendar, icalproperty_new_version("2.0"));
  icalcomponent_add_property(calendar, icalproperty_new_prodid(ICS_PRODID));
  // One DTSTAMP, the current time in UTC, is shared by every event in the file.
  const icaltimetype stamp = icaltime_from_timet_with_zone(time(nullptr), 0, icaltimezone_get_utc_timezone());
  for (ULONG i = 0; i < count; ++i) icalcomponent_add_component(calendar, veventOf(&events[i], i, stamp));
  // The returned string belongs to the caller, so the calendar can be freed before writing and the
  // text is freed afterwards; long lines come out folded.
  char *text = icalcomponent_as_ical_string_r(calendar);
  icalcomponent_free(calendar);
  // WriteWholeFile's result is answered unchanged; the tests take 0 as success.
  const int error = WriteWholeFile(path, text);
  free(text);
  return error;
}
