// Index files: INSERTKEY, shifting into a sibling before splitting a full node.
#include "btree.h"

#include "engine_lock.h"

namespace ndx {
namespace {

// Writes a new root q holding one entry (key, ptr) over oldroot (0: the index was empty and
// the root is its only leaf). q 0 allocates the node here.
int16_t newRoot(int16_t tree, RPTR q, const uint8_t *key, RPTR ptr, RPTR oldroot) {
  HEADER &h = bheader[tree];
  if (q == 0) q = nextnode(tree);
  if (ErrNo) return ErrNo;
  BTREE root;
  memset(&root, 0, sizeof root);
  root.nonleaf = oldroot != 0;
  root.key0 = oldroot;
  insertEntry(tree, &root, 0, key, ptr);
  write_node(tree, q, &root);
  if (ErrNo) return ErrNo;
  h.rootnode = q;
  if (oldroot == 0) {
    h.leftmost = h.rightmost = q;
    currnode[tree] = q;
    currkno[tree] = 1;
  }
  h.count++;
  UpDateHeader(tree);
  return ErrNo;
}

// The node t in trnode holds m + 1 entries: if a sibling under the same parent has room, the
// keys are spread over the two. Returns true when that was done (or failed: see ErrNo).
bool shiftIntoSibling(int16_t tree, RPTR t) {
  if (trnode.prntnode == 0) return false;
  BTREE sibling;
  if (trnode.lfsib != 0) {
    RPTR left = trnode.lfsib;
    read_node(tree, left, &sibling);
    if (ErrNo) return true;
    if (sibling.prntnode == trnode.prntnode && sibling.keyct < bheader[tree].m) {
      redist(tree, left, &sibling, t, &trnode);
      if (!ErrNo) write_node(tree, left, &sibling);
      return true;
    }
  }
  if (trnode.rtsib != 0) {
    RPTR right = trnode.rtsib;
    read_node(tree, right, &sibling);
    if (ErrNo) return true;
    if (sibling.prntnode == trnode.prntnode && sibling.keyct < bheader[tree].m) {
      redist(tree, t, &trnode, right, &sibling);
      if (!ErrNo) write_node(tree, right, &sibling);
      return true;
    }
  }
  return false;
}

int16_t InsKey(int16_t tree, const void *key, int16_t cbkey, RPTR ad) {
  HEADER &h = bheader[tree];
  uint8_t k[kMaxKeyLength];
  PadKey(tree, key, cbkey, k);
  if (h.rootnode == 0) return newRoot(tree, 0, k, ad, 0);

  ScanResult scan;
  int16_t rc = btreescan(tree, k, &scan);
  if (rc != 0) return rc;
  if (scan.found && h.unique) return kErrDuplicate;
  RPTR t = scan.leaf;
  int16_t at = scan.pos;
  if (scan.found && at == trnode.keyct) {
    // The first equal key is the inner key before the right sibling: the new key goes right
    // after it, in front of that sibling's first entry.
    t = trnode.rtsib;
    read_node(tree, t, &trnode);
    if (ErrNo) return ErrNo;
    at = 0;
  }

  RPTR ptr = ad;
  for (int depth = 0; depth < kMaxDepth; ++depth) {
    insertEntry(tree, &trnode, at, k, ptr);
    if (depth == 0) {
      currnode[tree] = t;
      currkno[tree] = (int16_t)(at + 1);
    }
    if (trnode.keyct <= h.m || shiftIntoSibling(tree, t)) {
      if (!ErrNo) write_node(tree, t, &trnode);  // never an overfull node, if the shift failed
      if (ErrNo) return ErrNo;
      h.count++;
      UpDateHeader(tree);
      return ErrNo;
    }

    // Split: t keeps the lower half, the new node r takes the upper half, one key moves up.
    RPTR r = nextnode(tree);
    if (ErrNo) return ErrNo;
    BTREE right;
    memset(&right, 0, sizeof right);
    uint8_t upkey[kMaxKeyLength];
    splitEntries(tree, &trnode, &right, upkey);
    int16_t kept = trnode.keyct;
    right.nonleaf = trnode.nonleaf;
    right.rtsib = trnode.rtsib;
    right.lfsib = t;
    trnode.rtsib = r;
    if (h.rightmost == t) h.rightmost = r;
    if (currnode[tree] == t && currkno[tree] > kept) {
      currnode[tree] = r;
      currkno[tree] = (int16_t)(currkno[tree] - kept - 1);
    }
    RPTR newroot = 0;
    if (trnode.prntnode == 0) {
      newroot = nextnode(tree);
      if (ErrNo) return ErrNo;
      trnode.prntnode = newroot;
    }
    right.prntnode = trnode.prntnode;

    write_node(tree, r, &right);
    if (right.rtsib != 0 && !ErrNo) {
      BTREE neighbour;
      read_node(tree, right.rtsib, &neighbour);
      if (ErrNo) return ErrNo;
      neighbour.lfsib = r;
      write_node(tree, right.rtsib, &neighbour);
    }
    if (right.nonleaf && !ErrNo) adopt(tree, &right, 0, right.keyct + 1, r);
    if (ErrNo) return ErrNo;
    write_node(tree, t, &trnode);
    if (ErrNo) return ErrNo;
    if (newroot != 0) return newRoot(tree, newroot, upkey, r, t);

    // The key that moved up goes into the parent, right after its pointer to t.
    RPTR parent = trnode.prntnode;
    read_node(tree, parent, &trnode);
    if (ErrNo) return ErrNo;
    at = childptr(tree, &trnode, t);
    if (at < 0) return kErrIndexRead;
    t = parent;
    memcpy(k, upkey, h.keylength);
    ptr = r;
  }
  return kErrIndexRead;  // deeper than any sound index
}

}  // namespace

// Exported functions are defined inside the namespace beside their helpers; extern "C" gives
// them their plain names all the same.

extern "C" int16_t INSERTKEY(int16_t tree3, const void *key, int16_t cbkey, RPTR ad) {
  EngineGuard guard;
  ErrNo = 0;
  if (cbkey > kMaxKeyLength || cbkey < 0) return kErrKeyLength;
  return RunIndexOperation(tree3, true, [&] { return InsKey(tree3, key, cbkey, ad); });
}

}  // namespace ndx
