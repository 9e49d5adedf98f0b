// The command-line options: parsed here, then an alarm added, a day listed, or events or entries exported or imported.
#include "main/command_line.h"

#include <stdio.h>
#include <string.h>

#include "common/clock_state.h"
#include "common/current_files.h"
#include "common/main_state.h"
#include "common/messages.h"
#include "dos_module.h"
#include "events/event_arguments.h"
#include "events/event_command.h"
#include "main/data_directory.h"
#include "main/ics_transfer.h"
#include "main/profile_settings.h"
#include "main/vcf_transfer.h"
#include "res/string_ids.h"

namespace {

// Printed whole by --help or -h before any data file is opened; the help test looks for "--add",
// "--date", "--repeat", "--list" and "weekly:" in it.
const char kUsage[] =
    "Usage: tockley [iconic]\n"
    "       tockley --add HH:MM TEXT [--date YYYY-MM-DD] [--repeat REPEAT]\n"
    "       tockley --list [--date YYYY-MM-DD]\n"
    "       tockley --export-ics FILE | --import-ics FILE\n"
    "       tockley --export-vcf FILE | --import-vcf FILE\n"
    "       tockley --help\n"
    "\n"
    "Without options Tockley opens its clock window (minimized with iconic).\n"
    "\n"
    "  --add HH:MM TEXT  add a reminder with TEXT at HH:MM (24-hour clock) to the current\n"
    "                    event file, checked as the New Event dialog checks it; a running\n"
    "                    Tockley queues a reminder for today at once\n"
    "  --date DATE       the day of the reminder or of the listing (default: today)\n"
    "  --repeat REPEAT   once (default), yearly, monthly (on the date's day), monthly:DAY,\n"
    "                    weekly (on the date's weekday) or weekly:DAYS with DAYS from\n"
    "                    sun,mon,tue,wed,thu,fri,sat, as in weekly:mon,wed; monthly and\n"
    "                    weekly reminders start at their next day from now\n"
    "  --list            print the events falling due on the day, in time order\n"
    "  --export-ics FILE write the current event file's events to the iCalendar FILE\n"
    "  --import-ics FILE add the events of the iCalendar FILE, each checked as the New\n"
    "                    Event dialog checks it; those skipped are listed with the reason\n"
    "  --export-vcf FILE write the current phone book's entries to the vCard 3.0 FILE\n"
    "  --import-vcf FILE add the cards of the vCard FILE to the current phone book; cards\n"
    "                    with a text longer than its field are listed and left out\n"
    "  --help            print this help\n"
    "\n"
    "Exit status: 0 done; 1 the reminder or the file was refused, or could not be saved\n"
    "(the reason is printed); 2 the options were wrong. An import that skips some\n"
    "events or cards still ends with 0.\n";

// What the options asked for.
struct Options {
  // kHelp is 0, so the memset in parseOptions makes help the command until a branch sets another.
  enum { kHelp, kAdd, kList, kTransfer } command;
  // Its pointers point into argv and stay null for options not given; a null date means today to
  // listDay.
  EVENTARGS event;                   // --add's time and text, --date and --repeat
  // TRUE becomes exit status 0 and FALSE becomes 1; the report goes to the FILE given, which is
  // standard output here.
  BOOL32 (*transfer)(PCSZ, FILE *);  // the export or import of kTransfer
  PCSZ file;                         // its file
};

// Always answers 2, so callers return its result as the exit status.
int usageError(PCSZ what, PCSZ argument) {
  fprintf(stderr, "tockley: %s%s\nTry 'tockley --help'.\n", what, argument);
  return 2;
}

// Reads the options after the command (--add's two words are taken already); 0 or exit status 2.
int readOptions(int argc, char **argv, int at, Options *options) {
  // Takes an option and its value together: for "--list --date 2026-12-15", at 2 reads --date and
  // its value at 3, then at 4 ends the loop. A later --date or --repeat replaces an earlier one.
  for (; at < argc; at += 2) {
    const BOOL32 isDate = strcmp(argv[at], "--date") == 0;
    // --repeat is only for --add; after --list it is an unexpected argument, status 2.
    const BOOL32 isRepeat = strcmp(argv[at], "--repeat") == 0 && options->command == Options::kAdd;
    if (!isDate && !isRepeat) return usageError("unexpected argument ", argv[at]);
    if (at + 1 >= argc) return usageError("missing value after ", argv[at]);
    (isDate ? options->event.date : options->event.repeat) = argv[at + 1];
  }
  // Values are not checked here: EventFromArguments judges them for --add, and listDay judges the
  // date for --list.
  return 0;
}

int parseOptions(int argc, char **argv, Options *options) {
  memset(options, 0, sizeof *options);
  PCSZ command = argv[1];
  if (strcmp(command, "--help") == 0 || strcmp(command, "-h") == 0) {
    options->command = Options::kHelp;
    return argc == 2 ? 0 : usageError("unexpected argument ", argv[2]);
  }
  if (strcmp(command, "--list") == 0) {
    options->command = Options::kList;
    return readOptions(argc, argv, 2, options);
  }
  static const struct {
    PCSZ option;
    BOOL32 (*transfer)(PCSZ, FILE *);
  } kTransfers[] = {{"--export-ics", ExportIcs},
                    {"--import-ics", ImportIcs},
                    {"--export-vcf", ExportVcf},
                    {"--import-vcf", ImportVcf}};
  for (const auto &t : kTransfers) {
    if (strcmp(command, t.option) != 0) continue;
    options->command = Options::kTransfer;
    options->transfer = t.transfer;
    // The file name is the only argument: "--export-ics" alone or with two names is status 2.
    if (argc < 3) return usageError(command, " needs a file name");
    options->file = argv[2];
    return argc == 3 ? 0 : usageError("unexpected argument ", argv[3]);
  }
  if (strcmp(command, "--add") != 0) return usageError("unknown option ", command);
  // Only the count is checked, so an empty text given as "" passes here and is warned of in
  // addReminder.
  if (argc < 4) return usageError("--add needs a time and a text", "");
  options->command = Options::kAdd;
  options->event.time = argv[2];
  options->event.text = argv[3];
  return readOptions(argc, argv, 4, options);
}

// What start-up does that the options need, without a window: the data directory, the resource
// module's texts, the file names of the profile, the clock. FALSE when the event files cannot be
// reached (reported).
BOOL32 startWithoutWindow(void) {
  SetConsoleReports(TRUE);
  // Failing to enter the data directory does not stop the module and profile from loading; it only
  // decides the answer at the end.
  const BOOL32 entered = EnterDataDirectory();
  CHAR failedModule[40];
  if (DosLoadModule(failedModule, sizeof failedModule, "TOCKLEY", &HmodResources) != NO_ERROR) {
    fprintf(stderr, "tockley: the resource module TOCKLEY could not be loaded.\n");
    return FALSE;
  }
  static const LONG kNoColours[5] = {0, 0, 0, 0, 0};
  LoadDataProfile(kNoColours);
  DATETIME now;
  DosGetDateTime(&now);
  // ClockState.today, set from this, is compared with in addReminder and is listDay's default day.
  SetClockState(&now);
  return entered;
}

int addReminder(const EVENTARGS *args) {
  EVENTREC event;
  const USHORT problem = EventFromArguments(args, &ClockState, &event);
  // A problem with a text of its own is printed to standard error, and one without goes to
  // PostErrorBox; both exit 1 before anything is saved.
  if (problem && ArgumentProblemText(problem)[0]) {
    fprintf(stderr, "tockley: %s\n", ArgumentProblemText(problem));
    return 1;
  }
  if (problem) {
    PostErrorBox(problem);
    return 1;
  }
  LONG date = 0;
  if (AddEventFromOutside(&event, &date) < 0) return 1;
  // An empty reminder is still saved and exits 0; the warning follows the save.
  if (!event.text1[0]) PostWarningBox(STR_EMPTY_REMINDER);
  // Only a reminder saved for today is announced to a running copy.
  if (date == ClockState.today) TellRunningCopy();
  // date is packed as YYYYMMDD: 20261215 prints as 2026-12-15.
  printf("%02u:%02u %04d-%02d-%02d %s\n", event.hour, event.minute, (int)(date / 10000), (int)(date / 100 % 100),
         (int)(date % 100), event.text1);
  return 0;
}

int listDay(PCSZ dateText) {
  LONG date = ClockState.today;
  // A date that does not parse is an option error, status 2, whereas --add refuses a bad date with
  // 1.
  if (dateText && !ParseDateArgument(dateText, &date)) {
    fprintf(stderr, "tockley: %s\n", ArgumentProblemText(ARG_BAD_DATE));
    return 2;
  }
  PrintDayEvents(date, stdout);
  return 0;
}

}  // namespace

int RunCommandLine(int argc, char **argv) {
  // No argument, or a first word without a leading '-' such as "iconic", answers -1 so the caller
  // opens the window; argv[1] is read only after argc shows it exists.
  if (argc < 2 || argv[1][0] != '-') return -1;
  Options options;
  const int wrong = parseOptions(argc, argv, &options);
  if (wrong) return wrong;
  // Help and option errors return before startWithoutWindow, so they open no data file.
  if (options.command == Options::kHelp) {
    fputs(kUsage, stdout);
    return 0;
  }
  if (!startWithoutWindow()) return 1;
  switch (options.command) {
    case Options::kAdd:
      return addReminder(&options.event);
    case Options::kTransfer:
      return options.transfer(options.file, stdout) ? 0 : 1;
    default:
      return listDay(options.event.date);
  }
}
