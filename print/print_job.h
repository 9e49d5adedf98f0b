// Inside the print jobs: a job's own copy of its arguments, and the printer it draws on.
#pragma once
#include "line_reader.h"
#include "page_layout.h"
#include "tkprint.h"

// Everything a job thread reads, copied when the job starts, so the caller may start another
// job on the same PRINTSETUP at once. The line records of PRINTBUFF stay the caller's.
typedef struct PRINTTASK {
  PRINTJOB job;
  BOOL file;         // PRINTFILE; else PRINTBUFF
  PSZ fileName;      // PRINTFILE: the file to print
  CHAR docName[10];  // the first 9 bytes of the document name, whole characters
  PSZ queueName;     // null when the setup names no queue
  PSZ driverName;    // the queue's driver name, before its first '.'
  PSZ processorName;
  PDRIVDATA driverData;  // null: the queue's defaults
  PFATTRS fattrs;        // null when the setup has no font
  USHORT pointSize;      // decipoints
} PRINTTASK;

// The printer of a job: its context, space and clip region, and whether the document started.
typedef struct PRINTDEV {
  HDC hdc;
  HPS hps;
  HRGN clip;
  BOOL started;
} PRINTDEV;

// The steps of a job on its printer (print_device.cc); each answers PJ_DONE or the job's status.
USHORT QueryPageSize(const PRINTTASK *task, HAB hab, SIZEL *page);
USHORT OpenPrinter(const PRINTTASK *task, HAB hab, PRINTDEV *dev);
USHORT StartDocument(const PRINTTASK *task, PRINTDEV *dev);
USHORT SetUpPage(const PRINTTASK *task, SIZEL page, const PAGELAYOUT *layout, PRINTDEV *dev);
USHORT PrintLine(PRINTDEV *dev, const PAGELAYOUT *layout, LONG row, PCSZ text, LONG length);
USHORT EndPage(PRINTDEV *dev);
USHORT EndDocument(PRINTDEV *dev);
// Aborts a started document when the job failed, then frees the space, region and context.
void ClosePrinter(PRINTDEV *dev, USHORT status);
