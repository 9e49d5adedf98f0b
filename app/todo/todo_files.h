// To-do pairs on disk: the record layout, creating and opening a pair safely, and the derived names.
#pragma once
#include "os2def.h"
#include "todo_layout.h"

// Key length of the to-do index (the DATE field).
#define TODO_KEY_LENGTH 8

// Field numbers of the to-do schema, in record order.
enum { TDF_DATE, TDF_TIME, TDF_NOTE, TDF_CUST, TDF_NOTIFY, TDF_ALL, TDF_DONE, TDF_PRIORITY, TDF_FIN_DATE };

// Creates an empty to-do pair under recordFile and indexFile (replacing both): nine fields, the
// index of key length 8, type C, duplicates allowed. Returns 0, or 1 after reporting the failing
// call's code with that file's name.
int CreateTodoFiles(const CHAR *recordFile, const CHAR *indexFile);

// Opens a to-do pair read-write (readWrite non-zero) or read-only. With createMissing a pair is
// created only when the record file does not exist, so a file that cannot be opened (locked,
// damaged, no access) is never replaced. A pair of another layout is refused with a message and
// never read. Returns 0 with both handles set, else the engine code after reporting it with the
// name of the file that failed (nothing stays open).
SHORT OpenTodoPair(const CHAR *recordFile, const CHAR *indexFile, SHORT readWrite, BOOL32 createMissing, SHORT *db,
                   SHORT *ndx);
void CloseTodoPair(SHORT db, SHORT ndx);

// The archive pair of a to-do pair: an extension ".TDD" (any case, on the last path component)
// becomes ".ARD", and ".TDT" becomes ".ART"; other names get ".ARD" / ".ART" appended. Answers
// FALSE when a name would not fit PATH_SIZE.
BOOL32 ArchiveFileNames(const CHAR *todoFile, const CHAR *todoIndex, CHAR *archiveFile, CHAR *archiveIndex);

// TRUE when name's last path component ends in ext (".TDD", ".ARD"), compared without case.
BOOL32 HasExtension(const CHAR *name, const CHAR *ext);

// Replaces name's extension (text from the last '.' of its last component) by ext, or appends
// ext when it has none. Answers FALSE (name unchanged) when the result would not fit size bytes.
BOOL32 SetExtension(CHAR *name, ULONG size, const CHAR *ext);

// Today as YYYYMMDD, from the system clock.
LONG TodayDateNumber(void);
