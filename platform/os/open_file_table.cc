// The table of open files behind the HFILE handles.
#include "open_file_table.h"

#include <map>
#include <mutex>

namespace {

std::mutex tableMutex;
std::map<HFILE, TkOpenFile> openFiles;  // guarded by tableMutex
HFILE nextHandle = 1;                   // guarded by tableMutex; handles are never 0 and never reused soon

}  // namespace

bool TkFindOpenFile(HFILE hf, TkOpenFile *out) {
  std::lock_guard<std::mutex> lock(tableMutex);
  auto it = openFiles.find(hf);
  if (it == openFiles.end()) return false;
  *out = it->second;
  return true;
}

HFILE TkAddOpenFile(const TkOpenFile &file) {
  std::lock_guard<std::mutex> lock(tableMutex);
  while (nextHandle == 0 || openFiles.count(nextHandle)) ++nextHandle;
  HFILE hf = nextHandle++;
  openFiles[hf] = file;
  return hf;
}

int TkRemoveOpenFile(HFILE hf) {
  std::lock_guard<std::mutex> lock(tableMutex);
  auto it = openFiles.find(hf);
  if (it == openFiles.end()) return -1;
  int fd = it->second.fd;
  openFiles.erase(it);
  return fd;
}
