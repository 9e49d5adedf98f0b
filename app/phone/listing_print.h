// Printing the phone book listing: the person picks a printer, and the listing's lines go to it as one print job.
#pragma once
#include "pmdef.h"

// What the listing dialog keeps while a job prints its text: the line records must outlive the
// job, which reads them on its own thread until it sends UM_PRINTDONE.
typedef struct LISTINGPRINT {
  BOOL32 printing;  // a job was started and its UM_PRINTDONE has not come yet
  CHAR *records;    // its line records (LISTING_LINE_SIZE bytes each), malloc'ed
} LISTINGPRINT;

// Bytes of one line record; a longer line of the listing goes on in the next record.
#define LISTING_LINE_SIZE 128

// Cuts text into line records of LISTING_LINE_SIZE bytes, each NUL-terminated within its record
// (line ends "\n" or "\r\n" are dropped; an empty text has no records). Answers the records
// (malloc'ed, the caller frees them) and their count in *count; null when out of memory.
CHAR *ListingLineRecords(PCSZ text, LONG *count);

// Shows the print module's printer dialog (owned by hwndListing) and, on OK, starts a job that
// prints the text of control textId in a 10-point fixed-pitch font with one-inch margins; the job
// sends UM_PRINTDONE to hwndListing. Cancel does nothing; no printer, or a job that cannot start,
// is reported (error box STR_LISTING_NOT_PRINTED). Answers TRUE when a job was started (print is
// then printing). Main thread.
BOOL32 PrintListing(HWND hwndListing, USHORT textId, LISTINGPRINT *print);

// The job ended with status (UM_PRINTDONE): frees its records; a failed status is reported.
void ListingPrinted(LISTINGPRINT *print, USHORT status);
