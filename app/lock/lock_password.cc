// The screen lock's password: yescrypt hashes through libxcrypt, stored under a profile key.
#include "lock/lock_password.h"

#include <crypt.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include "pm_prf.h"

namespace {

// The same prefix asks crypt_gensalt for a yescrypt setting and is required at the start of a
// stored hash.
const char kHashPrefix[] = "$y$";  // yescrypt
// The hash held in memory; empty means no password is set.
std::string storedHash;

// Code points as UTF-8.
std::string toUtf8(const unsigned short *chars, int count) {
  std::string out;
  for (int i = 0; i < count; i++) {
    unsigned c = chars[i];
    if (c < 0x80) {
      out += (char)c;
    } else if (c < 0x800) {
      out += (char)(0xC0 | (c >> 6));
      out += (char)(0x80 | (c & 0x3F));
    } else {
      out += (char)(0xE0 | (c >> 12));
      out += (char)(0x80 | ((c >> 6) & 0x3F));
      out += (char)(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Characters (not bytes) of a UTF-8 text.
int countCharacters(const std::string &utf8) {
  // Counts the bytes that are not 10xxxxxx continuations, so "äö" (four bytes) counts 2.
  int n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) n++;
  return n;
}

// crypt_rn of phrase with setting; "" on failure (libxcrypt answers "*..." then).
std::string hashWith(const std::string &phrase, const char *setting) {
  struct crypt_data data;
  memset(&data, 0, sizeof data);
  const char *out = crypt_rn(phrase.c_str(), setting, &data, sizeof data);
  if (!out || out[0] == '*') return "";
  return out;
}

bool soundHash(const std::string &hash) {
  // Hashing an empty phrase with the stored hash as its setting succeeds only when the setting
  // parses.
  return hash.compare(0, sizeof kHashPrefix - 1, kHashPrefix) == 0 && hashWith("", hash.c_str()) != "";
}

}  // namespace

const std::string &LockPasswordHash(void) { return storedHash; }

bool SetLockPassword(LOCKSETTINGS *lock, const std::string &utf8) {
  const int length = countCharacters(utf8);
  // The limit is in characters, and an empty text clears the password.
  if (length > 10) return false;
  std::string hash;
  if (length > 0) {
    // With a count of 0 and no random bytes given, libxcrypt picks the cost and the salt; the
    // result is allocated, so it is freed below.
    char *salt = crypt_gensalt_ra(kHashPrefix, 0, nullptr, 0);
    if (!salt) return false;
    hash = hashWith(utf8, salt);
    free(salt);
    if (hash.empty()) return false;
  }
  storedHash = hash;
  // The record keeps only the length, and the hash stays in memory until SaveLockPassword.
  memset(lock->password, 0, sizeof lock->password);
  lock->passwordLength = (USHORT)length;
  return true;
}

bool LockPasswordMatches(const LOCKSETTINGS *lock, const unsigned short *typed, int count) {
  // With no password set, any input matches.
  if (lock->passwordLength == 0 || storedHash.empty()) return true;
  if (count < lock->passwordLength) return false;
  // Only the first passwordLength characters typed are hashed.
  std::string again = hashWith(toUtf8(typed, lock->passwordLength), storedHash.c_str());
  return !again.empty() && again == storedHash;
}

// Old records hold each character shifted left one bit (so only 7-bit characters survive).
LockPasswordLoad LoadLockPassword(LOCKSETTINGS *lock) {
  storedHash.clear();
  const size_t oldLength = strnlen((const char *)lock->password, sizeof lock->password);
  if (oldLength > 0) {
    unsigned short chars[sizeof lock->password];
    const int count = std::min<int>((int)oldLength, lock->passwordLength);
    // Shifting right one bit undoes the old encoding.
    for (int i = 0; i < count; i++) chars[i] = (unsigned short)(lock->password[i] >> 1);
    // A successful conversion zeroes the old slot, so the next load takes the profile path; a
    // failure falls through to it.
    if (SetLockPassword(lock, toUtf8(chars, count))) return LockPasswordLoad::Converted;
  }
  CHAR hash[CRYPT_OUTPUT_SIZE] = {};
  // One byte is kept back, so the zeroed buffer stays NUL-terminated.
  ULONG size = sizeof hash - 1;
  if (lock->passwordLength == 0) {
    memset(lock->password, 0, sizeof lock->password);
    return LockPasswordLoad::Ok;
  }
  if (PrfQueryProfileData(HINI_USERPROFILE, PROFILE_APP, LOCK_PASSWORD_KEY, hash, &size) && soundHash(hash)) {
    storedHash = hash;
    return LockPasswordLoad::Ok;
  }
  // A missing or unsound hash drops the password and its requirement.
  memset(lock->password, 0, sizeof lock->password);
  lock->passwordLength = 0;
  lock->passwordRequired = 0;
  return LockPasswordLoad::Lost;
}

bool SaveLockPassword(void) {
  if (storedHash.empty()) {
    PrfWriteProfileData(HINI_USERPROFILE, PROFILE_APP, LOCK_PASSWORD_KEY, nullptr, 0);  // no key is fine too
    return true;
  }
  // No NUL is written; the loader's zeroed buffer supplies it.
  return PrfWriteProfileData(HINI_USERPROFILE, PROFILE_APP, LOCK_PASSWORD_KEY, (PVOID)storedHash.c_str(),
                             (ULONG)storedHash.size());
}
