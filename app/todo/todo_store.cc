// The day's list and its load and save: items are encoded as whole records, one write per item.
#include "todo/todo_store.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "common/messages.h"
#include "todo/todo_files.h"
#include "tkstore.h"

TODOITEM TodoDayList[TODO_SLOTS];

namespace {

// Offsets of the fields in a record: the status byte, then the fields in schema order.
struct FieldSpan {
  int offset;
  int length;
};

FieldSpan span(int field) {
  int offset = 1;
  for (int i = 0; i < field; ++i) offset += kTodoSchema[i].length;
  return {offset, kTodoSchema[field].length};
}

// Copies a field's text without its blank padding into out (length + 1 bytes).
void getText(const CHAR *record, int field, CHAR *out) {
  const FieldSpan s = span(field);
  int n = s.length;
  while (n > 0 && (record[s.offset + n - 1] == ' ' || record[s.offset + n - 1] == 0)) --n;
  memcpy(out, record + s.offset, n);
  out[n] = 0;
}

// Stores text blank-padded into its field (cut to the field's length).
void putText(CHAR *record, int field, const CHAR *text) {
  const FieldSpan s = span(field);
  const size_t n = strnlen(text, s.length);
  memset(record + s.offset, ' ', s.length);
  memcpy(record + s.offset, text, n);
}

void putNumber(CHAR *record, int field, LONG value) {
  CHAR text[16];
  snprintf(text, sizeof text, "%ld", (long)value);
  putText(record, field, text);
}

void encode(const TODOITEM *item, CHAR *record) {
  const CHAR priority[2] = {item->priority, 0};
  record[0] = ' ';
  putText(record, TDF_DATE, item->date);
  putText(record, TDF_TIME, item->time);
  putText(record, TDF_NOTE, item->note);
  putNumber(record, TDF_CUST, item->contact);
  putNumber(record, TDF_NOTIFY, item->notify);
  putNumber(record, TDF_ALL, item->allfiles);
  putNumber(record, TDF_DONE, item->done);
  putText(record, TDF_PRIORITY, priority);
  putText(record, TDF_FIN_DATE, item->findate);
}

SHORT appendItem(SHORT db, SHORT ndx, TODOITEM *item, CHAR *record) {
  LONG number;
  SHORT rc = ADDREC(db, record, &number, 0);
  if (rc < 0) return rc;
  item->record = number;
  return ADDKEY(db, ndx, number, TDF_DATE);
}

// Decodes a record as GETREC reads it (status byte first) into item.
void decode(const CHAR *data, LONG record, TODOITEM *item) {
  CHAR number[33];
  ClearTodoItem(item);
  getText(data, TDF_DATE, item->date);
  getText(data, TDF_TIME, item->time);
  getText(data, TDF_NOTE, item->note);
  getText(data, TDF_CUST, number);
  item->contact = atol(number);
  getText(data, TDF_NOTIFY, number);
  item->notify = atol(number);
  getText(data, TDF_ALL, number);
  item->allfiles = (UCHAR)atoi(number);
  getText(data, TDF_DONE, number);
  item->done = (UCHAR)atoi(number);
  getText(data, TDF_PRIORITY, number);
  item->priority = number[0];
  getText(data, TDF_FIN_DATE, item->findate);
  item->record = record;
}

// Reads a live record into item with one engine call; FALSE for a deleted or unreadable record.
BOOL32 readLive(SHORT db, LONG record, TODOITEM *item) {
  CHAR data[kTodoRecordLength];
  if (GETREC(db, data, record) < 0 || data[0] == '*') return FALSE;
  decode(data, record, item);
  return TRUE;
}

}  // namespace

void ClearTodoItem(TODOITEM *item) {
  memset(item, 0, sizeof *item);
  item->contact = item->notify = item->record = -1;
}

