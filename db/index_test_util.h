// Test helpers for index files: a private scratch folder, whole-file reads and key texts.
#pragma once

#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "index_check.h"
#include "tkstore.h"

namespace index_test {

// A folder of its own per test, removed afterwards. Indexes are flushed on every write, so the
// folder lives in memory-backed /dev/shm when there is one, which keeps the tests quick.
class ScratchDir {
 public:
  ScratchDir() {
    static std::atomic<int> serial{0};
    std::filesystem::path base =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    path_ = base / ("tk-index-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string file(const std::string &name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

inline std::vector<uint8_t> ReadAll(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteAll(const std::string &path, const std::vector<uint8_t> &bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char *>(bytes.data()), (std::streamsize)bytes.size());
}

// A key of exactly `length` bytes: the text, zero-padded.
inline std::string Key(const std::string &text, int length) {
  std::string key = text.substr(0, length);
  key.resize(length, '\0');
  return key;
}

// The number n as a key that sorts like n: decimal digits, zero-padded to `length`.
inline std::string NumberKey(int n, int length) {
  char digits[16];
  snprintf(digits, sizeof digits, "%08d", n);
  std::string key(digits);
  key.resize(length, ' ');
  return key;
}

}  // namespace index_test
