// NDXBUILD: a whole index over one field of a record file, made from its live records at once.
#include <string.h>

#include <algorithm>
#include <vector>

#include "dbfile.h"
#include "engine_lock.h"
#include "field.h"
#include "index_build.h"
#include "keyed.h"
#include "record.h"
#include "record_chunks.h"
#include "tkstore.h"

int16_t NDXBUILD(int16_t dbhndl, const char *ndxname, int16_t fldnm, int16_t unique) {
  EngineGuard guard;
  int16_t rc = CheckHandle(dbhndl);
  if (rc == 0) rc = CheckRefresh(dbhndl);
  if (rc != 0) return rc;
  const int16_t keylength = KeyLengthFor(dbhndl, fldnm);
  if (keylength < 0) return keylength;
  const DBHEADER header = dbdata[dbhndl];
  std::vector<uint8_t> keys;
  std::vector<RPTR> records;
  keys.reserve((size_t)header.maxrec * keylength);
  records.reserve((size_t)header.maxrec);
  rc = ForEachRecord(dbptr[dbhndl], header.hdrlngth, header.reclngth, header.maxrec,
                     [&](int32_t recnum, const uint8_t *record) {
                       if (record[0] == kDeletedRecord) return;
                       uint8_t key[kMaxKeyBuffer];
                       KeyFromRecord(dbhndl, record, fldnm, key);
                       keys.insert(keys.end(), key, key + keylength);
                       records.push_back(recnum);
                     });
  if (rc != 0) return rc;
  // Key order; among equal keys the later record first, as INSERTKEY puts an equal key in front
  // of the ones already there when the records are keyed in their order.
  const int32_t count = (int32_t)records.size();
  std::vector<int32_t> order((size_t)count);
  for (int32_t i = 0; i < count; ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
    int by = memcmp(&keys[(size_t)a * keylength], &keys[(size_t)b * keylength], keylength);
    return by != 0 ? by < 0 : a > b;
  });
  std::vector<uint8_t> sortedKeys(keys.size());
  std::vector<RPTR> sortedRecords((size_t)count);
  for (int32_t i = 0; i < count; ++i) {
    memcpy(&sortedKeys[(size_t)i * keylength], &keys[(size_t)order[i] * keylength], keylength);
    sortedRecords[i] = records[order[i]];
  }
  return ndx::BuildIndexFile(ndxname, keylength, (uint8_t)FieldType(dbhndl, fldnm), unique, sortedKeys.data(),
                             sortedRecords.data(), count);
}
