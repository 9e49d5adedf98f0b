// Modules on dlopen: module names mapped to library files, handles kept in a table.
#include "dos_module.h"

#include <ctype.h>
#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct Module {
  void *handle = nullptr;
  int loads = 0;  // DosLoadModule uses not yet freed; 0 for a module only queried
};

std::mutex tableMutex;
std::map<HMODULE, Module> modules;  // guarded by tableMutex
HMODULE nextHandle = 1;             // guarded by tableMutex

std::string executableDir() {
  char path[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "";
  path[n] = '\0';
  char *slash = strrchr(path, '/');
  return slash ? std::string(path, slash) : "";
}

// The files to try for a module name, in search order; the last is a bare file name for dlopen's
// own search.
std::vector<std::string> candidatesFor(const char *moduleName) {
  std::string name(moduleName);
  if (name.find('/') != std::string::npos) return {name};
  if (name.size() > 4 && strcasecmp(name.c_str() + name.size() - 4, ".dll") == 0) name.resize(name.size() - 4);
  for (char &c : name) c = char(tolower((unsigned char)c));
  std::string file = "lib" + name + ".so";
  std::vector<std::string> paths;
  std::string exeDir = executableDir();
  if (!exeDir.empty()) {
    paths.push_back(exeDir + "/" + file);
    paths.push_back(exeDir + "/../lib/tockley/" + file);  // an installed program's modules
  }
  const char *moduleDir = getenv("TK_MODULE_DIR");
  if (moduleDir && *moduleDir) paths.push_back(std::string(moduleDir) + "/" + file);
  paths.push_back(file);
  return paths;
}

// The table's handle for a dlopen handle, added when new.
HMODULE handleFor(void *dl, int loads) {
  for (auto &[hmod, module] : modules) {
    if (module.handle == dl) {
      module.loads += loads;
      return hmod;
    }
  }
  while (nextHandle == 0 || modules.count(nextHandle)) ++nextHandle;
  modules[nextHandle] = Module{dl, loads};
  return nextHandle++;
}

}  // namespace

APIRET DosLoadModule(PSZ failName, ULONG cbFail, PCSZ moduleName, HMODULE *phmod) {
  if (!moduleName || !*moduleName || !phmod) return ERROR_INVALID_PARAMETER;
  APIRET rc = ERROR_MOD_NOT_FOUND;
  std::vector<std::string> paths = candidatesFor(moduleName);
  for (size_t i = 0; i < paths.size(); ++i) {
    bool searched = i + 1 == paths.size() && paths[i].find('/') == std::string::npos;
    if (!searched && access(paths[i].c_str(), F_OK) != 0) continue;
    void *dl = dlopen(paths[i].c_str(), RTLD_NOW | RTLD_LOCAL);
    if (dl) {
      std::lock_guard<std::mutex> lock(tableMutex);
      *phmod = handleFor(dl, 1);
      return NO_ERROR;
    }
    if (!searched) {
      rc = ERROR_BAD_EXE_FORMAT;  // the file is there but does not load
      break;
    }
  }
  if (failName && cbFail > 0) {
    strncpy(failName, moduleName, cbFail - 1);
    failName[cbFail - 1] = '\0';
  }
  return rc;
}

APIRET DosQueryModuleHandle(PCSZ moduleName, HMODULE *phmod) {
  if (!moduleName || !*moduleName || !phmod) return ERROR_INVALID_PARAMETER;
  for (const std::string &path : candidatesFor(moduleName)) {
    void *dl = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!dl) continue;
    std::lock_guard<std::mutex> lock(tableMutex);
    *phmod = handleFor(dl, 0);
    dlclose(dl);  // drops the use RTLD_NOLOAD counted; the module was loaded before and stays
    return NO_ERROR;
  }
  return ERROR_MOD_NOT_FOUND;
}

APIRET DosFreeModule(HMODULE hmod) {
  std::lock_guard<std::mutex> lock(tableMutex);
  auto it = modules.find(hmod);
  if (it == modules.end()) return ERROR_INVALID_HANDLE;
  if (it->second.loads == 0) return NO_ERROR;
  dlclose(it->second.handle);
  if (--it->second.loads == 0) modules.erase(it);
  return NO_ERROR;
}

APIRET DosQueryProcAddr(HMODULE hmod, ULONG ordinal, PCSZ name, PFN *ppfn) {
  (void)ordinal;
  if (!ppfn) return ERROR_INVALID_PARAMETER;
  void *dl;
  {
    std::lock_guard<std::mutex> lock(tableMutex);
    auto it = modules.find(hmod);
    if (it == modules.end()) return ERROR_INVALID_HANDLE;
    dl = it->second.handle;
  }
  if (!name || !*name) return ERROR_PROC_NOT_FOUND;
  void *symbol = dlsym(dl, name);
  if (!symbol) return ERROR_PROC_NOT_FOUND;
  *ppfn = reinterpret_cast<PFN>(symbol);
  return NO_ERROR;
}
