// The user profile: per-user settings, application -> key -> bytes, in one file (no Qt here).
#pragma once
#include "pmdef.h"

#ifdef __cplusplus
extern "C" {
#endif

// The user profile is $XDG_CONFIG_HOME/tockley/user.profile (default ~/.config/tockley/), read once
// per process and rewritten whole on every write: a temporary file beside it, flushed to disk,
// then renamed over it, so a crash leaves the old or the new profile, never half of one.
// Calls are safe from any thread (one lock guards the profile).
#define HINI_PROFILE ((HINI)0)
#define HINI_USERPROFILE ((HINI)0xFFFFFFFFUL)
#define HINI_SYSTEMPROFILE ((HINI)0xFFFFFFFEUL)

// Copies the entry's bytes into pBuffer; *pulBufferLength in: its size, out: the bytes copied.
// FALSE when the entry is missing (*pulBufferLength 0) or longer than the buffer (the part that
// fits is copied).
BOOL PrfQueryProfileData(HINI hini, PCSZ pszApp, PCSZ pszKey, PVOID pBuffer, PULONG pulBufferLength);
// *pulReqLen = the entry's size in bytes. FALSE when missing. With pszKey NULL: the size of the
// list of the application's keys; with pszApp NULL too: of the list of applications.
BOOL PrfQueryProfileSize(HINI hini, PCSZ pszApp, PCSZ pszKey, PULONG pulReqLen);
// Copies the entry as text (at most ulBufferMax - 1 bytes and a terminator), pszDefault (may be
// NULL) when missing; answers the bytes copied including the terminator. With pszKey NULL:
// the keys of pszApp, each ended by a NUL, and a final NUL.
ULONG PrfQueryProfileString(HINI hini, PCSZ pszApp, PCSZ pszKey, PCSZ pszDefault, PVOID pBuffer, ULONG ulBufferMax);
// The entry read as a decimal number (leading blanks and a sign allowed); sDefault when missing
// or not a number.
LONG PrfQueryProfileInt(HINI hini, PCSZ pszApp, PCSZ pszKey, LONG sDefault);
// Stores ulDataLen bytes; pBuffer NULL deletes the key, pszKey NULL deletes the application.
// FALSE when the profile cannot be written (the previous file is then kept unchanged).
BOOL PrfWriteProfileData(HINI hini, PCSZ pszApp, PCSZ pszKey, PCVOID pData, ULONG ulDataLen);
// Stores the text with its terminator; NULL pszData deletes the key.
BOOL PrfWriteProfileString(HINI hini, PCSZ pszApp, PCSZ pszKey, PCSZ pszData);

#ifdef __cplusplus
}
#endif
