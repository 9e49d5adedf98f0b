// Remapping the phone book links of event and to-do files after a pack.
#include "phone/phone_links.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include "common/current_files.h"
#include "common/file_exists.h"
#include "common/messages.h"
#include "phone/phone_store.h"
#include "tkstore.h"

namespace {

// The number of the field called name in the open record file, or -1 (also for a field too long
// for the buffers its text is read into).
SHORT fieldNumber(SHORT db, PCSZ name) {
  FLDDATA field;
  for (SHORT i = 0; FLDINFO(db, i, &field) == 0; ++i)
    if (strcasecmp(field.name, name) == 0) return field.length < PATH_SIZE ? i : -1;
  return -1;
}

// The archive pair's record file of a to-do file: an extension ".TDD" (in any case) becomes
// ".ARD", any other name gets ".ARD" appended.
void archiveName(PCSZ todoFile, CHAR *archive) {
  const CHAR *slash = strrchr(todoFile, '/');
  const CHAR *dot = strrchr(slash ? slash : todoFile, '.');
  const int stem = dot && strcasecmp(dot, ".TDD") == 0 ? (int)(dot - todoFile) : (int)strlen(todoFile);
  snprintf(archive, PATH_SIZE, "%.*s.ARD", stem, todoFile);
}

// Rewrites the link of record i when it changes; answers 1 when it did, 0, or the engine code.
SHORT remapRecord(SHORT db, LONG i, SHORT link, SHORT book, PCSZ bookFile, const PHONEMAP *renumbering) {
  CHAR text[PATH_SIZE];
  SHORT rc = GETFIELD(db, i, text, link);
  if (rc < 0 || text[0] == '\0') return rc;
  const LONG old = atol(text);
  const LONG remapped = RemappedLink(renumbering, old);
  if (remapped == old) return 0;
  if (book >= 0 && ((rc = GETFIELD(db, i, text, book)) < 0 || strcmp(text, bookFile) != 0)) return rc;
  snprintf(text, sizeof text, "%ld", (long)remapped);
  rc = PUTFIELD(db, i, text, link);
  return rc < 0 ? rc : 1;
}

}  // namespace

LONG RemappedLink(const PHONEMAP *renumbering, LONG link) {
  if (link < 0) return link;
  return link < renumbering->count ? renumbering->map[link] : -1;
}

LONG RemapLinksInFile(PCSZ file, PCSZ linkField, PCSZ bookField, PCSZ bookFile, const PHONEMAP *renumbering) {
  if (file[0] == '\0' || !FileExists(file)) return 0;
  SHORT db = DBOPEN(file, 1);
  if (db < 0) {
    ReportDbError(db, file);
    return db;
  }
  const SHORT link = fieldNumber(db, linkField);
  const SHORT book = bookField ? fieldNumber(db, bookField) : -1;
  DBREPORT info = {};
  SHORT rc = link < 0 || (bookField && book < 0) ? 1 : DBINFO(db, &info);
  LONG changed = 0;
  for (LONG i = 0; rc == 0 && i < info.maxrec; ++i) {
    SHORT done = remapRecord(db, i, link, book, bookFile, renumbering);
    if (done < 0)
      ReportDbError(done, file);  // the other links are still kept in step
    else
      changed += done;
  }
  if (rc < 0) ReportDbError(rc, file);
  DBCLOSE(db);
  return rc < 0 ? rc : changed;
}

void RemapPhoneLinks(PCSZ bookFile, const PHONEMAP *renumbering) {
  // The names are copied first: the main thread owns them and may change them meanwhile.
  CHAR events[1 + SEARCH_SLOTS][PATH_SIZE], todo[PATH_SIZE], archive[PATH_SIZE];
  snprintf(events[0], PATH_SIZE, "%s", EventFile);
  for (int slot = 0; slot < SEARCH_SLOTS; ++slot)
    snprintf(events[1 + slot], PATH_SIZE, "%.*s", PATH_SIZE - 1, SearchFile[slot]);
  snprintf(todo, sizeof todo, "%s", TodoFile);
  archiveName(todo, archive);
  for (int i = 0; i <= SEARCH_SLOTS; ++i) {
    BOOL32 seen = FALSE;
    for (int j = 0; j < i; ++j) seen |= strcmp(events[i], events[j]) == 0;
    if (!seen) RemapLinksInFile(events[i], "CUSTREC", "TEXT3", bookFile, renumbering);
  }
  RemapLinksInFile(todo, "CUST", nullptr, bookFile, renumbering);
  RemapLinksInFile(archive, "CUST", nullptr, bookFile, renumbering);
}
