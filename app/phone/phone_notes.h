// Note files of phone book entries: the name rule, their paths, new names, reading and writing.
#pragma once
#include "common/preferences.h"
#include "os2def.h"

// A note file holds the note's text as the note editor exports it (UTF-8, line ends LF) and one
// zero byte after it, at most NOTE_FILE_MAX bytes in all. It lies in the folder of its phone
// book's record file under the name in the entry's NOTE field.
#define NOTE_FILE_MAX 65535
#define NOTE_TEXT_MAX (NOTE_FILE_MAX - 1)
#define NOTE_NAME_SIZE 13  // "xxxxxxxx.NTE" and its NUL

// TRUE when name is a note name the program makes: 1 to 8 hexadecimal digits and ".NTE" (letters
// in either case), nothing more. Any other NOTE (a path such as "../x", another extension) is
// treated as no note, so nothing outside the book's folder is read, written or deleted.
BOOL32 IsNoteName(PCSZ name);

// The path of note `name` of the phone book whose record file is bookFile: bookFile's folder (up
// to its last '/'; none for a bare name) and name, into path (PATH_SIZE bytes). FALSE when name
// is not a note name or the path does not fit.
BOOL32 NotePath(PCSZ bookFile, PCSZ name, CHAR *path);

// A note name no file of bookFile's folder has yet, into name (NOTE_NAME_SIZE bytes): the numbers
// of the C library's generator (next = next * 1103515245 + 12345, (next / 65536) mod 32768),
// seeded with the clock's seconds, written in lower-case hexadecimal with ".NTE". FALSE when all
// 32768 names are taken.
BOOL32 NewNoteName(PCSZ bookFile, CHAR *name);

// Reads a note file: its bytes up to the first zero byte, at most NOTE_FILE_MAX. A read-only
// file reads as any other. On success *text is a buffer of *length bytes and a NUL that the
// caller frees with free(). Answers 0, STR_NOTE_OPEN_FAILED (missing, unreadable) or STR_NO_MEMORY.
USHORT ReadNoteFile(PCSZ path, CHAR **text, ULONG *length);

// Writes text (length bytes, at most NOTE_TEXT_MAX) and a zero byte as the note file path: into a
// temporary file beside it first, which then replaces the note whole, so a failed write keeps the
// old note. Answers 0, STR_NOTE_TOO_LONG, STR_NOTE_OPEN_FAILED (the file cannot be made) or
// STR_NOTE_WRITE_FAILED.
USHORT WriteNoteFile(PCSZ path, const CHAR *text, ULONG length);
