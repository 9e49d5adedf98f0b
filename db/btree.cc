// Index files: create, open, close, describe, locate and the cursor walks.
#include "btree.h"

#include "engine_lock.h"
#include "locate_by_form.h"

namespace ndx {
namespace {

// Open flags and modes of index files.
constexpr ULONG kCreateFlags = OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_REPLACE_IF_EXISTS;
constexpr ULONG kCreateMode = OPEN_FLAGS_WRITE_THROUGH | OPEN_SHARE_DENYWRITE | OPEN_ACCESS_READWRITE;
constexpr ULONG kOpenFlags = OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW;
// Not write-through: a change flushes once, when it is complete (see IndexOperation).
constexpr ULONG kOpenModeWrite = OPEN_SHARE_DENYNONE | OPEN_ACCESS_READWRITE;
constexpr ULONG kOpenModeRead = OPEN_SHARE_DENYNONE | OPEN_ACCESS_READONLY;

// Index file name with the default extension, or false for a missing, empty or too long name.
bool indexPath(const char *name, char *path) {
  return name != nullptr && name[0] != '\0' && ApplyDefaultExtension(name, kIndexFileExtension, path);
}

int16_t BtrCreate(const char *name, int16_t len, uint8_t type, int16_t unique) {
  ErrNo = 0;
  if (len < 1 || len > kMaxKeyLength) return kErrKeyLength;
  char path[kFileNameBuffer];
  if (!indexPath(name, path)) return kErrIndexOpen;
  DosDelete(path);
  HFILE handle = 0;
  ULONG action = 0;
  if (DosOpen(path, &handle, &action, 0, FILE_NORMAL, kCreateFlags, kCreateMode, nullptr) != NO_ERROR) {
    return kErrIndexOpen;
  }
  HEADER header = {0, 0, unique, len, CapacityFor(len), 0, 1, type, 0, 0};
  uint8_t block[kBlockSize] = {};
  EncodeHeader(header, block);
  int16_t rc = Write(handle, block, kBlockSize);
  Close(handle);
  if (rc != 0) {
    DosDelete(path);  // a half-written index is worse than none
    return kErrIndexWrite;
  }
  return 0;
}

int16_t BtrOpen(const char *ndx_name, int16_t accessmode) {
  ErrNo = 0;
  int16_t slot = 0;
  while (slot < kMaxIndexes && fp[slot] != 0) ++slot;
  if (slot == kMaxIndexes) return kErrNoIndexSlot;
  char path[kFileNameBuffer];
  if (!indexPath(ndx_name, path)) return kErrIndexOpen;
  HFILE handle = 0;
  ULONG action = 0;
  ULONG openMode = accessmode == 1 ? kOpenModeWrite : kOpenModeRead;
  if (DosOpen(path, &handle, &action, 0, FILE_NORMAL, kOpenFlags, openMode, nullptr) != NO_ERROR) {
    return kErrIndexOpen;
  }
  fp[slot] = handle;
  mode[slot] = accessmode;
  currnode[slot] = 0;
  currkno[slot] = 0;
  return slot;
}

int16_t BtrClose(int16_t tree) {
  ErrNo = 0;
  if (!validHandle(tree)) return kErrIndexHandle;
  Close(fp[tree]);
  fp[tree] = 0;
  currnode[tree] = 0;
  return 0;
}

// Copies the key and record address at the cursor to the caller.
int16_t deliver(int16_t tree, const BTREE *leaf, void *key, RPTR *record) {
  uint8_t bytes[kMaxKeyLength];
  int16_t rc = keyval(tree, currnode[tree], leaf, currkno[tree], bytes);
  if (rc != 0) return rc;
  memcpy(key, bytes, bheader[tree].keylength);
  *record = recordAt(tree, leaf, currkno[tree]);
  return 0;
}

// Reads the leaf at one end of the index into trnode; the cursor goes to its end key.
int16_t FrstKey(int16_t tree, void *key, RPTR *record) {
  RPTR leaf = bheader[tree].leftmost;
  if (leaf == 0) return kErrNotFound;
  read_node(tree, leaf, &trnode);
  if (ErrNo) return ErrNo;
  if (trnode.nonleaf || trnode.keyct == 0) return kErrIndexRead;
  currnode[tree] = leaf;
  currkno[tree] = 1;
  return deliver(tree, &trnode, key, record);
}

int16_t LstKey(int16_t tree, void *key, RPTR *record) {
  RPTR leaf = bheader[tree].rightmost;
  if (leaf == 0) return kErrNotFound;
  read_node(tree, leaf, &trnode);
  if (ErrNo) return ErrNo;
  if (trnode.nonleaf || trnode.keyct == 0) return kErrIndexRead;
  currnode[tree] = leaf;
  currkno[tree] = trnode.keyct;
  return deliver(tree, &trnode, key, record);
}

// Reads the cursor's leaf into trnode. False when there is no current key, or when another
// process has since changed the node so that the cursor no longer names a key in it; such a
// cursor is dropped.
bool readCursorLeaf(int16_t tree) {
  if (currnode[tree] == 0) return false;
  read_node(tree, currnode[tree], &trnode);
  if (ErrNo == 0 && !trnode.nonleaf && trnode.keyct > 0 && currkno[tree] <= trnode.keyct) return true;
  ErrNo = 0;
  currnode[tree] = 0;
  return false;
}

int16_t NxtKey(int16_t tree, void *key, RPTR *record) {
  if (!readCursorLeaf(tree)) return FrstKey(tree, key, record);
  int16_t rc = scannext(tree);
  return rc != 0 ? rc : deliver(tree, &trnode, key, record);
}

int16_t PrvKey(int16_t tree, void *key, RPTR *record) {
  if (!readCursorLeaf(tree)) return LstKey(tree, key, record);
  int16_t rc = scanprev(tree);
  return rc != 0 ? rc : deliver(tree, &trnode, key, record);
}

int16_t CrKey(int16_t tree, void *key, RPTR *record) {
  if (!readCursorLeaf(tree)) return kErrNotFound;
  if (currkno[tree] == 0 && trnode.lfsib == 0) return kErrNotFound;
  return deliver(tree, &trnode, key, record);
}

int16_t Lct(int16_t tree, const void *key, RPTR *record) {
  if (bheader[tree].rootnode == 0) return kErrNotFound;
  uint8_t wanted[kMaxKeyLength];
  memcpy(wanted, key, bheader[tree].keylength);
  ScanResult scan;
  int16_t rc = btreescan(tree, wanted, &scan);
  if (rc == 0) rc = leaflevel(tree, scan);
  if (rc != 0) return rc;
  if (!scan.found) return kErrNotFound;
  *record = recordAt(tree, &trnode, currkno[tree]);
  return 0;
}

int16_t BtrInfo(int16_t tree, TREEINFO *info) {
  info->count = bheader[tree].count;
  info->unique = bheader[tree].unique;
  info->keylength = bheader[tree].keylength;
  info->type = bheader[tree].type;
  return 0;
}

}  // namespace

// The frame of RunIndexOperation, except that every failure before the key is made means the
// index cannot be described: kErrIndexRead.
int16_t LocateByForm(int16_t tree, const KeyMaker &makeKey, RPTR *record) {
  EngineGuard guard;
  ErrNo = 0;
  if (!validHandle(tree)) return kErrIndexRead;
  IndexOperation operation(tree, false);
  if (operation.result() != 0 || read_header(tree) != 0) return kErrIndexRead;
  TREEINFO info;
  BtrInfo(tree, &info);
  uint8_t key[kMaxKeyLength];
  int16_t rc = makeKey(info, key);
  return rc != 0 ? rc : operation.finish(ndxerror(Lct(tree, key, record)));
}

// Exported functions are defined inside the namespace beside their helpers; extern "C" gives
// them their plain names all the same.

extern "C" {

int16_t BTREECREATE(const char *name, int16_t len, uint8_t type, int16_t unique) {
  EngineGuard guard;
  return BtrCreate(name, len, type, unique);
}

int16_t BTREEOPEN(const char *ndx_name, int16_t accessmode) {
  EngineGuard guard;
  return BtrOpen(ndx_name, accessmode);
}

int16_t BTREECLOSE(int16_t tree) {
  EngineGuard guard;
  return BtrClose(tree);
}

int16_t BTREEINFO(int16_t tree, TREEINFO *info) {
  EngineGuard guard;
  return RunIndexOperation(tree, false, [&] { return BtrInfo(tree, info); });
}

int16_t LOCATE(int16_t tree, const void *key, RPTR *record) {
  EngineGuard guard;
  return RunIndexOperation(tree, false, [&] { return Lct(tree, key, record); });
}

int16_t FIRSTKEY(int16_t tree, void *key, RPTR *record) {
  EngineGuard guard;
  return RunIndexOperation(tree, false, [&] { return FrstKey(tree, key, record); });
}

int16_t LASTKEY(int16_t tree, void *key, RPTR *record) {
  EngineGuard guard;
  return RunIndexOperation(tree, false, [&] { return LstKey(tree, key, record); });
}

int16_t NEXTKEY(int16_t tree, void *key, RPTR *record) {
  EngineGuard guard;
  return RunIndexOperation(tree, false, [&] { return NxtKey(tree, key, record); });
}

int16_t PREVKEY(int16_t tree, void *key, RPTR *record) {
  EngineGuard guard;
  return RunIndexOperation(tree, false, [&] { return PrvKey(tree, key, record); });
}

int16_t CURRKEY(int16_t tree, void *key, RPTR *record) {
  EngineGuard guard;
  return RunIndexOperation(tree, false, [&] { return CrKey(tree, key, record); });
}

}  // extern "C"

}  // namespace ndx
