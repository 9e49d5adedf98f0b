// Phone book files: record codec, opening with the layout check, and the entry changes.
#include "phone/phone_store.h"

#include <stddef.h>
#include <stdio.h>
#include <string.h>

#include "common/file_exists.h"
#include "common/messages.h"
#include "dos_file.h"
#include "res/string_ids.h"
#include "tkstore.h"

namespace {

// Where each field's text lives in PHONEENTRY.
const size_t kMemberOffset[PHONE_FIELDS] = {
    offsetof(PHONEENTRY, name), offsetof(PHONEENTRY, contact), offsetof(PHONEENTRY, add1), offsetof(PHONEENTRY, add2),
    offsetof(PHONEENTRY, city), offsetof(PHONEENTRY, state),   offsetof(PHONEENTRY, zip),  offsetof(PHONEENTRY, phn1),
    offsetof(PHONEENTRY, phn2), offsetof(PHONEENTRY, note),
};

SHORT report(SHORT rc, PCSZ file) {
  ReportDbError(rc, file);
  return rc;
}

// The index keys of the live records of an open record file, into a new, empty index file.
SHORT buildIndex(SHORT db, PCSZ index) {
  SHORT rc = BTREECREATE(index, PHONE_KEY_LENGTH, 'C', 0);
  if (rc < 0) return rc;
  SHORT ndx = BTREEOPEN(index, 1);
  if (ndx < 0) return ndx;
  DBREPORT info;
  rc = DBINFO(db, &info);
  BYTE record[PHONE_RECORD_LENGTH];
  for (LONG i = 0; rc == 0 && i < info.maxrec; ++i) {
    if ((rc = GETREC(db, record, i)) == 0 && record[0] != '*') rc = INSERTKEY(ndx, record + 1, PHONE_KEY_LENGTH, i);
  }
  BTREECLOSE(ndx);
  if (rc < 0) DosDelete(index);  // a half-built index would hide entries; the next open builds it again
  return rc;
}

// Opens the index, making it again from the record file when it does not exist.
SHORT openIndex(PHONEBOOK *book, SHORT readWrite) {
  book->ndx = BTREEOPEN(book->index, readWrite ? 1 : 0);
  if (book->ndx == TK_ERR_INDEX_OPEN && !FileExists(book->index)) {
    SHORT rc = buildIndex(book->db, book->index);
    if (rc < 0) return rc;
    book->ndx = BTREEOPEN(book->index, readWrite ? 1 : 0);
  }
  return book->ndx < 0 ? book->ndx : 0;
}

}  // namespace

CHAR *PhoneEntryField(PHONEENTRY *entry, int field) { return (CHAR *)entry + kMemberOffset[field]; }

USHORT PhoneFieldLength(int field) { return kPhoneSchema[field].length; }

void EncodePhoneRecord(const PHONEENTRY *entry, BYTE record[PHONE_RECORD_LENGTH]) {
  memset(record, ' ', PHONE_RECORD_LENGTH);
  BYTE *at = record + 1;
  for (int f = 0; f < PHONE_FIELDS; ++f) {
    const CHAR *text = (const CHAR *)entry + kMemberOffset[f];
    memcpy(at, text, strnlen(text, kPhoneSchema[f].length));
    at += kPhoneSchema[f].length;
  }
}

void DecodePhoneRecord(const BYTE record[PHONE_RECORD_LENGTH], PHONEENTRY *entry) {
  memset(entry, 0, sizeof *entry);
  const BYTE *at = record + 1;
  for (int f = 0; f < PHONE_FIELDS; ++f) {
    size_t length = kPhoneSchema[f].length;
    while (length > 0 && at[length - 1] == ' ') --length;
    memcpy(PhoneEntryField(entry, f), at, length);
    at += kPhoneSchema[f].length;
  }
}

void InitPhoneBook(PHONEBOOK *book, PCSZ file, PCSZ index) {
  book->db = book->ndx = -1;
  snprintf(book->file, sizeof book->file, "%s", file);
  snprintf(book->index, sizeof book->index, "%s", index);
}

SHORT CreatePhoneRecordFile(PCSZ file) {
  FLDDATA schema[PHONE_FIELDS];
  memcpy(schema, kPhoneSchema, sizeof schema);
  return DBCREATE(file, PHONE_FIELDS, schema);
}

