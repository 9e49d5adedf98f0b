// Index files: key order, the search from the root, and the key at a cursor position.
#include "btree.h"

namespace ndx {

int compare_keys(int16_t tree, const void *a, const void *b) {
  return memcmp(a, b, bheader[tree].keylength);  // memcmp compares as unsigned bytes
}

int16_t nodescan(int16_t tree, const BTREE *node, const uint8_t *key) {
  int16_t low = 0, high = node->keyct;  // the answer lies in [low, high]
  while (low < high) {
    int16_t mid = (int16_t)((low + high) / 2);
    if (compare_keys(tree, entryKey(tree, node, mid), key) < 0) {
      low = (int16_t)(mid + 1);
    } else {
      high = mid;
    }
  }
  return low;
}

int16_t childptr(int16_t tree, const BTREE *parent, RPTR child) {
  if (!parent->nonleaf) return -1;
  for (int16_t j = 0; j <= parent->keyct; ++j) {
    if (childAt(tree, parent, j) == child) return j;
  }
  return -1;
}

// Each step goes to the child just before the first key not below the search key. The deepest
// inner key passed on its left is remembered: when the leaf holds no key that is not below the
// search key, that inner key is the first one in key order.
int16_t btreescan(int16_t tree, const uint8_t *key, ScanResult *result) {
  uint8_t innerKey[kMaxKeyLength];
  bool haveInner = false;
  RPTR node = bheader[tree].rootnode;
  RPTR parent = 0;
  for (int depth = 0; depth < kMaxDepth; ++depth) {
    read_node(tree, node, &trnode);
    if (ErrNo) return ErrNo;
    if (trnode.prntnode != parent) return kErrIndexRead;
    int16_t pos = nodescan(tree, &trnode, key);
    if (!trnode.nonleaf) {
      result->leaf = node;
      result->pos = pos;
      if (pos < trnode.keyct) {
        result->found = compare_keys(tree, entryKey(tree, &trnode, pos), key) == 0;
      } else {
        if (haveInner && trnode.rtsib == 0) return kErrIndexRead;
        result->found = haveInner && compare_keys(tree, innerKey, key) == 0;
      }
      return 0;
    }
    if (pos < trnode.keyct) {
      memcpy(innerKey, entryKey(tree, &trnode, pos), bheader[tree].keylength);
      haveInner = true;
    }
    parent = node;
    node = childAt(tree, &trnode, pos);
  }
  return kErrIndexRead;
}

int16_t precedingKey(int16_t tree, RPTR leafnum, const BTREE *leaf, RPTR *nodenum, BTREE *node, int16_t *entry) {
  RPTR child = leafnum;
  RPTR parentnum = leaf->prntnode;
  for (int depth = 0; depth < kMaxDepth; ++depth) {
    if (parentnum == 0) return kErrNotFound;
    read_node(tree, parentnum, node);
    if (ErrNo) return ErrNo;
    int16_t j = childptr(tree, node, child);
    if (j < 0) return kErrIndexRead;
    if (j > 0) {
      *nodenum = parentnum;
      *entry = (int16_t)(j - 1);
      return 0;
    }
    child = parentnum;
    parentnum = node->prntnode;
  }
  return kErrIndexRead;
}

int16_t keyval(int16_t tree, RPTR leafnum, const BTREE *leaf, int16_t pos, uint8_t *key) {
  int length = bheader[tree].keylength;
  if (pos > 0) {
    memcpy(key, entryKey(tree, leaf, pos - 1), length);
    return 0;
  }
  RPTR nodenum;
  BTREE node;
  int16_t entry;
  int16_t rc = precedingKey(tree, leafnum, leaf, &nodenum, &node, &entry);
  if (rc == 0) memcpy(key, entryKey(tree, &node, entry), length);
  return rc;
}

namespace {

// Moves the cursor from the leaf in trnode to its neighbour `next`: to position 0 (the key
// before next) going right, to next's last key going left. The neighbour must link back and
// its keys must go on in order, so that a walk over corrupt links ends instead of circling.
int16_t stepInto(int16_t tree, RPTR next, bool left) {
  RPTR from = currnode[tree];
  if (trnode.keyct == 0) return kErrIndexRead;
  uint8_t boundary[kMaxKeyLength];
  memcpy(boundary, entryKey(tree, &trnode, left ? 0 : trnode.keyct - 1), bheader[tree].keylength);
  read_node(tree, next, &trnode);
  if (ErrNo) return ErrNo;
  if (trnode.nonleaf || trnode.keyct == 0 || (left ? trnode.rtsib : trnode.lfsib) != from) return kErrIndexRead;
  int order = compare_keys(tree, entryKey(tree, &trnode, left ? trnode.keyct - 1 : 0), boundary);
  if (left ? order > 0 : order < 0) return kErrIndexRead;
  currnode[tree] = next;
  currkno[tree] = left ? trnode.keyct : 0;
  return 0;
}

}  // namespace

int16_t scannext(int16_t tree) {
  if (currkno[tree] < trnode.keyct) {
    ++currkno[tree];
    return 0;
  }
  if (trnode.rtsib == 0) return kErrNoNext;
  return stepInto(tree, trnode.rtsib, false);
}

int16_t scanprev(int16_t tree) {
  if (currkno[tree] == 0) {
    if (trnode.lfsib == 0) return kErrNoPrev;
    return stepInto(tree, trnode.lfsib, true);
  }
  if (currkno[tree] == 1 && trnode.lfsib == 0) return kErrNoPrev;
  --currkno[tree];
  return 0;
}

int16_t leaflevel(int16_t tree, const ScanResult &scan) {
  currnode[tree] = scan.leaf;
  if (scan.pos < trnode.keyct) {
    currkno[tree] = (int16_t)(scan.pos + 1);
    return 0;
  }
  if (trnode.rtsib == 0) {
    currnode[tree] = 0;
    return 0;
  }
  currkno[tree] = trnode.keyct;
  return scannext(tree);
}

}  // namespace ndx
