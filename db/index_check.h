// Integrity check of a whole index file, read from its bytes independently of the engine.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "tkstore.h"

// One key of an index with its record address.
struct IndexKey {
  std::string key;  // keylength bytes
  RPTR record;      // record address, found by the record-address rule for inner keys
};

// Checks the image of an index file (all its bytes) against every rule of the format: header
// fields and file size, node counts and minimum fill, balance (all leaves on one level), parent
// links, sibling chains of every level, key order (strict when unique), the leftmost and
// rightmost leaves, count, zeroed unused bytes, the released-node list (no loops, cleared
// nodes) and that every node below endnode is either in the tree or released. Returns an empty
// string when the index is sound, else a description of the first fault. On success *keys (when
// not null) receives all keys in key order. Pure function; any thread.
std::string CheckIndexImage(const std::vector<uint8_t> &image, std::vector<IndexKey> *keys);
