// Thin file, clock and memory primitives that every part of the engine goes through.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "db_codes.h"
#include "dos_file.h"
#include "dos_time.h"

constexpr ULONG kLockTimeoutMs = 2000;  // every byte-range lock of the engine waits this long
constexpr int kOpenAttempts = 3;        // Open tries this often ...
constexpr ULONG kOpenRetryMs = 100;     // ... sleeping this long after each failed attempt

// File names: at most kMaxFileName characters as given; the default extension may add up to
// four more, so a buffer of kFileNameBuffer bytes holds any name the rule produces.
constexpr size_t kMaxFileName = 255;
constexpr size_t kFileNameBuffer = kMaxFileName + 4 + 1;
constexpr const char *kRecordFileExtension = ".DB";
constexpr const char *kIndexFileExtension = ".BTR";

// Lock actions of LockHandle.
constexpr int16_t kUnlockRange = 0;
constexpr int16_t kLockRange = 1;

// The default-extension rule: find the last '\' or '/' (the whole name when there is none);
// when no '.' follows it, append `extension`. Writes the result, NUL-terminated, to `out`
// (kFileNameBuffer bytes). Returns false, leaving `out` empty, when `name` is null or longer
// than kMaxFileName characters: such names are refused, never cut (DBOPEN and DBCREATE answer
// -100 for them).
bool ApplyDefaultExtension(const char *name, const char *extension, char *out);

// Result codes are those of db_codes.h; the index code maps kErrRead, kErrSeek and kErrWrite
// to its own kErrIndexRead, kErrIndexSeek and kErrIndexWrite where it reports index errors.

// DosOpen with size 0, FILE_NORMAL, no extended attributes; up to kOpenAttempts attempts with
// a kOpenRetryMs sleep after each failure. Returns 0 and stores the OS handle in *handle, or
// kErrOpenAccess when the last error was 5 or 12, else kErrOpen.
int16_t Open(const char *name, HFILE *handle, ULONG openFlags, ULONG openMode);

// DosClose; callers never look at a failure, so there is no result.
void Close(HFILE handle);

// DosRead of exactly `length` bytes at the current position: 0, or kErrRead when the call
// fails or fewer bytes arrive (a byte-range lock held through another open also fails here).
int16_t Read(HFILE handle, void *buffer, uint16_t length);

// DosWrite of `length` bytes, then DosResetBuffer whatever happened, so what was written is on
// disk before the call returns: 0, or kErrWrite when the call fails or fewer bytes go out.
int16_t Write(HFILE handle, const void *buffer, uint16_t length);

// DosSetFilePtr to `offset` from the start of the file: 0 or kErrSeek. The new position is
// stored in *position when it is not null.
int16_t SeekHandle(HFILE handle, ULONG offset, ULONG *position = nullptr);

// The file's size in bytes (a seek by 0 from the end, which leaves the position there),
// 0 on failure.
ULONG FileSizeHandle(HFILE handle);

// DosSetFileLocks on [offset, offset + range), exclusive, kLockTimeoutMs time-out.
// action kLockRange locks: 0 or kErrLock; kUnlockRange unlocks: 0 or kErrUnlock.
int16_t LockHandle(HFILE handle, ULONG offset, ULONG range, int16_t action);

// Today's date from DosGetDateTime: day 1-31, month 1-12, year - 1900 in one byte.
void GetDate(uint8_t *day, uint8_t *month, uint8_t *year);

// DosSleep.
void Sleep(ULONG milliseconds);

// Heap allocation (null when out of memory) and release (a null pointer is ignored).
void *MemAlloc(size_t size);
void MemFree(void *pointer);
