// Randomized tests of index files against an in-memory model, and a writer and a reader process.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <random>

#include "btree.h"
#include "index_test_util.h"
#include "test_seed.h"

namespace {

using index_test::NumberKey;
using index_test::ReadAll;

struct ModelCase {
  int16_t keylength;
  bool unique;
  int distinctKeys;  // how many key values the random keys are drawn from: few means many duplicates
  int peak;          // keys at the fullest
};

std::ostream &operator<<(std::ostream &out, const ModelCase &c) {
  return out << "keylength " << c.keylength << (c.unique ? " unique" : " duplicates") << " over " << c.distinctKeys;
}

class IndexModelTest : public ::testing::TestWithParam<ModelCase> {
 protected:
  void SetUp() override {
    seed_ = TestSeed();
    random_.seed(seed_);
    path_ = dir_.file("model.BTR");
    ASSERT_EQ(0, BTREECREATE(path_.c_str(), GetParam().keylength, 'C', GetParam().unique));
    handle_ = BTREEOPEN(path_.c_str(), 1);
    ASSERT_GE(handle_, 0);
  }
  void TearDown() override { BTREECLOSE(handle_); }

  int length() const { return GetParam().keylength; }
  std::string randomKey() {
    return NumberKey(std::uniform_int_distribution<int>(0, GetParam().distinctKeys - 1)(random_), length());
  }
  // The pair at cursor operation op, or its code.
  std::pair<int16_t, IndexKey> at(int16_t (*op)(int16_t, void *, RPTR *)) {
    IndexKey got{std::string(length(), '\0'), -1};
    int16_t rc = op(handle_, got.key.data(), &got.record);
    return {rc, got};
  }

  void insertOne() {
    std::string key = randomKey();
    RPTR record = nextRecord_++;
    int16_t rc = INSERTKEY(handle_, key.data(), (int16_t)length(), record);
    if (GetParam().unique && model_.count(key)) {
      ASSERT_EQ(-14, rc) << "seed " << seed_;
      return;
    }
    ASSERT_EQ(0, rc) << "seed " << seed_;
    model_.emplace(key, record);
    auto current = at(CURRKEY);  // the cursor stands on the new key
    ASSERT_EQ(0, current.first) << "seed " << seed_;
    EXPECT_EQ(key, current.second.key);
    EXPECT_EQ(record, current.second.record);
  }

  void deleteOne() {
    if (model_.empty()) return;
    auto victim = std::next(model_.begin(), std::uniform_int_distribution<size_t>(0, model_.size() - 1)(random_));
    std::string key = victim->first;
    ASSERT_EQ(0, DELETEKEY(handle_, key.data(), (int16_t)length(), victim->second)) << "seed " << seed_;
    model_.erase(victim);
    // The cursor stands on the key before the deleted one.
    auto current = at(CURRKEY);
    auto before = model_.lower_bound(key);
    if (current.first == -12) {
      EXPECT_TRUE(before == model_.begin()) << "seed " << seed_;
    } else {
      ASSERT_EQ(0, current.first) << "seed " << seed_;
      EXPECT_LE(current.second.key, key) << "seed " << seed_;
      if (GetParam().unique) {
        ASSERT_TRUE(before != model_.begin());
        EXPECT_EQ(std::prev(before)->first, current.second.key) << "seed " << seed_;
      }
    }
  }

