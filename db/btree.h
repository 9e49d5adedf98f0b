// Internals of the index files shared by the read side, insertion and deletion.
#pragma once

#include <assert.h>
#include <stdint.h>

#include "db_codes.h"
#include "engine_lock.h"
#include "file_prims.h"
#include "index_format.h"
#include "tkstore.h"

// Every routine here runs under the engine lock (EngineGuard) taken by the exported operation
// that calls it, so the tables, trnode and ErrNo below need no lock of their own.
namespace ndx {

constexpr int kMaxIndexes = 40;

// Deepest tree any index file can hold; a walk that climbs or descends further has met a
// loop in the parent or child links of a corrupt file.
constexpr int kMaxDepth = 32;

// Node numbers stop below the block that holds the operation-lock byte (see IndexOperation).
constexpr ULONG kOperationLockOffset = 0x7FFFFFFFUL;
constexpr RPTR kMaxEndnode = (RPTR)(kOperationLockOffset / kBlockSize);

// The per-slot table of open index files; a slot is free while fp is 0.
extern HFILE fp[kMaxIndexes];         // OS file handle
extern HEADER bheader[kMaxIndexes];   // header as last read or written
extern RPTR currnode[kMaxIndexes];    // cursor leaf, 0 = no current key
extern int16_t currkno[kMaxIndexes];  // cursor position in that leaf (0 = the preceding key)
extern int16_t mode[kMaxIndexes];     // accessmode given to BTREEOPEN; 1 = read and write

extern BTREE trnode;   // working node of every operation
extern int16_t ErrNo;  // last index error, 0 = none

// True when tree names an open slot.
bool validHandle(int16_t tree);

// Holds the whole-operation lock of an index: one byte at kOperationLockOffset, outside any
// node, locked shared by read-side operations and exclusively by insertion and deletion, so
// no process walks a tree while another process is half-way through changing it. A slot opened
// read-only takes the shared lock even to change, since none of its writes can succeed.
// When a change ends, everything it wrote is flushed to disk (DosResetBuffer) before the lock
// is released: one flush per change instead of one per node, and the change is durable when
// the operation returns.
class IndexOperation {
 public:
  IndexOperation(int16_t tree, bool changes);
  ~IndexOperation();
  IndexOperation(const IndexOperation &) = delete;
  IndexOperation &operator=(const IndexOperation &) = delete;
  int16_t result() const { return result_; }  // 0, or kErrLock when the lock was not obtained
  // Flushes what the change wrote; returns result, or kErrIndexWrite when result was 0 and the
  // flush failed.
  int16_t finish(int16_t result);

