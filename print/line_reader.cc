// Printed lines of a text file and the UTF-8 / Latin-1 reading of text.
#include "line_reader.h"

#include <stdlib.h>
#include <string.h>

// Keeps at least one line and its line end read ahead (while the file has more).
static void Refill(LINEREADER *reader) {
  if (reader->drained || reader->end - reader->start > PRINT_LINE_MAX + 2) return;
  memmove(reader->block, reader->block + reader->start, reader->end - reader->start);
  reader->end -= reader->start;
  reader->start = 0;
  size_t got = fread(reader->block + reader->end, 1, sizeof reader->block - reader->end, reader->file);
  reader->end += got;
  if (got == 0) reader->drained = TRUE;
}

BOOL OpenLines(LINEREADER *reader, PCSZ fileName) {
  memset(reader, 0, sizeof *reader);
  reader->file = fileName ? fopen(fileName, "rb") : NULL;
  if (!reader->file) return FALSE;
  Refill(reader);
  if (ferror(reader->file)) {
    CloseLines(reader);
    return FALSE;
  }
  return TRUE;
}

void CloseLines(LINEREADER *reader) {
  if (reader->file) fclose(reader->file);
  reader->file = NULL;
}

BOOL LinesAtEnd(LINEREADER *reader) {
  Refill(reader);
  return reader->start == reader->end;
}

// Bytes of a UTF-8 character that starts with lead, 0 when lead cannot start one.
static int SequenceLength(unsigned char lead) {
  return lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
}

// The length of the longest prefix of the bytes that is whole, valid UTF-8.
static size_t ValidUtf8(const unsigned char *s, size_t n) {
  size_t i = 0;
  while (i < n) {
    int length = SequenceLength(s[i]);
    if (length == 0 || i + length > n) break;
    int k = 1;
    while (k < length && (s[i + k] & 0xC0) == 0x80) k++;
    if (k < length) break;
    i += length;
  }
  return i;
}

// Where a line of n bytes (of `available` read ahead) is cut: before a UTF-8 character the cut
// would split, which then starts the next line; Latin-1 text has no characters to split.
static size_t CutAt(const unsigned char *s, size_t n, size_t available) {
  size_t valid = ValidUtf8(s, n);
  if (valid == n || valid == 0) return n;
  size_t length = (size_t)SequenceLength(s[valid]);
  if (length == 0 || n - valid >= length || valid + length > available) return n;
  return ValidUtf8(s + valid, length) == length ? valid : n;
}

BOOL NextLine(LINEREADER *reader, char *line, LONG *length) {
  Refill(reader);
  size_t available = reader->end - reader->start;
  if (available == 0) return FALSE;
  const unsigned char *s = (const unsigned char *)reader->block + reader->start;
  size_t n = 0, taken = 0;
  while (n < available && n < PRINT_LINE_MAX && s[n] != '\n' &&
         !(s[n] == '\r' && n + 1 < available && s[n + 1] == '\n'))
    n++;
  if (n < available && s[n] == '\n') {
    taken = n + 1;
  } else if (n + 1 < available && s[n] == '\r' && s[n + 1] == '\n') {
    taken = n + 2;
  } else {
    n = CutAt(s, n, available);  // a long line goes on after the cut
    taken = n;
  }
  memcpy(line, s, n);
  line[n] = '\0';
  *length = (LONG)n;
  reader->start += taken;
  return TRUE;
}

PCSZ PrintableText(PCSZ bytes, LONG *length, char **scratch, size_t *scratchSize) {
  size_t n = (size_t)*length;
  if (ValidUtf8((const unsigned char *)bytes, n) == n) return bytes;
  if (*scratchSize < 2 * n + 1) {
    char *bigger = (char *)realloc(*scratch, 2 * n + 1);
    if (!bigger) return bytes;  // shown with replacement characters rather than not at all
    *scratch = bigger;
    *scratchSize = 2 * n + 1;
  }
  char *out = *scratch;
  for (size_t i = 0; i < n; i++) {
    unsigned char c = (unsigned char)bytes[i];
    if (c < 0x80) {
      *out++ = (char)c;
    } else {
      *out++ = (char)(0xC0 | (c >> 6));
      *out++ = (char)(0x80 | (c & 0x3F));
    }
  }
  *out = '\0';
  *length = (LONG)(out - *scratch);
  return *scratch;
}
