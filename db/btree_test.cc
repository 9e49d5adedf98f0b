// Tests of index files: the file format, the handle table, locate and walks, insert and delete.
#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <functional>

#include "index_format.h"
#include "index_test_util.h"
#include "test_child.h"

namespace {

using index_test::Key;
using index_test::NumberKey;
using index_test::ReadAll;
using index_test::WriteAll;

using WalkOp = int16_t (*)(int16_t, void *, RPTR *);

// Result of one locate or walk: the return code, the key buffer the call may fill, and the record.
// The record starts at -1, so a call that never writes it leaves -1.
struct Got {
  int16_t rc;
  std::string key;
  RPTR record;
};

// Fixture for each test. Handles opened through openIndex are closed when the test ends. header,
// node and check read the file's bytes straight from disk, not through a handle, so they show
// exactly what was written.
class IndexTest : public ::testing::Test {
 protected:
  // Only handles recorded in opened_ are closed here; tests that call BTREEOPEN directly close
  // their own handles.
  ~IndexTest() override {
    for (int16_t h : opened_) BTREECLOSE(h);
  }

  // Create and open are passed the bare name, while the file these helpers read from disk carries
  // the ".BTR" extension.
  std::string path(const std::string &name = "ix") const { return dir_.file(name + ".BTR"); }

  // Every fixture index has type 'C' and is opened in access mode 1; the read-only test shows that
  // mode 0 refuses inserts.
  int16_t createAndOpen(int16_t length, int16_t unique, const std::string &name = "ix") {
    EXPECT_EQ(0, BTREECREATE(dir_.file(name).c_str(), length, 'C', unique));
    return openIndex(name, 1);
  }
  int16_t openIndex(const std::string &name, int16_t accessmode) {
    int16_t h = BTREEOPEN(dir_.file(name).c_str(), accessmode);
    // EXPECT rather than ASSERT: a failed open hands back its negative code and the test
    // continues, but only a valid handle is recorded for closing.
    EXPECT_GE(h, 0);
    if (h >= 0) opened_.push_back(h);
    return h;
  }
  void insert(int16_t h, const std::string &key, RPTR record) {
    // The key is passed with its own size, which may be shorter than the index key length; a
    // failed insert ends only this helper, not the calling test.
    ASSERT_EQ(0, INSERTKEY(h, key.data(), (int16_t)key.size(), record)) << key;
  }
  Got walk(WalkOp op, int16_t h, int length) {
    // The buffer is length zero bytes, so the key the walk writes can be compared whole against a
    // padded Key(...).
    Got got{0, std::string(length, '\0'), -1};
    got.rc = op(h, got.key.data(), &got.record);
    return got;
  }
  Got locate(int16_t h, const std::string &key) {
    // got.key holds the key that was searched for, not a key returned by the index.
    Got got{0, key, -1};
    got.rc = LOCATE(h, key.data(), &got.record);
    return got;
  }
  HEADER header(const std::string &name = "ix") {
    HEADER h;
    std::vector<uint8_t> bytes = ReadAll(path(name));
    // A file shorter than one block is padded with zeros, so DecodeHeader always has kBlockSize
    // bytes to read.
    bytes.resize(kBlockSize);
    DecodeHeader(bytes.data(), &h);
    return h;
  }
  BTREE node(RPTR n, const std::string &name = "ix") {
    BTREE b;
    std::vector<uint8_t> bytes = ReadAll(path(name));
    // Node n lies at byte offset n * kBlockSize. A node past the end of the file decodes from zero
    // padding instead of reading out of bounds.
    bytes.resize((size_t)(n + 1) * kBlockSize);
    DecodeNode(bytes.data() + (size_t)n * kBlockSize, &b);
    return b;
  }
  std::string check(const std::string &name = "ix", std::vector<IndexKey> *keys = nullptr) {
    // The tests treat an empty string as a sound image. When keys is given, it is filled in key
    // order.
    return CheckIndexImage(ReadAll(path(name)), keys);
  }

