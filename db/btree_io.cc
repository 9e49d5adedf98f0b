// Index files: the slot table, the whole-operation lock, and node and header reads and writes.
#include "btree.h"

#include <initializer_list>

namespace ndx {

HFILE fp[kMaxIndexes];
HEADER bheader[kMaxIndexes];
RPTR currnode[kMaxIndexes];
int16_t currkno[kMaxIndexes];
int16_t mode[kMaxIndexes];
BTREE trnode;
int16_t ErrNo;

namespace {

constexpr ULONG kNodeLockTimeoutMs = 1000;  // a node write waits this long for its bytes
constexpr ULONG kUnlockTimeoutMs = 100;     // each attempt to release a node or header lock
constexpr int kUnlockAttempts = 20;         // an unlock that fails this often is given up
constexpr ULONG kSharedLock = 1;            // DosSetFileLocks flag: shared instead of exclusive

APIRET lockRange(HFILE handle, ULONG offset, ULONG range, ULONG timeoutMs, ULONG flags) {
  FILELOCK none = {0, 0};
  FILELOCK wanted = {(LONG)offset, (LONG)range};
  return DosSetFileLocks(handle, &none, &wanted, timeoutMs, flags);
}

// Releases a range this open locked; retried a bounded number of times so a stuck unlock
// can never hang the engine.
void unlockRange(HFILE handle, ULONG offset, ULONG range) {
  FILELOCK held = {(LONG)offset, (LONG)range};
  FILELOCK none = {0, 0};
  for (int attempt = 0; attempt < kUnlockAttempts; ++attempt) {
    if (DosSetFileLocks(handle, &held, &none, kUnlockTimeoutMs, 0) == NO_ERROR) return;
  }
}

// True while the running change has written something that is not flushed yet.
bool unflushed = false;

// A node or header write; the flush comes once, at the end of the change (IndexOperation).
int16_t writeBlock(HFILE handle, const void *buffer, ULONG length) {
  ULONG actual = 0;
  unflushed = true;
  return DosWrite(handle, buffer, length, &actual) == NO_ERROR && actual == length ? 0 : kErrIndexWrite;
}

bool nodeInFile(int16_t tree, RPTR node) { return node >= 1 && node < bheader[tree].endnode; }
bool linkInFile(int16_t tree, RPTR node) { return node == 0 || nodeInFile(tree, node); }

// A node image is sound when its counts fit the index and every node number it holds lies
// inside the file; anything else would let a walk run off the structures or loop.
bool soundNode(int16_t tree, const BTREE *n) {
  if (n->nonleaf != 0 && n->nonleaf != 1) return false;
  if (n->keyct < 0 || n->keyct > bheader[tree].m) return false;
  if (!linkInFile(tree, n->prntnode) || !linkInFile(tree, n->lfsib) || !linkInFile(tree, n->rtsib)) return false;
  if (n->nonleaf) {
    for (int j = 0; j <= n->keyct; ++j) {
      if (!nodeInFile(tree, childAt(tree, n, j))) return false;
    }
  }
  return true;
}

}  // namespace

bool validHandle(int16_t tree) { return tree >= 0 && tree < kMaxIndexes && fp[tree] != 0; }

IndexOperation::IndexOperation(int16_t tree, bool changes) : tree_(tree), result_(0) {
  ULONG flags = (changes && mode[tree] == 1) ? 0 : kSharedLock;
  if (lockRange(fp[tree], kOperationLockOffset, 1, kLockTimeoutMs, flags) != NO_ERROR) result_ = kErrLock;
}

int16_t IndexOperation::finish(int16_t result) {
  if (!unflushed) return result;
  unflushed = false;
  return DosResetBuffer(fp[tree_]) != NO_ERROR && result == 0 ? kErrIndexWrite : result;
}

IndexOperation::~IndexOperation() {
  finish(0);
  if (result_ == 0) unlockRange(fp[tree_], kOperationLockOffset, 1);
}

ULONG bseek(RPTR node) { return (ULONG)node * kBlockSize; }

void read_node(int16_t tree, RPTR node, BTREE *buffer) {
  assert(EngineLockHeld() && validHandle(tree));
  if (!nodeInFile(tree, node)) {
    ErrNo = kErrIndexRead;
    return;
  }
  uint8_t block[kBlockSize];
  if (SeekHandle(fp[tree], bseek(node)) != 0) {
    ErrNo = kErrIndexSeek;
    return;
  }
  if (Read(fp[tree], block, kBlockSize) != 0) {
    ErrNo = kErrIndexRead;
    return;
  }
  DecodeNode(block, buffer);
  if (!soundNode(tree, buffer)) ErrNo = kErrIndexRead;
}

// The node's 512 bytes are locked for the write, as every writer of an index does; when the
// lock cannot be had within its time-out the write goes ahead and nothing is released after.
void write_node(int16_t tree, RPTR node, const BTREE *buffer) {
  assert(EngineLockHeld() && validHandle(tree));
  if (node < 1 || node >= kMaxEndnode) {
    ErrNo = kErrIndexWrite;
    return;
  }
  uint8_t block[kBlockSize];
  EncodeNode(*buffer, block);
  if (SeekHandle(fp[tree], bseek(node)) != 0) {
    ErrNo = kErrIndexSeek;
    return;
  }
  bool locked = lockRange(fp[tree], bseek(node), kBlockSize, kNodeLockTimeoutMs, 0) == NO_ERROR;
  if (writeBlock(fp[tree], block, kBlockSize) != 0) ErrNo = kErrIndexWrite;
  if (locked) unlockRange(fp[tree], bseek(node), kBlockSize);
}

int16_t read_header(int16_t tree) {
  assert(EngineLockHeld() && validHandle(tree));
  uint8_t raw[kHeaderSize];
  if (SeekHandle(fp[tree], 0) != 0) return kErrIndexSeek;
  if (Read(fp[tree], raw, kHeaderSize) != 0) return kErrIndexRead;
  HEADER h;
  DecodeHeader(raw, &h);
  // The header must describe a tree: a sane key length and capacity, every node number below
  // endnode. (A node the file is too short for fails when it is read; changing operations
  // check the size up front with fileHoldsAllNodes.)
  bool sound = h.keylength >= 1 && h.keylength <= kMaxKeyLength && h.m == CapacityFor(h.keylength) && h.endnode >= 1 &&
               h.endnode <= kMaxEndnode;
  if (sound) {
    for (RPTR node : {h.rootnode, h.rlsed_node, h.leftmost, h.rightmost}) {
      if (node < 0 || node >= h.endnode) sound = false;
    }
    sound = sound && (h.rootnode == 0) == (h.leftmost == 0) && (h.rootnode == 0) == (h.rightmost == 0);
  }
  if (!sound) return kErrIndexRead;
  if (h.count < 0) h.count = 0;
  bheader[tree] = h;
  return 0;
}

bool fileHoldsAllNodes(int16_t tree) { return FileSizeHandle(fp[tree]) >= bseek(bheader[tree].endnode); }

// The header's 36 bytes are locked for the write like a node's; see write_node.
void UpDateHeader(int16_t tree) {
  assert(EngineLockHeld() && validHandle(tree));
  HEADER &h = bheader[tree];
  if (h.count < 0) h.count = 0;
  uint8_t raw[kHeaderSize];
  EncodeHeader(h, raw);
  bool locked = lockRange(fp[tree], 0, kHeaderSize, kLockTimeoutMs, 0) == NO_ERROR;
  if (SeekHandle(fp[tree], 0) != 0) {
    ErrNo = kErrIndexSeek;
  } else if (writeBlock(fp[tree], raw, kHeaderSize) != 0) {
    ErrNo = kErrIndexWrite;
  }
  if (locked) unlockRange(fp[tree], 0, kHeaderSize);
}

RPTR nextnode(int16_t tree) {
  HEADER &h = bheader[tree];
  if (h.rlsed_node != 0) {
    RPTR node = h.rlsed_node;
    BTREE released;
    read_node(tree, node, &released);
    if (ErrNo) return 0;
    // A released node is zero but for its link; anything else means the list runs into the
    // tree, and reusing the node would overwrite live keys.
    if (released.nonleaf || released.keyct || released.lfsib || released.rtsib || released.key0) {
      ErrNo = kErrIndexRead;
      return 0;
    }
    h.rlsed_node = released.prntnode;
    return node;
  }
  if (h.endnode >= kMaxEndnode) {
    ErrNo = kErrIndexWrite;  // the file has reached the largest size an index can have
    return 0;
  }
  return h.endnode++;
}

int16_t ndxerror(int16_t result) { return ErrNo ? ErrNo : result; }

void PadKey(int16_t tree, const void *key, int16_t cbkey, uint8_t *out) {
  int length = bheader[tree].keylength;
  int given = cbkey < length ? cbkey : length;
  memset(out, 0, length);
  if (given > 0) memcpy(out, key, given);
}

}  // namespace ndx
