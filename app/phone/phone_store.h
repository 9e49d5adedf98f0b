// Phone book files: the entry record, and opening, reading, adding, rewriting and deleting entries.
#pragma once
#include "common/preferences.h"
#include "os2def.h"
#include "phone_schema.h"

// One entry as the dialogs edit it; every text NUL-terminated, at most its field's length in bytes.
typedef struct _PHONEENTRY {
  CHAR name[31];     // NAME
  CHAR contact[31];  // CONTACT
  CHAR add1[31];     // ADD1
  CHAR add2[31];     // ADD2
  CHAR city[31];     // CITY
  CHAR state[3];     // STATE
  CHAR zip[10];      // ZIP
  CHAR phn1[16];     // PHN1
  CHAR phn2[16];     // PHN2
  CHAR note[13];     // NOTE
} PHONEENTRY;

// An open phone book pair with the names its failures are reported with. A closed handle is -1.
typedef struct _PHONEBOOK {
  SHORT db;               // record file handle
  SHORT ndx;              // index handle
  CHAR file[PATH_SIZE];   // record file (.PBD)
  CHAR index[PATH_SIZE];  // index file (.PBT)
} PHONEBOOK;

// Field `field`'s text in entry: a buffer of PhoneFieldLength(field) + 1 bytes.
CHAR *PhoneEntryField(PHONEENTRY *entry, int field);
USHORT PhoneFieldLength(int field);

// The record bytes of entry: a live status byte, then each field blank-padded to its length.
void EncodePhoneRecord(const PHONEENTRY *entry, BYTE record[PHONE_RECORD_LENGTH]);
// The entry of a record's bytes, each field without its trailing blanks.
void DecodePhoneRecord(const BYTE record[PHONE_RECORD_LENGTH], PHONEENTRY *entry);

// Every function runs on any thread (the engine serialises its calls) and reports each engine
// failure with ReportDbError and the name of the file concerned; it answers 0 or that code.

// Names book's pair (file, index) with both handles closed.
void InitPhoneBook(PHONEBOOK *book, PCSZ file, PCSZ index);

// Opens book's pair for reading and writing (readWrite non-zero) or reading only. With
// createMissing, a record file that does not exist is created empty; a file that exists is never
// replaced. A missing index is made again from the keys of the live records. A record file or an
// index of another layout (not the ten phone book fields of these widths, key length not 30) is
// refused with -108 or -21, reported with error box 5404. On failure both handles are closed.
SHORT OpenPhoneBookFiles(PHONEBOOK *book, SHORT readWrite, BOOL32 createMissing);
// Closes whichever of the two handles is open and marks both closed.
void ClosePhoneBookFiles(PHONEBOOK *book);
// Creates (replacing) an empty record file with the phone book schema; DBCREATE's result. Not reported.
SHORT CreatePhoneRecordFile(PCSZ file);
// -108 (after error box 5404) when the open record file db is not of the phone book layout.
SHORT CheckPhoneRecordLayout(SHORT db);

// Reads record recnum into *entry. On failure *entry is all zero bytes.
SHORT ReadPhoneEntry(const PHONEBOOK *book, LONG recnum, PHONEENTRY *entry);
// Appends entry as a new record with its key; *recnum gets its number. All or nothing: when the
// key cannot be added the new record is deleted again and *recnum is left as it was.
SHORT AddPhoneEntry(const PHONEBOOK *book, const PHONEENTRY *entry, LONG *recnum);
// Rewrites record recnum with entry in one write; its key is moved only when the name changed.
// A failure before the write leaves record and key as they were.
SHORT RewritePhoneEntry(const PHONEBOOK *book, const PHONEENTRY *entry, LONG recnum);
// Removes record recnum's key and marks the record deleted; *removed gets the entry it held (its
// note file is the caller's). A failure to read the record or remove the key changes nothing.
SHORT DeletePhoneRecord(const PHONEBOOK *book, LONG recnum, PHONEENTRY *removed);
