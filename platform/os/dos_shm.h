// Shared memory: anonymous, or named ("\SHAREMEM\...") and shared by every process of the user.
#pragma once
#include "os2def.h"

#define PAG_READ 0x0001
#define PAG_WRITE 0x0002
#define PAG_EXECUTE 0x0004
#define PAG_GUARD 0x0008
#define PAG_COMMIT 0x0010
#define OBJ_GETTABLE 0x0100
#define OBJ_GIVEABLE 0x0200

// Names begin with \SHAREMEM\ in either case and with either slash and are compared without
// regard to case. A named object is the file "sharemem/<name>" in the per-session object
// directory (named_object.h; $XDG_RUNTIME_DIR is usually memory-backed), readable and writable by its
// owner only. Every user holds a shared open-file-description lock
// on it; the last one to free it removes the name, and an object nobody holds any more (its users
// crashed) counts as free. Memory is always committed. Any thread may call.

// open(O_CREAT|O_EXCL) + mmap of `size` zero bytes (name null: an anonymous shared mapping).
// Protection from PAG_READ/PAG_WRITE/PAG_EXECUTE; at least one is needed.
// ERROR_INVALID_PARAMETER (no protection, size 0), ERROR_INVALID_NAME, ERROR_ALREADY_EXISTS (the
// name is in use), ERROR_ACCESS_DENIED, ERROR_NOT_ENOUGH_MEMORY.
APIRET DosAllocSharedMem(PPVOID ppb, PCSZ name, ULONG size, ULONG flags);
// open + mmap of a named object that exists and is in use, at its full size.
// ERROR_FILE_NOT_FOUND (no such name in use), ERROR_INVALID_NAME, ERROR_INVALID_PARAMETER,
// ERROR_ACCESS_DENIED (the object belongs to another user), ERROR_NOT_ENOUGH_MEMORY.
APIRET DosGetNamedSharedMem(PPVOID ppb, PCSZ name, ULONG flags);
// munmap of memory from either call above; the last user of a name removes it (unlink).
// ERROR_INVALID_ADDRESS (not the base of such memory).
APIRET DosFreeMem(PVOID pb);