LONG TodoDateNumber(const CHAR *date) {
  LONG value = 0;
  for (int i = 0; i < 8; ++i) {
    if (date[i] < '0' || date[i] > '9') return 0;
    value = value * 10 + (date[i] - '0');
  }
  return value;
}

SHORT ReadTodoItem(SHORT db, LONG record, TODOITEM *item) {
  CHAR data[kTodoRecordLength];
  const SHORT rc = GETREC(db, data, record);
  if (rc < 0) return rc;
  decode(data, record, item);
  return 0;
}

SHORT WriteTodoItem(SHORT db, SHORT ndx, TODOITEM *item) {
  CHAR record[kTodoRecordLength], stored[kTodoRecordLength];
  encode(item, record);
  if (item->record < 0 || CHECKREC(db, item->record) != 1) return appendItem(db, ndx, item, record);
  SHORT rc = GETREC(db, stored, item->record);
  if (rc < 0) return rc;
  if (memcmp(record, stored, sizeof record) == 0) return 0;
  const FieldSpan date = span(TDF_DATE);
  const BOOL32 moved = memcmp(record + date.offset, stored + date.offset, date.length) != 0;
  // The key is removed while the record still holds the date it was filed under.
  if (moved && (rc = REMOVEKEY(db, ndx, item->record, TDF_DATE)) < 0) return rc;
  if ((rc = PUTREC(db, record, item->record)) < 0) return rc;
  return moved ? ADDKEY(db, ndx, item->record, TDF_DATE) : 0;
}

int LoadTodoDay(const CHAR *recordFile, const CHAR *indexFile, const CHAR *date) {
  for (int i = 0; i < TODO_SLOTS; ++i) ClearTodoItem(&TodoDayList[i]);
  SHORT db, ndx;
  if (OpenTodoPair(recordFile, indexFile, 0, TRUE, &db, &ndx) != 0) return 1;
  const LONG wanted = TodoDateNumber(date);
  const BOOL32 carryForward = wanted == TodayDateNumber();
  CHAR key[33];
  RPTR record;
  int count = 0;
  memset(key, 0, sizeof key);
  // Another day than today starts at its own first key; today walks from the earliest day to
  // find the unfinished items it carries forward.
  SHORT rc;
  if (carryForward) {
    rc = FIRSTKEY(ndx, key, &record);
  } else {
    snprintf(key, sizeof key, "%08lu", (unsigned long)wanted % 100000000UL);
    rc = LOCATE(ndx, key, &record);
    if (rc == TK_ERR_NOT_FOUND) rc = TK_ERR_NO_NEXT;  // no key of that day: nothing to load
  }
  while (rc == 0 && count < TODO_SLOTS) {
    const LONG keyDate = TodoDateNumber(key);
    if (keyDate > wanted) break;
    TODOITEM *item = &TodoDayList[count];
    if (readLive(db, record, item) && (keyDate == wanted || (carryForward && item->done != 1)))
      ++count;
    else
      ClearTodoItem(item);
    memset(key, 0, sizeof key);
    rc = NEXTKEY(ndx, key, &record);
  }
  CloseTodoPair(db, ndx);
  if (rc < 0 && rc != TK_ERR_NOT_FOUND && rc != TK_ERR_NO_NEXT) {  // empty index, or past the last key
    ReportDbError(rc, indexFile);
    return 1;
  }
  return 0;
}

int SaveTodoDay(const CHAR *recordFile, const CHAR *indexFile) {
  SHORT db, ndx;
  if (OpenTodoPair(recordFile, indexFile, 1, TRUE, &db, &ndx) != 0) return 1;
  int result = 0;
  for (int i = 0; i < TODO_SLOTS && result == 0; ++i) {
    if (TodoDayList[i].note[0] == 0) continue;
    const SHORT rc = WriteTodoItem(db, ndx, &TodoDayList[i]);
    if (rc < 0) {
      ReportDbError(rc, recordFile);
      result = 1;
    }
  }
  CloseTodoPair(db, ndx);
  return result;
}
