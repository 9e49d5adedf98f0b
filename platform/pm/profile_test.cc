// User profile tests: byte-exact round trips, strings and numbers, deletion and lists, other
// processes reading and writing the same file, atomic replacement and damaged files.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "pm_prf.h"

namespace {

class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // Each test gets a fresh temporary directory as XDG_CONFIG_HOME, so the profile at path()
    // starts absent and no test sees another's entries.
    qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());
  }
  QString path() const { return dir_.path() + "/tockley/user.profile"; }
  // Fills a room-sized buffer with 0xAA and returns only the first `length` bytes, the count
  // PrfQueryProfileData reports back; the default room of 1 << 17 (131072) holds the 70256-byte
  // "large" entry.
  std::string readData(const char *app, const char *key, ULONG room = 1 << 17, BOOL *ok = nullptr) {
    std::string buffer(room, '\xAA');
    ULONG length = room;
    BOOL result = PrfQueryProfileData(HINI_USERPROFILE, app, key, buffer.data(), &length);
    if (ok) *ok = result;
    return buffer.substr(0, length);
  }
  // Runs body in a child process; answers its exit code.
  static int inChild(const std::function<int()> &body) {
    // The child runs body and leaves through _exit, so it skips atexit handlers and static
    // destructors it copied from the parent.
    pid_t pid = fork();
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    // Only the low eight bits of body's value survive as the exit code; a child killed by a signal
    // gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  QTemporaryDir dir_;
};

TEST_F(ProfileTest, DataRoundTripsByteForByte) {
  std::string allBytes;
  // Every char value once, in order, NUL included.
  for (int i = 0; i < 256; i++) allBytes += static_cast<char>(i);
  std::string record(340, '\0');
  // 340 bytes, mostly NUL, with byte i set to i at offsets 0, 7, 14, ..., so any string-style
  // handling of the value would cut it short.
  for (size_t i = 0; i < record.size(); i += 7) record[i] = static_cast<char>(i);
  const std::pair<const char *, std::string> values[] = {
      {"empty", ""}, {"all bytes", allBytes}, {"Preferences", record}, {"large", std::string(70000, 'x') + allBytes}};
  // Sizes are passed explicitly, so embedded NULs must be stored as they are.
  for (auto &[key, value] : values)
    ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, "TOCKLEY", key, value.data(), value.size())) << key;
  for (auto &[key, value] : values) {
    SCOPED_TRACE(key);
    BOOL ok;
    EXPECT_EQ(readData("TOCKLEY", key, 1 << 17, &ok), value);
    EXPECT_TRUE(ok);
    // No value has size 1 (they are 0, 256, 340 and 70256), so a query that left size untouched
    // would fail here.
    ULONG size = 1;
    EXPECT_TRUE(PrfQueryProfileSize(HINI_USERPROFILE, "TOCKLEY", key, &size));
    EXPECT_EQ(size, value.size());
  }
  // A buffer smaller than the entry gets what fits and FALSE.
  BOOL ok;
  EXPECT_EQ(readData("TOCKLEY", "all bytes", 10, &ok), allBytes.substr(0, 10));
  EXPECT_FALSE(ok);
  // Missing entries, bad names and unknown profiles.
  EXPECT_EQ(readData("TOCKLEY", "absent", 10, &ok), "");
  EXPECT_FALSE(ok);
  ULONG length = 4;
  // A null application name fails even with a null buffer.
  EXPECT_FALSE(PrfQueryProfileData(HINI_USERPROFILE, nullptr, "large", nullptr, &length));
  EXPECT_FALSE(PrfWriteProfileData(HINI_USERPROFILE, "", "k", "v", 1));
  EXPECT_FALSE(PrfWriteProfileData(0x1234, "A", "k", "v", 1));
}

