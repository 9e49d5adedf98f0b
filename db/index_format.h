// On-disk format of B-tree index files: header, node and released-node list, with their codecs.
#pragma once

#include <stdint.h>
#include <string.h>

#include "le_codec.h"
#include "tkstore.h"

// An index file is a sequence of 512-byte blocks. Block 0 holds the header, then zero bytes;
// node n (n >= 1) is block n at byte offset n * 512. Every multi-byte number is little-endian.
//
// Header (block 0, 36 significant bytes):
//   OFFSET SIZE DESCRIPTION
//      0     4  count       keys in the index, signed; never written below 0
//      4     4  rootnode    root node number; 0 while the index is empty
//      8     2  unique      signed; non-zero: a key may occur only once
//     10     2  keylength   signed; bytes per key, 1-80
//     12     2  m           signed; most keys a node holds: 488 / (keylength + 4)
//     14     2  (zero)
//     16     4  rlsed_node  first node of the released-node list; 0 when the list is empty
//     20     4  endnode     next node number never used yet; 1 in a new file
//     24     1  type        key type letter given at creation ('C', 'D', 'N'); not used by the tree
//     25     3  (zero)
//     28     4  leftmost    leftmost leaf (holds the first key); 0 when empty
//     32     4  rightmost   rightmost leaf (holds the last key); 0 when empty
//     36   476  (zero)
//
// Node (one block):
//   OFFSET SIZE DESCRIPTION
//      0     2  nonleaf     0 for a leaf, 1 for an inner node
//      2     2  (zero)
//      4     4  prntnode    parent node, 0 for the root; in a released node: next released node
//      8     4  lfsib       node to the left on the same level, 0 at the left end
//     12     4  rtsib       node to the right on the same level, 0 at the right end
//     16     2  keyct       number of entries in use, 0-m
//     18     2  (zero)
//     20     4  key0        inner node: child with the keys below entry 0.
//                           leaf: record address of the key that precedes the leaf in key order
//                           (a key of an inner node); 0 in the leftmost leaf
//     24   488  keyspace    keyct entries of keylength + 4 bytes, then zero bytes
//
// Entry i (from 0) lies at keyspace + i * (keylength + 4):
//   OFFSET     SIZE       DESCRIPTION
//      0       keylength  key bytes, compared as unsigned bytes from the first
//   keylength      4      leaf: the key's record address; inner node: the child holding the keys
//                         between this key and the next
//
// The record address of a key K in an inner node is not next to it: it is key0 of the
// leftmost leaf of K's right subtree, the leaf that starts right after K in key order.
//
// Released-node list: a node freed by deletion is written as all zeros except prntnode, which
// links to the next released node; the header's rlsed_node heads the list. New nodes come from
// the head of the list first and only then from endnode, so the file only grows past endnode.

constexpr int kBlockSize = 512;     // one node, one disk transfer
constexpr int kHeaderSize = 36;     // significant bytes of block 0
constexpr int kNodeFixedSize = 24;  // node bytes before keyspace
constexpr int kKeySpace = 488;      // bytes of keyspace
constexpr int kMaxKeyLength = 80;   // longest key
constexpr int kPointerSize = 4;     // record address or child node number
constexpr int kMaxEntrySize = kMaxKeyLength + kPointerSize;

// The most keys a node with this key length holds.
constexpr int16_t CapacityFor(int keylength) { return (int16_t)(kKeySpace / (keylength + kPointerSize)); }

// The header of an index file, decoded.
struct HEADER {
  int32_t count;      // keys in the index
  RPTR rootnode;      // root node, 0 when empty
  int16_t unique;     // non-zero: unique keys
  int16_t keylength;  // bytes per key
  int16_t m;          // most keys per node
  RPTR rlsed_node;    // head of the released-node list
  RPTR endnode;       // next never-used node number
  uint8_t type;       // key type letter
  RPTR leftmost;      // leftmost leaf
  RPTR rightmost;     // rightmost leaf
};

// A node, decoded except for its entries, which stay in their on-disk form in keyspace.
// keyspace has room for one entry beyond a full node: insertion holds the overflowing entry
// there until the node is split or shifted into a sibling.
struct BTREE {
  int16_t nonleaf;                              // 0 leaf, 1 inner node
  RPTR prntnode;                                // parent, or next released node
  RPTR lfsib;                                   // left neighbour on this level
  RPTR rtsib;                                   // right neighbour on this level
  int16_t keyct;                                // entries in use
  RPTR key0;                                    // first child, or the preceding key's record address
  uint8_t keyspace[kKeySpace + kMaxEntrySize];  // entries as on disk
};

inline void DecodeHeader(const uint8_t *in, HEADER *h) {
  h->count = GetLeS32(in + 0);
  h->rootnode = GetLeS32(in + 4);
  h->unique = GetLeS16(in + 8);
  h->keylength = GetLeS16(in + 10);
  h->m = GetLeS16(in + 12);
  h->rlsed_node = GetLeS32(in + 16);
  h->endnode = GetLeS32(in + 20);
  h->type = in[24];
  h->leftmost = GetLeS32(in + 28);
  h->rightmost = GetLeS32(in + 32);
}

inline void EncodeHeader(const HEADER &h, uint8_t *out) {
  memset(out, 0, kHeaderSize);
  PutLe32(out + 0, h.count);
  PutLe32(out + 4, h.rootnode);
  PutLe16(out + 8, h.unique);
  PutLe16(out + 10, h.keylength);
  PutLe16(out + 12, h.m);
  PutLe32(out + 16, h.rlsed_node);
  PutLe32(out + 20, h.endnode);
  out[24] = h.type;
  PutLe32(out + 28, h.leftmost);
  PutLe32(out + 32, h.rightmost);
}

inline void DecodeNode(const uint8_t *in, BTREE *n) {
  n->nonleaf = GetLeS16(in + 0);
  n->prntnode = GetLeS32(in + 4);
  n->lfsib = GetLeS32(in + 8);
  n->rtsib = GetLeS32(in + 12);
  n->keyct = GetLeS16(in + 16);
  n->key0 = GetLeS32(in + 20);
  memcpy(n->keyspace, in + kNodeFixedSize, kKeySpace);
  memset(n->keyspace + kKeySpace, 0, kMaxEntrySize);
}

inline void EncodeNode(const BTREE &n, uint8_t *out) {
  memset(out, 0, kNodeFixedSize);
  PutLe16(out + 0, n.nonleaf);
  PutLe32(out + 4, n.prntnode);
  PutLe32(out + 8, n.lfsib);
  PutLe32(out + 12, n.rtsib);
  PutLe16(out + 16, n.keyct);
  PutLe32(out + 20, n.key0);
  memcpy(out + kNodeFixedSize, n.keyspace, kKeySpace);
}
