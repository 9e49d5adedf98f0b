// Printing the phone book listing through the print module: a printer chosen, the text as line records, one job.
#include "phone/listing_print.h"

#include <stdlib.h>
#include <string.h>

#include "common/messages.h"
#include "pm_win.h"
#include "res/string_ids.h"
#include "tkprint.h"

namespace {

// The printer last chosen, kept for the next print (the printer dialog fills and reuses its
// buffers; they live until the program ends). Main thread only.
PRINTSETUP Setup;
FATTRS Font;

// A 10-point fixed-pitch font, so the listing's columns stay aligned on paper.
void useListingFont(void) {
  memset(&Font, 0, sizeof Font);
  Font.usRecordLength = sizeof Font;
  strcpy(Font.szFacename, "Monospace");
  Setup.pFattrs = &Font;
  Setup.cbFattrs = sizeof Font;
  Setup.usPointSize = 100;
}

// The text of control textId, malloc'ed; null when out of memory.
CHAR *listingText(HWND hwnd, USHORT textId) {
  const LONG length = WinQueryDlgItemTextLength(hwnd, textId);
  CHAR *text = (CHAR *)malloc((size_t)length + 1);
  if (text) WinQueryDlgItemText(hwnd, textId, length + 1, text);
  return text;
}

}  // namespace

CHAR *ListingLineRecords(PCSZ text, LONG *count) {
  // Each line takes its length over the record size (rounded up), an empty line one record.
  LONG records = 0;
  for (PCSZ line = text; *line;) {
    PCSZ end = strchr(line, '\n');
    size_t length = end ? (size_t)(end - line) : strlen(line);
    if (length && line[length - 1] == '\r') --length;
    records += length ? (LONG)((length + LISTING_LINE_SIZE - 2) / (LISTING_LINE_SIZE - 1)) : 1;
    line = end ? end + 1 : line + strlen(line);
  }
  CHAR *buffer = (CHAR *)calloc((size_t)(records ? records : 1), LISTING_LINE_SIZE);
  if (!buffer) return nullptr;
  CHAR *record = buffer;
  for (PCSZ line = text; *line;) {
    PCSZ end = strchr(line, '\n');
    size_t length = end ? (size_t)(end - line) : strlen(line);
    if (length && line[length - 1] == '\r') --length;
    do {
      const size_t piece = length < LISTING_LINE_SIZE - 1 ? length : LISTING_LINE_SIZE - 1;
      memcpy(record, line, piece);
      record += LISTING_LINE_SIZE;
      line += piece;
      length -= piece;
    } while (length);
    line = end ? end + 1 : line;
  }
  *count = records;
  return buffer;
}

BOOL32 PrintListing(HWND hwndListing, USHORT textId, LISTINGPRINT *print) {
  const ULONG chosen = GETPRINTERS(HWND_DESKTOP, hwndListing, &Setup);
  if (chosen == PRT_CANCEL) return FALSE;
  CHAR *text = chosen == PRT_OK ? listingText(hwndListing, textId) : nullptr;
  LONG count = 0;
  print->records = text ? ListingLineRecords(text, &count) : nullptr;
  free(text);
  useListingFont();
  PRINTJOB job = {};
  job.hwndNotify = hwndListing;
  job.pData = print->records;
  job.cbLine = LISTING_LINE_SIZE;
  job.cLines = count;
  job.pszDocName = (PSZ) "Phonebook";
  job.usLeft = job.usRight = job.usTop = job.usBottom = 1;
  print->printing = print->records && PRINTBUFF(&job, &Setup) == PJ_DONE;
  if (!print->printing) {
    free(print->records);
    print->records = nullptr;
    ErrorBox(STR_LISTING_NOT_PRINTED);
  }
  return print->printing;
}

void ListingPrinted(LISTINGPRINT *print, USHORT status) {
  free(print->records);
  print->records = nullptr;
  print->printing = FALSE;
  if (status != PJ_DONE) ErrorBox(STR_LISTING_NOT_PRINTED);
}
