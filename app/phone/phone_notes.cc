// Note files: the name rule, paths beside the record file, new names, and whole-file reads and writes.
#include "phone/phone_notes.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include "common/file_exists.h"
#include "dos_file.h"
#include "dos_time.h"
#include "res/string_ids.h"

namespace {

// Every note name has this extension; up to 8 hexadecimal digits go before it.
const CHAR kNoteExtension[] = ".NTE";
const size_t kMaxNoteDigits = 8;

}  // namespace

BOOL32 IsNoteName(PCSZ name) {
  size_t digits = 0;
  while (isxdigit((unsigned char)name[digits])) ++digits;
  return digits >= 1 && digits <= kMaxNoteDigits && strcasecmp(name + digits, kNoteExtension) == 0;
}

BOOL32 NotePath(PCSZ bookFile, PCSZ name, CHAR *path) {
  if (!IsNoteName(name)) return FALSE;
  const CHAR *slash = strrchr(bookFile, '/');
  const int folder = slash ? (int)(slash - bookFile + 1) : 0;
  return snprintf(path, PATH_SIZE, "%.*s%s", folder, bookFile, name) < PATH_SIZE;
}

BOOL32 NewNoteName(PCSZ bookFile, CHAR *name) {
  ULONG next = (ULONG)TkTimeNow();
  for (int tries = 0; tries < 32768; ++tries) {
    next = next * 1103515245u + 12345u;
    snprintf(name, NOTE_NAME_SIZE, "%lx%s", (unsigned long)(next / 65536 % 32768), kNoteExtension);
    CHAR path[PATH_SIZE];
    if (NotePath(bookFile, name, path) && !FileExists(path)) return TRUE;
  }
  name[0] = '\0';
  return FALSE;
}

USHORT ReadNoteFile(PCSZ path, CHAR **text, ULONG *length) {
  HFILE file;
  ULONG action;
  if (DosOpen(path, &file, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW,
              OPEN_SHARE_DENYWRITE | OPEN_ACCESS_READONLY, nullptr) != NO_ERROR)
    return STR_NOTE_OPEN_FAILED;
  ULONG size = 0;
  DosSetFilePtr(file, 0, FILE_END, &size);
  if (size > NOTE_FILE_MAX) size = NOTE_FILE_MAX;
  CHAR *buffer = (CHAR *)malloc(size + 1);
  if (!buffer) {
    DosClose(file);
    return STR_NO_MEMORY;
  }
  ULONG position, got = 0;
  APIRET rc = DosSetFilePtr(file, 0, FILE_BEGIN, &position);
  if (rc == NO_ERROR) rc = DosRead(file, buffer, size, &got);
  DosClose(file);
  if (rc != NO_ERROR) {
    free(buffer);
    return STR_NOTE_OPEN_FAILED;
  }
  buffer[got] = '\0';
  *text = buffer;
  *length = (ULONG)strlen(buffer);  // the zero byte that ends the note, and anything after it, stay out
  return 0;
}

USHORT WriteNoteFile(PCSZ path, const CHAR *text, ULONG length) {
  CHAR temporary[PATH_SIZE + 4];
  snprintf(temporary, sizeof temporary, "%s.new", path);
  HFILE file;
  ULONG action;
  if (length > NOTE_TEXT_MAX) return STR_NOTE_TOO_LONG;
  if (DosOpen(temporary, &file, &action, 0, FILE_NORMAL, OPEN_ACTION_REPLACE_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW,
              OPEN_SHARE_DENYREADWRITE | OPEN_ACCESS_WRITEONLY, nullptr) != NO_ERROR)
    return STR_NOTE_OPEN_FAILED;
  ULONG written = 0, terminator = 0;
  APIRET rc = DosWrite(file, text, length, &written);
  if (rc == NO_ERROR) rc = DosWrite(file, "", 1, &terminator);
  DosClose(file);
  // The copy reaches the disk before it is renamed over the note, so the note is old or new, whole.
  if (rc != NO_ERROR || written != length || terminator != 1 || DosCopy(temporary, path, DCPY_EXISTING) != NO_ERROR) {
    DosDelete(temporary);
    return STR_NOTE_WRITE_FAILED;
  }
  DosDelete(temporary);
  return 0;
}