SHORT CheckPhoneRecordLayout(SHORT db) {
  // The field table read at open answers without touching the file; an eleventh field means
  // another schema.
  FLDDATA field;
  BOOL32 sound = FLDINFO(db, PHONE_FIELDS, &field) != 0;
  for (SHORT i = 0; sound && i < PHONE_FIELDS; ++i)
    sound = FLDINFO(db, i, &field) == 0 && field.type == 'C' && field.length == kPhoneSchema[i].length;
  if (sound) return 0;
  PostErrorBox(STR_NOT_A_PHONE_BOOK);
  return TK_ERR_HEADER;
}

SHORT OpenPhoneBookFiles(PHONEBOOK *book, SHORT readWrite, BOOL32 createMissing) {
  book->db = book->ndx = -1;
  SHORT db = DBOPEN(book->file, readWrite);
  if (db == -100 && createMissing && !FileExists(book->file)) {
    SHORT rc = CreatePhoneRecordFile(book->file);
    if (rc < 0) return report(rc, book->file);
    DosDelete(book->index);  // an index left without its record file keys nothing of the new one
    db = DBOPEN(book->file, readWrite);
  }
  if (db < 0) return report(db, book->file);
  book->db = db;
  SHORT rc = CheckPhoneRecordLayout(db);
  if (rc == 0 && (rc = openIndex(book, readWrite)) < 0) ReportDbError(rc, book->index);
  TREEINFO tree;
  if (rc == 0 && (BTREEINFO(book->ndx, &tree) != 0 || tree.keylength != PHONE_KEY_LENGTH)) {
    PostErrorBox(STR_NOT_A_PHONE_BOOK);
    rc = -21;
  }
  if (rc != 0) ClosePhoneBookFiles(book);
  return rc;
}

void ClosePhoneBookFiles(PHONEBOOK *book) {
  if (book->ndx >= 0) BTREECLOSE(book->ndx);
  if (book->db >= 0) DBCLOSE(book->db);
  book->db = book->ndx = -1;
}

SHORT ReadPhoneEntry(const PHONEBOOK *book, LONG recnum, PHONEENTRY *entry) {
  BYTE record[PHONE_RECORD_LENGTH];
  SHORT rc = GETREC(book->db, record, recnum);
  if (rc < 0) {
    memset(entry, 0, sizeof *entry);
    return report(rc, book->file);
  }
  DecodePhoneRecord(record, entry);
  return 0;
}

// The record goes in whole with one append and its key with one insertion (the key is the NAME
// field's bytes as stored, so it is taken from the record image instead of read back).
SHORT AddPhoneEntry(const PHONEBOOK *book, const PHONEENTRY *entry, LONG *recnum) {
  BYTE record[PHONE_RECORD_LENGTH];
  EncodePhoneRecord(entry, record);
  LONG added = -1;
  SHORT rc = ADDREC(book->db, record, &added, 0);
  if (rc < 0) return report(rc, book->file);
  rc = INSERTKEY(book->ndx, record + 1, PHONE_KEY_LENGTH, added);
  if (rc < 0) {
    DELETEREC(book->db, added);
    return report(rc, book->index);
  }
  *recnum = added;
  return 0;
}

SHORT RewritePhoneEntry(const PHONEBOOK *book, const PHONEENTRY *entry, LONG recnum) {
  BYTE old[PHONE_RECORD_LENGTH], record[PHONE_RECORD_LENGTH];
  EncodePhoneRecord(entry, record);
  SHORT rc = GETREC(book->db, old, recnum);
  if (rc < 0) return report(rc, book->file);
  const BOOL32 moveKey = memcmp(old + 1, record + 1, PHONE_KEY_LENGTH) != 0;
  if (moveKey && (rc = REMOVEKEY(book->db, book->ndx, recnum, PBF_NAME)) < 0) return report(rc, book->index);
  if ((rc = PUTREC(book->db, record, recnum)) < 0) {
    if (moveKey) INSERTKEY(book->ndx, old + 1, PHONE_KEY_LENGTH, recnum);  // the record is as it was
    return report(rc, book->file);
  }
  if (moveKey && (rc = INSERTKEY(book->ndx, record + 1, PHONE_KEY_LENGTH, recnum)) < 0) return report(rc, book->index);
  return 0;
}

SHORT DeletePhoneRecord(const PHONEBOOK *book, LONG recnum, PHONEENTRY *removed) {
  SHORT rc = ReadPhoneEntry(book, recnum, removed);
  if (rc < 0) return rc;
  if ((rc = REMOVEKEY(book->db, book->ndx, recnum, PBF_NAME)) < 0) return report(rc, book->index);
  if ((rc = DELETEREC(book->db, recnum)) < 0) return report(rc, book->file);
  return 0;
}
