// Tests of the data directory at start-up: made and entered, or the program runs without data files.
#include "main/data_directory.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "common/current_files.h"
#include "events/event_files_fixture.h"
#include "res/string_ids.h"

namespace {

// Starts each case in an empty directory of its own, with HOME and XDG_DATA_HOME as the case sets
// them; puts the working directory and HOME back afterwards.
class DataDirectoryTest : public EventFilesTest {
 protected:
  void SetUp() override {
    EventFilesTest::SetUp();
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    original = cwd;
    const char *home = getenv("HOME");
    savedHome = home ? home : "";
  }

  void TearDown() override {
    EXPECT_EQ(chdir(original.c_str()), 0);
    setenv("HOME", savedHome.c_str(), 1);
    NoDataDirectory = FALSE;
    DataHome[0] = '\0';
    EventFilesTest::TearDown();
  }

  static std::string currentDirectory() {
    char cwd[4096];
    return getcwd(cwd, sizeof cwd) ? cwd : "";
  }

  std::string original, savedHome;
};

TEST_F(DataDirectoryTest, EntersItsDataDirectoryOrRunsWithoutOne) {
  const std::string root = dir.path();
  struct Case {
    const char *name;
    std::function<void()> arrange;  // sets the variables and what stands at their places
    std::string entered;            // the directory entered; "" when none may be
  } cases[] = {
      {"XDG_DATA_HOME, made with its parents", [&] { setenv("XDG_DATA_HOME", (root + "/a/share").c_str(), 1); },
       root + "/a/share/tockley"},
      {"HOME when XDG_DATA_HOME is relative",
       [&] {
         setenv("XDG_DATA_HOME", "share", 1);
         setenv("HOME", (root + "/home").c_str(), 1);
       },
       root + "/home/.local/share/tockley"},
      {"a file named tockley in XDG_DATA_HOME",
       [&] {
         setenv("XDG_DATA_HOME", (root + "/b").c_str(), 1);
         ASSERT_EQ(system(("mkdir -p " + root + "/b && echo notes > " + root + "/b/tockley").c_str()), 0);
       },
       ""},
      {"XDG_DATA_HOME a file",
       [&] {
         setenv("XDG_DATA_HOME", (root + "/c").c_str(), 1);
         dir.write("c", "notes\n");
       },
       ""},
      {"neither variable",
       [&] {
         unsetenv("XDG_DATA_HOME");
         unsetenv("HOME");
       },
       ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const std::string start = root + "/start-" + std::to_string(&c - cases);
    ASSERT_EQ(system(("mkdir -p " + start).c_str()), 0);
    ASSERT_EQ(chdir(start.c_str()), 0);
    c.arrange();
    const size_t errors = posted(UM_ERRORBOX).size();  // earlier cases' boxes
    EXPECT_EQ(EnterDataDirectory(), !c.entered.empty());
    EXPECT_EQ(NoDataDirectory, c.entered.empty());
    EXPECT_EQ(currentDirectory(), c.entered.empty() ? start : c.entered);
    if (!c.entered.empty()) {
      EXPECT_STREQ(DataHome, c.entered.c_str());
      // The folders made for it, the data directory and its new parents, are the person's alone.
      for (std::string made = c.entered; made.size() > root.size(); made.erase(made.rfind('/'))) {
        struct stat info;
        ASSERT_EQ(stat(made.c_str(), &info), 0) << made;
        EXPECT_EQ(info.st_mode & 07777, 0700u) << made;
      }
    }
    std::vector<ULONG> shown = posted(UM_ERRORBOX);
    shown.erase(shown.begin(), shown.begin() + errors);
    EXPECT_EQ(shown, c.entered.empty() ? std::vector<ULONG>{STR_NO_DATA_DIRECTORY} : std::vector<ULONG>{});
  }
}

}  // namespace
