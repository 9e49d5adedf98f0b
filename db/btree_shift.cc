// Index files: moving entries inside a node, between siblings, and adopting moved children.
#include "btree.h"

namespace ndx {
namespace {

// Entries of two siblings with their separator between them, laid end to end. A node of k
// entries with key0 reads as k + 1 pointers and k keys, and so does the run, so any prefix and
// suffix of it can become a node again. It holds up to 2m + 1 entries: a sibling with fewer
// than m, the separator, and an overfull node of m + 1.
struct Run {
  RPTR key0;
  int count;
  uint8_t bytes[2 * (kKeySpace + kMaxEntrySize)];
};

void appendEntries(int16_t tree, Run *run, const BTREE *node) {
  int size = node->keyct * entrySize(tree);
  memcpy(run->bytes + run->count * entrySize(tree), node->keyspace, size);
  run->count += node->keyct;
}

void appendEntry(int16_t tree, Run *run, const uint8_t *key, RPTR ptr) {
  uint8_t *at = run->bytes + run->count * entrySize(tree);
  memcpy(at, key, bheader[tree].keylength);
  PutLe32(at + bheader[tree].keylength, ptr);
  run->count++;
}

const uint8_t *runKey(int16_t tree, const Run *run, int i) { return run->bytes + i * entrySize(tree); }
RPTR runPtr(int16_t tree, const Run *run, int i) { return GetLeS32(runKey(tree, run, i) + bheader[tree].keylength); }

// Makes node hold entries from..from+count-1 of the run after key0; the rest of its keyspace
// is zeroed, as the file format requires of unused entries.
void fillNode(int16_t tree, BTREE *node, RPTR key0, const Run *run, int from, int count) {
  node->key0 = key0;
  node->keyct = (int16_t)count;
  memset(node->keyspace, 0, sizeof node->keyspace);
  memcpy(node->keyspace, runKey(tree, run, from), count * entrySize(tree));
}

// Reads the common parent of siblings l and r into parent; *sep is the separator's entry.
bool readSeparator(int16_t tree, const BTREE *l, RPTR lnum, RPTR rnum, BTREE *parent, int16_t *sep) {
  read_node(tree, l->prntnode, parent);
  if (ErrNo) return false;
  int16_t j = childptr(tree, parent, lnum);
  if (j < 0 || j >= parent->keyct || childAt(tree, parent, j + 1) != rnum) {
    ErrNo = kErrIndexRead;  // the links say siblings, the parent disagrees: not a sound tree
    return false;
  }
  *sep = j;
  return true;
}

// The run of l, the separator and r, with l.key0 in front.
void joinSiblings(int16_t tree, const BTREE *l, const BTREE *parent, int16_t sep, const BTREE *r, Run *run) {
  run->key0 = l->key0;
  run->count = 0;
  appendEntries(tree, run, l);
  appendEntry(tree, run, entryKey(tree, parent, sep), r->key0);
  appendEntries(tree, run, r);
}

}  // namespace

void insertEntry(int16_t tree, BTREE *node, int at, const uint8_t *key, RPTR ptr) {
  assert(at >= 0 && at <= node->keyct && node->keyct <= bheader[tree].m);  // room for one past a full node
  int size = entrySize(tree);
  uint8_t *place = node->keyspace + at * size;
  memmove(place + size, place, (node->keyct - at) * size);
  memcpy(place, key, bheader[tree].keylength);
  PutLe32(place + bheader[tree].keylength, ptr);
  node->keyct++;
}

void removeEntry(int16_t tree, BTREE *node, int at) {
  assert(at >= 0 && at < node->keyct);
  int size = entrySize(tree);
  uint8_t *place = node->keyspace + at * size;
  memmove(place, place + size, (node->keyct - at - 1) * size);
  node->keyct--;
  memset(node->keyspace + node->keyct * size, 0, size);
}

void adopt(int16_t tree, const BTREE *node, int from, int count, RPTR newparent) {
  BTREE child;
  for (int j = from; j < from + count && !ErrNo; ++j) {
    RPTR childnum = childAt(tree, node, j);
    read_node(tree, childnum, &child);
    if (ErrNo) return;
    child.prntnode = newparent;
    write_node(tree, childnum, &child);
  }
}

void splitEntries(int16_t tree, BTREE *t, BTREE *r, uint8_t *upkey) {
  assert(t->keyct == bheader[tree].m + 1);
  Run run;
  run.key0 = t->key0;
  run.count = 0;
  appendEntries(tree, &run, t);
  int keep = (bheader[tree].m + 1) / 2;
  memcpy(upkey, runKey(tree, &run, keep), bheader[tree].keylength);
  fillNode(tree, t, run.key0, &run, 0, keep);
  fillNode(tree, r, runPtr(tree, &run, keep), &run, keep + 1, run.count - keep - 1);
}

void redist(int16_t tree, RPTR lnum, BTREE *l, RPTR rnum, BTREE *r) {
  assert(l->prntnode == r->prntnode);
  int total = l->keyct + r->keyct;
  int half = total / 2;
  int oldLeft = l->keyct;
  if (oldLeft == half) return;
  BTREE parent;
  int16_t sep;
  if (!readSeparator(tree, l, lnum, rnum, &parent, &sep)) return;
  Run run;
  joinSiblings(tree, l, &parent, sep, r, &run);

  // The cursor as a position in the run: 0 is key0's key, p >= 1 is run entry p - 1.
  int at = -1;
  if (currnode[tree] == lnum) at = currkno[tree];
  if (currnode[tree] == rnum) at = oldLeft + 1 + currkno[tree];

  fillNode(tree, l, run.key0, &run, 0, half);
  memcpy(entryKey(tree, &parent, sep), runKey(tree, &run, half), bheader[tree].keylength);
  fillNode(tree, r, runPtr(tree, &run, half), &run, half + 1, total - half);

  if (at >= 0 && !l->nonleaf) {
    currnode[tree] = at <= half ? lnum : rnum;
    currkno[tree] = (int16_t)(at <= half ? at : at - half - 1);
  }
  if (l->nonleaf) {
    if (oldLeft < half) {
      adopt(tree, l, oldLeft + 1, half - oldLeft, lnum);  // they came from r
    } else {
      adopt(tree, r, 0, oldLeft - half, rnum);  // they came from l
    }
  }
  if (!ErrNo) write_node(tree, l->prntnode, &parent);
}

void implode(int16_t tree, RPTR lnum, BTREE *l, RPTR rnum, BTREE *r) {
  // With the separator brought down, both fit one node.
  assert(l->prntnode == r->prntnode && l->keyct + r->keyct < bheader[tree].m);
  BTREE parent;
  int16_t sep;
  if (!readSeparator(tree, l, lnum, rnum, &parent, &sep)) return;
  RPTR parentnum = l->prntnode;
  int oldLeft = l->keyct;
  if (oldLeft + r->keyct + 1 > bheader[tree].m) {
    ErrNo = kErrIndexRead;  // callers merge only what fits
    return;
  }
  Run run;
  joinSiblings(tree, l, &parent, sep, r, &run);
  fillNode(tree, l, run.key0, &run, 0, run.count);
  if (l->nonleaf) adopt(tree, l, oldLeft + 1, r->keyct + 1, lnum);
  if (ErrNo) return;
  if (currnode[tree] == rnum) {
    currnode[tree] = lnum;
    currkno[tree] = (int16_t)(oldLeft + 1 + currkno[tree]);
  }

  // r joins the released list, cleared but for the link to the next released node.
  HEADER &h = bheader[tree];
  RPTR right = r->rtsib;
  memset(r, 0, sizeof *r);
  r->prntnode = h.rlsed_node;
  h.rlsed_node = rnum;
  if (h.rightmost == rnum) h.rightmost = lnum;

  l->rtsib = right;
  if (right != 0) {
    BTREE neighbour;
    read_node(tree, right, &neighbour);
    if (ErrNo) return;
    neighbour.lfsib = lnum;
    write_node(tree, right, &neighbour);
  }

  removeEntry(tree, &parent, sep);
  if (parent.keyct == 0) l->prntnode = 0;  // the parent was the root and goes; l takes its place
  write_node(tree, lnum, l);
  write_node(tree, rnum, r);
  write_node(tree, parentnum, &parent);
}

}  // namespace ndx
