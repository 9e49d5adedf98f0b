// The to-do pack and archive move: record-by-record copies, each checked before anything is removed.
#include "todo/todo_pack.h"

#include <string.h>

#include "common/messages.h"
#include "common/preferences.h"
#include "dos_file.h"
#include "res/string_ids.h"
#include "tkstore.h"
#include "todo/todo_files.h"
#include "todo/todo_store.h"

namespace {

// The files the pack works through, in the folder of the to-do file.
struct PackNames {
  CHAR tempData[PATH_SIZE];
  CHAR tempIndex[PATH_SIZE];
  CHAR backup[PATH_SIZE];
};

BOOL32 besideFile(const CHAR *recordFile, const CHAR *name, CHAR *out) {
  const CHAR *slash = strrchr(recordFile, '/');
  const size_t folder = slash ? (size_t)(slash - recordFile + 1) : 0;
  if (folder + strlen(name) + 1 > PATH_SIZE) return FALSE;
  memcpy(out, recordFile, folder);
  strcpy(out + folder, name);
  return TRUE;
}

// Whether record (raw, as GETREC reads it) is dated before today, and finished.
BOOL32 isPast(const CHAR *record, LONG today) { return TodoDateNumber(record + kDateOffset) < today; }
BOOL32 isFinished(const CHAR *record) { return record[kDoneOffset] == '1'; }

// Appends a raw record to an open pair and keys it. 0 or the engine's code.
SHORT copyRecord(SHORT db, SHORT ndx, CHAR *record) {
  LONG number;
  const SHORT rc = ADDREC(db, record, &number, 0);
  return rc < 0 ? rc : ADDKEY(db, ndx, number, 0);
}

// Copies the items the pack keeps from the to-do file into the empty temporary pair.
SHORT copyKept(SHORT from, SHORT toDb, SHORT toNdx, LONG today) {
  DBREPORT report;
  SHORT rc = DBINFO(from, &report);
  CHAR record[kTodoRecordLength];
  for (LONG i = 0; rc == 0 && i < report.maxrec; ++i) {
    const SHORT live = CHECKREC(from, i);
    if (live < 0) return live;
    if (live == 0) continue;
    if ((rc = GETREC(from, record, i)) < 0) return rc;
    if (isPast(record, today) && isFinished(record)) continue;
    rc = copyRecord(toDb, toNdx, record);
  }
  return rc;
}

// Builds the packed copy of the pair into the temporary pair. 0, or 1 after reporting.
int buildPackedCopy(const CHAR *recordFile, const CHAR *indexFile, const PackNames &names) {
  if (CreateTodoFiles(names.tempData, names.tempIndex) != 0) return 1;
  SHORT tempDb, tempNdx, db, ndx;
  if (OpenTodoPair(names.tempData, names.tempIndex, 1, FALSE, &tempDb, &tempNdx) != 0) return 1;
  if (OpenTodoPair(recordFile, indexFile, 0, FALSE, &db, &ndx) != 0) {
    CloseTodoPair(tempDb, tempNdx);
    return 1;
  }
  const SHORT rc = copyKept(db, tempDb, tempNdx, TodayDateNumber());
  CloseTodoPair(db, ndx);
  CloseTodoPair(tempDb, tempNdx);
  if (rc < 0) ReportDbError(rc, names.tempData);
  return rc < 0 ? 1 : 0;
}

// Moves the past items of the open to-do pair into the open archive pair. 0 or the engine's code,
// with *inArchive TRUE when it failed on the archive.
SHORT moveToArchive(SHORT db, SHORT ndx, SHORT archiveDb, SHORT archiveNdx, LONG today, BOOL32 *inArchive) {
  DBREPORT report;
  SHORT rc = DBINFO(db, &report);
  CHAR record[kTodoRecordLength];
  for (LONG i = 0; rc == 0 && i < report.maxrec; ++i) {
    *inArchive = FALSE;
    const SHORT live = CHECKREC(db, i);
    if (live < 0) return live;
    if (live == 0) continue;
    if ((rc = GETREC(db, record, i)) < 0) return rc;
    if (!isPast(record, today)) continue;
    *inArchive = TRUE;
    if ((rc = copyRecord(archiveDb, archiveNdx, record)) < 0) return rc;
    *inArchive = FALSE;
    if (record[kDoneOffset] == '0') continue;
    if ((rc = REMOVEKEY(db, ndx, i, 0)) == 0) rc = DELETEREC(db, i);
  }
  return rc;
}

}  // namespace

int PackTodoFile(const CHAR *recordFile, const CHAR *indexFile) {
  PackNames names;
  if (!besideFile(recordFile, "TMPTD.TDD", names.tempData) || !besideFile(recordFile, "TMPTD.TDT", names.tempIndex) ||
      !besideFile(recordFile, "TMPOLD.TDD", names.backup)) {
    ReportDbError(TK_ERR_OPEN, recordFile);  // name too long
    return 1;
  }
  if (buildPackedCopy(recordFile, indexFile, names) != 0) {
    DosDelete(names.tempData);
    DosDelete(names.tempIndex);
    return 1;
  }
  switch (ReplaceTodoPair(names.tempData, names.tempIndex, recordFile, indexFile, names.backup)) {
    case 0:
      return 0;
    case 1:
      PostErrorBox(STR_PACK_COPY_FAILED);
      return 1;
    default:
      PostErrorBox(STR_PACK_INDEX_FAILED);
      return 1;
  }
}

int ArchiveTodoItems(const CHAR *recordFile, const CHAR *indexFile) {
  CHAR archiveFile[PATH_SIZE], archiveIndex[PATH_SIZE];
  if (!ArchiveFileNames(recordFile, indexFile, archiveFile, archiveIndex)) {
    ReportDbError(TK_ERR_OPEN, recordFile);  // name too long
    return 1;
  }
  SHORT archiveDb, archiveNdx, db, ndx;
  if (OpenTodoPair(archiveFile, archiveIndex, 1, TRUE, &archiveDb, &archiveNdx) != 0) return 1;
  if (OpenTodoPair(recordFile, indexFile, 1, FALSE, &db, &ndx) != 0) {
    CloseTodoPair(archiveDb, archiveNdx);
    return 1;
  }
  BOOL32 inArchive = FALSE;
  const SHORT rc = moveToArchive(db, ndx, archiveDb, archiveNdx, TodayDateNumber(), &inArchive);
  CloseTodoPair(db, ndx);
  CloseTodoPair(archiveDb, archiveNdx);
  if (rc < 0) ReportDbError(rc, inArchive ? archiveFile : recordFile);
  return rc < 0 ? 1 : 0;
}
