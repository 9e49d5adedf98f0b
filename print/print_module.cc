// The print module's own handle and the process's kept copies of queue texts.
#include "print_module.h"

#include <stdlib.h>
#include <string.h>

#include <mutex>
#include <set>
#include <string>

APIRET QueryPrintModule(HMODULE *phmod) { return DosQueryModuleHandle("TKPRINT", phmod); }

// One set for the process: the copies are never freed, so pointers to them stay valid.
const void *KeepBytes(const void *data, size_t size) {
  static std::mutex lock;
  static std::set<std::string> kept;
  if (!data) return nullptr;
  std::lock_guard<std::mutex> guard(lock);
  try {
    return kept.insert(std::string(static_cast<const char *>(data), size)).first->data();
  } catch (const std::bad_alloc &) {
    return nullptr;
  }
}

PSZ KeepText(PCSZ text) { return (PSZ)KeepBytes(text ? text : "", strlen(text ? text : "") + 1); }

size_t CopyText(char *buffer, size_t size, PCSZ text) {
  if (!buffer || size == 0) return 0;
  size_t length = text ? strnlen(text, size) : 0;  // a short text is read to its end only
  if (length > size - 1) {
    length = size - 1;
    while (length > 0 && (text[length] & 0xC0) == 0x80) length--;  // not inside a character
  }
  if (length) memcpy(buffer, text, length);
  buffer[length] = '\0';
  return length;
}