 private:
  int16_t tree_;
  int16_t result_;
};

// Node and header I/O. Failures are recorded in ErrNo (kErrIndexRead read or unsound node,
// kErrIndexSeek, kErrIndexWrite); the routines return nothing else.
ULONG bseek(RPTR node);
void read_node(int16_t tree, RPTR node, BTREE *buffer);
void write_node(int16_t tree, RPTR node, const BTREE *buffer);
// Reads and checks the header into bheader[tree]: 0, kErrIndexSeek, or kErrIndexRead (short
// read, or a header that cannot belong to a sound index).
int16_t read_header(int16_t tree);
void UpDateHeader(int16_t tree);
// True when the file is long enough for every node below endnode; a changing operation that
// would otherwise write new nodes past a gap refuses a shorter file as unsound.
bool fileHoldsAllNodes(int16_t tree);
// A node number for a new node: the head of the released list, else endnode. 0 on error.
RPTR nextnode(int16_t tree);

// Entry access in a node image of index tree.
inline int entrySize(int16_t tree) { return bheader[tree].keylength + kPointerSize; }
inline uint8_t *entryKey(int16_t tree, BTREE *node, int i) { return node->keyspace + i * entrySize(tree); }
inline const uint8_t *entryKey(int16_t tree, const BTREE *node, int i) { return node->keyspace + i * entrySize(tree); }
inline RPTR entryPtr(int16_t tree, const BTREE *node, int i) {
  return GetLeS32(node->keyspace + i * entrySize(tree) + bheader[tree].keylength);
}
inline void setEntryPtr(int16_t tree, BTREE *node, int i, RPTR value) {
  PutLe32(node->keyspace + i * entrySize(tree) + bheader[tree].keylength, value);
}
// Child j of an inner node: key0 for j = 0, else the pointer of entry j - 1.
inline RPTR childAt(int16_t tree, const BTREE *node, int j) {
  return j == 0 ? node->key0 : entryPtr(tree, node, j - 1);
}

// Key order: unsigned bytes over the index's key length.
int compare_keys(int16_t tree, const void *a, const void *b);
// First entry of node whose key is not below key; keyct when there is none.
int16_t nodescan(int16_t tree, const BTREE *node, const uint8_t *key);
// Position j of child in parent (childAt(parent, j) == child), or -1.
int16_t childptr(int16_t tree, const BTREE *parent, RPTR child);

// Where a search for a key ended.
struct ScanResult {
  RPTR leaf;    // leaf the descent reached (its image is left in trnode)
  int16_t pos;  // first entry of the leaf not below the key (keyct when none is)
  bool found;   // the first key not below the search key equals it
};
// Descends from the root to the leaf where key belongs. When pos is the leaf's keyct, the
// first key not below the search key is the one that precedes the right sibling (a key of an
// inner node), or there is none when the leaf is the rightmost. Returns 0 or an error code.
int16_t btreescan(int16_t tree, const uint8_t *key, ScanResult *result);

// The inner key that precedes leaf leafnum in key order: climbs the parents until the node
// just left is not its parent's first child. Fills *nodenum, *node and *entry (the key is entry
// *entry of *node). Returns 0, kErrNotFound when the leaf is the leftmost, or an error code.
int16_t precedingKey(int16_t tree, RPTR leafnum, const BTREE *leaf, RPTR *nodenum, BTREE *node, int16_t *entry);

// The key at cursor position pos of leaf (pos 0: the inner key preceding the leaf, found by
// climbing the parents). Copies keylength bytes to key. Returns 0, kErrNotFound for position 0
// of the leftmost leaf, or an error code.
int16_t keyval(int16_t tree, RPTR leafnum, const BTREE *leaf, int16_t pos, uint8_t *key);
// Cursor moves over the leaf level; trnode holds the cursor's leaf before and after.
// scannext: one key on: 0, kErrNoNext at the last key (cursor unchanged), or an error code.
// scanprev: one key back: 0, kErrNoPrev at the first key (cursor unchanged), or an error code.
// leaflevel: after btreescan, puts the cursor on the first key not below the search key (no
// current key when there is none): 0 or an error code.
int16_t scannext(int16_t tree);
int16_t scanprev(int16_t tree);
int16_t leaflevel(int16_t tree, const ScanResult &scan);

// Record address at cursor position pos of leaf.
inline RPTR recordAt(int16_t tree, const BTREE *leaf, int16_t pos) {
  return pos == 0 ? leaf->key0 : entryPtr(tree, leaf, pos - 1);
}

// Reshaping (btree_shift.cc). Both nodes are siblings under one parent, which these read and
// write themselves; failures are recorded in ErrNo. The cursor follows the keys that move.
// redist: afterwards L holds (L.keyct + R.keyct) / 2 keys and R the rest, the separator in the
// parent rotating through; the caller writes L and R.
void redist(int16_t tree, RPTR lnum, BTREE *l, RPTR rnum, BTREE *r);
// implode: R, the separator and L merge into L (they must fit); R goes on the released list;
// the separator leaves the parent. Writes L, R, R's right sibling and the parent.
void implode(int16_t tree, RPTR lnum, BTREE *l, RPTR rnum, BTREE *r);
// adopt: children from..from+count-1 of node get newparent as their parent.
void adopt(int16_t tree, const BTREE *node, int from, int count, RPTR newparent);
// Split of an overfull node t (m + 1 entries): t keeps its first (m + 1) / 2 entries, the next
// one goes to *upkey to move up, the rest go to the new node r, whose key0 becomes the pointer
// of the key moving up. Siblings, parent and children of r are the caller's.
void splitEntries(int16_t tree, BTREE *t, BTREE *r, uint8_t *upkey);
// Entry changes inside one node image.
void insertEntry(int16_t tree, BTREE *node, int at, const uint8_t *key, RPTR ptr);
void removeEntry(int16_t tree, BTREE *node, int at);

// Returns ErrNo when it is set, else result.
int16_t ndxerror(int16_t result);

// Copies a caller's key of cbkey bytes into a key of the index's length, zero-padded.
void PadKey(int16_t tree, const void *key, int16_t cbkey, uint8_t *out);

// The frame of every operation on an open index, run under the engine lock: clear ErrNo,
// check the handle, hold the index for the whole operation (exclusively when it changes),
// read the header (and, for a change, see that the file holds every node), run body, and
// flush what a change wrote. Returns ErrNo when set, else body's result.
template <typename Body>
int16_t RunIndexOperation(int16_t tree, bool changes, Body body) {
  assert(EngineLockHeld());
  ErrNo = 0;
  if (!validHandle(tree)) return kErrIndexHandle;
  IndexOperation operation(tree, changes);
  if (operation.result() != 0) return operation.result();
  int16_t rc = read_header(tree);
  if (rc == 0 && changes && !fileHoldsAllNodes(tree)) rc = kErrIndexRead;
  if (rc != 0) return rc;
  return operation.finish(ndxerror(body()));
}

}  // namespace ndx
