// Reading and writing an interchange file whole.
#include "interchange/whole_file.h"

#include <errno.h>
#include <stdio.h>

// Reads in 8 KB pieces until fread gives 0, then uses ferror to tell a read error from end of
// file; on an error, the text already appended stays.
bool ReadWholeFile(PCSZ path, std::string *text) {
  FILE *file = fopen(path, "rb");
  if (!file) return false;
  char buffer[8192];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) text->append(buffer, n);
  const bool failed = ferror(file) != 0;
  fclose(file);
  return !failed;
}

int WriteWholeFile(PCSZ path, const std::string &text) {
  const std::string staged = std::string(path) + ".tockley-new";
  FILE *file = fopen(staged.c_str(), "wb");
  if (!file) return errno;
  int error = fwrite(text.data(), 1, text.size(), file) == text.size() ? 0 : (errno ? errno : EIO);
  if (fclose(file) != 0 && !error) error = errno;
  // The rename comes only after both the write and the close succeed, so path is replaced only by
  // a complete file.
  if (!error && rename(staged.c_str(), path) != 0) error = errno;
  if (error) remove(staged.c_str());
  return error;
}
