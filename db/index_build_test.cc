// Tests of NDXBUILD: an index built at once is sound and equals one keyed record by record.
#include "tkstore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "index_test_util.h"
#include "record_test_util.h"

namespace {

using index_test::ReadAll;
using index_test::ScratchDir;

// 0 DATE C8 (the key), 1 NAME C10: 40 keys of 8 bytes fill a node.
std::vector<FLDDATA> DatedSchema() { return {Field("DATE", 'C', 8), Field("NAME", 'C', 10)}; }
constexpr int kCapacity = 40;

class IndexBuildTest : public ::testing::Test {
 protected:
  // A record file (in memory-backed storage, the files are flushed on every change) with
  // `count` records whose dates repeat every `distinct` records; every `deleteEvery`-th deleted.
  int16_t fill(int count, int distinct, int deleteEvery, uint32_t seed) {
    std::vector<FLDDATA> schema = DatedSchema();
    EXPECT_EQ(DBCREATE(dir.file("R.DB").c_str(), 2, schema.data()), 0);
    int16_t db = DBOPEN(dir.file("R.DB").c_str(), 1);
    std::mt19937 random(seed);
    for (int i = 0; i < count; ++i) {
      char date[9];
      snprintf(date, sizeof date, "2026%04d", (int)(random() % distinct));
      int32_t recnum;
      EXPECT_EQ(ADDREC(db, nullptr, &recnum, 0), 0);
      EXPECT_EQ(PUTFIELD(db, recnum, date, 0), 0);
      if (deleteEvery && i % deleteEvery == 0) {
        EXPECT_EQ(DELETEREC(db, recnum), 0);
      }
    }
    return db;
  }
  // The keys of an index keyed record by record, as the engine's callers do it.
  std::vector<IndexKey> keyedOneByOne(int16_t db) {
    EXPECT_EQ(BTREECREATE(dir.file("ONE.BTR").c_str(), 8, 'C', 0), 0);
    int16_t tree = BTREEOPEN(dir.file("ONE.BTR").c_str(), 1);
    DBREPORT info;
    DBINFO(db, &info);
    for (int32_t r = 0; r < info.maxrec; ++r)
      if (CHECKREC(db, r) == 1) {
        EXPECT_EQ(ADDKEY(db, tree, r, 0), 0);
      }
    BTREECLOSE(tree);
    std::vector<IndexKey> keys;
    EXPECT_EQ(CheckIndexImage(ReadAll(dir.file("ONE.BTR")), &keys), "");
    return keys;
  }
  ScratchDir dir;
};

// Same keys with the same records as keying record by record; equal keys with the later record
// first, as INSERTKEY puts an equal key in front of the first equal one.
TEST_F(IndexBuildTest, BuiltIndexIsSoundAndHoldsTheKeysKeyingOneByOneGives) {
  struct Case {
    int count, distinct, deleteEvery;
  } cases[] = {{0, 1, 0},
               {1, 1, 0},
               {kCapacity, 1000, 0},
               {kCapacity + 1, 1000, 0},
               {2 * kCapacity + 1, 7, 3},
               {kCapacity * (kCapacity + 1) + 1, 100000, 0},
               {5000, 50, 4}};
  const uint32_t seed = 20261224;
  printf("seed %u\n", seed);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.count);
    int16_t db = fill(c.count, c.distinct, c.deleteEvery, seed);
    ASSERT_EQ(NDXBUILD(db, dir.file("BUILT").c_str(), 0, 0), 0);
    std::vector<IndexKey> built;
    ASSERT_EQ(CheckIndexImage(ReadAll(dir.file("BUILT.BTR")), &built), "");
    std::vector<IndexKey> expected = keyedOneByOne(db);
    auto byKeyThenLaterRecord = [](const IndexKey &a, const IndexKey &b) {
      return a.key != b.key ? a.key < b.key : a.record > b.record;
    };
    EXPECT_TRUE(std::is_sorted(built.begin(), built.end(), byKeyThenLaterRecord));
    std::sort(expected.begin(), expected.end(), byKeyThenLaterRecord);
    ASSERT_EQ(built.size(), expected.size());
    for (size_t i = 0; i < built.size(); ++i) {
      EXPECT_EQ(built[i].key, expected[i].key) << i;
      EXPECT_EQ(built[i].record, expected[i].record) << i;
    }
    // The built tree takes further changes like any other.
    int16_t tree = BTREEOPEN(dir.file("BUILT.BTR").c_str(), 1);
    TREEINFO info;
    ASSERT_EQ(BTREEINFO(tree, &info), 0);
    EXPECT_EQ(info.count, (int32_t)expected.size());
    EXPECT_EQ(info.type, 'C');
    for (int i = 0; i < 3 * kCapacity; ++i) EXPECT_EQ(INSERTKEY(tree, "20260042", 8, 900000 + i), 0);
    for (size_t i = 0; i < expected.size(); i += 2)
      EXPECT_EQ(DELETEKEY(tree, expected[i].key.data(), 8, expected[i].record), 0);
    BTREECLOSE(tree);
    EXPECT_EQ(CheckIndexImage(ReadAll(dir.file("BUILT.BTR")), nullptr), "");
    DBCLOSE(db);
  }
}

TEST_F(IndexBuildTest, RefusesWhatNoIndexCanHold) {
  int16_t db = fill(3, 1, 0, 1);
  EXPECT_EQ(NDXBUILD(db, dir.file("U").c_str(), 0, 1), -14);
  EXPECT_NE(access(dir.file("U.BTR").c_str(), F_OK), 0) << "a unique index with duplicates was written";
  EXPECT_EQ(NDXBUILD(db, dir.file("U").c_str(), 5, 0), -11);
  EXPECT_EQ(NDXBUILD(db, "", 0, 0), -5);
  EXPECT_EQ(NDXBUILD(9, dir.file("U").c_str(), 0, 0), -102);
  DBCLOSE(db);
}

}  // namespace
