// The screen lock's password: kept only as a salted slow hash under its own profile key.
#pragma once
#include <string>

#include "common/preferences.h"

// The profile key (application PROFILE_APP) holding the hash; the "LOCK" record keeps the
// password's length with its password bytes zero.
#define LOCK_PASSWORD_KEY "LOCK PASSWORD"

// What LoadLockPassword found.
enum class LockPasswordLoad {
  Ok,         // no password, or a sound hash
  Converted,  // an old record with the password in it: now hashed, the record's bytes cleared
  Lost        // a password was set but its hash is missing or damaged: no password now
};

// Reads the hash for the settings just decoded and mends them: an old record's shifted password
// is hashed; a length without a sound hash becomes no password with "required" cleared (the user
// is never locked out by a lost hash). The caller saves the settings after anything but Ok.
LockPasswordLoad LoadLockPassword(LOCKSETTINGS *lock);
// Writes the current hash (or removes the key when there is none). FALSE when it cannot be written.
bool SaveLockPassword(void);
// Sets the password (UTF-8, at most 10 characters; empty clears it): a fresh salt and hash, the
// length in characters into the settings, their password bytes zero. FALSE when hashing failed
// (the settings are then unchanged).
bool SetLockPassword(LOCKSETTINGS *lock, const std::string &utf8);
// TRUE when the first passwordLength characters of typed (Unicode code points) are the password;
// characters beyond are not looked at. Anything matches when no password is set.
bool LockPasswordMatches(const LOCKSETTINGS *lock, const unsigned short *typed, int count);

// For tests: the hash held in memory ("" when none).
const std::string &LockPasswordHash(void);