TEST_F(ProfileTest, StringsNumbersDeletionAndLists) {
  // A second application, so the application list below has two names.
  ASSERT_TRUE(PrfWriteProfileString(HINI_USERPROFILE, "PM_ControlPanel", "LogoDisplayTime", "3000"));
  ASSERT_TRUE(PrfWriteProfileString(HINI_USERPROFILE, "TOCKLEY", "Name", "kitchen"));
  ASSERT_TRUE(PrfWriteProfileString(HINI_USERPROFILE, "TOCKLEY", "Odd", " -12x"));
  ASSERT_TRUE(PrfWriteProfileString(HINI_USERPROFILE, "TOCKLEY", "Word", "abc"));
  // " -12x" parses as -12: leading blanks and a sign are taken and parsing stops at the first
  // non-digit; "abc", a missing key and a missing application give the default.
  const std::tuple<const char *, const char *, LONG> numbers[] = {{"PM_ControlPanel", "LogoDisplayTime", 3000},
                                                                  {"TOCKLEY", "Odd", -12},
                                                                  {"TOCKLEY", "Word", -1},
                                                                  {"TOCKLEY", "Missing", -1},
                                                                  {"Nobody", "Name", -1}};
  for (auto &[app, key, expected] : numbers)
    EXPECT_EQ(PrfQueryProfileInt(HINI_USERPROFILE, app, key, -1), expected) << key;
  char text[8];
  // The result counts the terminating NUL: "kitchen" is 7 characters plus 1, exactly filling text.
  EXPECT_EQ(PrfQueryProfileString(HINI_USERPROFILE, "TOCKLEY", "Name", "dflt", text, sizeof text), 8u);
  EXPECT_STREQ(text, "kitchen");
  // A room of 4 truncates to "kit" plus NUL and still reports 4.
  EXPECT_EQ(PrfQueryProfileString(HINI_USERPROFILE, "TOCKLEY", "Name", "dflt", text, 4), 4u);
  EXPECT_STREQ(text, "kit");
  EXPECT_EQ(PrfQueryProfileString(HINI_USERPROFILE, "TOCKLEY", "None", "dflt", text, sizeof text), 5u);
  EXPECT_STREQ(text, "dflt");
  // With no entry and a null default, nothing is copied and 0 is returned.
  EXPECT_EQ(PrfQueryProfileString(HINI_USERPROFILE, "TOCKLEY", "None", nullptr, text, sizeof text), 0u);
  // Key and application lists: names ended by NUL, then a final NUL.
  char list[64];
  // A null key lists the application's keys: 5 + 4 + 5 bytes of names plus the final NUL is 15.
  ULONG n = PrfQueryProfileString(HINI_USERPROFILE, "TOCKLEY", nullptr, nullptr, list, sizeof list);
  EXPECT_EQ(std::string(list, n), std::string("Name\0Odd\0Word\0\0", 15));
  ULONG size;
  // With a null key the size is that of the key list, the same 15.
  ASSERT_TRUE(PrfQueryProfileSize(HINI_USERPROFILE, "TOCKLEY", nullptr, &size));
  EXPECT_EQ(size, 15u);
  // Both names null lists applications: 16 + 8 + 1 = 25 bytes.
  n = PrfQueryProfileString(HINI_USERPROFILE, nullptr, nullptr, nullptr, list, sizeof list);
  EXPECT_EQ(std::string(list, n), std::string("PM_ControlPanel\0TOCKLEY\0\0", 25));
  // A short buffer gets the whole names that fit and the final NUL, and nothing past its end.
  struct Short {
    ULONG size;
    std::string list;
  } shorts[] = {{20, std::string("PM_ControlPanel\0\0", 17)}, {2, std::string("\0", 1)}, {1, std::string("\0", 1)}};
  for (const Short &c : shorts) {
    // Prefilling with 'x' lets list[c.size] show any write past the room given.
    memset(list, 'x', sizeof list);
    n = PrfQueryProfileString(HINI_USERPROFILE, nullptr, nullptr, nullptr, list, c.size);
    EXPECT_EQ(std::string(list, n), c.list) << c.size;
    EXPECT_EQ(list[c.size], 'x') << c.size;
  }
  // Deleting a key, then a whole application.
  ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, "TOCKLEY", "Odd", nullptr, 0));
  EXPECT_EQ(PrfQueryProfileInt(HINI_USERPROFILE, "TOCKLEY", "Odd", 5), 5);
  EXPECT_EQ(PrfQueryProfileInt(HINI_USERPROFILE, "TOCKLEY", "Word", 5), 5);  // "abc" is no number
  // A null key with null data deletes the whole application, but the other application is kept.
  ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, "TOCKLEY", nullptr, nullptr, 0));
  EXPECT_FALSE(PrfQueryProfileSize(HINI_USERPROFILE, "TOCKLEY", "Name", &size));
  EXPECT_EQ(PrfQueryProfileInt(HINI_USERPROFILE, "PM_ControlPanel", "LogoDisplayTime", 0), 3000);
}

