// Internal: appending 16-bit mono samples to a WAV file that stays valid after every append.
#include "wav_file.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

// The 44-byte header, little-endian:
//   OFFSET SIZE DESCRIPTION
//   0      4    "RIFF"
//   4      4    file size - 8
//   8      4    "WAVE"
//   12     4    "fmt "
//   16     4    16, the format chunk's size
//   20     2    1, PCM
//   22     2    1 channel
//   24     4    sample rate
//   28     4    byte rate = rate * 2
//   32     2    block align = 2
//   34     2    16 bits per sample
//   36     4    "data"
//   40     4    data size in bytes
constexpr size_t kHeaderSize = 44;

void put16(uint8_t *p, uint16_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}
void put32(uint8_t *p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}

void makeHeader(uint8_t *h, uint32_t rate, uint32_t dataBytes) {
  memcpy(h, "RIFF", 4);
  put32(h + 4, 36 + dataBytes);
  memcpy(h + 8, "WAVEfmt ", 8);
  put32(h + 16, 16);
  put16(h + 20, 1);
  put16(h + 22, 1);
  put32(h + 24, rate);
  put32(h + 28, rate * 2);
  put16(h + 32, 2);
  put16(h + 34, 16);
  memcpy(h + 36, "data", 4);
  put32(h + 40, dataBytes);
}

bool writeAll(int fd, const void *data, size_t size, off_t at) {
  const char *p = static_cast<const char *>(data);
  while (size > 0) {
    ssize_t n = pwrite(fd, p, size, at);
    if (n <= 0) return false;
    p += n;
    at += n;
    size -= size_t(n);
  }
  return true;
}

bool appendLocked(int fd, uint32_t rate, const int16_t *samples, size_t count) {
  struct stat st;
  if (fstat(fd, &st) != 0) return false;
  uint8_t header[kHeaderSize];
  uint32_t dataBytes = 0;
  if (st.st_size > 0) {
    uint8_t expected[kHeaderSize];
    if (st.st_size < off_t(kHeaderSize) || pread(fd, header, kHeaderSize, 0) != ssize_t(kHeaderSize)) return false;
    dataBytes = uint32_t(st.st_size - kHeaderSize);
    makeHeader(expected, rate, dataBytes);
    // Everything but the two sizes must be as written here; the sizes follow the file's length.
    if (memcmp(header, expected, 4) || memcmp(header + 8, expected + 8, 32)) return false;
  }
  uint64_t newBytes = uint64_t(dataBytes) + count * 2;
  if (newBytes > 0xFFFFFFFFull - 36) return false;
  // Samples are written little-endian one by one, whatever the machine's byte order.
  std::vector<uint8_t> bytes(count * 2);
  for (size_t i = 0; i < count; ++i) put16(&bytes[2 * i], uint16_t(samples[i]));
  if (!writeAll(fd, bytes.data(), bytes.size(), off_t(kHeaderSize + dataBytes))) return false;
  makeHeader(header, rate, uint32_t(newBytes));
  return writeAll(fd, header, kHeaderSize, 0);
}

}  // namespace

bool TkWavAppend(const char *path, uint32_t rate, const int16_t *samples, size_t count) {
  int fd = open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // Appends from two processes would overwrite each other's samples: no lock, no append.
  int locked;
  while ((locked = flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
  }
  bool ok = locked == 0 && appendLocked(fd, rate, samples, count);
  close(fd);
  return ok;
}
