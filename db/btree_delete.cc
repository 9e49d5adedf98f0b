// Index files: DELETEKEY, merging with or borrowing from a sibling when a node runs low.
#include "btree.h"

#include "engine_lock.h"

namespace ndx {
namespace {

// Finds the key equal to k with record address ad, walking forward from the first equal key.
// On success the cursor names the key and trnode holds the cursor's leaf. Returns 0,
// kErrNotFound when there is no such key (the cursor is left as it was), or an error code.
int16_t findEntry(int16_t tree, const uint8_t *k, RPTR ad) {
  RPTR savedNode = currnode[tree];
  int16_t savedPos = currkno[tree];
  ScanResult scan;
  int16_t rc = btreescan(tree, k, &scan);
  if (rc != 0) return rc;
  if (!scan.found) return kErrNotFound;
  rc = leaflevel(tree, scan);
  // Each step passes one key, so a walk longer than the index has keys is running in a loop.
  for (int32_t step = 0; rc == 0 && step <= bheader[tree].count; ++step) {
    uint8_t current[kMaxKeyLength];
    rc = keyval(tree, currnode[tree], &trnode, currkno[tree], current);
    if (rc != 0) return rc == kErrNotFound ? kErrIndexRead : rc;
    if (compare_keys(tree, current, k) != 0) break;
    if (recordAt(tree, &trnode, currkno[tree]) == ad) return 0;
    rc = scannext(tree);
  }
  if (rc != 0 && rc != kErrNoNext) return rc;
  currnode[tree] = savedNode;
  currkno[tree] = savedPos;
  return kErrNotFound;
}

// The key to delete is the inner key that precedes leaf (in trnode). Its in-order successor S,
// the leaf's first entry, takes its place in the inner node, and the leaf's key0 takes S's
// record address, so that removing the leaf's first entry removes the key. Returns 0 or an
// error code.
int16_t replaceInnerKey(int16_t tree, RPTR leaf) {
  if (trnode.keyct == 0) return kErrIndexRead;
  RPTR innernum;
  BTREE inner;
  int16_t entry;
  int16_t rc = precedingKey(tree, leaf, &trnode, &innernum, &inner, &entry);
  if (rc != 0) return rc == kErrNotFound ? kErrIndexRead : rc;
  memcpy(entryKey(tree, &inner, entry), entryKey(tree, &trnode, 0), bheader[tree].keylength);
  write_node(tree, innernum, &inner);
  if (ErrNo) return ErrNo;
  trnode.key0 = entryPtr(tree, &trnode, 0);
  return 0;
}

// After deleting the inner key that precedes leaf (in trnode), the cursor goes to the key
// before it: the last key of the leaf to the left.
int16_t cursorToLeftLeafEnd(int16_t tree) {
  BTREE left;
  read_node(tree, trnode.lfsib, &left);
  if (ErrNo) return ErrNo;
  currnode[tree] = trnode.lfsib;
  currkno[tree] = left.keyct;
  return 0;
}

// Takes the found key (the cursor's, in trnode at leaf n) out of the leaf; the cursor ends on
// the key before it. Returns 0 or an error code.
int16_t removeFoundKey(int16_t tree, RPTR n) {
  int16_t pos = currkno[tree];
  int16_t removed = (int16_t)(pos - 1);
  if (pos == 0) {
    int16_t rc = cursorToLeftLeafEnd(tree);
    if (rc == 0) rc = replaceInnerKey(tree, n);
    if (rc != 0) return rc;
    removed = 0;
  } else {
    currkno[tree] = removed;
  }
  removeEntry(tree, &trnode, removed);
  return 0;
}

// Reads sibling num of a node whose parent is parent into *sib; *same says whether it has that
// parent too (false when num is 0). Returns 0 or an error code.
int16_t readSibling(int16_t tree, RPTR num, RPTR parent, BTREE *sib, bool *same) {
  *same = false;
  if (num == 0) return 0;
  read_node(tree, num, sib);
  if (ErrNo) return ErrNo;
  *same = sib->prntnode == parent;
  return 0;
}

// After a merge: a failure still writes the header, since the merge may have released a node
// and the header must record the released list.
int16_t afterMerge(int16_t tree) {
  if (!ErrNo) return 0;
  int16_t error = ErrNo;
  UpDateHeader(tree);
  return error;
}

// Moves keys into node n (in trnode) from sibling sibnum (left of n when fromLeft), writes both,
// and finishes the deletion: the count goes down and the header is written. Returns 0 or an
// error code.
int16_t borrowAndFinish(int16_t tree, RPTR n, RPTR sibnum, BTREE *sib, bool fromLeft) {
  if (fromLeft) {
    redist(tree, sibnum, sib, n, &trnode);
    write_node(tree, n, &trnode);
    write_node(tree, sibnum, sib);
  } else {
    redist(tree, n, &trnode, sibnum, sib);
    write_node(tree, sibnum, sib);
    write_node(tree, n, &trnode);
  }
  if (ErrNo) return ErrNo;
  bheader[tree].count--;
  UpDateHeader(tree);
  return ErrNo;
}

// Node n (in trnode), not the root, holds m / 2 keys or fewer. It merges with a sibling under
// the same parent when the two fit in one node (*merged: the parent lost an entry and may run
// low in turn), else borrows keys from one, which finishes the deletion. Returns 0 or an error
// code.
int16_t mergeOrBorrow(int16_t tree, RPTR n, bool *merged) {
  const HEADER &h = bheader[tree];
  *merged = false;
  RPTR parent = trnode.prntnode, rightnum = trnode.rtsib, leftnum = trnode.lfsib;
  BTREE right, left;
  bool rightSame, leftSame;
  int16_t rc = readSibling(tree, rightnum, parent, &right, &rightSame);
  if (rc != 0) return rc;
  if (rightSame && trnode.keyct + right.keyct < h.m) {
    implode(tree, n, &trnode, rightnum, &right);
    *merged = true;
    return afterMerge(tree);
  }
  rc = readSibling(tree, leftnum, parent, &left, &leftSame);
  if (rc != 0) return rc;
  if (leftSame && left.keyct + trnode.keyct < h.m) {
    implode(tree, leftnum, &left, n, &trnode);
    *merged = true;
    return afterMerge(tree);
  }
  if (leftSame) return borrowAndFinish(tree, n, leftnum, &left, true);
  if (rightSame) return borrowAndFinish(tree, n, rightnum, &right, false);
  return kErrIndexRead;  // a node that is not the root always has a sibling under its parent
}

// Only the root gets here empty: its one child (or nothing) becomes the root, and node n joins
// the released list (trnode becomes its released form).
void releaseEmptyRoot(int16_t tree, RPTR n) {
  HEADER &h = bheader[tree];
  h.rootnode = trnode.key0;
  memset(&trnode, 0, sizeof trnode);
  trnode.prntnode = h.rlsed_node;
  h.rlsed_node = n;
  if (h.rootnode == 0) {
    h.leftmost = h.rightmost = 0;
    currnode[tree] = 0;
  }
}

int16_t DelKey(int16_t tree, const void *key, int16_t cbkey, RPTR ad) {
  HEADER &h = bheader[tree];
  if (h.rootnode == 0) return 0;
  uint8_t k[kMaxKeyLength];
  PadKey(tree, key, cbkey, k);
  int16_t rc = findEntry(tree, k, ad);
  if (rc == kErrNotFound) return 0;
  if (rc != 0) return rc;
  RPTR n = currnode[tree];
  rc = removeFoundKey(tree, n);
  if (rc != 0) return rc;

  // Underflow climbs while merges leave the parent low; a borrow ends the deletion at once.
  for (int depth = 0; trnode.keyct <= h.m / 2 && n != h.rootnode; ++depth) {
    if (depth >= kMaxDepth) return kErrIndexRead;
    RPTR parent = trnode.prntnode;
    bool merged;
    rc = mergeOrBorrow(tree, n, &merged);
    if (rc != 0 || !merged) return rc;
    n = parent;
    read_node(tree, n, &trnode);
    if (ErrNo) return ErrNo;
  }

  if (trnode.keyct == 0) releaseEmptyRoot(tree, n);
  write_node(tree, n, &trnode);
  if (!ErrNo) h.count--;
  UpDateHeader(tree);
  return ErrNo;
}

}  // namespace

// Exported functions are defined inside the namespace beside their helpers; extern "C" gives
// them their plain names all the same.

extern "C" int16_t DELETEKEY(int16_t tree2, const void *key, int16_t cbkey, RPTR ad) {
  EngineGuard guard;
  ErrNo = 0;
  if (cbkey > kMaxKeyLength || cbkey < 0) return kErrKeyLength;
  return RunIndexOperation(tree2, true, [&] { return DelKey(tree2, key, cbkey, ad); });
}

}  // namespace ndx