// Another process reads what this one wrote and its own writes come back here; two processes
// writing at once lose nothing.
TEST_F(ProfileTest, OtherProcessesShareTheProfile) {
  // Three bytes with an embedded NUL.
  ASSERT_TRUE(PrfWriteProfileData(HINI_USERPROFILE, "TOCKLEY", "Shared", "\x01\x00\x02", 3));
  int child = inChild([] {
    char buffer[8];
    ULONG length = sizeof buffer;
    if (!PrfQueryProfileData(HINI_USERPROFILE, "TOCKLEY", "Shared", buffer, &length)) return 1;
    if (length != 3 || memcmp(buffer, "\x01\x00\x02", 3) != 0) return 2;
    // Exit codes 1, 2 and 3 tell which step in the child failed.
    return PrfWriteProfileString(HINI_USERPROFILE, "TOCKLEY", "FromChild", "yes") ? 0 : 3;
  });
  ASSERT_EQ(child, 0);
  char text[8];
  // The parent must see the child's write through the file, not through anything it held before
  // the fork.
  PrfQueryProfileString(HINI_USERPROFILE, "TOCKLEY", "FromChild", "", text, sizeof text);
  EXPECT_STREQ(text, "yes");

  constexpr int kKeys = 30;
  std::vector<pid_t> writers;
  // Both writers are forked before either is waited on, so their writes to application Race
  // overlap; every key name is distinct and each is stored as its own value.
  for (int w = 0; w < 2; w++) {
    pid_t pid = fork();
    if (pid == 0) {
      for (int k = 0; k < kKeys; k++) {
        std::string key = "w" + std::to_string(w) + "k" + std::to_string(k);
        if (!PrfWriteProfileData(HINI_USERPROFILE, "Race", key.c_str(), key.data(), key.size())) _exit(1);
      }
      _exit(0);
    }
    writers.push_back(pid);
  }
  for (pid_t pid : writers) {
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  for (int w = 0; w < 2; w++)
    for (int k = 0; k < kKeys; k++) {
      std::string key = "w" + std::to_string(w) + "k" + std::to_string(k);
      // Every key of both writers must be present; a writer that rewrote the file from a stale
      // read would drop the other's keys.
      EXPECT_EQ(readData("Race", key.c_str()), key);
    }
}

// Writes replace the file whole (no temporary left behind); a damaged file reads as empty, is
// kept aside as user.profile.bad, and the next write makes a good one.
TEST_F(ProfileTest, AtomicWritesAndDamagedFiles) {
  ASSERT_TRUE(PrfWriteProfileString(HINI_USERPROFILE, "TOCKLEY", "A", "1"));
  ASSERT_TRUE(PrfWriteProfileString(HINI_USERPROFILE, "TOCKLEY", "B", "2"));
  // After two writes only user.profile is in the directory, with no temporary file left over.
  EXPECT_EQ(QDir(dir_.path() + "/tockley").entryList(QDir::Files), QStringList{"user.profile"});
  QFile good(path());
  ASSERT_TRUE(good.open(QIODevice::ReadOnly));
  // A valid file's bytes, used to build the damaged variants.
  QByteArray bytes = good.readAll();
  good.close();
  // Plain text, the valid file short by one byte, the valid file with one byte appended, and a
  // twelve-byte buffer beginning with TKPRF001.
  const QByteArray damaged[] = {"garbage", bytes.left(bytes.size() - 1), bytes + "x",
                                QByteArray("TKPRF001\xff\xff\xff\x7f", 12)};
  for (const QByteArray &bad : damaged) {
    QFile file(path());
    // Writes straight to the file, going around the profile calls.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bad);
    file.close();
    // A damaged file reads as empty, so the earlier "A" is gone.
    EXPECT_EQ(PrfQueryProfileInt(HINI_USERPROFILE, "TOCKLEY", "A", -1), -1);
    ASSERT_TRUE(PrfWriteProfileString(HINI_USERPROFILE, "TOCKLEY", "C", "3"));
    EXPECT_EQ(PrfQueryProfileInt(HINI_USERPROFILE, "TOCKLEY", "C", -1), 3);
    QFile kept(path() + ".bad");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The kept copy holds the exact damaged bytes of this round.
    EXPECT_EQ(kept.readAll(), bad);
  }
}

}  // namespace
