// Module services: load a shared library by module name, find its handle, look up its symbols.
#pragma once
#include "os2def.h"

typedef ULONG HMODULE;  // the same declaration as the windowing services', so both headers mix
typedef HMODULE *PHMODULE;
typedef APIRET (*PFN)(void);  // cast to the real type; data symbols come back this way too
typedef PFN *PPFN;

// Module NAME (".dll" suffix dropped, any case) is the file lib<name in lower case>.so, looked
// for in the directory of the running executable, then in $TK_MODULE_DIR, then on the normal
// dlopen path. A name containing '/' is a path and is used as it is. Any thread may call.

// dlopen(RTLD_NOW); loading the same module again gives the same handle and counts a use.
// On failure failName (cbFail bytes) receives the module name. ERROR_INVALID_PARAMETER,
// ERROR_MOD_NOT_FOUND (no such file), ERROR_BAD_EXE_FORMAT (found but would not load).
APIRET DosLoadModule(PSZ failName, ULONG cbFail, PCSZ moduleName, HMODULE *phmod);
// dlopen(RTLD_NOLOAD): the handle of a module already in the process (loaded here, or linked
// into the program), without counting a use. ERROR_MOD_NOT_FOUND, ERROR_INVALID_PARAMETER.
APIRET DosQueryModuleHandle(PCSZ moduleName, HMODULE *phmod);
// dlclose when the last use from DosLoadModule ends; a handle only queried is left as it is.
// ERROR_INVALID_HANDLE.
APIRET DosFreeModule(HMODULE hmod);
// dlsym of `name`; modules here export by name only, so a lookup by ordinal (name null) finds
// nothing. ERROR_INVALID_HANDLE, ERROR_PROC_NOT_FOUND, ERROR_INVALID_PARAMETER.
APIRET DosQueryProcAddr(HMODULE hmod, ULONG ordinal, PCSZ name, PFN *ppfn);
