// The to-do converter: copies each old record into the current layout and rebuilds the date index.
#include "todo_convert.h"

#include <string.h>

#include "dos_file.h"
#include "dos_time.h"
#include "todo_layout.h"
#include "tkstore.h"

namespace {

const char kTempData[] = "TMPTD.TDD";
const char kTempIndex[] = "TMPTD.TDT";
// A copy of the old record file, kept until its index is replaced too, so a failed index
// replacement can put the old record file back and never leave a new file with an old index.
const char kOldDataBackup[] = "TMPOLD.TDD";
const char kFinishedLongAgo[] = "19920101";

enum Outcome { kConverted, kAlreadyCurrent, kFailed };

int32_t TodayNumber() {
  DATETIME now;
  DosGetDateTime(&now);
  return now.year * 10000 + now.month * 100 + now.day;
}

// The DATE field as a decimal number; blank or non-numeric text gives 0.
uint32_t DateNumberOf(const char *record) {
  uint32_t value = 0;
  for (int i = 0; i < 8; ++i) {
    char c = record[kDateOffset + i];
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

void DeleteTempPair() {
  DosDelete(kTempData);
  DosDelete(kTempIndex);
}

// The earlier layout has 7 fields in 339 bytes; the current one 9 in 348.
Outcome CheckLayout(const char *oldName, FILE *out) {
  int16_t db = DBOPEN(oldName, 0);
  if (db < 0) {
    fprintf(out, "\nUnable to open Todo file");
    return kFailed;
  }
  DBREPORT report;
  int16_t rc = DBINFO(db, &report);
  DBCLOSE(db);
  if (rc < 0) {
    fprintf(out, "\nUnable to open Todo file");
    return kFailed;
  }
  if (report.numflds == kTodoFieldCount && report.reclngth == kTodoRecordLength) {
    fprintf(out, "\n%s is already in the current layout; left unchanged", oldName);
    return kAlreadyCurrent;
  }
  if (report.numflds != kOldTodoFieldCount || report.reclngth != kOldTodoRecordLength) {
    fprintf(out, "\n%s is not a to-do file of the earlier layout; left unchanged", oldName);
    return kFailed;
  }
  return kConverted;
}

void CreateTempPair(FILE *out) {
  FLDDATA schema[kTodoFieldCount];
  memcpy(schema, kTodoSchema, sizeof schema);
  if (DBCREATE(kTempData, kTodoFieldCount, schema) < 0) fprintf(out, "\nUnable to create Temporary Database");
  if (BTREECREATE(kTempIndex, 8, 'C', 0) < 0) fprintf(out, "\nUnable to create Temporary Index");
}

// Copies the live records of oldDb into newDb in their order, keyed by DATE. False on any failure.
bool CopyRecords(int16_t oldDb, int16_t newDb, int16_t newIndex, int32_t today) {
  DBREPORT report;
  if (DBINFO(oldDb, &report) < 0) return false;
  char record[kTodoRecordLength];
  for (int32_t i = 0; i < report.maxrec; ++i) {
    int16_t live = CHECKREC(oldDb, i);
    if (live < 0) return false;
    if (live == 0) continue;
    memset(record, ' ', sizeof record);
    if (GETREC(oldDb, record, i) < 0) return false;
    record[kPriorityOffset] = 'L';
    bool past = DateNumberOf(record) < static_cast<uint32_t>(today);
    if (past) record[kDoneOffset] = '1';
    if (past || record[kDoneOffset] == '1') memcpy(record + kFinDateOffset, kFinishedLongAgo, 8);
    int32_t newRecord;
    if (ADDREC(newDb, record, &newRecord, 0) < 0) return false;
    if (ADDKEY(newDb, newIndex, newRecord, 0) < 0) return false;
  }
  return true;
}

// Copies the new pair over the old one; a failure keeps the old pair whole.
bool ReplaceOldPair(const char *oldName, const char *oldIndex, FILE *out) {
  switch (ReplaceTodoPair(kTempData, kTempIndex, oldName, oldIndex, kOldDataBackup)) {
    case 0:
      return true;
    case 1:
      fprintf(out, "\nUnable to replace Old Todo Database with new");
      break;
    default:
      fprintf(out, "\nUnable to replace Old Todo Index with new");
  }
  DeleteTempPair();
  return false;
}

Outcome ConvertOne(const char *oldName, int32_t today, FILE *out) {
  Outcome layout = CheckLayout(oldName, out);
  if (layout != kConverted) return layout;

  char oldIndex[256];
  snprintf(oldIndex, sizeof oldIndex, "%s", oldName);
  oldIndex[strlen(oldIndex) - 1] = 'T';

  CreateTempPair(out);
  int16_t newDb = DBOPEN(kTempData, 1);
  if (newDb < 0) {
    fprintf(out, "\nUnable to open new database file");
    DeleteTempPair();
    return kFailed;
  }
  int16_t newIndex = BTREEOPEN(kTempIndex, 1);
  if (newIndex < 0) {
    DBCLOSE(newDb);
    DeleteTempPair();
    fprintf(out, "\nUnable to open new Index file");
    return kFailed;
  }
  int16_t oldDb = DBOPEN(oldName, 1);
  if (oldDb < 0) {
    DBCLOSE(newDb);
    BTREECLOSE(newIndex);
    DeleteTempPair();
    fprintf(out, "\nUnable to open Todo file");
    return kFailed;
  }
  bool copied = CopyRecords(oldDb, newDb, newIndex, today);
  DBCLOSE(oldDb);
  BTREECLOSE(newIndex);
  DBCLOSE(newDb);
  if (!copied) {
    DeleteTempPair();
    fprintf(out, "\nUnable to copy the records of %s; the file was left unchanged", oldName);
    return kFailed;
  }
  return ReplaceOldPair(oldName, oldIndex, out) ? kConverted : kFailed;
}

}  // namespace

int ConvertTodoFiles(FILE *out) {
  int32_t today = TodayNumber();
  HDIR dir = HDIR_CREATE;
  FILEFINDBUF3 found;
  ULONG count = 1;
  bool failed = false;
  if (DosFindFirst("*.TDD", &dir, FILE_ARCHIVED, &found, sizeof found, &count, FIL_STANDARD) != NO_ERROR) {
    fprintf(out, "\nNo Todo Files Found");
  } else {
    do {
      // The temporary pair matches the pattern too; it is ours, never a user's file.
      if (strcmp(found.achName, kTempData) == 0 || strcmp(found.achName, kOldDataBackup) == 0) continue;
      fprintf(out, "\nConverting %s", found.achName);
      if (ConvertOne(found.achName, today, out) == kFailed) {
        failed = true;
        break;
      }
    } while (DosFindNext(dir, &found, sizeof found, &count) == NO_ERROR);
    DosFindClose(dir);
  }
  fprintf(out, "\nFile Conversions completed");
  fflush(out);
  return failed ? 1 : 0;
}
