// Tests of replacing files together: links, permission bits and group kept; all or none replaced.
#include "file_replace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "test_temp_dir.h"

namespace {

class ReplaceTest : public ::testing::Test {
 protected:
  // A path inside the test's temporary directory.
  std::string at(const std::string &name) { return dir.file(name); }
  // Names in the directory other than the given ones: staged or backup files left behind.
  std::vector<std::string> leftovers(const std::vector<std::string> &expected) {
    std::vector<std::string> found;
    // Recursive, so leftovers inside shared/ or A.EVT/ are found too.
    for (const auto &entry : std::filesystem::recursive_directory_iterator(dir.path())) {
      std::string name = entry.path().filename();
      if (std::find(expected.begin(), expected.end(), name) == expected.end()) found.push_back(name);
    }
    return found;
  }
  TempDir dir;
};

TEST_F(ReplaceTest, ALinkedSharedFileStaysALinkAndKeepsItsBitsAndGroup) {
  std::filesystem::create_directory(at("shared"));
  dir.write("shared/EVENT.EVD", "old records");
  dir.write("EVENT.EVT", "old index");
  ASSERT_EQ(chmod(at("shared/EVENT.EVD").c_str(), 0664), 0);
  // A group this test's files are not in by default; only the administrator may choose any.
  const gid_t group = getuid() == 0 ? 4242 : getgid();
  // Without root this is the user's own group, which chown allows.
  ASSERT_EQ(chown(at("shared/EVENT.EVD").c_str(), (uid_t)-1, group), 0);
  // EVENT.EVD becomes a link to the shared file; staging resolves it, so the commit renames over
  // shared/EVENT.EVD and not over the link.
  ASSERT_EQ(symlink(at("shared/EVENT.EVD").c_str(), at("EVENT.EVD").c_str()), 0);
  dir.write("TMP.DB", "new records");
  dir.write("TMP.BTR", "new index");

  TKREPLACEMENT r[2];
  ASSERT_EQ(TkStageReplacement(at("TMP.DB").c_str(), at("EVENT.EVD").c_str(), &r[0]), NO_ERROR);
  ASSERT_EQ(TkStageReplacement(at("TMP.BTR").c_str(), at("EVENT.EVT").c_str(), &r[1]), NO_ERROR);
  // Staging only writes a hidden copy beside the real file; nothing is replaced yet.
  EXPECT_EQ(dir.read("EVENT.EVD"), "old records") << "staging changed the target";
  // 99 marks the value as untouched: *failed is written only when a move fails.
  ULONG failed = 99;
  ASSERT_EQ(TkCommitReplacements(r, 2, &failed), NO_ERROR);

  EXPECT_TRUE(std::filesystem::is_symlink(at("EVENT.EVD")));
  EXPECT_EQ(dir.read("shared/EVENT.EVD"), "new records");
  EXPECT_EQ(dir.read("EVENT.EVT"), "new index");
  struct stat st;
  ASSERT_EQ(stat(at("shared/EVENT.EVD").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0664u);
  EXPECT_EQ(st.st_gid, group);
  EXPECT_EQ(dir.read("TMP.DB"), "new records") << "the source is the caller's";
  // No hidden staged (.new) or backup (.old) files remain, in either folder.
  EXPECT_EQ(leftovers({"shared", "EVENT.EVD", "EVENT.EVT", "TMP.DB", "TMP.BTR"}), std::vector<std::string>{});
}

TEST_F(ReplaceTest, WhenALaterMoveFailsTheEarlierTargetsGetTheirOldFilesBack) {
  dir.write("A.EVD", "old records");
  dir.write("A.EVT", "old index");
  dir.write("TMP.DB", "new records");
  dir.write("TMP.BTR", "new index");
  TKREPLACEMENT r[2];
  ASSERT_EQ(TkStageReplacement(at("TMP.DB").c_str(), at("A.EVD").c_str(), &r[0]), NO_ERROR);
  ASSERT_EQ(TkStageReplacement(at("TMP.BTR").c_str(), at("A.EVT").c_str(), &r[1]), NO_ERROR);
  // The index becomes something no file can be moved over.
  ASSERT_EQ(unlink(at("A.EVT").c_str()), 0);
  // Renaming a file over a directory fails, so the second move fails after the first has already
  // been made.
  std::filesystem::create_directory(at("A.EVT"));
  std::filesystem::create_directory(at("A.EVT/inside"));
  ULONG failed = 99;
  EXPECT_NE(TkCommitReplacements(r, 2, &failed), NO_ERROR);
  // Position 1 is the second replacement, the index.
  EXPECT_EQ(failed, 1u);
  // The first target got its old file back from the hard link made just before its move.
  EXPECT_EQ(dir.read("A.EVD"), "old records");
  // The backup was renamed back over the target, and both staged copies were removed.
  EXPECT_EQ(leftovers({"A.EVD", "A.EVT", "inside", "TMP.DB", "TMP.BTR"}), std::vector<std::string>{});
}

TEST_F(ReplaceTest, StagingFailuresLeaveNothingBehind) {
  dir.write("A.EVD", "old records");
  ASSERT_EQ(symlink(at("nowhere").c_str(), at("LINK.EVD").c_str()), 0);
  TKREPLACEMENT r;
  struct Case {
    std::string source, target;
    APIRET rc;
  } cases[] = {
      {at("MISSING.DB"), at("A.EVD"), ERROR_FILE_NOT_FOUND},
      {at("A.EVD"), at("nofolder/A.EVD"), ERROR_PATH_NOT_FOUND},
      {at("A.EVD"), at("LINK.EVD"), ERROR_PATH_NOT_FOUND},
  };
  // A missing source, a missing folder and a link naming nothing each fail without a staged file
  // staying behind.
  for (const Case &c : cases) {
    EXPECT_EQ(TkStageReplacement(c.source.c_str(), c.target.c_str(), &r), c.rc) << c.target;
    // TkStageReplacement clears *r first, so staged is "" even when it fails early.
    EXPECT_STREQ(r.staged, "");
  }
  EXPECT_EQ(leftovers({"A.EVD", "LINK.EVD"}), std::vector<std::string>{});
  // A target that is not there yet is made.
  ASSERT_EQ(TkStageReplacement(at("A.EVD").c_str(), at("NEW.EVT").c_str(), &r), NO_ERROR);
  // A target that did not exist gets no backup; a null failed pointer is allowed.
  ASSERT_EQ(TkCommitReplacements(&r, 1, nullptr), NO_ERROR);
  EXPECT_EQ(dir.read("NEW.EVT"), "old records");
}

}  // namespace