  index_test::ScratchDir dir_;
  std::vector<int16_t> opened_;
};

TEST_F(IndexTest, CreateWritesOneHeaderBlockAndNothingElse) {
  struct Case {
    int16_t length, unique;
    uint8_t type;
    int16_t m;
  } cases[] = {{8, 1, 'D', 40}, {30, 0, 'C', 14}, {80, 1, 'N', 5}, {1, 0, 'C', 97}};
  for (const Case &c : cases) {
    ASSERT_EQ(0, BTREECREATE(dir_.file("fmt").c_str(), c.length, c.type, c.unique));
    std::vector<uint8_t> expected(kBlockSize, 0);
    expected[8] = (uint8_t)c.unique;
    expected[10] = (uint8_t)c.length;
    expected[12] = (uint8_t)c.m;
    expected[20] = 1;  // endnode
    expected[24] = c.type;
    EXPECT_EQ(expected, ReadAll(path("fmt"))) << "key length " << c.length;
  }
}

TEST_F(IndexTest, CreateRefusesBadLengthsAndNamesWithoutLeavingAFile) {
  struct Case {
    const char *name;
    int16_t length;
    int16_t rc;
  } cases[] = {{"long", 81, -15}, {"zero", 0, -15}, {"negative", -3, -15}, {"nodir/ix", 8, -5}};
  for (const Case &c : cases) {
    EXPECT_EQ(c.rc, BTREECREATE(dir_.file(c.name).c_str(), c.length, 'C', 1)) << c.name;
    EXPECT_FALSE(std::filesystem::exists(path(c.name))) << c.name;
  }
  EXPECT_EQ(-5, BTREECREATE(nullptr, 8, 'C', 1));
  EXPECT_EQ(-5, BTREECREATE(std::string(300, 'x').c_str(), 8, 'C', 1));
}

TEST_F(IndexTest, OpenAppliesExtensionAndHandsOutLowestFreeSlots) {
  ASSERT_EQ(0, BTREECREATE(dir_.file("slots").c_str(), 8, 'C', 1));
  EXPECT_TRUE(std::filesystem::exists(path("slots")));
  EXPECT_EQ(-5, BTREEOPEN(dir_.file("missing").c_str(), 1));
  std::vector<int16_t> handles;
  // There are 40 slots, filled lowest first as handles 0..39. The access modes alternate 0 and 1.
  // The 41st open gets -1.
  for (int i = 0; i < 40; ++i) handles.push_back(BTREEOPEN(path("slots").c_str(), i % 2));
  for (int i = 0; i < 40; ++i) EXPECT_EQ(i, handles[i]);
  EXPECT_EQ(-1, BTREEOPEN(path("slots").c_str(), 1));
  // Closing 17 a second time gives -2, and the next open takes 17 again because it is now the
  // lowest free slot.
  EXPECT_EQ(0, BTREECLOSE(17));
  EXPECT_EQ(-2, BTREECLOSE(17));
  EXPECT_EQ(17, BTREEOPEN(path("slots").c_str(), 1));
  for (int16_t h : handles) EXPECT_EQ(0, BTREECLOSE(h));
}

TEST_F(IndexTest, EveryOperationRefusesABadHandle) {
  char key[80] = {};
  RPTR record;
  TREEINFO info;
  const std::function<int16_t(int16_t)> ops[] = {
      [&](int16_t h) { return BTREECLOSE(h); },
      [&](int16_t h) { return BTREEINFO(h, &info); },
      [&](int16_t h) { return LOCATE(h, key, &record); },
      [&](int16_t h) { return FIRSTKEY(h, key, &record); },
      [&](int16_t h) { return LASTKEY(h, key, &record); },
      [&](int16_t h) { return NEXTKEY(h, key, &record); },
      [&](int16_t h) { return PREVKEY(h, key, &record); },
      [&](int16_t h) { return CURRKEY(h, key, &record); },
      [&](int16_t h) { return INSERTKEY(h, key, 8, 1); },
      [&](int16_t h) { return DELETEKEY(h, key, 8, 1); },
  };
  // 39 is inside the slot range but was never opened here, so it is refused like the out-of-range
  // handles.
  for (int16_t bad : {-1, 39, 40, 1000}) {
    for (const auto &op : ops) EXPECT_EQ(-2, op(bad)) << "handle " << bad;
  }
}

TEST_F(IndexTest, EmptyIndexHasNoKeys) {
  int16_t h = createAndOpen(8, 1);
  std::string key = Key("A", 8);
  // On an empty index, every search and walk answers -12.
  EXPECT_EQ(-12, locate(h, key).rc);
  for (WalkOp op : {FIRSTKEY, LASTKEY, NEXTKEY, PREVKEY, CURRKEY}) EXPECT_EQ(-12, walk(op, h, 8).rc);
  TREEINFO info;
  ASSERT_EQ(0, BTREEINFO(h, &info));
  EXPECT_EQ(0, info.count);
  EXPECT_EQ(1, info.unique);
  EXPECT_EQ(8, info.keylength);
  EXPECT_EQ('C', info.type);
  EXPECT_EQ("", check());
}

TEST_F(IndexTest, FirstKeyMakesNodeOneTheRootLeaf) {
  int16_t h = createAndOpen(8, 1);
  insert(h, Key("A", 8), 7);
  HEADER hd = header();
  EXPECT_EQ(1, hd.count);
  EXPECT_EQ(1, hd.rootnode);
  EXPECT_EQ(1, hd.leftmost);
  EXPECT_EQ(1, hd.rightmost);
  EXPECT_EQ(2, hd.endnode);
  BTREE root = node(1);
  EXPECT_EQ(0, root.nonleaf);
  EXPECT_EQ(1, root.keyct);
  EXPECT_EQ(0, root.key0);
  // In a leaf, the record of an entry follows its key, here at byte 8 of the keyspace. key0 stays
  // 0, and endnode 2 is the next block to hand out.
  EXPECT_EQ(7, GetLeS32(root.keyspace + 8));
  EXPECT_EQ("", check());
}

// Each step runs one operation and expects its result: the key's text and record, or a code.
struct Step {
  const char *op;
  const char *key;
  int16_t rc;
  const char *expectKey;
  RPTR expectRecord;
};

// LOCATE of a missing key answers -12 but leaves the cursor on the next greater key, so CURRKEY
// after "BB" gives C. Past the last key, CURRKEY gives -12 and NEXTKEY starts again at A. Before
// the first key ("0"), CURRKEY gives A. -26 means no next key and -27 no previous key.
TEST_F(IndexTest, LocateLeavesTheCursorOnTheNextGreaterKey) {
  int16_t h = createAndOpen(8, 1);
  insert(h, Key("A", 8), 1);
  insert(h, Key("B", 8), 2);
  insert(h, Key("C", 8), 3);
  const Step steps[] = {
      {"LOCATE", "B", 0, "B", 2},  {"LOCATE", "BB", -12, "", 0}, {"CURRKEY", "", 0, "C", 3},
      {"NEXTKEY", "", -26, "", 0}, {"PREVKEY", "", 0, "B", 2},   {"LOCATE", "D", -12, "", 0},
      {"CURRKEY", "", -12, "", 0}, {"NEXTKEY", "", 0, "A", 1},   {"PREVKEY", "", -27, "", 0},
      {"LASTKEY", "", 0, "C", 3},  {"NEXTKEY", "", -26, "", 0},  {"PREVKEY", "", 0, "B", 2},
      {"FIRSTKEY", "", 0, "A", 1}, {"LOCATE", "0", -12, "", 0},  {"CURRKEY", "", 0, "A", 1},
  };
  const std::pair<const char *, WalkOp> walks[] = {
      {"FIRSTKEY", FIRSTKEY}, {"LASTKEY", LASTKEY}, {"NEXTKEY", NEXTKEY}, {"PREVKEY", PREVKEY}, {"CURRKEY", CURRKEY}};
  for (const Step &s : steps) {
    Got got{};
    if (strcmp(s.op, "LOCATE") == 0) {
      got = locate(h, Key(s.key, 8));
    } else {
      for (const auto &w : walks) {
        if (strcmp(s.op, w.first) == 0) got = walk(w.second, h, 8);
      }
    }
    // ASSERT: once one step goes wrong, the steps after it would only report follow-on failures.
    ASSERT_EQ(s.rc, got.rc) << s.op << " " << s.key;
    if (s.rc != 0) continue;
    // For LOCATE, got.key is the search key itself, so only the record is compared.
    if (strcmp(s.op, "LOCATE") != 0) {
      EXPECT_EQ(Key(s.expectKey, 8), got.key) << s.op;
    }
    EXPECT_EQ(s.expectRecord, got.record) << s.op << " " << s.key;
  }
}

// Index with unique set to 0. The order among equal keys is not pinned down, so LOCATE is checked
// against the image's key order: keys[0] is A, so keys[1] is the first B. The three records are
// compared after sorting.
TEST_F(IndexTest, DuplicatesStaySideBySideAndDeleteByRecord) {
  int16_t h = createAndOpen(8, 0);
  insert(h, Key("C", 8), 30);
  for (RPTR r : {1, 2, 3}) insert(h, Key("B", 8), r);
  insert(h, Key("A", 8), 10);
  Got first = locate(h, Key("B", 8));
  ASSERT_EQ(0, first.rc);
  std::vector<IndexKey> keys;
  ASSERT_EQ("", check("ix", &keys));
  EXPECT_EQ(keys[1].record, first.record);  // the first B in key order
  std::vector<RPTR> seen = {first.record};
  for (int i = 0; i < 2; ++i) {
    Got next = walk(NEXTKEY, h, 8);
    ASSERT_EQ(0, next.rc);
    EXPECT_EQ(Key("B", 8), next.key);
    seen.push_back(next.record);
  }
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ((std::vector<RPTR>{1, 2, 3}), seen);
  EXPECT_EQ(Key("C", 8), walk(NEXTKEY, h, 8).key);

  // Deleting by key and record removes only the B with record 2; the other two B entries stay.
  ASSERT_EQ(0, DELETEKEY(h, Key("B", 8).data(), 8, 2));
  ASSERT_EQ("", check("ix", &keys));
  ASSERT_EQ(4u, keys.size());
  EXPECT_EQ(Key("B", 8), keys[1].key);
  EXPECT_EQ(Key("B", 8), keys[2].key);
  EXPECT_NE(2, keys[1].record);
  EXPECT_NE(2, keys[2].record);

  // The same key again in a unique index is refused and changes nothing.
  int16_t u = createAndOpen(8, 1, "unique");
  insert(u, Key("B", 8), 1);
  std::vector<uint8_t> before = ReadAll(path("unique"));
  // -14 rejects the duplicate, and the file bytes must be identical to before.
  EXPECT_EQ(-14, INSERTKEY(u, Key("B", 8).data(), 8, 2));
  EXPECT_EQ(before, ReadAll(path("unique")));
}

TEST_F(IndexTest, SixthKeyOfAFullLeafSplitsItUnderANewRoot) {
  int16_t h = createAndOpen(80, 1);
  // With key length 80, m is 5, so the sixth insert overfills the leaf. (m + 1) / 2 = 3 keys stay
  // left, key 4 goes up as the root's only key, and keys 5 and 6 go right. The right leaf's key0
  // then holds 104, the record of key 4.
  for (int i = 1; i <= 6; ++i) insert(h, NumberKey(i, 80), 100 + i);
  HEADER hd = header();
  EXPECT_EQ(4, hd.endnode);
  EXPECT_EQ(3, hd.rootnode);
  EXPECT_EQ(1, hd.leftmost);
  EXPECT_EQ(2, hd.rightmost);
  EXPECT_EQ(6, hd.count);
  BTREE root = node(3), left = node(1), right = node(2);
  EXPECT_EQ(1, root.nonleaf);
  EXPECT_EQ(1, root.keyct);
  EXPECT_EQ(1, root.key0);
  EXPECT_EQ(NumberKey(4, 80), std::string((char *)root.keyspace, 80));
  EXPECT_EQ(2, GetLeS32(root.keyspace + 80));
  EXPECT_EQ(3, left.keyct);
  EXPECT_EQ(2, right.keyct);
  EXPECT_EQ(104, right.key0);
  EXPECT_EQ(NumberKey(5, 80), std::string((char *)right.keyspace, 80));
  EXPECT_EQ(2, left.rtsib);
  EXPECT_EQ(1, right.lfsib);
  EXPECT_EQ(3, left.prntnode);
  EXPECT_EQ(3, right.prntnode);
  EXPECT_EQ("", check());
  Got current = walk(CURRKEY, h, 80);  // the cursor follows the inserted key into the new node
  EXPECT_EQ(NumberKey(6, 80), current.key);
  EXPECT_EQ(106, current.record);
  // Key 4 is stored only in the root, yet LOCATE finds it with its record 104.
  Got inner = locate(h, NumberKey(4, 80));
  EXPECT_EQ(0, inner.rc);
  EXPECT_EQ(104, inner.record);
  // From key 4, PREVKEY gives 3 and NEXTKEY then visits 4 itself before 5, so the inner key takes
  // its place in the walk.
  Got before = walk(PREVKEY, h, 80);  // the inner key is walked in its place
  EXPECT_EQ(NumberKey(3, 80), before.key);
  EXPECT_EQ(NumberKey(4, 80), walk(NEXTKEY, h, 80).key);
  EXPECT_EQ(NumberKey(5, 80), walk(NEXTKEY, h, 80).key);
}

TEST_F(IndexTest, DeletingAnInnerKeyKeepsTheOthersAndTheCursorBeforeIt) {
  int16_t h = createAndOpen(80, 1);
  for (int i = 1; i <= 6; ++i) insert(h, NumberKey(i, 80), 100 + i);
  ASSERT_EQ(0, DELETEKEY(h, NumberKey(4, 80).data(), 80, 104));
  ASSERT_EQ("", check());
  for (int i : {1, 2, 3, 5, 6}) {
    Got got = locate(h, NumberKey(i, 80));
    EXPECT_EQ(0, got.rc) << i;
    EXPECT_EQ(100 + i, got.record) << i;
  }
  EXPECT_EQ(-12, locate(h, NumberKey(4, 80)).rc);
  // After a delete, the cursor rests on the key before the deleted one: deleting 2 leaves it on 1,
  // and NEXTKEY goes on to 3.
  ASSERT_EQ(0, DELETEKEY(h, NumberKey(2, 80).data(), 80, 102));  // cursor on the key before: 1
  EXPECT_EQ(NumberKey(1, 80), walk(CURRKEY, h, 80).key);
  EXPECT_EQ(NumberKey(3, 80), walk(NEXTKEY, h, 80).key);

  // A deeper tree, so the deleted inner key's successor comes from another leaf.
  int16_t deep = createAndOpen(80, 1, "deep");
  // Enough keys for more than two levels. Each key's record is 100 plus its number, which the loop
  // below uses to check every survivor.
  for (int i = 1; i <= 40; ++i) insert(deep, NumberKey(i, 80), 100 + i);
  std::vector<IndexKey> keys;
  ASSERT_EQ("", check("deep", &keys));
  BTREE root = node(header("deep").rootnode, "deep");
  std::string inner((char *)root.keyspace, 80);
  // NumberKey text starts with the decimal number, so atoi recovers it, and with it the record to
  // delete.
  int innerNumber = atoi(inner.c_str());
  ASSERT_EQ(0, DELETEKEY(deep, inner.data(), 80, 100 + innerNumber));
  ASSERT_EQ("", check("deep", &keys));
  EXPECT_EQ(39u, keys.size());
  for (const IndexKey &k : keys) EXPECT_EQ(100 + atoi(k.key.c_str()), k.record) << k.key;
  EXPECT_EQ(NumberKey(innerNumber - 1, 80), walk(CURRKEY, deep, 80).key);
  EXPECT_EQ(NumberKey(innerNumber + 1, 80), walk(NEXTKEY, deep, 80).key);
}

TEST_F(IndexTest, EmptiedIndexReleasesEveryNodeAndReusesTheLastReleased) {
  int16_t h = createAndOpen(80, 1);
  // 61 is prime, so i * 7 % 61 for i = 1..60 gives each of 1..60 exactly once. Key k is stored
  // with record i.
  for (int i = 1; i <= 60; ++i) insert(h, NumberKey(i * 7 % 61, 80), i);
  ASSERT_EQ("", check());
  for (int i = 1; i <= 60; ++i) {
    // 35 * 7 = 245 = 4 * 61 + 1, so k * 35 % 61 recovers the i that key k was stored with. Key 7
    // came from i = 1, and 7 * 35 % 61 = 1. Deletion order i * 13 % 61 again covers every key
    // once.
    ASSERT_EQ(0, DELETEKEY(h, NumberKey(i * 13 % 61, 80).data(), 80, (i * 13 % 61) * 35 % 61)) << i;
    ASSERT_EQ("", check()) << "after deleting " << i;
  }
  HEADER hd = header();
  EXPECT_EQ(0, hd.count);
  EXPECT_EQ(0, hd.rootnode);
  EXPECT_EQ(0, hd.leftmost);
  EXPECT_EQ(0, hd.rightmost);
  EXPECT_EQ(-12, walk(NEXTKEY, h, 80).rc);
  insert(h, NumberKey(5, 80), 5);
  HEADER again = header();
  // The first node needed afterwards is the one last released, and endnode does not move, so the
  // file does not grow.
  EXPECT_EQ(hd.rlsed_node, again.rootnode);
  EXPECT_EQ(hd.endnode, again.endnode);
  EXPECT_EQ("", check());
}

TEST_F(IndexTest, DeleteOfAbsentKeysAndBadLengthsChangeNothing) {
  int16_t h = createAndOpen(8, 0);
  insert(h, Key("A", 8), 1);
  // Length 2 here: the stored key is "AB" padded with zeros to 8, which is why the 8-byte
  // Key("AB", 8) finds it.
  insert(h, Key("AB", 2), 2);  // a short key is zero-padded to the key length
  EXPECT_EQ(0, locate(h, Key("AB", 8)).rc);
  std::vector<uint8_t> before = ReadAll(path());
  // Puts the cursor on AB just before the deletes, so CURRKEY below shows that they did not move
  // it.
  ASSERT_EQ(0, locate(h, Key("AB", 8)).rc);
  // Both deletes answer 0 even though nothing matches; the unchanged bytes compared at the end
  // show that nothing was written.
  EXPECT_EQ(0, DELETEKEY(h, Key("Z", 8).data(), 8, 1));  // no such key
  EXPECT_EQ(0, DELETEKEY(h, Key("A", 8).data(), 8, 9));  // the key, but not with that record
  EXPECT_EQ(Key("AB", 8), walk(CURRKEY, h, 8).key);      // and the cursor stays where it was
  char big[81] = {};
  EXPECT_EQ(-15, INSERTKEY(h, big, 81, 1));
  EXPECT_EQ(-15, DELETEKEY(h, big, 81, 1));
  EXPECT_EQ(before, ReadAll(path()));

  // Access mode 0 refuses the insert with -23 and leaves the file as it was.
  int16_t readOnly = openIndex("ix", 0);
  EXPECT_EQ(-23, INSERTKEY(readOnly, Key("B", 8).data(), 8, 3));
  EXPECT_EQ(before, ReadAll(path()));
}

// Writes that fail (here: no file may reach one block) are reported, and a
// create that cannot write its file leaves none behind.
TEST_F(IndexTest, FailedWritesAreReportedNotSwallowed) {
  ASSERT_EQ(0, BTREECREATE(dir_.file("grow").c_str(), 8, 'C', 1));
  // The limit is one byte short of a block, so not even the header block of a new file fits. Each
  // failed check sets its own bit in the result: 1, 2, 4 or 8.
  int failures = InChildWithFileSizeLimit(kBlockSize - 1, [&] {
    int failed = 0;
    if (BTREECREATE(dir_.file("small").c_str(), 8, 'C', 1) != -23) failed |= 1;
    if (std::filesystem::exists(path("small"))) failed |= 2;
    int16_t h = BTREEOPEN(path("grow").c_str(), 1);
    // grow already holds its one header block, so writing node 1 at offset kBlockSize crosses the
    // limit.
    if (INSERTKEY(h, Key("A", 8).data(), 8, 1) != -23) failed |= 4;  // node 1 lies past the limit
    TREEINFO info;
    // The failed insert must not leave the key count raised.
    if (BTREEINFO(h, &info) != 0 || info.count != 0) failed |= 8;
    return failed;
  });
  EXPECT_EQ(0, failures) << "failed checks, as bits";
}

TEST_F(IndexTest, NumericKeysAreFoundButWalkedInByteOrder) {
  ASSERT_EQ(0, BTREECREATE(dir_.file("num").c_str(), 8, 'N', 1));
  int16_t h = openIndex("num", 1);
  double one = 1.0, two = 2.0;
  ASSERT_EQ(0, INSERTKEY(h, &one, 8, 1));
  ASSERT_EQ(0, INSERTKEY(h, &two, 8, 2));
  RPTR record = -1;
  EXPECT_EQ(0, LOCATE(h, &one, &record));
  EXPECT_EQ(1, record);
  EXPECT_EQ(0, LOCATE(h, &two, &record));
  EXPECT_EQ(2, record);
  double first = 0;
  ASSERT_EQ(0, FIRSTKEY(h, &first, &record));
  // Keys are compared as raw bytes. For little-endian IEEE doubles, 1.0 and 2.0 share their first
  // six bytes, which are zero. Byte 6 is 0xF0 for 1.0 and 0x00 for 2.0, so 2.0 sorts first.
  EXPECT_EQ(2.0, first);
}

// A sound three-level index, then one fault per case written into its bytes: every operation
// on it either works or answers a negative code, and at least one meets the fault.
TEST_F(IndexTest, CorruptIndexFilesGiveErrorsNotCrashes) {
  int16_t h = createAndOpen(80, 1, "good");
  for (int i = 1; i <= 40; ++i) insert(h, NumberKey(i, 80), i);
  ASSERT_EQ("", check("good"));
  const std::vector<uint8_t> good = ReadAll(path("good"));
  HEADER hd;
  DecodeHeader(good.data(), &hd);
  BTREE root;
  DecodeNode(good.data() + hd.rootnode * kBlockSize, &root);
  // child is the root's first child and leaf is the leftmost leaf, the targets of the node faults
  // below.
  RPTR child = root.key0;
  RPTR leaf = hd.leftmost;
  // Byte position of a field at offset within node n.
  auto field = [&](RPTR n, int offset) { return (size_t)n * kBlockSize + offset; };

  struct Case {
    const char *fault;
    std::function<void(std::vector<uint8_t> &)> apply;
  } cases[] = {
      {"header cut short", [](std::vector<uint8_t> &b) { b.resize(20); }},
      {"file shorter than endnode", [](std::vector<uint8_t> &b) { b.resize(b.size() - kBlockSize); }},
      {"key length 0", [](std::vector<uint8_t> &b) { PutLe16(&b[10], 0); }},
      {"key length 200", [](std::vector<uint8_t> &b) { PutLe16(&b[10], 200); }},
      {"m above capacity", [](std::vector<uint8_t> &b) { PutLe16(&b[12], 50); }},
      {"root past the end", [&](std::vector<uint8_t> &b) { PutLe32(&b[4], hd.endnode + 5); }},
      {"negative leftmost", [](std::vector<uint8_t> &b) { PutLe32(&b[28], -4); }},
      {"root key count above m", [&](std::vector<uint8_t> &b) { PutLe16(&b[field(hd.rootnode, 16)], 9); }},
      {"leaf key count negative", [&](std::vector<uint8_t> &b) { PutLe16(&b[field(leaf, 16)], -1); }},
      {"child past the end", [&](std::vector<uint8_t> &b) { PutLe32(&b[field(hd.rootnode, 20)], 9999); }},
      {"root is its own child", [&](std::vector<uint8_t> &b) { PutLe32(&b[field(hd.rootnode, 20)], hd.rootnode); }},
      {"child points back at itself", [&](std::vector<uint8_t> &b) { PutLe32(&b[field(child, 20)], child); }},
      {"leaf's right sibling is itself", [&](std::vector<uint8_t> &b) { PutLe32(&b[field(leaf, 12)], leaf); }},
      {"leaf's parent is a leaf", [&](std::vector<uint8_t> &b) { PutLe32(&b[field(leaf, 4)], hd.rightmost); }},
      {"nonleaf flag garbage", [&](std::vector<uint8_t> &b) { PutLe16(&b[field(child, 0)], 7); }},
      {"released list into the tree", [&](std::vector<uint8_t> &b) { PutLe32(&b[16], hd.rootnode); }},
  };
  // Each case starts from a fresh copy of the sound bytes. Opening must still succeed, so the
  // faults have to be met by the operations.
  for (const Case &c : cases) {
    std::vector<uint8_t> bytes = good;
    c.apply(bytes);
    WriteAll(path("bad"), bytes);
    int16_t bad = BTREEOPEN(path("bad").c_str(), 1);
    ASSERT_GE(bad, 0) << c.fault;
    bool sawError = false;
    auto note = [&](int16_t rc) {
      EXPECT_TRUE(rc == 0 || rc < 0) << c.fault;
      // -12, -26, -27 and -14 are ordinary answers (not found, no next, no previous, duplicate),
      // so they do not count as meeting the fault.
      if (rc < 0 && rc != -12 && rc != -26 && rc != -27 && rc != -14) sawError = true;
    };
    char key[80];
    RPTR record;
    TREEINFO info;
    note(BTREEINFO(bad, &info));
    for (int i = 1; i <= 40; ++i) note(LOCATE(bad, NumberKey(i, 80).data(), &record));
    int16_t rc = FIRSTKEY(bad, key, &record);
    // The index holds 40 keys, so a walk still answering 0 after 200 steps is going round in
    // circles.
    for (int steps = 0; rc == 0 && steps < 200; ++steps) rc = NEXTKEY(bad, key, &record);
    EXPECT_NE(0, rc) << c.fault << ": the walk never ends";
    note(rc);
    rc = LASTKEY(bad, key, &record);
    for (int steps = 0; rc == 0 && steps < 200; ++steps) rc = PREVKEY(bad, key, &record);
    note(rc);
    // Inserts of keys 41..60 and deletes of every third key from 1 also have to meet corruption
    // with a code rather than a crash.
    for (int i = 41; i <= 60; ++i) note(INSERTKEY(bad, NumberKey(i, 80).data(), 80, i));
    for (int i = 1; i <= 60; i += 3) note(DELETEKEY(bad, NumberKey(i, 80).data(), 80, i));
    EXPECT_TRUE(sawError) << c.fault;
    EXPECT_EQ(0, BTREECLOSE(bad));
  }
}

}  // namespace
