// Inside the layer: what a printer device context holds (its queue, job properties and open document) and the
// job-property conversions the spooler files share.
#pragma once
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <memory>

#include "gpi_space.h"
#include "pm_spl.h"

// Printer pages are laid out at this many pels per inch (QPrinter::HighResolution).
constexpr int kPrinterDpi = 1200;

// The job properties of one queue, as Qt and CUPS take them.
struct JobSettings {
  QString queue;
  QString makeAndModel;  // the printer's make and model (CUPS printer-make-and-model)
  QPageLayout layout;    // page size and orientation; no margins: the page is the whole paper
  QString mediaName;     // the queue's name for the page size ("" when it is not one of the queue's)
  int copies = 1;
  LONG duplex = DDD_NONE;
};

// A printer device context. The document is a PDF file that QPrinter writes through one painter
// from DEVESC_STARTDOC to DEVESC_ENDDOC; ENDDOC hands it to CUPS, ABORTDOC drops it. Pages are
// begun only when drawing reaches them, so the frame ended last makes no blank page after it.
struct PrinterDevice {
  JobSettings job;
  bool queued = false;  // OD_QUEUED; an OD_INFO context prints nothing

  // The open document (all empty outside STARTDOC ... ENDDOC).
  QString file;  // the PDF being written
  std::unique_ptr<QPrinter> printer;
  QPainter painter;
  QString title;
  int frame = 0;      // the page drawing goes to, counting from 0; NEWFRAME moves on
  int pagesUsed = 0;  // pages of the painter begun so far (the painter starts on its first)
};

// The size of the paper in pels at kPrinterDpi, as the layout is turned.
SIZEL printerPageSize(const JobSettings &job);
// The painter of the document's current page, beginning that page first when drawing has moved on
// to it; null when no document is open. *device and *height get the printer and the page height.
QPainter *printerPage(PrinterDevice &printer, QPaintDevice **device, LONG *height);
// Drops an open document: its file is removed and nothing reaches CUPS.
void printerDropDocument(PrinterDevice &printer);
// A printer context on DEVOPENSTRUC data (OD_QUEUED or OD_INFO); DEV_ERROR for an unknown queue.
// Called without the drawing lock.
HDC printerOpenDC(LONG type, LONG count, PDEVOPENDATA data);

// The settings of a queue for the job properties *driv (null or empty: the queue's defaults);
// false when CUPS has no such queue.
bool jobSettingsFor(const QString &queue, const DRIVDATA *driv, JobSettings *out);
// Writes settings into a job-properties record (every field; cb and version set).
void jobSettingsToDrivData(const JobSettings &job, DRIVDATA *driv);
