// Tests of program events: how the start is planned, and a real start in the event's directory.
#include "events/event_program.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "dos_file.h"
#include "events/event_files_fixture.h"
#include "res/string_ids.h"

namespace {

TEST(PlanEventProgram, ScriptsRunThroughTheShellAndNamesKeepTheirCase) {
  struct Case {
    const char *path, *parameters, *directory;
    const char *program, *expectedParameters, *expectedDirectory;
  } cases[] = {
      {"/opt/tools/Backup.cmd", "DAILY", "", "/bin/sh", "'/opt/tools/Backup.cmd' DAILY", ""},
      {"/home/me/go.BAT", "", "/home/me", "/bin/sh", "'/home/me/go.BAT'", "/home/me"},
      {"/home/me/my tools/it's.sh", "-v", "", "/bin/sh", "'/home/me/my tools/it'\\''s.sh' -v", ""},
      {"/usr/bin/Edit", "notes.txt", "D:/work", "/usr/bin/Edit", "notes.txt", "/work"},
      {"/usr/bin/my.sharp", "", "D:", "/usr/bin/my.sharp", "", ""},
      {"/usr/bin/run.cmd.old", "", "/srv", "/usr/bin/run.cmd.old", "", "/srv"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.path);
    EVENTREC event = MakeEvent(2026, 12, 14, 10, 0, 0, 0, EVENT_PROGRAM, c.path);
    snprintf(event.text2, sizeof event.text2, "%s", c.parameters);
    snprintf(event.text3, sizeof event.text3, "%s", c.directory);
    PROGRAMSTART start;
    PlanEventProgram(&event, &start);
    EXPECT_STREQ(start.program, c.program);
    EXPECT_STREQ(start.parameters, c.expectedParameters);
    EXPECT_STREQ(start.directory, c.expectedDirectory);
  }
  // A script name of the longest length, made mostly of quotes, still arrives whole with the
  // parameters after it.
  const std::string quotes(EVENT_TEXT_LENGTH - 6, '\'');
  EVENTREC event = MakeEvent(2026, 12, 14, 10, 0, 0, 0, EVENT_PROGRAM, ("/t/" + quotes + ".sh").c_str());
  memset(event.text2, 'p', EVENT_TEXT_LENGTH);
  event.text2[EVENT_TEXT_LENGTH] = '\0';
  std::string expected = "'/t/";
  for (size_t i = 0; i < quotes.size(); ++i) expected += "'\\''";
  expected += ".sh' " + std::string(EVENT_TEXT_LENGTH, 'p');
  PROGRAMSTART start;
  PlanEventProgram(&event, &start);
  EXPECT_EQ(start.parameters, expected);
}

class EventProgramTest : public EventFilesTest {};

// A script event runs in its working directory with its parameters; ours stays where it was. A
// program that cannot be started posts error 5016.
TEST_F(EventProgramTest, StartsInTheEventsDirectoryWithoutMovingOurs) {
  const std::string work = path("work dir");
  ASSERT_EQ(mkdir(work.c_str(), 0700), 0);
  dir.write("mark.sh", "echo \"$1\" > marked\n");
  EVENTREC event = MakeEvent(2026, 12, 14, 10, 0, 0, 0, EVENT_PROGRAM, path("mark.sh").c_str());
  strcpy(event.text2, "'hello there'");
  snprintf(event.text3, sizeof event.text3, "%s", work.c_str());
  char before[4096], after[4096];
  ASSERT_NE(getcwd(before, sizeof before), nullptr);
  StartEventProgram(event);
  ASSERT_NE(getcwd(after, sizeof after), nullptr);
  EXPECT_STREQ(before, after);
  const std::string marked = work + "/marked";
  EXPECT_TRUE(PmTestPumpUntil([&] { return access(marked.c_str(), F_OK) == 0 && !dir.read("work dir/marked").empty(); },
                              10000));
  EXPECT_EQ(dir.read("work dir/marked"), "hello there\n");
  EXPECT_TRUE(posted(UM_ERRORBOX).empty());

  // A working directory that does not exist does not keep the program from starting.
  const std::string ran = path("ran");
  dir.write("ran.sh", "echo ran > '" + ran + "'\n");
  snprintf(event.text1, sizeof event.text1, "%s", path("ran.sh").c_str());
  strcpy(event.text3, "D:\\WORK");
  StartEventProgram(event);
  EXPECT_TRUE(PmTestPumpUntil([&] { return dir.read("ran") == "ran\n"; }, 10000));
  EXPECT_TRUE(posted(UM_ERRORBOX).empty());

  snprintf(event.text1, sizeof event.text1, "%s", path("no such program").c_str());
  event.text3[0] = '\0';
  StartEventProgram(event);
  EXPECT_EQ(posted(UM_ERRORBOX), std::vector<ULONG>{STR_PROGRAM_NOT_STARTED});
}

// A program runs as the user, so only an event file of the user's that no one else may change
// starts it; from any other file the event still counts as fired and its reminders still show.
TEST_F(EventProgramTest, ProgramsStartOnlyFromTheUsersOwnUnsharedFiles) {
  SetTestNow(2026, 12, 14, 10, 0);
  const std::string ran = path("ran");
  dir.write("ran.sh", "echo ran >> '" + ran + "'\n");
  // A group with other members may write the file (only the administrator may pick any group;
  // otherwise others may write it).
  const mode_t shared = geteuid() == 0 ? 0664 : 0646;
  struct Case {
    mode_t mode;
    UCHAR type;
    bool started;
    ULONG posted;  // the message the main window receives
  } cases[] = {
      {shared, EVENT_PROGRAM, false, UM_ERRORBOX},
      {0606, EVENT_PROGRAM, false, UM_ERRORBOX},
      {shared, EVENT_REMINDER, false, UM_REMINDER},
      {0644, EVENT_PROGRAM, true, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + (c.type == EVENT_PROGRAM ? " program" : " reminder"));
    RecordedMessages().clear();
    DosDelete(ran.c_str());
    const LONG recnum = add(MakeEvent(2026, 12, 14, 10, 0, 0, 0, c.type, path("ran.sh").c_str()));
    ASSERT_EQ(chmod(EventFile, c.mode), 0);
    if (geteuid() == 0) {
      ASSERT_EQ(chown(EventFile, (uid_t)-1, 4242), 0);
    }
    AlarmCount = 0;
    AppendAlarm(1000, recnum, EventFile);
    FireAlarm(0);
    SHORT live = -1;
    readBack(EventFile, recnum, &live);
    EXPECT_EQ(live, 0) << "fired or not, a once-only event is done";
    if (c.started) {
      EXPECT_TRUE(PmTestPumpUntil([&] { return dir.read("ran") == "ran\n"; }, 10000));
      EXPECT_TRUE(posted(UM_ERRORBOX).empty());
      continue;
    }
    ASSERT_EQ(posted(c.posted).size(), 1u);
    if (c.posted == UM_ERRORBOX) {
      EXPECT_EQ(posted(UM_ERRORBOX)[0], (ULONG)STR_PROGRAM_FILE_UNSAFE);
      EXPECT_STREQ((PCSZ)PVOIDFROMMP(RecordedMessages()[0].mp2), EventFile);
    }
    EXPECT_NE(dir.read("ran"), "ran\n") << "a program ran from a file others may change";
  }
}

}  // namespace
