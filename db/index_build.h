// Writing a whole index file at once from keys already in order (bulk loading).
#pragma once

#include <stdint.h>

#include "tkstore.h"

namespace ndx {

// Writes index file `name` (".BTR" added as BTREECREATE adds it; any file of that name is
// replaced) holding `count` keys of keylength bytes, packed one after the other in `keys`, with
// the record addresses `records`, already in key order (equal keys in the order INSERTKEY would
// leave them). The tree is built bottom-up, every
// node as full as the balance allows (at least half full, the root at least one key), then
// written in one pass and flushed once. The result is the same sound index, with the same keys
// in the same order, as inserting the entries one by one would give.
// 0; -15 keylength outside 1-80; -14 the index is unique and two keys are equal; -5 the name is
// missing or too long, or the file cannot be created; -110 out of memory; -23 a write failed
// (the file is removed).
int16_t BuildIndexFile(const char *name, int16_t keylength, uint8_t type, int16_t unique, const uint8_t *keys,
                       const RPTR *records, int32_t count);

}  // namespace ndx
