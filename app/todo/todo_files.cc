// Creating and opening to-do pairs, checking their layout, and deriving the archive names.
#include "todo/todo_files.h"

#include <ctype.h>
#include <string.h>

#include "common/current_files.h"
#include "common/file_exists.h"
#include "common/messages.h"
#include "dos_file.h"
#include "dos_time.h"
#include "res/string_ids.h"
#include "tkstore.h"

namespace {

// The record file must have the nine fields of the schema with their lengths, so that no record of
// another kind of file (a phone book chosen by mistake) is read into the item's fixed buffers.
BOOL32 hasTodoFields(SHORT db) {
  DBREPORT report;
  if (DBINFO(db, &report) != 0 || report.numflds != kTodoFieldCount || report.reclngth != kTodoRecordLength)
    return FALSE;
  for (SHORT i = 0; i < kTodoFieldCount; ++i) {
    FLDDATA field;
    memset(&field, 0, sizeof field);
    if (FLDINFO(db, i, &field) != 0 || strcmp(field.name, kTodoSchema[i].name) != 0 ||
        field.length != kTodoSchema[i].length)
      return FALSE;
  }
  return TRUE;
}

SHORT checkTodoLayout(SHORT db, SHORT ndx, const CHAR *recordFile, const CHAR *indexFile) {
  if (!hasTodoFields(db)) {
    ReportFileError(STR_NOT_TODO_FILE, recordFile);
    return TK_ERR_HEADER;  // the header does not describe a to-do file
  }
  TREEINFO tree;
  const SHORT rc = BTREEINFO(ndx, &tree);
  if (rc != 0) {
    ReportDbError(rc, indexFile);
    return rc;
  }
  if (tree.keylength != TODO_KEY_LENGTH) {
    ReportFileError(STR_NOT_TODO_FILE, indexFile);
    return TK_ERR_INDEX_READ;  // not an index of to-do dates
  }
  return 0;
}

// Start of the last path component of name.
const CHAR *lastComponent(const CHAR *name) {
  const CHAR *slash = strrchr(name, '/');
  const CHAR *back = strrchr(name, '\\');
  if (back > slash) slash = back;
  return slash ? slash + 1 : name;
}

}  // namespace

int CreateTodoFiles(const CHAR *recordFile, const CHAR *indexFile) {
  FLDDATA schema[kTodoFieldCount];
  memcpy(schema, kTodoSchema, sizeof schema);
  SHORT rc = DBCREATE(recordFile, kTodoFieldCount, schema);
  if (rc < 0) {
    ReportDbError(rc, recordFile);
    return 1;
  }
  rc = BTREECREATE(indexFile, TODO_KEY_LENGTH, 'C', 0);
  if (rc < 0) {
    ReportDbError(rc, indexFile);
    return 1;
  }
  return 0;
}

SHORT OpenTodoPair(const CHAR *recordFile, const CHAR *indexFile, SHORT readWrite, BOOL32 createMissing, SHORT *db,
                   SHORT *ndx) {
  *db = DBOPEN(recordFile, readWrite);
  if (*db < 0 && createMissing && !FileExists(recordFile)) {
    if (CreateTodoFiles(recordFile, indexFile) != 0) return TK_ERR_OPEN;  // the creation was reported
    *db = DBOPEN(recordFile, readWrite);
  }
  if (*db < 0) {
    ReportDbError(*db, recordFile);
    return *db;
  }
  *ndx = BTREEOPEN(indexFile, readWrite ? 1 : 0);
  if (*ndx < 0) {
    DBCLOSE(*db);
    ReportDbError(*ndx, indexFile);
    return *ndx;
  }
  const SHORT rc = checkTodoLayout(*db, *ndx, recordFile, indexFile);
  if (rc != 0) CloseTodoPair(*db, *ndx);
  return rc;
}

void CloseTodoPair(SHORT db, SHORT ndx) {
  BTREECLOSE(ndx);
  DBCLOSE(db);
}

BOOL32 HasExtension(const CHAR *name, const CHAR *ext) {
  const CHAR *dot = strrchr(lastComponent(name), '.');
  return dot && strcasecmp(dot, ext) == 0;
}

BOOL32 SetExtension(CHAR *name, ULONG size, const CHAR *ext) {
  CHAR *base = (CHAR *)lastComponent(name);
  CHAR *dot = strrchr(base, '.');
  const size_t keep = dot ? (size_t)(dot - name) : strlen(name);
  if (keep + strlen(ext) + 1 > size) return FALSE;
  strcpy(name + keep, ext);
  return TRUE;
}

BOOL32 ArchiveFileNames(const CHAR *todoFile, const CHAR *todoIndex, CHAR *archiveFile, CHAR *archiveIndex) {
  const size_t fileLength = strlen(todoFile), indexLength = strlen(todoIndex);
  if (fileLength + 5 > PATH_SIZE || indexLength + 5 > PATH_SIZE) return FALSE;
  strcpy(archiveFile, todoFile);
  strcpy(archiveIndex, todoIndex);
  if (HasExtension(archiveFile, ".TDD"))
    SetExtension(archiveFile, PATH_SIZE, ".ARD");
  else
    strcat(archiveFile, ".ARD");
  if (HasExtension(archiveIndex, ".TDT"))
    SetExtension(archiveIndex, PATH_SIZE, ".ART");
  else
    strcat(archiveIndex, ".ART");
  return TRUE;
}

LONG TodayDateNumber(void) {
  DATETIME now;
  DosGetDateTime(&now);
  return now.year * 10000L + now.month * 100L + now.day;
}
