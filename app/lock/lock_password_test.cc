// Tests of the lock password: hashing, whole-character matching, old records and lost hashes.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <string>

#include "common/preferences.h"
#include "lock/lock_password.h"
#include "pm_prf.h"
#include "test_temp_dir.h"

namespace {

// Each test points XDG_CONFIG_HOME at its own temporary directory, so the profile that the tests
// write, and that profileFile names, lies inside dir. It then resets lock to the default settings.
class LockPasswordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
    DefaultLockSettings(&lock);
  }
  std::string profileFile() const { return dir.path() + "/tockley/user.profile"; }
  TempDir dir;
  LOCKSETTINGS lock;
};

// Turns a char16_t literal into a std::u16string, so the case tables can hold typed text as
// values.
std::u16string u(const char16_t *s) { return s; }
// Hands over the UTF-16 units as the unsigned short code points that LockPasswordMatches takes.
// Each character used here is one unit, so the count of units is the count of characters.
bool matches(const LOCKSETTINGS &lock, const std::u16string &typed) {
  return LockPasswordMatches(&lock, (const unsigned short *)typed.data(), (int)typed.size());
}

// Two hashes of the same password must differ because each gets a fresh salt. Neither hash may
// contain the password, and the record keeps only the length with zero bytes.
TEST_F(LockPasswordTest, StoredAsSaltedHashWithTheRecordBytesZero) {
  ASSERT_TRUE(SetLockPassword(&lock, "abc"));
  const std::string first = LockPasswordHash();
  EXPECT_EQ(first.rfind("$y$", 0), 0u) << first;
  EXPECT_EQ(first.find("abc"), std::string::npos);
  EXPECT_EQ(lock.passwordLength, 3);
  for (UCHAR b : lock.password) EXPECT_EQ(b, 0);
  ASSERT_TRUE(SetLockPassword(&lock, "abc"));
  EXPECT_NE(LockPasswordHash(), first) << "each hash has its own salt";

  ASSERT_TRUE(SaveLockPassword());
  struct stat st;
  ASSERT_EQ(stat(profileFile().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u) << "the profile holds the hash: owner only";
}

// The typed characters against the password "ab\u00e9" (3 characters).
TEST_F(LockPasswordTest, WholeCharactersAreCompared) {
  // These bytes are the UTF-8 form of "abé": 4 bytes but 3 characters, so passwordLength becomes
  // 3.
  ASSERT_TRUE(SetLockPassword(&lock, "ab\xc3\xa9"));
  struct Case {
    std::u16string typed;
    bool match;
  } cases[] = {
      {u(u"ab\u00e9"), true},  {u(u"ab\u00e9xyz"), true},  // characters beyond the length are not looked at
      {u(u"ab"), false},                                   // too short
      {u(u"abi"), false},                                  // 0xE9 without bit 7 would be 'i'
      {u(u"ab\u01e9"), false},                             // same low byte, another character
      {u(u"AB\u00e9"), false},
  };
  // The typed length is printed on a failure to tell the cases apart.
  for (const Case &c : cases) EXPECT_EQ(matches(lock, c.typed), c.match) << (int)c.typed.size();
  // "elevenchars" has 11 characters, one over the limit of 10, so SetLockPassword refuses it.
  EXPECT_FALSE(SetLockPassword(&lock, "elevenchars"));
  ASSERT_TRUE(SetLockPassword(&lock, ""));
  // Once the empty password has cleared the password, any typed text matches.
  EXPECT_TRUE(matches(lock, u(u"anything")));
}

TEST_F(LockPasswordTest, OldShiftedRecordIsConvertedOnLoad) {
  const char old[] = "key";
  // An old record kept each password byte shifted left by one. For example, 'k' (0x6B) is stored
  // as 0xD6.
  for (int i = 0; i < 3; i++) lock.password[i] = (UCHAR)(old[i] << 1);
  lock.passwordLength = 3;
  lock.passwordRequired = 1;
  EXPECT_EQ(LoadLockPassword(&lock), LockPasswordLoad::Converted);
  for (UCHAR b : lock.password) EXPECT_EQ(b, 0);
  EXPECT_EQ(lock.passwordRequired, 1);
  EXPECT_TRUE(matches(lock, u(u"key")));
  EXPECT_FALSE(matches(lock, u(u"kex")));

  // Saved and loaded again, the hash is read back from its key.
  ASSERT_TRUE(SaveLockPassword());
  // The second load finds a sound hash under the key, so nothing needs mending and the result is
  // Ok.
  EXPECT_EQ(LoadLockPassword(&lock), LockPasswordLoad::Ok);
  EXPECT_TRUE(matches(lock, u(u"key")));
  EXPECT_FALSE(matches(lock, u(u"kez")));
}

TEST_F(LockPasswordTest, MissingOrDamagedHashNeverLocksTheUserOut) {
  // The three cases are no stored value (nullptr with length 0, traced as "(missing)"), text
  // without the hash prefix, and a hash that is damaged after its prefix.
  const char *stored[] = {nullptr, "plain", "$y$j9T$broken"};
  for (const char *hash : stored) {
    SCOPED_TRACE(hash ? hash : "(missing)");
    PrfWriteProfileData(HINI_USERPROFILE, PROFILE_APP, LOCK_PASSWORD_KEY, hash, hash ? (ULONG)strlen(hash) : 0);
    DefaultLockSettings(&lock);
    // A length of 4 with "required" set, but no sound hash, is the state that LoadLockPassword
    // must undo.
    lock.passwordLength = 4;
    lock.passwordRequired = 1;
    EXPECT_EQ(LoadLockPassword(&lock), LockPasswordLoad::Lost);
    EXPECT_EQ(lock.passwordLength, 0);
    EXPECT_EQ(lock.passwordRequired, 0);
    // The result is no password at all, so even empty input unlocks.
    EXPECT_TRUE(matches(lock, u(u"")));
  }
}

}  // namespace
