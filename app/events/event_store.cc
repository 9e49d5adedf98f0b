// Event files: pair creation and opening, and reading, rewriting and adding event records.
#include "events/event_store.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "common/event_date.h"
#include "common/file_exists.h"
#include "common/messages.h"
#include "dos_file.h"
#include "events/alarm_queue.h"
#include "events/event_files.h"
#include "events/event_recurrence.h"
#include "res/string_ids.h"
#include "tkstore.h"

namespace {

void upperCase(CHAR *text) {
  for (; *text; ++text) *text = (CHAR)toupper((unsigned char)*text);
}

// Writes a number as decimal text without padding (the engine aligns it in its field).
SHORT putNumber(SHORT db, LONG recnum, LONG value, SHORT field) {
  CHAR number[12];
  snprintf(number, sizeof number, "%ld", (long)value);
  return PUTFIELD(db, recnum, number, field);
}

// Creates the record file with the event schema; a failure is reported.
SHORT createRecordFile(const CHAR *recordFile) {
  FLDDATA schema[EVENT_FIELDS];
  memcpy(schema, kEventSchema, sizeof schema);
  const SHORT rc = DBCREATE(recordFile, EVENT_FIELDS, schema);
  if (rc < 0) ReportDbError(rc, recordFile);
  return rc;
}

// The key shape of an event index: the DATE field's eight characters.
BOOL32 isEventIndex(const TREEINFO &tree) { return tree.keylength == EVENT_KEY_LENGTH && tree.type == 'C'; }

// TRUE when the open record file has the event schema's field types and lengths. The field table
// read at open answers without touching the file; a field past the eleventh means more fields.
BOOL32 hasEventFields(SHORT db) {
  FLDDATA field;
  if (FLDINFO(db, EVENT_FIELDS, &field) == 0) return FALSE;
  for (SHORT i = 0; i < EVENT_FIELDS; ++i) {
    if (FLDINFO(db, i, &field) != 0 || field.type != kEventSchema[i].type || field.length != kEventSchema[i].length)
      return FALSE;
  }
  return TRUE;
}

// Readers of an event pair take its fields and keys into buffers of the event layout's sizes, so
// a pair of another layout (a phone book chosen as a search file, say) is refused and reported as
// not an event file: TK_ERR_HEADER for the record file, TK_ERR_INDEX_READ for the index. An index
// that cannot be read at all is reported with the engine's code.
SHORT checkEventLayout(SHORT db, SHORT ndx, const CHAR *recordFile, const CHAR *indexFile) {
  if (!hasEventFields(db)) {
    ReportFileError(STR_NOT_EVENT_FILE, recordFile);
    return TK_ERR_HEADER;
  }
  TREEINFO tree;
  const SHORT rc = BTREEINFO(ndx, &tree);
  if (rc != 0) {
    ReportDbError(rc, indexFile);
    return rc;
  }
  if (!isEventIndex(tree)) {
    ReportFileError(STR_NOT_EVENT_FILE, indexFile);
    return TK_ERR_INDEX_READ;
  }
  return 0;
}

// An index found at the derived name of a missing record file may only be kept when it is an
// empty event index (left behind when its record file was removed): then it matches the new,
// empty record file. An index holding keys belongs to records that are gone, and any other file
// is not ours; both are reported and left untouched. Answers 0 when the index may be kept.
SHORT checkLoneIndex(const CHAR *indexFile) {
  const SHORT ndx = BTREEOPEN(indexFile, 0);
  if (ndx < 0) {
    ReportDbError(ndx, indexFile);
    return ndx;
  }
  TREEINFO tree;
  const BOOL32 eventIndex = BTREEINFO(ndx, &tree) == 0 && isEventIndex(tree);
  BTREECLOSE(ndx);
  if (!eventIndex) {
    ReportFileError(STR_NOT_EVENT_FILE, indexFile);
    return TK_ERR_INDEX_READ;
  }
  if (tree.count != 0) {
    ReportFileError(STR_INDEX_WITHOUT_RECORDS, indexFile);
    return TK_ERR_INDEX_READ;
  }
  return 0;
}

// Creates the missing record file of a pair, and its index unless a file stands at that name
// (checkLoneIndex decides whether it is kept). Nothing is ever replaced.
SHORT createMissingPair(const CHAR *recordFile, const CHAR *indexFile) {
  if (!FileExists(indexFile)) return CreateEventFiles(recordFile, indexFile);
  SHORT rc = checkLoneIndex(indexFile);
  if (rc == 0) rc = createRecordFile(recordFile);
  return rc;
}

// RewriteEvent, reporting failures with the name of the file written.
SHORT rewriteEvent(SHORT db, EVENTREC event, LONG recnum, const CHAR *file) {
  upperCase(event.sysname);
  const struct {
    SHORT field;
    LONG value;  // written as decimal text when text is null
    const CHAR *text;
  } fields[] = {
      {EVF_HOUR, event.hour, nullptr}, {EVF_MINUTE, event.minute, nullptr}, {EVF_DATE, 0, event.date},
      {EVF_TYPE, event.type, nullptr}, {EVF_KEEP, event.keep, nullptr},     {EVF_DOW, event.dow, nullptr},
      {EVF_TEXT1, 0, event.text1},     {EVF_TEXT2, 0, event.text2},         {EVF_TEXT3, 0, event.text3},
      {EVF_SYSNAME, 0, event.sysname},
  };
  SHORT rc = 0;
  for (const auto &f : fields) {
    rc = f.text ? PUTFIELD(db, recnum, f.text, f.field) : putNumber(db, recnum, f.value, f.field);
    if (rc < 0) ReportDbError(rc, file);
  }
  return rc;
}

// A new event record as the engine stores it: the live status byte, then each field in schema order,
// 'C' texts blank-padded, 'N' numbers right-aligned. A text too long for its field leaves the field
// blank, as a refused PUTFIELD leaves a blank record's field.
void encodeEvent(const EVENTREC &event, const CHAR *date, CHAR record[EVENT_RECORD_LENGTH]) {
  CHAR numbers[EVENT_FIELDS][12] = {};
  const LONG values[] = {event.hour, event.minute, 0, event.type, event.keep, event.dow, 0, 0, 0, 0, event.custrec};
  const CHAR *texts[EVENT_FIELDS] = {};
  for (int f = 0; f < EVENT_FIELDS; ++f) {
    snprintf(numbers[f], sizeof numbers[f], "%ld", (long)values[f]);
    texts[f] = numbers[f];
  }
  texts[EVF_DATE] = date;
  texts[EVF_TEXT1] = event.text1;
  texts[EVF_TEXT2] = event.text2;
  texts[EVF_TEXT3] = event.text3;
  texts[EVF_SYSNAME] = event.sysname;
  memset(record, ' ', EVENT_RECORD_LENGTH);
  CHAR *field = record + 1;
  for (int f = 0; f < EVENT_FIELDS; ++f) {
    const size_t length = kEventSchema[f].length, textLength = strnlen(texts[f], length + 1);
    if (textLength <= length)
      memcpy(kEventSchema[f].type == 'N' ? field + length - textLength : field, texts[f], textLength);
    field += length;
  }
}

}  // namespace