  // The whole file is checked, then its keys are compared with the model and walked both ways,
  // and some keys are located.
  void checkAll() {
    std::vector<IndexKey> keys;
    ASSERT_EQ("", CheckIndexImage(ReadAll(path_), &keys)) << "seed " << seed_;
    std::vector<std::pair<std::string, RPTR>> inFile, inModel(model_.begin(), model_.end());
    for (const IndexKey &k : keys) inFile.emplace_back(k.key, k.record);
    std::sort(inFile.begin(), inFile.end());
    std::sort(inModel.begin(), inModel.end());
    ASSERT_EQ(inModel, inFile) << "seed " << seed_;

    auto step = at(FIRSTKEY);
    for (const IndexKey &k : keys) {
      ASSERT_EQ(0, step.first) << "seed " << seed_;
      ASSERT_EQ(k.key, step.second.key) << "seed " << seed_;
      ASSERT_EQ(k.record, step.second.record) << "seed " << seed_;
      step = at(NEXTKEY);
    }
    EXPECT_EQ(keys.empty() ? -12 : -26, step.first) << "seed " << seed_;
    step = at(LASTKEY);
    for (auto k = keys.rbegin(); k != keys.rend(); ++k) {
      ASSERT_EQ(0, step.first) << "seed " << seed_;
      ASSERT_EQ(k->key, step.second.key) << "seed " << seed_;
      ASSERT_EQ(k->record, step.second.record) << "seed " << seed_;
      step = at(PREVKEY);
    }
    EXPECT_EQ(keys.empty() ? -12 : -27, step.first) << "seed " << seed_;

    for (int probe = 0; probe < 10; ++probe) {
      std::string key = randomKey();
      auto first = std::lower_bound(keys.begin(), keys.end(), key,
                                    [](const IndexKey &k, const std::string &want) { return k.key < want; });
      bool present = first != keys.end() && first->key == key;
      RPTR record = -1;
      ASSERT_EQ(present ? 0 : -12, LOCATE(handle_, key.data(), &record)) << "seed " << seed_;
      if (present) {
        EXPECT_EQ(first->record, record) << "seed " << seed_;
      }
      if (keys.empty()) continue;
      auto current = at(CURRKEY);
      if (first == keys.end()) {
        EXPECT_EQ(-12, current.first) << "seed " << seed_;
        continue;
      }
      ASSERT_EQ(0, current.first) << "seed " << seed_;
      EXPECT_EQ(first->key, current.second.key) << "seed " << seed_;
      auto next = at(NEXTKEY);
      if (first + 1 == keys.end()) {
        EXPECT_EQ(-26, next.first);
      } else {
        ASSERT_EQ(0, next.first) << "seed " << seed_;
        EXPECT_EQ((first + 1)->key, next.second.key) << "seed " << seed_;
        EXPECT_EQ((first + 1)->record, next.second.record) << "seed " << seed_;
      }
    }
  }

  index_test::ScratchDir dir_;
  std::string path_;
  int16_t handle_ = -1;
  uint32_t seed_ = 0;
  std::mt19937 random_;
  std::multimap<std::string, RPTR> model_;
  RPTR nextRecord_ = 1;
};

// Grows the index to its peak, empties it, and grows it half way again, mostly inserting on
// the way up and mostly deleting on the way down, checking everything after each batch.
TEST_P(IndexModelTest, RandomChangesKeepTheTreeSoundAndEqualToTheModel) {
  const int peak = GetParam().peak;
  const size_t targets[] = {(size_t)peak, 0, (size_t)peak / 2};
  const int batch = std::max(40, peak / 15);  // checks cost a walk of the whole index each
  for (size_t target : targets) {
    for (int guard = 0; guard < 200 && (model_.size() != target || guard == 0); ++guard) {
      bool growing = model_.size() < target;
      for (int i = 0; i < batch; ++i) {
        bool insert = std::bernoulli_distribution(growing ? 0.75 : 0.25)(random_);
        if (insert) {
          insertOne();
        } else {
          deleteOne();
        }
        if (HasFatalFailure()) return;
        if (model_.size() == target) break;
      }
      checkAll();
      if (HasFatalFailure()) return;
    }
    EXPECT_EQ(target, model_.size()) << "seed " << seed_;
  }
}

INSTANTIATE_TEST_SUITE_P(KeyShapes, IndexModelTest,
                         ::testing::Values(ModelCase{8, true, 100000, 1500}, ModelCase{8, false, 30, 1500},
                                           ModelCase{30, true, 100000, 300}, ModelCase{30, false, 12, 300},
                                           ModelCase{80, true, 100000, 200}, ModelCase{80, false, 8, 200}),
                         [](const ::testing::TestParamInfo<ModelCase> &info) {
                           return "Key" + std::to_string(info.param.keylength) +
                                  (info.param.unique ? "Unique" : "Duplicates");
                         });

// A child process inserts keys in a known random order while this process reads: whatever
// count the reader sees, every key among the first that many is found with its own record,
// and every key a walk returns carries its own record. A reader that could look at a tree
// half-way through a split would miss keys or read wrong addresses.
TEST(IndexProcessTest, ReaderNeverSeesAHalfChangedTree) {
  index_test::ScratchDir dir;
  std::string path = dir.file("shared.BTR");
  ASSERT_EQ(0, BTREECREATE(path.c_str(), 8, 'C', 1));
  uint32_t seed = TestSeed();
  constexpr int kKeys = 1500;
  std::vector<int> order(kKeys);
  for (int i = 0; i < kKeys; ++i) order[i] = i;
  std::shuffle(order.begin(), order.end(), std::mt19937(seed));

  pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    int16_t h = BTREEOPEN(path.c_str(), 1);
    for (int i = 0; h >= 0 && i < kKeys; ++i) {
      int16_t rc;
      while ((rc = INSERTKEY(h, NumberKey(order[i], 8).data(), 8, order[i])) == -126) {
      }
      if (rc != 0) _exit(10);
    }
    _exit(h >= 0 ? 0 : 11);
  }

