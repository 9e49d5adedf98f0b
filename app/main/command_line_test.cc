// Tests of the command-line options, run as the real program on a data directory of their own with no display.
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "phone/phone_notes.h"
#include "phone/phone_store.h"
#include "test_temp_dir.h"
#include "tkstore.h"

namespace {

// status is the exit status, or 128 plus the signal number for a killed run; out and err hold what
// the run wrote.
struct Outcome {
  int status;
  std::string out, err;
};

class CommandLineTest : public testing::Test {
 protected:
  // Looks for tockley beside the running test binary and skips, rather than fails, when it is
  // missing.
  void SetUp() override {
    char self[4096] = {0};
    // readlink does not end the string; the zeroed buffer, read one byte short, does, and cutting
    // at the last '/' leaves the directory.
    if (readlink("/proc/self/exe", self, sizeof self - 1) > 0) *strrchr(self, '/') = '\0';
    program = std::string(self) + "/tockley";
    if (access(program.c_str(), X_OK) != 0) GTEST_SKIP() << "no program at " << program;
  }

  // Runs the program with args at the fake time now ("YYYY-MM-DD HH:MM:SS"), without a display.
  Outcome tockley(const std::vector<std::string> &args, const char *now = "2026-12-14 10:30:00") {
    pid_t pid = fork();
    if (pid == 0) {
      unsetenv("DISPLAY");
      unsetenv("WAYLAND_DISPLAY");
      unsetenv("QT_QPA_PLATFORM");
      // Every home points into this test's directory, so each test starts without data, profile or
      // event files.
      setenv("HOME", dir.path().c_str(), 1);
      setenv("XDG_CONFIG_HOME", dir.file("config").c_str(), 1);
      setenv("XDG_DATA_HOME", dir.file(dataHome).c_str(), 1);
      setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
      // UTC and the fake clock fix now, by default Monday 14 December 2026 at 10:30: "10:29" has
      // passed and "10:31" has not.
      setenv("TZ", "UTC0", 1);
      setenv("TOCKLEY_FAKE_CLOCK", now, 1);
      // Status 126 marks a failed redirection and 127 an execv that could not start the program;
      // each run overwrites the out and err files.
      if (!freopen(dir.file("out").c_str(), "w", stdout) || !freopen(dir.file("err").c_str(), "w", stderr)) _exit(126);
      std::vector<char *> argv = {const_cast<char *>(program.c_str())};
      for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), dir.read("out"), dir.read("err")};
  }

  std::string program;
  // Set to another name before a run, it gives that run an empty data directory beside the first,
  // while config and home stay shared.
  std::string dataHome = "data";  // below dir: the data directory is its tockley folder
  TempDir dir;
};

