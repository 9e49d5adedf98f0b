// Bulk loading: an index file built bottom-up from keys in order and written in one pass.
#include "index_build.h"

#include <string.h>

#include <vector>

#include "btree.h"

namespace ndx {
namespace {

// Blocks written by one DosWrite.
constexpr size_t kBlocksPerWrite = 256;

// One entry of a level that is being grouped into nodes: a key and its pointer, which is a
// record address on the leaf level and the index of a node of the level below on the others.
struct Item {
  const uint8_t *key;
  RPTR ptr;
};

// The nodes of one level, left to right, with the index of each one's parent in the level above.
struct Level {
  std::vector<BTREE> nodes;
  std::vector<int32_t> parent;
};

// Groups the items of a level into as few nodes as the capacity m allows: k nodes take all but
// the k - 1 items that go up between them, shared out evenly. With k the smallest count for
// which every node fits, each node gets at least (k - 1) m / k >= m / 2 items once k >= 2, so
// every node but a lone root is at least half full. The key0 of a node is the pointer of the
// item that went up just before it (a record address the leaf level keeps for that inner key,
// or the child right of that key); the first node's key0 is 0, which on an inner level is the
// first node of the level below. Returns the items that go up, each now pointing at the node
// right of it; below (inner levels) gets its nodes' parents.
std::vector<Item> group(const std::vector<Item> &items, int16_t keylength, int16_t m, Level *level, Level *below) {
  const size_t n = items.size();
  const size_t k = (n + 1 + m) / (m + 1);
  const size_t inNodes = n - (k - 1);
  const int entry = keylength + kPointerSize;
  std::vector<Item> up;
  level->nodes.assign(k, BTREE{});
  level->parent.assign(k, 0);
  RPTR key0 = 0;
  for (size_t j = 0, at = 0; j < k; ++j) {
    BTREE &node = level->nodes[j];
    memset(&node, 0, sizeof node);
    node.nonleaf = below != nullptr;
    node.key0 = key0;
    node.keyct = (int16_t)(inNodes / k + (j < inNodes % k ? 1 : 0));
    if (below) below->parent[key0] = (int32_t)j;
    for (int e = 0; e < node.keyct; ++e, ++at) {
      memcpy(node.keyspace + e * entry, items[at].key, keylength);
      PutLe32(node.keyspace + e * entry + keylength, items[at].ptr);
      if (below) below->parent[items[at].ptr] = (int32_t)j;
    }
    if (j + 1 < k) {
      up.push_back({items[at].key, (RPTR)(j + 1)});
      key0 = items[at++].ptr;
    }
  }
  return up;
}

// Turns level indexes into node numbers: levels are numbered one after the other from node 1,
// the leaves first, the root last.
void number(std::vector<Level> &levels, int16_t keylength) {
  std::vector<RPTR> first(levels.size() + 1, 1);
  for (size_t l = 0; l < levels.size(); ++l) first[l + 1] = first[l] + (RPTR)levels[l].nodes.size();
  const int entry = keylength + kPointerSize;
  for (size_t l = 0; l < levels.size(); ++l) {
    std::vector<BTREE> &nodes = levels[l].nodes;
    for (size_t j = 0; j < nodes.size(); ++j) {
      BTREE &node = nodes[j];
      node.prntnode = l + 1 < levels.size() ? first[l + 1] + levels[l].parent[j] : 0;
      node.lfsib = j > 0 ? first[l] + (RPTR)j - 1 : 0;
      node.rtsib = j + 1 < nodes.size() ? first[l] + (RPTR)j + 1 : 0;
      if (l == 0) continue;
      node.key0 += first[l - 1];
      for (int e = 0; e < node.keyct; ++e) {
        uint8_t *ptr = node.keyspace + e * entry + keylength;
        PutLe32(ptr, GetLeS32(ptr) + first[l - 1]);
      }
    }
  }
}

// Writes the header block and every node in number order, then flushes once. 0 or kErrIndexWrite.
int16_t writeIndex(HFILE handle, const HEADER &header, const std::vector<Level> &levels) {
  std::vector<uint8_t> blocks(kBlocksPerWrite * kBlockSize);
  size_t filled = 1;
  EncodeHeader(header, blocks.data());
  auto flush = [&]() {
    ULONG bytes = (ULONG)(filled * kBlockSize), written = 0;
    bool ok = DosWrite(handle, blocks.data(), bytes, &written) == NO_ERROR && written == bytes;
    memset(blocks.data(), 0, blocks.size());
    filled = 0;
    return ok;
  };
  for (const Level &level : levels) {
    for (const BTREE &node : level.nodes) {
      if (filled == kBlocksPerWrite && !flush()) return kErrIndexWrite;
      EncodeNode(node, blocks.data() + filled++ * kBlockSize);
    }
  }
  if (!flush() || DosResetBuffer(handle) != NO_ERROR) return kErrIndexWrite;
  return 0;
}

}  // namespace

int16_t BuildIndexFile(const char *name, int16_t keylength, uint8_t type, int16_t unique, const uint8_t *keys,
                       const RPTR *records, int32_t count) {
  if (keylength < 1 || keylength > kMaxKeyLength) return kErrKeyLength;
  char path[kFileNameBuffer];
  if (name == nullptr || name[0] == '\0' || !ApplyDefaultExtension(name, kIndexFileExtension, path))
    return kErrIndexOpen;
  std::vector<Item> items((size_t)count);
  for (int32_t i = 0; i < count; ++i) {
    items[i] = {keys + (size_t)i * keylength, records[i]};
    if (unique && i > 0 && memcmp(items[i - 1].key, items[i].key, keylength) == 0) return kErrDuplicate;
  }
  const int16_t m = CapacityFor(keylength);
  std::vector<Level> levels;
  while (!items.empty()) {
    levels.emplace_back();
    Level *below = levels.size() > 1 ? &levels[levels.size() - 2] : nullptr;
    items = group(items, keylength, m, &levels.back(), below);
  }
  number(levels, keylength);
  RPTR nodes = 0;
  for (const Level &level : levels) nodes += (RPTR)level.nodes.size();
  HEADER header = {count, levels.empty() ? 0 : nodes, unique, keylength, m, 0, nodes + 1, type, 0, 0};
  if (!levels.empty()) {
    header.leftmost = 1;
    header.rightmost = (RPTR)levels[0].nodes.size();
  }
  DosDelete(path);
  HFILE handle = 0;
  if (Open(path, &handle, OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_REPLACE_IF_EXISTS,
           OPEN_SHARE_DENYWRITE | OPEN_ACCESS_READWRITE) != 0)
    return kErrIndexOpen;
  int16_t rc = writeIndex(handle, header, levels);
  Close(handle);
  if (rc != 0) DosDelete(path);  // a half-written index is worse than none
  return rc;
}

}  // namespace ndx
