// Integrity check of a whole index file image: structure, order, links and the released list.
#include "index_check.h"

#include "index_format.h"

namespace {

// Most levels levels() walks; with every node below the root at least half full a sound index
// stays far below it, so reaching it is a fault.
constexpr int kMaxLevels = 32;

// Holds one check's state. run() calls header() first, as it decodes h and sizes owner; levels()
// runs before inorder(), which follows child pointers unchecked, and released() runs last.
struct Checker {
  const std::vector<uint8_t> &image;
  HEADER h{};
  std::vector<char> owner;  // per node: 0 unseen, 't' in the tree, 'r' released
  // Only the first fault is kept; fail() returns false so each check can end with it.
  std::string fault;

  explicit Checker(const std::vector<uint8_t> &bytes) : image(bytes) {}

  bool fail(const std::string &what) {
    if (fault.empty()) fault = what;
    return false;
  }
  const uint8_t *block(RPTR n) const { return image.data() + (size_t)n * kBlockSize; }
  BTREE node(RPTR n) const {
    BTREE b;
    DecodeNode(block(n), &b);
    return b;
  }
  int entrySize() const { return h.keylength + kPointerSize; }
  std::string keyOf(const BTREE &b, int i) const {
    return std::string(reinterpret_cast<const char *>(b.keyspace + i * entrySize()), h.keylength);
  }
  RPTR ptrOf(const BTREE &b, int i) const { return GetLeS32(b.keyspace + i * entrySize() + h.keylength); }
  // Child j of an inner node: j 0 is key0, j 1 to keyct the pointer of entry j - 1, so two keys
  // give three children.
  RPTR child(const BTREE &b, int j) const { return j == 0 ? b.key0 : ptrOf(b, j - 1); }
  static bool zero(const uint8_t *p, size_t n) {
    for (size_t i = 0; i < n; ++i) {
      if (p[i]) return false;
    }
    return true;
  }
  std::string at(RPTR n) const { return "node " + std::to_string(n) + ": "; }

  bool header() {
    if (image.size() < (size_t)kBlockSize) return fail("file shorter than one block");
    DecodeHeader(image.data(), &h);
    if (h.keylength < 1 || h.keylength > kMaxKeyLength) return fail("key length out of range");
    // For example keylength 8 needs m = 488 / 12 = 40.
    if (h.m != CapacityFor(h.keylength)) return fail("m does not match the key length");
    if (h.count < 0) return fail("negative count");
    // Block 0 is the header, and the file must be exactly endnode blocks: endnode 3 means 1536
    // bytes.
    if (h.endnode < 1 || image.size() != (size_t)h.endnode * kBlockSize)
      return fail("endnode disagrees with file size");
    if (!zero(image.data() + 14, 2) || !zero(image.data() + 25, 3) ||
        !zero(image.data() + kHeaderSize, kBlockSize - kHeaderSize)) {
      return fail("header padding not zero");
    }
    for (RPTR n : {h.rootnode, h.rlsed_node, h.leftmost, h.rightmost}) {
      if (n < 0 || n >= h.endnode) return fail("header node number out of range");
    }
    owner.assign(h.endnode, 0);
    return true;
  }

  // One node in the tree walk: bounds, fill, parent link and unused bytes.
  bool treeNode(RPTR n, RPTR parent, int16_t nonleaf) {
    if (n < 1 || n >= h.endnode) return fail("child pointer out of range");
    // Marked before decoding, so a cycle or a child shared by two parents is a fault.
    if (owner[n]) return fail(at(n) + "reached twice");
    owner[n] = 't';
    BTREE b = node(n);
    const uint8_t *raw = block(n);
    if (b.nonleaf != 0 && b.nonleaf != 1) return fail(at(n) + "bad nonleaf flag");
    if (b.nonleaf != nonleaf) return fail(at(n) + "leaves on different levels");
    if (b.prntnode != parent) return fail(at(n) + "wrong parent");
    // The root needs one key, any other node m / 2 rounded down: 20 for m 40, 2 for m 5.
    int16_t least = parent == 0 ? 1 : (int16_t)(h.m / 2);
    if (b.keyct < least || b.keyct > h.m) return fail(at(n) + "key count " + std::to_string(b.keyct));
    if (!zero(raw + 2, 2) || !zero(raw + 18, 2)) return fail(at(n) + "padding not zero");
    size_t used = (size_t)b.keyct * entrySize();
    // keyct <= m keeps used within keyspace: 40 entries of 12 bytes use 480, leaving 8 bytes that
    // must be zero.
    if (!zero(raw + kNodeFixedSize + used, kKeySpace - used)) return fail(at(n) + "unused entries not zero");
    return true;
  }

