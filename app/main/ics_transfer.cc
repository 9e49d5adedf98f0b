// The current event file to and from iCalendar: events converted, checked as typed ones, and added.
#include "main/ics_transfer.h"

#include <errno.h>
#include <string.h>

#include <string>
#include <vector>

#include "common/clock_state.h"
#include "common/current_files.h"
#include "common/main_state.h"
#include "events/event_arguments.h"
#include "events/event_command.h"
#include "interchange/ics_events.h"
#include "pm_win.h"
#include "tkstore.h"

namespace {

// Zeroing the record first leaves every field and text tail that is not copied at 0.
ICSEVENT icsOf(const EVENTREC &event) {
  ICSEVENT ics;
  memset(&ics, 0, sizeof ics);
  ics.year = event.year;
  ics.month = event.month;
  ics.day = event.day;
  ics.hour = event.hour;
  ics.minute = event.minute;
  ics.keep = event.keep;
  ics.dow = event.dow;
  ics.type = event.type;
  strcpy(ics.text1, event.text1);
  strcpy(ics.text2, event.text2);
  strcpy(ics.text3, event.text3);
  return ics;
}

// The command-line form of an imported event's repetition and date, so that it passes the same
// checks as one typed: repeating events are given today's date and start from now. time and date
// hold 32 bytes, repeat 64.
void argumentsOf(const ICSEVENT &ics, const CLOCKSTATE *now, char *time, char *date, char *repeat) {
  // Indexed by bit number of dow: bit 0 is Sunday.
  static const char *const kDays[7] = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
  snprintf(time, 32, "%02u:%02u", ics.hour, ics.minute);
  snprintf(date, 32, "%04u-%02u-%02u", ics.year, ics.month, ics.day);
  if (ics.keep == KEEP_ONCE) snprintf(repeat, 64, "once");
  if (ics.keep == KEEP_MONTHLY) snprintf(repeat, 64, "monthly:%u", ics.dow);
  // Each set bit appends its day and a comma; the last comma is cut afterwards. For example, dow
  // with bits 1 and 5 set gives "weekly:mon,fri".
  if (ics.keep == KEEP_WEEKLY) {
    snprintf(repeat, 64, "weekly:");
    for (int day = 0; day < 7; ++day)
      if (ics.dow & (1 << day)) strcat(strcat(repeat, kDays[day]), ",");
    repeat[strlen(repeat) - 1] = '\0';
  }
  // Monthly and weekly events keep their rule but not their date: their date is overwritten with
  // today's.
  if (ics.keep == KEEP_MONTHLY || ics.keep == KEEP_WEEKLY)
    snprintf(date, 32, "%04u-%02u-%02u", now->year.load(), now->month.load(), now->day.load());
  // Builds this year's date as a YYYYMMDD number, the same form as now->today. With now at
  // 2026-12-10 09:30, an event on 03-01 gives 20260301, which is below today, so the date becomes
  // 2027-03-01. On today's own date the HHMM time decides.
  if (ics.keep == KEEP_YEARLY) {
    // The next one: this year's, or next year's when this year's has passed.
    const LONG thisYear = now->year * 10000L + ics.month * 100 + ics.day;
    const bool passed =
        thisYear < now->today || (thisYear == now->today && ics.hour * 100 + ics.minute < now->timeOfDay);
    snprintf(date, 32, "%04u-%02u-%02u", now->year + (passed ? 1 : 0), ics.month, ics.day);
    snprintf(repeat, 64, "yearly");
  }
}

// Collects the reader's callbacks through their context pointer: the events taken, and the summary
// and reason of each event skipped.
struct ImportRun {
  std::vector<ICSEVENT> taken;
  std::vector<std::pair<std::string, std::string>> skipped;  // summary, reason
};

void onTaken(const ICSEVENT *event, void *context) { static_cast<ImportRun *>(context)->taken.push_back(*event); }

void onSkipped(PCSZ summary, int reason, void *context) {
  static_cast<ImportRun *>(context)->skipped.emplace_back(summary, IcsReasonText(reason));
}

// Checks and adds one event; answers "" when added, else why not.
std::string addImported(const ICSEVENT &ics, BOOL32 *today) {
  // Sized as argumentsOf writes them: 32, 32 and 64 bytes.
  char time[32], date[32], repeat[64];
  argumentsOf(ics, &ClockState, time, date, repeat);
  EVENTARGS args = {time, ics.text1, date, repeat};
  EVENTREC event;
  // The same conversion a typed event goes through, so any date, time or repetition the dialog
  // refuses is refused here too.
  const USHORT problem = EventFromArguments(&args, &ClockState, &event);
  // A problem with its own text uses that text. Otherwise the problem code is taken as a string id
  // in the resource module.
  if (problem && ArgumentProblemText(problem)[0]) return ArgumentProblemText(problem);
  if (problem) {
    CHAR text[181];
    WinLoadString(Hab, HmodResources, problem, sizeof text, text);
    return text;
  }
  // The arguments carry only text1, so the type and the other two texts are copied from the
  // imported event after the check.
  event.type = ics.type;
  strcpy(event.text2, ics.text2);
  strcpy(event.text3, ics.text3);
  LONG added = 0;
  if (AddEventFromOutside(&event, &added) < 0) return "the event file refused it";
  // Only an event whose resulting day is today sets the flag that later notifies a running copy.
  if (added == ClockState.today) *today = TRUE;
  return "";
}

}  // namespace

BOOL32 ExportIcs(PCSZ path, FILE *report) {
  SHORT db = 0, ndx = 0;
  if (OpenEventPair(EventFile, EventIndex, 0, FALSE, &db, &ndx) != 0) return FALSE;
  std::vector<ICSEVENT> events;
  CHAR key[EVENT_KEY_LENGTH + 1] = {0};
  RPTR record = 0;
  // Walks the index from its first key, so events come out in key order. Records that cannot be
  // read are left out without a report.
  for (SHORT rc = FIRSTKEY(ndx, key, &record); rc == 0; rc = NEXTKEY(ndx, key, &record)) {
    EVENTREC event;
    if (ReadEvent(db, record, &event) == 0) events.push_back(icsOf(event));
  }
  CloseEventPair(db, ndx);
  // The pair is closed before writing. A nonzero result is an errno value, which is why strerror
  // describes it.
  const int error = WriteIcsFile(path, events.data(), (ULONG)events.size());
  if (error)
    fprintf(report, "tockley: %s could not be written: %s\n", path, strerror(error));
  else
    fprintf(report, "Exported %zu events to %s.\n", events.size(), path);
  return error == 0;
}

BOOL32 ImportIcs(PCSZ path, FILE *report) {
  ImportRun run;
  // A whole-file refusal returns before anything is added, because events are added only after the
  // whole file has been read.
  const int refused = ReadIcsFile(path, onTaken, onSkipped, &run);
  if (refused) {
    fprintf(report, "tockley: %s was not imported: %s.\n", path, IcsReasonText(refused));
    return FALSE;
  }
  BOOL32 today = FALSE;
  size_t added = 0;
  for (const ICSEVENT &event : run.taken) {
    const std::string why = addImported(event, &today);
    if (why.empty())
      added++;
    else
      run.skipped.emplace_back(event.text1, why);
  }
  for (const auto &[summary, why] : run.skipped) fprintf(report, "Skipped \"%s\": %s\n", summary.c_str(), why.c_str());
  fprintf(report, "Imported %zu events from %s; %zu skipped.\n", added, path, run.skipped.size());
  if (today) TellRunningCopy();
  return TRUE;
}
