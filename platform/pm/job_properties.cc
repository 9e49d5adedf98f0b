// Job properties of a CUPS queue: DRIVDATA to and from Qt's page layout, the queue's defaults from QPrinterInfo, and
// DevPostDeviceModes on Qt's page setup dialog.
#include <QApplication>
#include <QLocale>
#include <QPageSetupDialog>
#include <QPrinterInfo>
#include <cstring>

#include "pm_test_hooks.h"
#include "printer_device.h"
#include "win_internal.h"

namespace {

QString fieldText(const CHAR *field, size_t size) { return QString::fromUtf8(field, int(strnlen(field, size))); }

// Writes text into a fixed field, cut at a whole UTF-8 character, always terminated.
void setField(CHAR *field, size_t size, const QString &text) {
  QByteArray bytes = text.toUtf8();
  size_t length = std::min(size_t(bytes.size()), size - 1);
  while (length > 0 && length < size_t(bytes.size()) && (bytes[int(length)] & 0xC0) == 0x80) --length;
  memset(field, 0, size);
  memcpy(field, bytes.constData(), length);
}

bool isOurs(const DRIVDATA *driv) {
  return driv && driv->cb >= LONG(sizeof(DRIVDATA)) && driv->lVersion == DRIVDATA_VERSION;
}

// The page size the record names: one of the queue's by name, a standard size by name, its
// dimensions, else the queue's default (or the locale's paper when the queue has none).
QPageSize pageSizeFor(const QPrinterInfo &info, const DRIVDATA *driv) {
  QString key = driv ? fieldText(driv->szPageSize, sizeof driv->szPageSize) : QString();
  if (!key.isEmpty()) {
    for (const QPageSize &size : info.supportedPageSizes())
      if (size.key() == key) return size;
    for (int id = 0; id <= QPageSize::LastPageSize; ++id)
      if (QPageSize::key(QPageSize::PageSizeId(id)) == key) return QPageSize(QPageSize::PageSizeId(id));
  }
  if (driv && driv->cxPage > 0 && driv->cyPage > 0) return QPageSize(QSize(driv->cxPage, driv->cyPage));
  if (info.defaultPageSize().isValid()) return info.defaultPageSize();
  bool us = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
  return QPageSize(us ? QPageSize::Letter : QPageSize::A4);
}

LONG duplexOf(QPrinter::DuplexMode mode) {
  switch (mode) {
    case QPrinter::DuplexLongSide:
    case QPrinter::DuplexAuto:
      return DDD_LONGEDGE;
    case QPrinter::DuplexShortSide:
      return DDD_SHORTEDGE;
    default:
      return DDD_NONE;
  }
}

}  // namespace

// QPrinterInfo gives the queue's page sizes and defaults (CUPS reads them from its PPD).
bool jobSettingsFor(const QString &queue, const DRIVDATA *driv, JobSettings *out) {
  if (queue.isEmpty()) return false;
  QPrinterInfo info = QPrinterInfo::printerInfo(queue);
  if (info.isNull()) return false;
  if (!isOurs(driv)) driv = nullptr;
  out->queue = queue;
  out->makeAndModel = info.makeAndModel();
  QPageSize size = pageSizeFor(info, driv);
  bool landscape = driv && driv->lOrientation == DDO_LANDSCAPE;
  out->layout = QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
  out->mediaName.clear();
  for (const QPageSize &own : info.supportedPageSizes())
    if (own.key() == size.key()) out->mediaName = own.key();
  out->copies = driv ? std::max<LONG>(1, driv->cCopies) : 1;
  out->duplex = driv ? driv->lDuplex : duplexOf(info.defaultDuplexMode());
  return true;
}

void jobSettingsToDrivData(const JobSettings &job, DRIVDATA *driv) {
  memset(driv, 0, sizeof *driv);
  driv->cb = sizeof *driv;
  driv->lVersion = DRIVDATA_VERSION;
  setField(driv->szDeviceName, sizeof driv->szDeviceName, job.makeAndModel);
  QPageSize size = job.layout.pageSize();
  setField(driv->szPageSize, sizeof driv->szPageSize, size.key());
  driv->cxPage = size.sizePoints().width();
  driv->cyPage = size.sizePoints().height();
  driv->lOrientation = job.layout.orientation() == QPageLayout::Landscape ? DDO_LANDSCAPE : DDO_PORTRAIT;
  driv->cCopies = job.copies;
  driv->lDuplex = job.duplex;
}

SIZEL printerPageSize(const JobSettings &job) {
  QSize pels = job.layout.fullRectPixels(kPrinterDpi).size();
  return {pels.width(), pels.height()};
}

// QPageSetupDialog on a QPrinter of the queue (or the test responder), modal over the active window.
LONG DevPostDeviceModes(HAB, PDRIVDATA pDrivData, PCSZ, PCSZ, PCSZ pszName, ULONG flOptions) {
  if (!pDrivData) return sizeof(DRIVDATA);
  QString queue = QString::fromUtf8(pszName ? pszName : "");
  bool query = flOptions == DPDM_QUERYJOBPROP;
  JobSettings job;
  if (pDrivData->cb < LONG(sizeof(DRIVDATA)) || !pmEnsureApp() ||
      !jobSettingsFor(queue, query ? nullptr : pDrivData, &job))
    return DPDM_ERROR;
  if (query) {
    jobSettingsToDrivData(job, pDrivData);
    return DEV_OK;
  }
  if ((flOptions != DPDM_POSTJOBPROP && flOptions != DPDM_CHANGEPROP) || !pmIsMainThread()) return DPDM_ERROR;
  DRIVDATA edited;
  jobSettingsToDrivData(job, &edited);
  bool accepted = false;
  if (!hookJobProperties(queue.toUtf8().constData(), &edited, &accepted)) {
    QPrinter printer(QPrinterInfo::printerInfo(queue), QPrinter::HighResolution);
    printer.setPageLayout(job.layout);
    QPageSetupDialog dialog(&printer, QApplication::activeWindow());
    {
      ModalScope scope;
      accepted = dialog.exec() == QDialog::Accepted;
    }
    if (accepted) {
      job.layout = printer.pageLayout();
      jobSettingsToDrivData(job, &edited);
    }
  }
  if (!accepted) return DPDM_NONE;
  if (!jobSettingsFor(queue, &edited, &job)) return DPDM_ERROR;
  jobSettingsToDrivData(job, pDrivData);
  return DEV_OK;
}
