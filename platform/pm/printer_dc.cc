// Printer device contexts and their escapes: a document is a PDF that QPrinter writes in high resolution through one
// painter, handed to the CUPS queue with cupsPrintFile2 at its end.
#include <cups/cups.h>

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <cstring>

#include "printer_device.h"

namespace {

QString queueOf(LONG count, PDEVOPENDATA data) {
  auto *open = reinterpret_cast<PDEVOPENSTRUC>(data);
  return open && count >= 1 && open->pszLogAddress ? QString::fromUtf8(open->pszLogAddress) : QString();
}

// Drawing makes the document's pages; another data type (raw printer data) is not offered.
bool isStandardData(LONG count, PDEVOPENDATA data) {
  auto *open = reinterpret_cast<PDEVOPENSTRUC>(data);
  return count < 4 || !open->pszDataType || !*open->pszDataType || strcmp(open->pszDataType, "PM_Q_STD") == 0;
}

// The PDF goes to a temporary file; the painter begins the first page at once.
LONG startDocument(PrinterDevice &pd, const QString &title) {
  if (!pd.queued || pd.printer) return DEVESC_ERROR;
  QTemporaryFile temp(QDir::tempPath() + "/tockley-print-XXXXXX.pdf");
  temp.setAutoRemove(false);
  if (!temp.open()) return DEVESC_ERROR;
  QString file = temp.fileName();
  temp.close();
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(file);
  printer->setPageLayout(pd.job.layout);
  printer->setFullPage(true);
  printer->setDocName(title);
  printer->setCreator(QStringLiteral("Tockley"));
  if (!pd.painter.begin(printer.get())) {
    QFile::remove(file);
    return DEVESC_ERROR;
  }
  pd.printer = std::move(printer);
  pd.file = file;
  pd.title = title;
  pd.frame = 0;
  pd.pagesUsed = 0;
  return DEV_OK;
}

// cupsPrintFile2 on the server CUPS_SERVER names, with the job's copies, sides and media.
bool submit(const PrinterDevice &pd) {
  cups_option_t *options = nullptr;
  int count = 0;
  if (pd.job.copies > 1) count = cupsAddOption("copies", QByteArray::number(pd.job.copies), count, &options);
  if (pd.job.duplex == DDD_LONGEDGE) count = cupsAddOption("sides", "two-sided-long-edge", count, &options);
  if (pd.job.duplex == DDD_SHORTEDGE) count = cupsAddOption("sides", "two-sided-short-edge", count, &options);
  if (!pd.job.mediaName.isEmpty()) count = cupsAddOption("media", pd.job.mediaName.toUtf8(), count, &options);
  int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, pd.job.queue.toUtf8(), QFile::encodeName(pd.file), pd.title.toUtf8(),
                           count, options);
  cupsFreeOptions(count, options);
  return job > 0;
}

void closeDocument(PrinterDevice &pd) {
  if (pd.painter.isActive()) pd.painter.end();
  if (!pd.file.isEmpty()) QFile::remove(pd.file);
  pd.printer.reset();
  pd.file.clear();
  pd.title.clear();
  pd.frame = 0;
  pd.pagesUsed = 0;
}

// A document that never reached a page is dropped, so no empty job reaches the queue.
LONG endDocument(PrinterDevice &pd) {
  if (!pd.printer) return DEVESC_ERROR;
  bool empty = pd.pagesUsed == 0;
  pd.painter.end();
  bool handedOver = empty || submit(pd);
  closeDocument(pd);
  return handedOver ? DEV_OK : DEVESC_ERROR;
}

std::shared_ptr<PrinterDevice> printerOf(HDC hdc, bool *known) {
  GPI_LOCKED;
  DeviceContext *dc = dcFromHandle(hdc);
  *known = dc != nullptr;
  return dc ? dc->printer : nullptr;
}

bool isEscape(LONG code) {
  return code == DEVESC_QUERYESCSUPPORT || code == DEVESC_STARTDOC || code == DEVESC_ENDDOC ||
         code == DEVESC_ABORTDOC || code == DEVESC_NEWFRAME;
}

}  // namespace

// The queue's settings are read before the context exists: QPrinterInfo may ask the server.
HDC printerOpenDC(LONG type, LONG count, PDEVOPENDATA data) {
  auto *open = reinterpret_cast<PDEVOPENSTRUC>(data);
  auto pd = std::make_shared<PrinterDevice>();
  if (!isStandardData(count, data) ||
      !jobSettingsFor(queueOf(count, data), count >= 3 ? open->pdriv : nullptr, &pd->job))
    return DEV_ERROR;
  pd->queued = type == OD_QUEUED;
  GPI_LOCKED;
  DeviceContext *dc = new DeviceContext();
  dc->kind = DcKind::Printer;
  dc->printer = pd;
  return dcAdd(dc);
}

// Moves the painter on to the frame drawing has reached; an ended frame with nothing drawn on it
// still gets its (blank) page, so only pages nobody asked for are left out.
QPainter *printerPage(PrinterDevice &pd, QPaintDevice **device, LONG *height) {
  if (!pd.printer || !pd.painter.isActive()) return nullptr;
  for (; pd.pagesUsed < pd.frame + 1; ++pd.pagesUsed)
    if (pd.pagesUsed > 0) pd.printer->newPage();
  *device = pd.printer.get();
  *height = printerPageSize(pd.job).cy;
  return &pd.painter;
}

void printerDropDocument(PrinterDevice &pd) { closeDocument(pd); }

// The escapes run outside the drawing lock: ending a document writes the PDF and talks to CUPS.
LONG DevEscape(HDC hdc, LONG lCode, LONG lInCount, PBYTE pbInData, PLONG, PBYTE) {
  bool known = false;
  std::shared_ptr<PrinterDevice> pd = printerOf(hdc, &known);
  if (!known) return DEVESC_ERROR;
  if (!pd || !isEscape(lCode)) return DEVESC_NOTIMPLEMENTED;
  switch (lCode) {
    case DEVESC_QUERYESCSUPPORT:
      return lInCount >= LONG(sizeof(LONG)) && pbInData && isEscape(*reinterpret_cast<LONG *>(pbInData))
                 ? DEV_OK
                 : DEVESC_NOTIMPLEMENTED;
    case DEVESC_STARTDOC: {
      const char *name = reinterpret_cast<const char *>(pbInData);
      size_t length = name && lInCount > 0 ? strnlen(name, size_t(lInCount)) : 0;
      return startDocument(*pd, QString::fromUtf8(name, int(length)));
    }
    case DEVESC_NEWFRAME: {
      GPI_LOCKED;
      QPaintDevice *device;
      LONG height;
      if (!printerPage(*pd, &device, &height)) return DEVESC_ERROR;
      pd->frame++;
      return DEV_OK;
    }
    case DEVESC_ENDDOC:
      return endDocument(*pd);
    default:  // DEVESC_ABORTDOC
      if (!pd->printer) return DEVESC_ERROR;
      closeDocument(*pd);
      return DEV_OK;
  }
}