  // Walks the tree level by level; returns the leaves left to right.
  bool levels(std::vector<RPTR> *leaves) {
    std::vector<RPTR> level = {h.rootnode}, parents = {0};
    BTREE root = node(h.rootnode);
    int16_t nonleaf = root.nonleaf;
    for (int depth = 0; depth < kMaxLevels; ++depth) {
      std::vector<RPTR> next, nextParents;
      for (size_t i = 0; i < level.size(); ++i) {
        if (!treeNode(level[i], parents[i], nonleaf)) return false;
        BTREE b = node(level[i]);
        // Sibling links must chain the whole level left to right, across parents, with 0 at both
        // ends.
        if (b.lfsib != (i == 0 ? 0 : level[i - 1])) return fail(at(level[i]) + "left sibling link");
        if (b.rtsib != (i + 1 == level.size() ? 0 : level[i + 1])) return fail(at(level[i]) + "right sibling link");
        if (nonleaf) {
          for (int j = 0; j <= b.keyct; ++j) {
            next.push_back(child(b, j));
            nextParents.push_back(level[i]);
          }
        }
      }
      if (!nonleaf) {
        *leaves = level;
        return true;
      }
      // Only the first child is checked before it is decoded to learn the next level's kind;
      // treeNode checks the others and requires each to match it.
      if (next[0] < 1 || next[0] >= h.endnode) return fail("child pointer out of range");
      nonleaf = node(next[0]).nonleaf;
      level.swap(next);
      parents.swap(nextParents);
    }
    return fail("tree deeper than any sound index");
  }

  RPTR leftmostLeaf(RPTR n) const {
    BTREE b = node(n);
    while (b.nonleaf) {
      n = b.key0;
      b = node(n);
    }
    return n;
  }

  // An inner key's record address is key0 of the leftmost leaf of its right subtree, so keys come
  // out in order with their records.
  void inorder(RPTR n, std::vector<IndexKey> *out) const {
    BTREE b = node(n);
    if (!b.nonleaf) {
      for (int i = 0; i < b.keyct; ++i) out->push_back({keyOf(b, i), ptrOf(b, i)});
      return;
    }
    inorder(b.key0, out);
    for (int i = 0; i < b.keyct; ++i) {
      out->push_back({keyOf(b, i), node(leftmostLeaf(ptrOf(b, i))).key0});
      inorder(ptrOf(b, i), out);
    }
  }

  bool released() {
    RPTR n = h.rlsed_node;
    while (n != 0) {
      if (n < 1 || n >= h.endnode) return fail("released list runs out of the file");
      if (owner[n]) return fail(at(n) + (owner[n] == 't' ? "released but in the tree" : "released list loops"));
      owner[n] = 'r';
      const uint8_t *raw = block(n);
      // A released node must be zero except bytes 4-7, its link to the next released node.
      if (!zero(raw, 4) || !zero(raw + 8, kBlockSize - 8)) return fail(at(n) + "released but not cleared");
      n = GetLeS32(raw + 4);
    }
    return true;
  }

  bool run(std::vector<IndexKey> *keys) {
    if (!header()) return false;
    std::vector<IndexKey> all;
    // Even an empty index goes through the released-list and every-node checks below, so any node
    // it has must be released.
    if (h.rootnode == 0) {
      if (h.leftmost || h.rightmost || h.count) return fail("empty index with leaves or count");
    } else {
      std::vector<RPTR> leaves;
      if (!levels(&leaves)) return false;
      if (h.leftmost != leaves.front() || h.rightmost != leaves.back()) return fail("leftmost or rightmost leaf");
      if (node(leaves.front()).key0 != 0) return fail("leftmost leaf has a key0");
      inorder(h.rootnode, &all);
      for (size_t i = 1; i < all.size(); ++i) {
        // std::string compares like memcmp, as unsigned bytes; equal neighbours are allowed unless
        // the index is unique.
        int order = all[i - 1].key.compare(all[i].key);
        if (order > 0 || (order == 0 && h.unique)) return fail("keys out of order at " + std::to_string(i));
      }
      if ((size_t)h.count != all.size())
        return fail("count " + std::to_string(h.count) + " but " + std::to_string(all.size()) + " keys");
    }
    // Walked after the tree, so owner tells a node both released and in the tree ('t') from a list
    // loop ('r').
    if (!released()) return false;
    for (RPTR n = 1; n < h.endnode; ++n) {
      if (!owner[n]) return fail(at(n) + "neither in the tree nor released");
    }
    if (keys) keys->swap(all);
    return true;
  }
};

}  // namespace

// fault is set only through fail(), so an empty result means every check passed.
std::string CheckIndexImage(const std::vector<uint8_t> &image, std::vector<IndexKey> *keys) {
  Checker checker(image);
  checker.run(keys);
  return checker.fault;
}
