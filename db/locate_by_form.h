// LOCATE with the search key built from the index's own key form, in one index operation, so
// the form and the search see the same header.
#pragma once

#include <functional>
#include <stdint.h>

#include "tkstore.h"

namespace ndx {

// Gets the index's description and writes the search key (at most 80 bytes) to key; returns 0,
// or an error code that ends the search with that result.
using KeyMaker = std::function<int16_t(const TREEINFO &info, uint8_t *key)>;

// Runs under the index's shared operation lock: reads the header, makes the key, and locates
// it as LOCATE does. Returns 0 with *record set; -21 when the index cannot be described (bad
// handle, busy, unsound header); the key maker's error; or LOCATE's codes.
int16_t LocateByForm(int16_t tree, const KeyMaker &makeKey, RPTR *record);

}  // namespace ndx
