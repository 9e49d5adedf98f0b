// Test helpers of the end-to-end tests: shell commands, child processes, window grabs, WAV lengths.
#pragma once
#include <stdint.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "pdf_test_util.h"

// Runs a shell command line and answers its standard output without its trailing blanks.
inline std::string run(const std::string &command) {
  std::string out = commandOutput(command);
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

// How long a test waits for the program: for its first windows after start, and for an answer to
// an action. Generous, because a sanitizer build on a loaded machine starts many times slower;
// they cost nothing when the program answers in time.
constexpr double kStartSeconds = 60;
constexpr double kAnswerSeconds = 30;

inline bool waitFor(const std::function<bool()> &done, double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds((long)(seconds * 1000));
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return done();
}

inline pid_t spawn(const std::vector<std::string> &args) {
  pid_t pid = fork();
  if (pid == 0) {
    std::vector<char *> argv;
    for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

// Waits up to `seconds` for the child to end; answers its exit status, or -1 if it still runs.
inline int waitExit(pid_t pid, double seconds) {
  int status = -1;
  bool ended = waitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, seconds);
  if (!ended) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// An image grabbed with xwd: 32-bit pixels, read back as RGB.
struct Image {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB
  // The most frequent colours, for failure messages.
  std::string commonest() const {
    std::map<uint32_t, int> counts;
    for (uint32_t p : pixels) counts[p]++;
    std::vector<std::pair<int, uint32_t>> byCount;
    for (auto [rgb, n] : counts) byCount.push_back({n, rgb});
    std::sort(byCount.rbegin(), byCount.rend());
    std::string text;
    char item[32];
    for (size_t i = 0; i < byCount.size() && i < 5; i++) {
      snprintf(item, sizeof item, " %06X x%d", byCount[i].second, byCount[i].first);
      text += item;
    }
    return text;
  }
  int count(uint32_t rgb) const {
    int n = 0;
    for (uint32_t p : pixels) n += (p == rgb);
    return n;
  }
  // Pixels near black, as the smoothed strokes of dark text are.
  int countDark() const {
    int n = 0;
    for (uint32_t p : pixels) n += ((p >> 16 & 0xFF) < 0x50 && (p >> 8 & 0xFF) < 0x50 && (p & 0xFF) < 0x50);
    return n;
  }
};

inline uint32_t be32(const unsigned char *p) { return (uint32_t)p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3]; }

// Grabs window `id` in the XWD format (a 100-byte big-endian header, the window name, the colour
// table, then the rows) and decodes its pixels.
inline Image grab(const std::string &id) {
  Image image;
  std::string data = run("xwd -silent -id " + id);
  const unsigned char *p = (const unsigned char *)data.data();
  if (data.size() < 100) return image;
  uint32_t headerSize = be32(p), width = be32(p + 16), height = be32(p + 20), byteOrder = be32(p + 28);
  uint32_t bitsPerPixel = be32(p + 44), bytesPerLine = be32(p + 48), colours = be32(p + 76);
  uint32_t redMask = be32(p + 56), greenMask = be32(p + 60), blueMask = be32(p + 64);
  size_t start = headerSize + 12 * (size_t)colours;
  // 24-bit pixels are stored in 3 or 4 bytes; the line length tells which.
  uint32_t step = width ? bytesPerLine / width : 0;
  if (bitsPerPixel < 24 || (step != 3 && step != 4) || data.size() < start + (size_t)bytesPerLine * height)
    return image;
  image.width = (int)width;
  image.height = (int)height;
  auto channel = [](uint32_t v, uint32_t mask) {
    int shift = __builtin_ctz(mask);
    return ((v & mask) >> shift) & 0xFF;
  };
  for (uint32_t y = 0; y < height; y++)
    for (uint32_t x = 0; x < width; x++) {
      const unsigned char *q = p + start + (size_t)y * bytesPerLine + step * x;
      uint32_t v = 0;
      for (uint32_t i = 0; i < step; i++) v |= (uint32_t)q[byteOrder ? step - 1 - i : i] << (8 * i);
      image.pixels.push_back(channel(v, redMask) << 16 | channel(v, greenMask) << 8 | channel(v, blueMask));
    }
  return image;
}

// Milliseconds of sound in a WAV file (its data chunk over its byte rate); 0 when there is none.
inline long wavMilliseconds(const std::string &file) {
  std::ifstream in(file, std::ios::binary);
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t fmt = data.find("fmt "), chunk = data.find("data");
  if (fmt == std::string::npos || chunk == std::string::npos || data.size() < chunk + 8) return 0;
  auto le32 = [&](size_t at) {
    const unsigned char *p = (const unsigned char *)data.data() + at;
    return (uint32_t)p[0] | p[1] << 8 | p[2] << 16 | (uint32_t)p[3] << 24;
  };
  uint32_t byteRate = le32(fmt + 16);
  uint32_t bytes = (uint32_t)(data.size() - chunk - 8);
  return byteRate ? (long)((uint64_t)bytes * 1000 / byteRate) : 0;
}
