// Print queues: the CUPS destinations of cupsGetDests2 as PRQINFO3 records, their texts and default job properties
// packed after them in the caller's buffer.
#include <cups/cups.h>

#include <cstring>
#include <string>
#include <vector>

#include "pm_spl.h"

namespace {

// One queue before it is packed.
struct Queue {
  std::string name;
  std::string comment;
  std::string driver;  // "CUPS.<make and model>"
  DRIVDATA driv;
  USHORT priority;
  USHORT status;
};

const char kProcessor[] = "CUPS";

std::string option(const cups_dest_t &dest, const char *name) {
  const char *value = cupsGetOption(name, dest.num_options, dest.options);
  return value ? value : "";
}

// The queue's defaults as CUPS lists them; the page size is left to the queue (its PPD) and is
// looked up only when a job or the job-properties dialog needs it.
DRIVDATA defaultJobProperties(const cups_dest_t &dest, const std::string &model) {
  DRIVDATA driv;
  memset(&driv, 0, sizeof driv);
  driv.cb = sizeof driv;
  driv.lVersion = DRIVDATA_VERSION;
  size_t length = std::min(model.size(), sizeof driv.szDeviceName - 1);
  while (length > 0 && length < model.size() && (model[length] & 0xC0) == 0x80) --length;  // whole characters
  memcpy(driv.szDeviceName, model.data(), length);
  driv.lOrientation = DDO_PORTRAIT;
  driv.cCopies = std::max(1, atoi(option(dest, "copies").c_str()));
  std::string sides = option(dest, "sides");
  driv.lDuplex = sides == "two-sided-long-edge"    ? DDD_LONGEDGE
                 : sides == "two-sided-short-edge" ? DDD_SHORTEDGE
                                                   : DDD_NONE;
  return driv;
}

std::vector<Queue> localQueues() {
  cups_dest_t *dests = nullptr;
  int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  std::vector<Queue> queues;
  for (int i = 0; i < count; i++) {
    const cups_dest_t &dest = dests[i];
    if (dest.instance) continue;  // lpoptions instances are option sets, not queues
    std::string model = option(dest, "printer-make-and-model");
    int jobPriority = atoi(option(dest, "job-priority").c_str());
    USHORT status = option(dest, "printer-state") == "5" ? PRQ3_PAUSED : 0;
    if (option(dest, "printer-is-accepting-jobs") == "false") status |= PRQ3_PENDING;
    queues.push_back({dest.name, option(dest, "printer-info"), "CUPS." + model, defaultJobProperties(dest, model),
                      USHORT(jobPriority >= 1 && jobPriority <= 100 ? 1 + (jobPriority - 1) * 9 / 100 : 5), status});
  }
  cupsFreeDests(count, dests);
  return queues;
}

size_t aligned(size_t n) { return (n + 7) & ~size_t(7); }

// Bytes of a queue's data after the records: its job properties, then its texts and an empty one.
size_t dataSize(const Queue &q) {
  return aligned(sizeof(DRIVDATA) + q.name.size() + q.comment.size() + q.driver.size() + sizeof kProcessor + 4);
}

char *putText(char **at, const std::string &text) {
  char *start = *at;
  memcpy(start, text.c_str(), text.size() + 1);
  *at += text.size() + 1;
  return start;
}

// Fills record and data for one queue; the data starts at *data, which moves past it.
void pack(const Queue &q, PRQINFO3 *record, BYTE **data) {
  BYTE *start = *data;
  auto *driv = reinterpret_cast<PDRIVDATA>(start);
  *driv = q.driv;
  char *text = reinterpret_cast<char *>(start + sizeof(DRIVDATA));
  memset(record, 0, sizeof *record);
  record->pDriverData = driv;
  record->pszName = putText(&text, q.name);
  record->pszPrinters = record->pszName;
  record->pszComment = putText(&text, q.comment);
  record->pszDriverName = putText(&text, q.driver);
  record->pszPrProc = putText(&text, kProcessor);
  record->pszSepFile = record->pszParms = putText(&text, "");
  record->uPriority = q.priority;
  record->fsStatus = q.status;
  *data = start + dataSize(q);
}

}  // namespace

// cupsGetDests2 asks the server once; the records are filled from that one answer.
SPLERR SplEnumQueue(PCSZ pszComputerName, ULONG ulLevel, PVOID pBuf, ULONG cbBuf, PULONG pcReturned, PULONG pcTotal,
                    PULONG pcbNeeded, PVOID) {
  if (!pcReturned || !pcTotal || !pcbNeeded) return ERROR_INVALID_PARAMETER;
  *pcReturned = *pcTotal = *pcbNeeded = 0;
  if (pszComputerName && *pszComputerName) return NERR_InvalidComputer;
  if (ulLevel != 3) return ERROR_INVALID_LEVEL;
  std::vector<Queue> queues = localQueues();
  // The first `fitting` queues fit whole: their records, then their data.
  size_t needed = 0, fitting = 0;
  for (const Queue &q : queues) {
    needed += sizeof(PRQINFO3) + dataSize(q);
    if (pBuf && needed <= cbBuf && fitting == size_t(&q - queues.data())) fitting++;
  }
  *pcTotal = ULONG(queues.size());
  *pcbNeeded = ULONG(needed);
  if (fitting == 0) return queues.empty() ? NO_ERROR : NERR_BufTooSmall;
  auto *records = static_cast<PRQINFO3 *>(pBuf);
  BYTE *data = static_cast<BYTE *>(pBuf) + fitting * sizeof(PRQINFO3);
  for (size_t i = 0; i < fitting; i++) pack(queues[i], &records[i], &data);
  *pcReturned = ULONG(fitting);
  return fitting == queues.size() ? NO_ERROR : ERROR_MORE_DATA;
}
