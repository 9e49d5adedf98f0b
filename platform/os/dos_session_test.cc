// Tests of starting programs: words arrive as given, nothing runs through a shell, the working
// directory is the child's only, and failures come back as error numbers.
#include "dos_session.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "dos_time.h"
#include "test_temp_dir.h"

namespace {

// Sets the window fields that the Linux start ignores to arbitrary values, to show that they are
// accepted. Environment and ObjectBuffer stay null, so the child gets this process's environment.
STARTDATA startData(const char *program, const char *inputs, const char *dir) {
  STARTDATA sd = {};
  sd.Length = sizeof sd;
  sd.Related = SSF_RELATED_INDEPENDENT;
  sd.FgBg = SSF_FGBG_BACK;
  sd.PgmName = const_cast<char *>(program);
  sd.PgmInputs = reinterpret_cast<PBYTE>(const_cast<char *>(inputs));
  sd.InheritOpt = SSF_INHERTOPT_SHELL;
  sd.PgmControl = SSF_CONTROL_VISIBLE;
  sd.InitXPos = 30, sd.InitYPos = 40, sd.InitXSize = 200, sd.InitYSize = 140;
  sd.WorkingDir = dir;
  return sd;
}

// Waits up to a minute for a file the started program writes last.
bool waitForFile(const std::string &path) {
  // 6000 polls 10 ms apart make the minute; the last exists check tells a timeout from success.
  for (int i = 0; i < 6000 && !std::filesystem::exists(path); ++i) DosSleep(10);
  return std::filesystem::exists(path);
}

TEST(DosStartSession, WordsArriveWholeInTheChildsDirectoryAndSession) {
  TempDir dir;
  std::filesystem::create_directory(dir.file("work"));
  // The script records its arguments, standard input and session, relative to its working
  // directory, and renames the record into place last.
  dir.write("record.sh",
            "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > args.tmp\n"
            "readlink /proc/$$/fd/0 > stdin.txt\n"
            "cut -d' ' -f6 /proc/$$/stat > sid.txt\n"
            "mv args.tmp args.txt\n");
  // After the script path come a double-quoted word that contains a semicolon, a single-quoted
  // word and a backslash-escaped space. Split correctly, these are three arguments; run through a
  // shell, "touch pwned" would create a file.
  std::string inputs = dir.file("record.sh") + " \"hello world; touch pwned\" 'two' three\\ four";
  std::string workDir = dir.file("work");
  // "/bin/sh" has a slash, so it is run by path, with the script and the words as its arguments.
  STARTDATA sd = startData("/bin/sh", inputs.c_str(), workDir.c_str());
  char before[4096];
  // The directory is read before and after the call to show that only the child changed directory.
  ASSERT_TRUE(getcwd(before, sizeof before));
  ULONG session = 0;
  PID pid = 0;
  ASSERT_EQ(DosStartSession(&sd, &session, &pid), NO_ERROR);
  EXPECT_NE(session, 0u);
  EXPECT_GT(pid, 0u);
  char after[4096];
  ASSERT_TRUE(getcwd(after, sizeof after));
  EXPECT_STREQ(before, after);  // the caller's directory never changes
  // args.txt appears last because of the rename, so stdin.txt and sid.txt are already complete
  // when it exists.
  ASSERT_TRUE(waitForFile(dir.file("work/args.txt")));
  EXPECT_EQ(dir.read("work/args.txt"), "hello world; touch pwned\ntwo\nthree four\n");
  EXPECT_EQ(dir.read("work/stdin.txt"), "/dev/null\n");
  // Field 6 of /proc/<pid>/stat is the session id, and a session leader's session id is its own
  // pid.
  EXPECT_EQ(dir.read("work/sid.txt"), std::to_string(pid) + "\n");  // leads a session of its own
  EXPECT_FALSE(std::filesystem::exists(dir.file("work/pwned")));
  // The relative path checks the test's own working directory too.
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(DosStartSession, ProgramFoundOnPathWithOwnEnvironment) {
  TempDir dir;
  // The literal's own terminating NUL follows the last "\0", giving the double NUL that ends the
  // block.
  char environment[] = "MARK=from-block\0PATH=/usr/bin:/bin\0";
  // The words are "-c" and the single-quoted script; $MARK is expanded by the child's shell from
  // the block. "sh" has no slash, so the program is looked for on $PATH.
  STARTDATA sd = startData("sh", "-c 'echo $MARK > mark.tmp; mv mark.tmp mark.txt'", dir.path().c_str());
  sd.Environment = reinterpret_cast<PBYTE>(environment);
  ASSERT_EQ(DosStartSession(&sd, nullptr, nullptr), NO_ERROR);
  ASSERT_TRUE(waitForFile(dir.file("mark.txt")));
  EXPECT_EQ(dir.read("mark.txt"), "from-block\n");
}

TEST(DosStartSession, FailuresAreErrorNumbers) {
  TempDir dir;
  dir.write("plain.txt", "not a program");
  chmod(dir.file("plain.txt").c_str(), 0644);
  // The file is executable but its contents are no executable format, which the start reports as
  // ERROR_BAD_EXE_FORMAT.
  dir.write("garbage", "\x01\x02 not a program either");
  chmod(dir.file("garbage").c_str(), 0755);
  struct Case {
    std::string program;
    const char *inputs;
    std::string workDir;
    APIRET rc;
  } cases[] = {
      {dir.file("missing"), nullptr, "", ERROR_FILE_NOT_FOUND},
      {"tockley-no-such-program", nullptr, "", ERROR_FILE_NOT_FOUND},
      {dir.file("nodir/prog"), nullptr, "", ERROR_PATH_NOT_FOUND},
      {dir.file("plain.txt"), nullptr, "", ERROR_ACCESS_DENIED},
      {dir.file("garbage"), nullptr, "", ERROR_BAD_EXE_FORMAT},
      {"/bin/true", nullptr, dir.file("nodir"), ERROR_PATH_NOT_FOUND},
      {"/bin/true", "\"unterminated", "", ERROR_INVALID_PARAMETER},
      {"", nullptr, "", ERROR_INVALID_PARAMETER},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.program);
    char failed[100] = "";
    // An empty workDir means no working directory is set, and null inputs give no arguments.
    STARTDATA sd = startData(c.program.c_str(), c.inputs, c.workDir.c_str());
    sd.ObjectBuffer = failed;
    sd.ObjectBuffLen = sizeof failed;
    EXPECT_EQ(DosStartSession(&sd, nullptr, nullptr), c.rc);
    // Every failure copies PgmName into ObjectBuffer; for the empty name that leaves "".
    EXPECT_EQ(std::string(failed), c.program);
  }
}

}  // namespace