void CopyEventSchema(FLDDATA schema[EVENT_FIELDS]) { memcpy(schema, kEventSchema, sizeof kEventSchema); }

SHORT CheckEventRecordLayout(SHORT db) { return hasEventFields(db) ? 0 : TK_ERR_HEADER; }

SHORT CreateEventFiles(const CHAR *recordFile, const CHAR *indexFile) {
  SHORT rc = createRecordFile(recordFile);
  if (rc < 0) return rc;
  rc = BTREECREATE(indexFile, EVENT_KEY_LENGTH, 'C', 0);
  if (rc < 0) ReportDbError(rc, indexFile);
  return rc;
}

SHORT OpenEventPair(const CHAR *recordFile, const CHAR *indexFile, SHORT readWrite, BOOL32 createMissing, SHORT *db,
                    SHORT *ndx) {
  *db = DBOPEN(recordFile, readWrite);
  if (*db == TK_ERR_OPEN && createMissing && !FileExists(recordFile)) {
    SHORT rc = createMissingPair(recordFile, indexFile);
    if (rc < 0) return rc;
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
  SHORT rc = checkEventLayout(*db, *ndx, recordFile, indexFile);
  if (rc != 0) CloseEventPair(*db, *ndx);
  return rc;
}

SHORT OpenEventPairAsAllowed(const CHAR *recordFile, const CHAR *indexFile, SHORT *db, SHORT *ndx, BOOL32 *writable) {
  *writable = FALSE;
  *db = DBOPEN(recordFile, 1);
  if (*db >= 0) {
    *ndx = BTREEOPEN(indexFile, 1);
    if (*ndx >= 0) {
      *writable = TRUE;
      const SHORT rc = checkEventLayout(*db, *ndx, recordFile, indexFile);
      if (rc != 0) CloseEventPair(*db, *ndx);
      return rc;
    }
    DBCLOSE(*db);
  }
  return OpenEventPair(recordFile, indexFile, 0, FALSE, db, ndx);
}

void CloseEventPair(SHORT db, SHORT ndx) {
  BTREECLOSE(ndx);
  DBCLOSE(db);
}

SHORT ReadEvent(SHORT db, LONG recnum, EVENTREC *event) {
  CHAR number[33];
  SHORT rc;
  if ((rc = GETFIELD(db, recnum, number, EVF_HOUR)) < 0) return rc;
  event->hour = (UCHAR)atoi(number);
  if ((rc = GETFIELD(db, recnum, number, EVF_MINUTE)) < 0) return rc;
  event->minute = (UCHAR)atoi(number);
  if ((rc = GETFIELD(db, recnum, event->date, EVF_DATE)) < 0) return rc;
  const LONG date = atol(event->date);
  event->year = (USHORT)(date / 10000);
  event->month = (UCHAR)(date % 10000 / 100);
  event->day = (UCHAR)(date % 100);
  if ((rc = GETFIELD(db, recnum, number, EVF_TYPE)) < 0) return rc;
  event->type = (UCHAR)atoi(number);
  if ((rc = GETFIELD(db, recnum, number, EVF_KEEP)) < 0) return rc;
  event->keep = (UCHAR)atoi(number);
  if ((rc = GETFIELD(db, recnum, number, EVF_DOW)) < 0) return rc;
  event->dow = (UCHAR)atoi(number);
  memset(event->text1, 0, sizeof event->text1);
  memset(event->text2, 0, sizeof event->text2);
  memset(event->text3, 0, sizeof event->text3);
  if ((rc = GETFIELD(db, recnum, event->text1, EVF_TEXT1)) < 0) return rc;
  if ((rc = GETFIELD(db, recnum, event->text2, EVF_TEXT2)) < 0) return rc;
  if ((rc = GETFIELD(db, recnum, event->text3, EVF_TEXT3)) < 0) return rc;
  if ((rc = GETFIELD(db, recnum, event->sysname, EVF_SYSNAME)) < 0) return rc;
  if ((rc = GETFIELD(db, recnum, number, EVF_CUSTREC)) < 0) return rc;
  event->custrec = atol(number);
  return 0;
}

SHORT RewriteEvent(SHORT db, EVENTREC event, LONG recnum) { return rewriteEvent(db, event, recnum, EventFile); }

int AdvanceEvent(SHORT db, SHORT ndx, LONG recnum, EVENTREC *event, const CHAR *file, const CHAR *index) {
  ASSERT_QUEUE_HELD();
  SHORT rc = REMOVEKEY(db, ndx, recnum, EVF_DATE);
  if (rc < 0) return rc;
  if (event->keep == KEEP_ONCE) {
    rc = DELETEREC(db, recnum);
    if (rc < 0) ReportDbError(rc, file);
    return EVENT_DELETED;
  }
  NextOccurrence(event);
  FormatEventDate(event->month, event->day, event->year, event->date);
  rewriteEvent(db, *event, recnum, file);
  rc = ADDKEY(db, ndx, recnum, EVF_DATE);
  if (rc < 0) ReportDbError(rc, index);
  return EVENT_MOVED;
}

LONG AddEvent(EVENTREC event, LONG *dateNumber) {
  if (event.keep == KEEP_MONTHLY || event.keep == KEEP_WEEKLY) NextOccurrence(&event);
  SHORT ndx = BTREEOPEN(EventIndex, 1);
  if (ndx < 0) {
    ReportDbError(ndx, EventIndex);
    return -1;
  }
  SHORT db = DBOPEN(EventFile, 1);
  if (db < 0) {
    BTREECLOSE(ndx);
    ReportDbError(db, EventFile);
    return -1;
  }
  // The record is built whole and appended in one write, so no other process ever reads it half
  // filled and it reaches the disk at once, not field by field. Its fields are placed by the event
  // layout, so a file of another layout is refused before anything is written to it.
  SHORT rc = checkEventLayout(db, ndx, EventFile, EventIndex);
  if (rc != 0) {
    CloseEventPair(db, ndx);
    return -1;
  }
  CHAR date[9], record[EVENT_RECORD_LENGTH];
  *dateNumber = FormatEventDate(event.month, event.day, event.year, date);
  upperCase(event.sysname);
  encodeEvent(event, date, record);
  LONG recnum = -1;
  rc = ADDREC(db, record, &recnum, 0);
  if (rc < 0) {
    CloseEventPair(db, ndx);
    ReportDbError(rc, EventFile);
    return -1;
  }
  rc = ADDKEY(db, ndx, recnum, EVF_DATE);
  CloseEventPair(db, ndx);
  if (rc < 0) {
    ReportDbError(rc, EventIndex);
    return -1;
  }
  return recnum;
}

BOOL32 IsForThisSystem(EVENTREC *event) {
  upperCase(event->sysname);
  if (strcmp(event->sysname, "ALL") == 0) return TRUE;
  // SystemName belongs to the main thread; it is compared in upper case without being rewritten.
  const CHAR *mine = SystemName;
  const CHAR *theirs = event->sysname;
  for (; *mine && *theirs; ++mine, ++theirs)
    if (toupper((unsigned char)*mine) != *theirs) return FALSE;
  return *mine == *theirs;
}