TEST_F(CommandLineTest, HelpNamesEveryOptionAndWrongOptionsAreUsageErrors) {
  Outcome help = tockley({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char *option : {"--add", "--date", "--repeat", "--list", "weekly:"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  // An unknown option, --add without text, --date without a value, --repeat after --list, a word
  // after the text, anything after --help, and an unparsable date.
  const std::vector<std::vector<std::string>> wrong = {{"--frobnicate"},
                                                       {"--add", "10:00"},
                                                       {"--add", "10:00", "Tea", "--date"},
                                                       {"--list", "--repeat", "yearly"},
                                                       {"--add", "10:00", "Tea", "extra"},
                                                       {"--help", "--list"},
                                                       {"--list", "--date", "14.12.2026"}};
  for (const auto &args : wrong) {
    Outcome o = tockley(args);
    EXPECT_EQ(o.status, 2) << args[0] << " " << args.size();
    EXPECT_EQ(o.err.rfind("tockley: ", 0), 0u) << o.err;
  }
  // No EVENT.EVD shows that none of these runs saved an event.
  EXPECT_NE(access(dir.file("data/tockley/EVENT.EVD").c_str(), F_OK), 0) << "wrong options touched the files";
}

TEST_F(CommandLineTest, ARefusedAlarmSaysWhyOnStandardErrorAndSavesNothing) {
  ASSERT_EQ(tockley({"--add", "11:00", "First"}).status, 0);
  // 2027-02-29 does not exist, 257 characters are one more than the text holds, and 10.00 lacks
  // the colon.
  const struct {
    std::vector<std::string> args;
    const char *says;
  } refused[] = {
      {{"--add", "25:00", "Tea"}, "hour is out of range"},
      {{"--add", "10:29", "Tea"}, "already passed"},
      {{"--add", "10:00", "Tea", "--date", "2027-02-29"}, "not in the month"},
      {{"--add", "10:00", "Tea", "--repeat", "daily"}, "repetition must be"},
      {{"--add", "10.00", "Tea"}, "HH:MM"},
      {{"--add", "10:00", std::string(257, 'x')}, "longer than 256"},
  };
  for (const auto &r : refused) {
    Outcome o = tockley(r.args);
    EXPECT_EQ(o.status, 1) << r.says;
    EXPECT_NE(o.err.find(r.says), std::string::npos) << o.err;
    EXPECT_EQ(o.out, "");
  }
  // A listed line is the time, the repetition padded to a column, then the text; only First was
  // saved.
  EXPECT_EQ(tockley({"--list"}).out, "11:00  once     First\n") << "a refused alarm was saved";
}

TEST_F(CommandLineTest, AddedAlarmsAreListedByDayInTimeOrder) {
  // 14 December 2026 is a Monday, so weekly:tue,thu falls on the 15th and 17th; the listings below
  // show the 14th, the 15th and an empty 16th.
  for (const std::vector<std::string> &args : std::vector<std::vector<std::string>>{
           {"--add", "18:45", "Supper"},
           {"--add", "10:31", "Tea"},
           {"--add", "9:00", "Gym", "--repeat", "weekly:tue,thu"},
           {"--add", "07:00", "Birthday", "--date", "2026-12-15", "--repeat", "yearly"},
           {"--add", "12:00", "Lunch", "--date", "2026-12-15"}}) {
    Outcome o = tockley(args);
    EXPECT_EQ(o.status, 0) << args[2] << ": " << o.err;
  }
  // An empty text is saved with a warning on standard error and status 0, and lists as a line
  // ending after the repetition.
  Outcome empty = tockley({"--add", "23:00", ""});
  EXPECT_EQ(empty.status, 0);
  EXPECT_NE(empty.err.find("without a text"), std::string::npos) << empty.err;

  // 10:31 comes first though it was added second: the listing sorts by time.
  EXPECT_EQ(tockley({"--list"}).out, "10:31  once     Tea\n18:45  once     Supper\n23:00  once     \n");
  EXPECT_EQ(tockley({"--list", "--date", "2026-12-15"}).out,
            "07:00  yearly   Birthday\n09:00  weekly   Gym\n12:00  once     Lunch\n");
  EXPECT_EQ(tockley({"--list", "--date", "2026-12-16"}).out, "");
}

TEST_F(CommandLineTest, AnExportedEventFileImportsAsTheSameEventsAndABadFileChangesNothing) {
  // The texts carry a comma, a semicolon and non-ASCII letters, which iCalendar text must escape
  // or encode, and each repetition kind appears.
  for (const std::vector<std::string> &args : std::vector<std::vector<std::string>>{
           {"--add", "10:31", "Tea, milk; no sugar"},
           {"--add", "9:00", "Gym", "--repeat", "weekly:tue,thu"},
           {"--add", "07:00", "Birthday", "--date", "2027-03-01", "--repeat", "yearly"},
           {"--add", "08:00", "Rent", "--repeat", "monthly:15"},
           {"--add", "12:00", "Grüße", "--date", "2026-12-15"}})
    ASSERT_EQ(tockley(args).status, 0) << args[2];
  Outcome exported = tockley({"--export-ics", dir.file("events.ics")});
  ASSERT_EQ(exported.status, 0) << exported.err;
  EXPECT_EQ(exported.out, "Exported 5 events to " + dir.file("events.ics") + ".\n");

  // The days cover each event: the 14th and 15th for the one-offs, the 17th for the weekly
  // Thursday, and 1 March 2027 for the yearly one.
  const std::vector<std::string> days = {"2026-12-14", "2026-12-15", "2026-12-17", "2027-03-01"};
  std::vector<std::string> before;
  for (const std::string &day : days) before.push_back(tockley({"--list", "--date", day}).out);
  // The import goes into a fresh data directory, so the listings match only if the file carried
  // every event.
  dataHome = "other";
  Outcome imported = tockley({"--import-ics", dir.file("events.ics")});
  EXPECT_EQ(imported.status, 0) << imported.err;
  EXPECT_EQ(imported.out, "Imported 5 events from " + dir.file("events.ics") + "; 0 skipped.\n");
  for (size_t i = 0; i < days.size(); ++i) EXPECT_EQ(tockley({"--list", "--date", days[i]}).out, before[i]) << days[i];

  // Cut short, or in another character set: refused whole, the file as it was.
  const std::string text = dir.read("events.ics");
  dir.write("cut.ics", text.substr(0, text.size() - 20));
  // A copy with one more event, whose summary is in another character set, placed before a new
  // END:VCALENDAR.
  dir.write("latin1.ics", text.substr(0, text.rfind("END:VCALENDAR")) +
                              "BEGIN:VEVENT\r\nDTSTART:20300101T100000\r\n"
                              "SUMMARY:Gr\xfc\xdf"
                              "e\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
  // Each bad file, and one that does not exist, exits 1 with the refusal on standard output; the
  // listings after show nothing was added.
  for (const char *bad : {"cut.ics", "latin1.ics", "missing.ics"}) {
    Outcome o = tockley({"--import-ics", dir.file(bad)});
    EXPECT_EQ(o.status, 1) << bad;
    EXPECT_NE(o.out.find("was not imported"), std::string::npos) << bad << ": " << o.out;
  }
  for (size_t i = 0; i < days.size(); ++i) EXPECT_EQ(tockley({"--list", "--date", days[i]}).out, before[i]) << days[i];
}

// The entries of the phone book in data home `home`, in name order, each with its note's text.
std::vector<std::pair<PHONEENTRY, std::string>> phoneBookOf(const TempDir &dir, const std::string &home) {
  std::vector<std::pair<PHONEENTRY, std::string>> entries;
  const std::string file = dir.file(home + "/tockley/PHONBOOK.PBD"), index = dir.file(home + "/tockley/PHONBOOK.PBT");
  PHONEBOOK book;
  InitPhoneBook(&book, file.c_str(), index.c_str());
  // A book that does not open gives an empty list.
  if (OpenPhoneBookFiles(&book, 0, FALSE) != 0) return entries;
  CHAR key[PHONE_KEY_LENGTH + 1] = {0};
  RPTR record = 0;
  // The index is walked from its first key, so entries come in key order; the walk ends at the
  // first nonzero answer.
  for (SHORT rc = FIRSTKEY(book.ndx, key, &record); rc == 0; rc = NEXTKEY(book.ndx, key, &record)) {
    PHONEENTRY entry;
    EXPECT_EQ(ReadPhoneEntry(&book, record, &entry), 0);
    CHAR path[PATH_SIZE], *text = nullptr;
    ULONG length = 0;
    std::string note;
    if (entry.note[0] && NotePath(book.file, entry.note, path) && ReadNoteFile(path, &text, &length) == 0) {
      note.assign(text, length);
      free(text);
    }
    entries.emplace_back(entry, note);
  }
  ClosePhoneBookFiles(&book);
  return entries;
}

TEST_F(CommandLineTest, AnExportedPhoneBookImportsAsTheSameEntriesWithTheirNotes) {
  const std::string file = dir.file("data/tockley/PHONBOOK.PBD"), index = dir.file("data/tockley/PHONBOOK.PBT");
  // The book is written through the phone store before the program runs, so its directory is made
  // here.
  ASSERT_EQ(system(("mkdir -p " + dir.file("data/tockley")).c_str()), 0);
  PHONEBOOK book;
  InitPhoneBook(&book, file.c_str(), index.c_str());
  ASSERT_EQ(OpenPhoneBookFiles(&book, 1, TRUE), 0);
  // The name holds a semicolon and a comma, which vCard text must escape, and the next field holds
  // non-ASCII letters; the note name starts empty.
  PHONEENTRY plumber = {"Acme Plumbing; Heating, Gas",
                        "Jürgen Müller",
                        "1 High Street",
                        "Unit 4",
                        "Bath",
                        "SO",
                        "BA1 1AA",
                        "+44 1225 000000",
                        "+44 7700 900000",
                        ""};
  const std::string note = "Call before 9.\nAsk for the boiler man; he knows, the rest don't.";
  // The note is named and written before AddPhoneEntry, so the stored entry refers to it.
  ASSERT_TRUE(NewNoteName(book.file, plumber.note));
  CHAR notePath[PATH_SIZE];
  ASSERT_TRUE(NotePath(book.file, plumber.note, notePath));
  ASSERT_EQ(WriteNoteFile(notePath, note.data(), (ULONG)note.size()), 0);
  PHONEENTRY bare = {"Zed", "", "", "", "", "", "", "", "", ""};
  LONG recnum = 0;
  ASSERT_EQ(AddPhoneEntry(&book, &plumber, &recnum), 0);
  ASSERT_EQ(AddPhoneEntry(&book, &bare, &recnum), 0);
  ClosePhoneBookFiles(&book);

  Outcome exported = tockley({"--export-vcf", dir.file("book.vcf")});
  ASSERT_EQ(exported.status, 0) << exported.err;
  EXPECT_EQ(exported.out, "Exported 2 entries to " + dir.file("book.vcf") + ".\n");
  dataHome = "other";
  Outcome imported = tockley({"--import-vcf", dir.file("book.vcf")});
  EXPECT_EQ(imported.status, 0) << imported.err;
  EXPECT_EQ(imported.out, "Imported 2 entries from " + dir.file("book.vcf") + "; 0 skipped.\n");
  // Fields are compared up to, but not including, the note name, which may differ between the
  // books; notes are compared by their text.
  const auto before = phoneBookOf(dir, "data"), after = phoneBookOf(dir, "other");
  ASSERT_EQ(after.size(), 2u);
  for (size_t i = 0; i < after.size(); ++i) {
    for (int field = PBF_NAME; field < PBF_NOTE; ++field)
      EXPECT_STREQ(PhoneEntryField(const_cast<PHONEENTRY *>(&after[i].first), field),
                   PhoneEntryField(const_cast<PHONEENTRY *>(&before[i].first), field))
          << i << " " << field;
    EXPECT_EQ(after[i].second, before[i].second);
  }
  EXPECT_EQ(after[0].second, note);

  // Texts longer than their fields are named, not cut; numbers beyond two are named; a file cut
  // short changes nothing.
  dir.write("long.vcf",
            "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" + std::string(31, 'n') +
                "\r\nEND:VCARD\r\n"
                "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Many numbers\r\nTEL:1\r\nTEL:2\r\nTEL:3\r\nEND:VCARD\r\n");
  Outcome partly = tockley({"--import-vcf", dir.file("long.vcf")});
  EXPECT_EQ(partly.status, 0);
  EXPECT_NE(partly.out.find("Skipped \"" + std::string(31, 'n') + "\": its name is longer than the entry holds"),
            std::string::npos)
      << partly.out;
  EXPECT_NE(partly.out.find("\"Many numbers\": the number 3 was left out"), std::string::npos) << partly.out;
  EXPECT_EQ(phoneBookOf(dir, "other").size(), 3u);
  // 60 bytes cannot hold a whole card, so the import is refused with status 1 and the book keeps
  // its three entries.
  dir.write("cut.vcf", dir.read("book.vcf").substr(0, 60));
  Outcome cut = tockley({"--import-vcf", dir.file("cut.vcf")});
  EXPECT_EQ(cut.status, 1);
  EXPECT_NE(cut.out.find("was not imported: the file is not a complete vCard file"), std::string::npos) << cut.out;
  EXPECT_EQ(phoneBookOf(dir, "other").size(), 3u);
}

// At the fake 10:30 UTC, Gone at 09:00 has passed; Daily repeats each day, which no repetition
// kind holds; only Soon is imported.
TEST_F(CommandLineTest, AnImportedEventAlreadyPastIsSkippedWithTheDialogsMessage) {
  dir.write(
      "past.ics",
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//y//EN\r\n"
      "BEGIN:VEVENT\r\nUID:1\r\nDTSTAMP:20261201T000000Z\r\nDTSTART:20261214T090000Z\r\nSUMMARY:Gone\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:2\r\nDTSTAMP:20261201T000000Z\r\nDTSTART:20261214T110000Z\r\nSUMMARY:Soon\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:3\r\nDTSTAMP:20261201T000000Z\r\nDTSTART:20261214T110000Z\r\n"
      "RRULE:FREQ=DAILY\r\nSUMMARY:Daily\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
  Outcome o = tockley({"--import-ics", dir.file("past.ics")});
  EXPECT_EQ(o.status, 0);
  EXPECT_NE(o.out.find("Skipped \"Gone\": That date and time have already passed."), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("Skipped \"Daily\": its repetition cannot be kept"), std::string::npos) << o.out;
  EXPECT_NE(o.out.find("Imported 1 events"), std::string::npos) << o.out;
  // With TZ set to UTC0, the 11:00Z event lists at 11:00.
  EXPECT_EQ(tockley({"--list"}).out, "11:00  once     Soon\n");
}

}  // namespace
