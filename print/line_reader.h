// Reading a text file as printed lines (no windows): at most 299 bytes each, line ends dropped, long lines continued,
// UTF-8 characters kept whole; and text shown as UTF-8 with a Latin-1 fallback.
#pragma once
#include <stdio.h>

#include "tkprint.h"

#define PRINT_LINE_MAX 299  // bytes of one printed line; a longer line continues on the next

typedef struct LINEREADER {
  FILE *file;
  char block[4096];  // read ahead: block[start..end) is not yet taken
  size_t start;
  size_t end;
  BOOL drained;  // the file has nothing more after block[end)
} LINEREADER;

// Opens the file and reads its first block; FALSE when it cannot be opened or read (a folder).
BOOL OpenLines(LINEREADER *reader, PCSZ fileName);
void CloseLines(LINEREADER *reader);
// TRUE when no byte is left.
BOOL LinesAtEnd(LINEREADER *reader);
// The next printed line into line (at least PRINT_LINE_MAX + 1 bytes), terminated, its length in
// *length: up to a line feed (dropped, with a carriage return before it) or PRINT_LINE_MAX bytes,
// fewer when the cut would split a UTF-8 character, which then starts the next line. FALSE when
// nothing is left.
BOOL NextLine(LINEREADER *reader, char *line, LONG *length);

// The bytes as UTF-8 text: themselves when they are UTF-8, else read as Latin-1 into *scratch
// (grown as needed; the caller frees it). *length gets the text's length in bytes.
PCSZ PrintableText(PCSZ bytes, LONG *length, char **scratch, size_t *scratchSize);
