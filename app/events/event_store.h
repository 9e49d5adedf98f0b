// Event files: the decoded event record, and creating, reading, rewriting and adding events.
#pragma once
#include "event_schema.h"
#include "os2def.h"
#include "tkstore.h"

// The decoded event record.
typedef struct _EVENTREC {
  UCHAR hour;                         // HOUR
  UCHAR minute;                       // MINUTE
  UCHAR type;                         // TYPE as a number
  UCHAR keep;                         // KEEP as a number
  UCHAR month;                        // month of DATE, 1-12
  UCHAR day;                          // day of DATE, 1-31
  USHORT year;                        // year of DATE
  UCHAR dow;                          // DOW
  CHAR text1[EVENT_TEXT_LENGTH + 1];  // TEXT1
  CHAR text2[EVENT_TEXT_LENGTH + 1];  // TEXT2
  CHAR text3[EVENT_TEXT_LENGTH + 1];  // TEXT3
  CHAR date[9];                       // DATE as text
  CHAR sysname[13];                   // SYSNAME
  LONG custrec;                       // CUSTREC
} EVENTREC, *PEVENTREC;

// All functions may run on any thread, but the engine must not be used by two threads at once:
// callers on the scheduler and catch-up threads hold the alarm queue mutex. Engine failures are
// reported with ReportDbError (code and file name), which only posts to the main window.

// Creates an empty event pair: the record file with the 11-field schema (replacing any file of that
// name), then the index (key length 8, type C, duplicates allowed). Returns 0 or the engine code of
// the failing step (the index is not created when the record file failed); failures are reported.
SHORT CreateEventFiles(const CHAR *recordFile, const CHAR *indexFile);

// Reads record recnum of an open event file into *event. Returns 0, or the code of the first field
// read that failed (the fields before it are filled). Deleted records that were not packed still read.
SHORT ReadEvent(SHORT db, LONG recnum, EVENTREC *event);

// Writes fields 0-9 of event into record recnum (CUSTREC is left as stored); SYSNAME is written in
// upper case. Every failing field is reported with the current event file's name and the rest are
// still written. Returns the status of the last field.
SHORT RewriteEvent(SHORT db, EVENTREC event, LONG recnum);

// What AdvanceEvent did with an event.
#define EVENT_DELETED 1  // once-only: its key and its record are gone
#define EVENT_MOVED 2    // repeating: moved to its next occurrence, rewritten and keyed again

// Moves an event on once it has fired or was missed, in a pair open read-write (file and index
// name the pair in reports): removes its key, then deletes a once-only record, or moves a
// repeating event to its next occurrence (NextOccurrence; the date members and the date text of
// *event change), rewrites it and adds its key again. The date changes only once the old key is
// gone, so the index never files the event under a day it no longer has. Answers EVENT_DELETED,
// EVENT_MOVED, or the engine's code of a key removal that failed (negative, not reported; the
// event is then as it was). Later failures are reported with the file's or the index's name.
// The caller holds HmtxQueue.
int AdvanceEvent(SHORT db, SHORT ndx, LONG recnum, EVENTREC *event, const CHAR *file, const CHAR *index);

// Adds event to the current event file and indexes it. Monthly and weekly events are first moved to
// their next occurrence (NextOccurrence). The record is appended whole in one write (its bytes are
// those field-by-field writes would leave); a file of another layout is refused (TK_ERR_HEADER).
// Stores the date number written in *dateNumber. Returns the new record number, or -1 after
// reporting a failure.
LONG AddEvent(EVENTREC event, LONG *dateNumber);

// TRUE when the event is for this system: its SYSNAME in upper case is "ALL" or this system's name
// in upper case. The event's SYSNAME is upper-cased in place; SystemName is left as it is.
BOOL32 IsForThisSystem(EVENTREC *event);

// Opens an event pair: the record file, then its index, both read-write (readWrite non-zero) or
// read-only. With createMissing, a record file that does not exist is first created empty with its
// index; a file that exists is never replaced: a file already at the index name is kept when it is
// an empty event index, and otherwise reported (not an event file, or an index whose records are
// gone) with nothing created. A pair of another layout is reported as not an event file. On
// success returns 0 with both handles set. On failure reports the code with the name of the file
// that failed (the record file is closed again when only the index failed) and returns the code.
SHORT OpenEventPair(const CHAR *recordFile, const CHAR *indexFile, SHORT readWrite, BOOL32 createMissing, SHORT *db,
                    SHORT *ndx);

// Opens a pair read-write when both files may be written (*writable TRUE), else read-only
// (*writable FALSE), so that an event in a file this user may not change can still be read and
// delivered. A failed attempt to open for writing is not reported; everything else is reported
// and returned as by OpenEventPair.
SHORT OpenEventPairAsAllowed(const CHAR *recordFile, const CHAR *indexFile, SHORT *db, SHORT *ndx, BOOL32 *writable);

// Closes a pair opened with OpenEventPair or OpenEventPairAsAllowed.
void CloseEventPair(SHORT db, SHORT ndx);

// Copies the event schema (the fields in order) into schema, for DBCREATE and DBSALVAGE, which
// change the array they are given.
void CopyEventSchema(FLDDATA schema[EVENT_FIELDS]);

// 0 when the open record file db has exactly the event schema's field types and lengths, else
// TK_ERR_HEADER (another kind of file: its fields would not fit the readers' buffers).
SHORT CheckEventRecordLayout(SHORT db);
