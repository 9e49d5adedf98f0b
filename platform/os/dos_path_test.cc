// Tests of the path services: full names through links, and the files a user may trust.
#include "dos_path.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "test_temp_dir.h"

namespace {

TEST(PathInfo, TwoNamesOfOneFileGiveOneFullName) {
  TempDir dir;
  dir.write("EVENT.EVD", "x");
  std::filesystem::create_directory(dir.file("sub"));
  ASSERT_EQ(symlink(dir.file("EVENT.EVD").c_str(), dir.file("sub/LINK.EVD").c_str()), 0);
  const std::string real = std::filesystem::canonical(dir.file("EVENT.EVD"));
  struct Case {
    std::string name, full;
    APIRET rc;
  } cases[] = {
      {dir.file("sub/LINK.EVD"), real, NO_ERROR},
      {dir.file("sub/../EVENT.EVD"), real, NO_ERROR},
      {dir.file("sub/NEW.EVD"), std::filesystem::canonical(dir.file("sub")).string() + "/NEW.EVD", NO_ERROR},
      {dir.file("none/NEW.EVD"), "", ERROR_PATH_NOT_FOUND},
  };
  for (const Case &c : cases) {
    CHAR full[4096] = "";
    EXPECT_EQ(DosQueryPathInfo(c.name.c_str(), FIL_QUERYFULLNAME, full, sizeof full), c.rc) << c.name;
    if (c.rc == NO_ERROR) {
      EXPECT_EQ(full, c.full);
    }
  }
  CHAR tiny[4];
  EXPECT_EQ(DosQueryPathInfo(dir.file("EVENT.EVD").c_str(), FIL_QUERYFULLNAME, tiny, sizeof tiny),
            ERROR_BUFFER_OVERFLOW);
  EXPECT_EQ(DosQueryPathInfo(dir.file("EVENT.EVD").c_str(), 1, tiny, sizeof tiny), ERROR_INVALID_PARAMETER);
}

// A group write bit is harmless only for the user's private group; a group of its own for this
// test stands for one shared with others (only the administrator may pick any group).
TEST(PathInfo, OnlyTheUsersOwnUnsharedFilesAreTrusted) {
  TempDir dir;
  dir.write("EVENT.EVD", "x");
  if (geteuid() == 0) {
    ASSERT_EQ(chown(dir.file("EVENT.EVD").c_str(), (uid_t)-1, 4242), 0);
  }
  const bool sharedGroup = geteuid() == 0;
  struct Case {
    mode_t mode;
    bool trusted;
  } cases[] = {{0600, true}, {0644, true}, {0664, !sharedGroup}, {0646, false}};
  for (const Case &c : cases) {
    if (c.mode == 0664 && !sharedGroup) continue;  // whether the user's group is private is the system's
    ASSERT_EQ(chmod(dir.file("EVENT.EVD").c_str(), c.mode), 0);
    EXPECT_EQ(TkFileIsUsersOwn(dir.file("EVENT.EVD").c_str()), c.trusted) << std::oct << c.mode;
    EXPECT_EQ(TkFileOthersMayChange(dir.file("EVENT.EVD").c_str()), !c.trusted) << std::oct << c.mode;
  }
  if (geteuid() == 0) {  // only the administrator can give a file away; root's group is its own
    ASSERT_EQ(chown(dir.file("EVENT.EVD").c_str(), (uid_t)-1, 0), 0);
    ASSERT_EQ(chmod(dir.file("EVENT.EVD").c_str(), 0664), 0);
    EXPECT_TRUE(TkFileIsUsersOwn(dir.file("EVENT.EVD").c_str())) << "group-writable for the private group only";
    ASSERT_EQ(chmod(dir.file("EVENT.EVD").c_str(), 0644), 0);
    ASSERT_EQ(chown(dir.file("EVENT.EVD").c_str(), 4242, (gid_t)-1), 0);
    EXPECT_FALSE(TkFileIsUsersOwn(dir.file("EVENT.EVD").c_str())) << "another user's file";
    EXPECT_TRUE(TkFileOthersMayChange(dir.file("EVENT.EVD").c_str()));
  }
  EXPECT_FALSE(TkFileIsUsersOwn(dir.file("MISSING.EVD").c_str()));
  EXPECT_FALSE(TkFileOthersMayChange(dir.file("MISSING.EVD").c_str())) << "a file yet to be made is the user's";
  EXPECT_FALSE(TkFileIsUsersOwn(dir.path().c_str())) << "a folder";
}

}  // namespace