  int16_t h = BTREEOPEN(path.c_str(), 0);
  ASSERT_GE(h, 0);
  std::mt19937 random(seed);
  int32_t lastCount = 0;
  int status = 0;
  bool writerDone = false;
  for (int round = 0; !writerDone; ++round) {
    writerDone = waitpid(writer, &status, WNOHANG) == writer;
    TREEINFO info;
    int16_t rc = BTREEINFO(h, &info);
    if (rc == -126) continue;
    ASSERT_EQ(0, rc) << "seed " << seed;
    ASSERT_GE(info.count, lastCount) << "seed " << seed;
    lastCount = info.count;
    for (int probe = 0; probe < 5 && info.count > 0; ++probe) {
      int key = order[std::uniform_int_distribution<int>(0, info.count - 1)(random)];
      RPTR record = -1;
      while ((rc = LOCATE(h, NumberKey(key, 8).data(), &record)) == -126) {
      }
      ASSERT_EQ(0, rc) << "key " << key << " missing at count " << info.count << ", seed " << seed;
      ASSERT_EQ(key, record) << "seed " << seed;
    }
    if (round % 20 == 0) {
      char key[9] = {};
      RPTR record = -1;
      int steps = 0;
      for (rc = FIRSTKEY(h, key, &record); rc == 0 && ++steps < 200; rc = NEXTKEY(h, key, &record)) {
        ASSERT_EQ(atoi(key), record) << "seed " << seed;
      }
      ASSERT_TRUE(rc == 0 || rc == -26 || rc == -12 || rc == -126) << rc << ", seed " << seed;
    }
  }
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(0, WEXITSTATUS(status));
  std::vector<IndexKey> keys;
  ASSERT_EQ("", CheckIndexImage(ReadAll(path), &keys));
  EXPECT_EQ((size_t)kKeys, keys.size());
  BTREECLOSE(h);
}

// While another process holds an index for a change, operations wait for it and then give up
// with -126 rather than read a tree that may be half changed.
TEST(IndexProcessTest, HeldIndexAnswersBusy) {
  index_test::ScratchDir dir;
  std::string path = dir.file("held.BTR");
  ASSERT_EQ(0, BTREECREATE(path.c_str(), 8, 'C', 1));
  int ready[2];
  ASSERT_EQ(0, pipe(ready));
  pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    HFILE file = 0;
    ULONG action = 0;
    FILELOCK none = {0, 0}, operation = {(LONG)ndx::kOperationLockOffset, 1};
    bool held = DosOpen(path.c_str(), &file, &action, 0, FILE_NORMAL, OPEN_ACTION_OPEN_IF_EXISTS,
                        OPEN_SHARE_DENYNONE | OPEN_ACCESS_READWRITE, nullptr) == NO_ERROR &&
                DosSetFileLocks(file, &none, &operation, 0, 0) == NO_ERROR;
    char answer = held ? 'y' : 'n';
    if (write(ready[1], &answer, 1) != 1) _exit(1);
    sleep(5);  // killed long before
    _exit(0);
  }
  char answer = 0;
  ASSERT_EQ(1, read(ready[0], &answer, 1));
  ASSERT_EQ('y', answer);
  int16_t h = BTREEOPEN(path.c_str(), 1);
  ASSERT_GE(h, 0);
  char key[8] = {'A'};
  RPTR record;
  EXPECT_EQ(-126, LOCATE(h, key, &record));
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  EXPECT_EQ(0, INSERTKEY(h, key, 8, 1));  // a holder that died holds nothing
  EXPECT_EQ(0, LOCATE(h, key, &record));
  BTREECLOSE(h);
  close(ready[0]);
  close(ready[1]);
}

}  // namespace
