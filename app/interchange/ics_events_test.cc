// Tests of the iCalendar reader and writer: round trips, the RFC's own examples, rules, zones and bad files.
#include "interchange/ics_events.h"

#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_temp_dir.h"

namespace {

// Collects what ReadIcsFile hands to its two callbacks, in the order it calls them, so a test can
// check them after the read.
struct ReadBack {
  std::vector<ICSEVENT> taken;
  std::vector<std::pair<std::string, int>> skipped;
};

// The event is copied because the reader passes a pointer to a local event in its loop, and that
// event is gone after the call.
void taken(const ICSEVENT *event, void *context) { static_cast<ReadBack *>(context)->taken.push_back(*event); }
void skipped(PCSZ summary, int reason, void *context) {
  static_cast<ReadBack *>(context)->skipped.emplace_back(summary, reason);
}

class IcsTest : public testing::Test {
 protected:
  // The reader turns UTC and zoned times into local time with localtime_r, so every test starts
  // from UTC0 to get fixed hours; tzset makes the C library see the new TZ.
  void SetUp() override {
    setenv("TZ", "UTC0", 1);
    tzset();
  }
  // Unsetting TZ puts the process back on the system zone for tests outside this fixture,
  // including after the zone loop below.
  void TearDown() override {
    unsetenv("TZ");
    tzset();
  }
  // Goes through a real file, so ReadWholeFile and the UTF-8 and completeness checks run as they
  // do for a user's file.
  int read(const std::string &text, ReadBack *back) {
    dir.write("in.ics", text);
    return ReadIcsFile(dir.file("in.ics").c_str(), taken, skipped, back);
  }
  TempDir dir;
};

ICSEVENT makeEvent(USHORT year, UCHAR month, UCHAR day, UCHAR hour, UCHAR minute, UCHAR keep, UCHAR dow, UCHAR type,
                   const char *text1, const char *text2 = "", const char *text3 = "") {
  ICSEVENT e;
  // Zeroing the whole struct, padding and the unused tails of the texts included, lets the round
  // trip compare events byte for byte; eventOf zeroes its event the same way.
  memset(&e, 0, sizeof e);
  e.year = year, e.month = month, e.day = day, e.hour = hour, e.minute = minute, e.keep = keep, e.dow = dow,
  e.type = type;
  strcpy(e.text1, text1);
  strcpy(e.text2, text2);
  strcpy(e.text3, text3);
  return e;
}

TEST_F(IcsTest, EveryKindOfEventComesBackAsItWasWritten) {
  const std::string longText(ICS_TEXT_LENGTH, 'x');
  // keep 1 writes FREQ=YEARLY; keep 2 with dow 15 writes BYMONTHDAY=15; keep 3 with dow 2|8|64
  // sets bits 1, 3 and 6, which ruleOf names MO,WE,SA. The type 2 event carries a program, so it
  // gets X-TOCKLEY properties and no alarm. The ICS_TEXT_LENGTH text is the longest that copyText
  // accepts.
  const std::vector<ICSEVENT> events = {
      makeEvent(2027, 1, 31, 7, 30, 0, 0, 0, "Once, with a comma; a semicolon\\ and \"quotes\""),
      makeEvent(2027, 3, 1, 0, 0, 1, 0, 0, "Birthday"),
      makeEvent(2027, 1, 15, 23, 59, 2, 15, 0, "Rent"),
      makeEvent(2027, 1, 4, 9, 0, 3, 2 | 8 | 64, 0, "Gym"),
      makeEvent(2027, 1, 5, 6, 0, 0, 0, 0, longText.c_str()),
      makeEvent(2027, 1, 5, 6, 5, 0, 0, 0, "Grüße, Ελληνικά, 日本語"),
      makeEvent(2027, 2, 1, 12, 0, 3, 1, 2, "/usr/bin/backup", "--all 'my files'", "/home/me"),
  };
  ASSERT_EQ(WriteIcsFile(dir.file("out.ics").c_str(), events.data(), events.size()), 0);
  ReadBack back;
  // The written file carries ICS_PRODID, so the reader treats it as its own and takes the program
  // event back instead of skipping it.
  ASSERT_EQ(ReadIcsFile(dir.file("out.ics").c_str(), taken, skipped, &back), ICS_OK);
  EXPECT_TRUE(back.skipped.empty());
  ASSERT_EQ(back.taken.size(), events.size());
  // memcmp works only because both sides were zeroed before they were filled; the index names a
  // failing event.
  for (size_t i = 0; i < events.size(); ++i) EXPECT_EQ(memcmp(&back.taken[i], &events[i], sizeof(ICSEVENT)), 0) << i;
  const std::string text = dir.read("out.ics");
  for (const char *line :
       {"PRODID:" ICS_PRODID "\r\n", "RRULE:FREQ=MONTHLY;BYMONTHDAY=15\r\n", "RRULE:FREQ=WEEKLY;BYDAY=MO,WE,SA\r\n",
        "RRULE:FREQ=YEARLY\r\n", "ACTION:DISPLAY\r\n", "X-TOCKLEY-PROGRAM:/usr/bin/backup\r\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  // Walks the file one CRLF-ended line at a time; libical folds long lines, so even the
  // ICS_TEXT_LENGTH summary must appear in pieces of at most 75 octets.
  for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    EXPECT_LE(end - at, 75u) << "an unfolded line: " << text.substr(at, end - at);
}

// RFC 5545, 3.6.1: an event in UTC, taken at local time.
const char kRfcConference[] =
    "BEGIN:VCALENDAR\r\nPRODID:-//xyz Corp//NONSGML PDA Calendar Version 1.0//EN\r\nVERSION:2.0\r\n"
    "BEGIN:VEVENT\r\nDTSTAMP:19960704T120000Z\r\nUID:uid1@example.com\r\nORGANIZER:mailto:jsmith@example.com\r\n"
    "DTSTART:19960918T143000Z\r\nDTEND:19960920T220000Z\r\nSTATUS:CONFIRMED\r\nCATEGORIES:CONFERENCE\r\n"
    "SUMMARY:Networld+Interop Conference\r\nDESCRIPTION:Networld+Interop Conference\r\n  and Exhibit\\nAtlanta World "
    "Congress Center\\n\r\n Atlanta\\, Georgia\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

// DTSTART 14:30Z read under four zones. EST5EDT is on daylight time in September, 4 hours behind,
// which gives 10:30. JST is 9 ahead, which gives 23:30. NZST is 12 ahead because its daylight time
// starts only on the last Sunday of September, which gives 02:30 on the 19th.
TEST_F(IcsTest, TheRfcsUtcExampleIsTakenAtLocalTime) {
  const struct {
    const char *zone;
    UCHAR day, hour, minute;
  } zones[] = {{"UTC0", 18, 14, 30},
               {"EST5EDT,M3.2.0,M11.1.0", 18, 10, 30},
               {"JST-9", 18, 23, 30},
               {"NZST-12NZDT,M9.5.0,M4.1.0/3", 19, 2, 30}};
  for (const auto &z : zones) {
    setenv("TZ", z.zone, 1);
    tzset();
    ReadBack back;
    ASSERT_EQ(read(kRfcConference, &back), ICS_OK);
    ASSERT_EQ(back.taken.size(), 1u) << z.zone;
    const ICSEVENT &e = back.taken[0];
    EXPECT_EQ(std::vector<int>({e.year, e.month, e.day, e.hour, e.minute}),
              std::vector<int>({1996, 9, z.day, z.hour, z.minute}))
        << z.zone;
    EXPECT_STREQ(e.text1, "Networld+Interop Conference");
    // The event has no RRULE, so it is taken as once-only.
    EXPECT_EQ(e.keep, 0);
  }
}

// Rules from RFC 5545, 3.8.5.3, and what the event files can hold of them.
TEST_F(IcsTest, RulesTheEventFilesHoldAreMappedTheOthersSkippedWithTheirReason) {
  // keep 2 holds the day of the month in dow, and keep 3 holds weekdays as bits with Sunday as bit
  // 0, so TU,TH gives 4|16. COUNT, UNTIL, INTERVAL above 1, positioned days such as 1FR, days
  // counted from the month's end, several month days, BYMONTH and other frequencies are refused.
  const struct {
    const char *rule;
    int reason;
    UCHAR keep, dow;
  } rules[] = {
      {"FREQ=YEARLY", ICS_OK, 1, 0},
      {"FREQ=MONTHLY;BYMONTHDAY=10", ICS_OK, 2, 10},
      {"FREQ=MONTHLY", ICS_OK, 2, 2},  // the day of DTSTART
      {"FREQ=WEEKLY;BYDAY=TU,TH", ICS_OK, 3, 4 | 16},
      {"FREQ=WEEKLY", ICS_OK, 3, 4},  // 1997-09-02 is a Tuesday
      {"FREQ=DAILY;COUNT=10", ICS_RULE_UNKNOWN, 0, 0},
      {"FREQ=WEEKLY;UNTIL=19971007T000000Z;WKST=SU;BYDAY=TU,TH", ICS_RULE_UNKNOWN, 0, 0},
      {"FREQ=WEEKLY;INTERVAL=2;WKST=SU", ICS_RULE_UNKNOWN, 0, 0},
      {"FREQ=MONTHLY;BYDAY=1FR", ICS_RULE_UNKNOWN, 0, 0},
      {"FREQ=MONTHLY;BYMONTHDAY=-3", ICS_RULE_UNKNOWN, 0, 0},
      {"FREQ=MONTHLY;BYMONTHDAY=1,-1", ICS_RULE_UNKNOWN, 0, 0},
      {"FREQ=YEARLY;BYMONTH=1;BYDAY=SU,MO,TU,WE,TH,FR,SA", ICS_RULE_UNKNOWN, 0, 0},
      {"FREQ=HOURLY;INTERVAL=3;UNTIL=19970902T170000Z", ICS_RULE_UNKNOWN, 0, 0},
  };
  // Each rule is set on the same event, a floating start at 1997-09-02 09:00. The file itself is
  // always read with ICS_OK; a rule that cannot be kept only sends the event, named Meet, to the
  // skipped callback.
  for (const auto &r : rules) {
    ReadBack back;
    ASSERT_EQ(read(std::string("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//x//y//EN\r\nBEGIN:VEVENT\r\nUID:a\r\n"
                               "DTSTAMP:19970901T130000Z\r\nDTSTART:19970902T090000\r\nSUMMARY:Meet\r\nRRULE:") +
                       r.rule + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
                   &back),
              ICS_OK);
    if (r.reason == ICS_OK) {
      ASSERT_EQ(back.taken.size(), 1u) << r.rule;
      EXPECT_EQ(back.taken[0].keep, r.keep) << r.rule;
      EXPECT_EQ(back.taken[0].dow, r.dow) << r.rule;
    } else {
      ASSERT_EQ(back.skipped.size(), 1u) << r.rule;
      EXPECT_EQ(back.skipped[0], std::make_pair(std::string("Meet"), r.reason)) << r.rule;
    }
  }
}

// A date-only start, a program in a file whose PRODID is not ours, and a summary one character
// longer than copyText allows are skipped. The skips arrive in file order, and the fourth event is
// still taken.
TEST_F(IcsTest, EventsThatCannotBeKeptAreSkippedAndTheRestTaken) {
  const std::string text =
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Another//Calendar//EN\r\n"
      "BEGIN:VEVENT\r\nUID:1\r\nDTSTAMP:19970901T130000Z\r\nDTSTART;VALUE=DATE:19970714\r\n"
      "SUMMARY:Bastille Day Party\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:2\r\nDTSTAMP:19970901T130000Z\r\nDTSTART:20300101T100000\r\n"
      "SUMMARY:Run something\r\nX-TOCKLEY-PROGRAM:/bin/rm\r\nX-TOCKLEY-PARAMETERS:-rf /\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:3\r\nDTSTAMP:19970901T130000Z\r\nDTSTART:20300101T100000\r\n"
      "SUMMARY:" +
      std::string(ICS_TEXT_LENGTH + 1, 'y') +
      "\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:4\r\nDTSTAMP:19970901T130000Z\r\nDTSTART:20300101T110000\r\n"
      "SUMMARY:Kept\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
  ReadBack back;
  ASSERT_EQ(read(text, &back), ICS_OK);
  ASSERT_EQ(back.taken.size(), 1u);
  EXPECT_STREQ(back.taken[0].text1, "Kept");
  ASSERT_EQ(back.skipped.size(), 3u);
  EXPECT_EQ(back.skipped[0].second, ICS_NO_TIME);
  EXPECT_EQ(back.skipped[1].second, ICS_FOREIGN_PROGRAM) << "a program from another calendar";
  EXPECT_EQ(back.skipped[2].second, ICS_TEXT_TOO_LONG) << "cut silently";
  // IcsReasonText answers an empty text in its default case, so every value from ICS_UNREADABLE to
  // ICS_FOREIGN_PROGRAM needs a case of its own.
  for (int reason = ICS_UNREADABLE; reason <= ICS_FOREIGN_PROGRAM; ++reason) EXPECT_STRNE(IcsReasonText(reason), "");
}

// ReadIcsFile checks, in order, that the file can be read, that it is UTF-8 and that its last line
// is END:VCARD's calendar counterpart END:VCALENDAR. It returns before any callback, so a refused
// file leaves both lists empty.
TEST_F(IcsTest, ABadFileIsRefusedWhole) {
  const std::string good = kRfcConference;
  // Cutting before END:VCALENDAR leaves END:VEVENT as the last line. The Latin-1 and UTF-16 texts
  // fail IsUtf8 before the calendar check. A vCard ends with END:VCARD.
  const struct {
    const char *name;
    std::string text;
    int reason;
  } files[] = {
      {"Empty", "", ICS_NOT_A_CALENDAR},
      {"CutShort", good.substr(0, good.size() / 2), ICS_NOT_A_CALENDAR},
      {"CutBeforeTheLastLine", good.substr(0, good.rfind("END:VCALENDAR")), ICS_NOT_A_CALENDAR},
      {"Latin1",
       "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:20300101T100000\r\nSUMMARY:Gr\xfc\xdf"
       "e\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
       ICS_NOT_UTF8},
      {"Utf16",
       std::string("\xff\xfe"
                   "B\0E\0G\0",
                   8),
       ICS_NOT_UTF8},
      {"AVCard", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Frank Dawson\r\nEND:VCARD\r\n", ICS_NOT_A_CALENDAR},
  };
  for (const auto &f : files) {
    ReadBack back;
    EXPECT_EQ(read(f.text, &back), f.reason) << f.name;
    EXPECT_TRUE(back.taken.empty() && back.skipped.empty()) << f.name;
  }
  ReadBack back;
  // A file that does not exist fails in ReadWholeFile, the first check.
  EXPECT_EQ(ReadIcsFile(dir.file("missing.ics").c_str(), taken, skipped, &back), ICS_UNREADABLE);
}

}  // namespace
