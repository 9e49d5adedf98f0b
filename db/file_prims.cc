// The engine's file, clock and memory primitives over the OS file and clock services.
#include "file_prims.h"

#include <assert.h>
#include <stdlib.h>
#include <string.h>

bool ApplyDefaultExtension(const char *name, const char *extension, char *out) {
  out[0] = '\0';
  if (name == nullptr) return false;
  size_t length = strnlen(name, kMaxFileName + 1);
  if (length > kMaxFileName) return false;
  memcpy(out, name, length + 1);
  // The base name starts after the last separator; the system's '\' and Linux's '/' both count.
  const char *base = out;
  for (const char *p = out; *p != '\0'; ++p) {
    if (*p == '\\' || *p == '/') base = p + 1;
  }
  size_t extensionLength = strlen(extension);
  assert(length + extensionLength < kFileNameBuffer);  // extensions are at most four characters
  if (strchr(base, '.') == nullptr) memcpy(out + length, extension, extensionLength + 1);
  return true;
}

int16_t Open(const char *name, HFILE *handle, ULONG openFlags, ULONG openMode) {
  APIRET rc = NO_ERROR;
  for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
    ULONG action = 0;
    rc = DosOpen(name, handle, &action, 0, FILE_NORMAL, openFlags, openMode, nullptr);
    if (rc == NO_ERROR) return 0;
    Sleep(kOpenRetryMs);
  }
  *handle = 0;
  return (rc == ERROR_ACCESS_DENIED || rc == ERROR_INVALID_ACCESS) ? kErrOpenAccess : kErrOpen;
}

void Close(HFILE handle) { DosClose(handle); }

int16_t Read(HFILE handle, void *buffer, uint16_t length) {
  ULONG actual = 0;
  if (DosRead(handle, buffer, length, &actual) != NO_ERROR || actual < length) return kErrRead;
  return 0;
}

int16_t Write(HFILE handle, const void *buffer, uint16_t length) {
  ULONG actual = 0;
  APIRET rc = DosWrite(handle, buffer, length, &actual);
  APIRET flushed = DosResetBuffer(handle);
  if (rc != NO_ERROR || actual < length || flushed != NO_ERROR) return kErrWrite;
  return 0;
}

int16_t SeekHandle(HFILE handle, ULONG offset, ULONG *position) {
  ULONG actual = 0;
  // The OS call takes a signed offset; anything past 2 GiB is outside every engine file.
  if (offset > 0x7fffffffUL) return kErrSeek;
  if (DosSetFilePtr(handle, (LONG)offset, FILE_BEGIN, &actual) != NO_ERROR) return kErrSeek;
  if (position != nullptr) *position = actual;
  return 0;
}

ULONG FileSizeHandle(HFILE handle) {
  ULONG size = 0;
  if (DosSetFilePtr(handle, 0, FILE_END, &size) != NO_ERROR) return 0;
  return size;
}

int16_t LockHandle(HFILE handle, ULONG offset, ULONG range, int16_t action) {
  if (offset > 0x7fffffffUL || range > 0x7fffffffUL) return action == kLockRange ? kErrLock : kErrUnlock;
  FILELOCK rangeLock = {(LONG)offset, (LONG)range};
  FILELOCK none = {0, 0};  // a zero range means "nothing" on that side of the call
  if (action == kLockRange) {
    return DosSetFileLocks(handle, &none, &rangeLock, kLockTimeoutMs, 0) == NO_ERROR ? 0 : kErrLock;
  }
  return DosSetFileLocks(handle, &rangeLock, &none, kLockTimeoutMs, 0) == NO_ERROR ? 0 : kErrUnlock;
}

void GetDate(uint8_t *day, uint8_t *month, uint8_t *year) {
  DATETIME now = {};
  DosGetDateTime(&now);
  *day = now.day;
  *month = now.month;
  *year = (uint8_t)(now.year - 1900);
}

void Sleep(ULONG milliseconds) { DosSleep(milliseconds); }

void *MemAlloc(size_t size) { return malloc(size); }

void MemFree(void *pointer) { free(pointer); }
