// Event and mutex semaphores, anonymous or named ("\sem32\..."), shared between threads and processes.
#pragma once
#include "os2def.h"

typedef ULONG HEV;  // never 0 for an open semaphore
typedef HEV *PHEV;
typedef ULONG HMTX;  // never 0 for an open semaphore
typedef HMTX *PHMTX;

#define DC_SEM_SHARED 0x01
#define SEM_INDEFINITE_WAIT ((ULONG)-1)
#define SEM_IMMEDIATE_RETURN ((ULONG)0)

// Names begin with \sem32\ in either case and with either slash, and are compared without
// regard to case. A named semaphore is a file in the per-user object directory
// ($XDG_RUNTIME_DIR/tockley, else /tmp/tockley-<uid>, mode 0700) that its creator keeps
// flock()ed: while the creating process runs (and has not closed it) a second creation of the
// name answers ERROR_DUPLICATE_NAME; when it ends, crashed or not, the name is free again.
// Event and mutex semaphores share one name space. Every function may be called from any thread;
// a handle is valid in every thread of the process that created or opened it.

// Creates an event semaphore, posted when fState is TRUE; a null name makes an anonymous one.
// Named: the name file is mapped and its post state and futex word live in it.
// ERROR_INVALID_PARAMETER, ERROR_INVALID_NAME, ERROR_DUPLICATE_NAME, ERROR_ACCESS_DENIED,
// ERROR_TOO_MANY_HANDLES.
APIRET DosCreateEventSem(PCSZ name, PHEV phev, ULONG flAttr, BOOL32 fState);
// Opens a named event semaphore created by a running process (name given), or adds a use to an
// open handle (name null, *phev the handle). ERROR_SEM_NOT_FOUND, ERROR_INVALID_NAME,
// ERROR_INVALID_HANDLE.
APIRET DosOpenEventSem(PCSZ name, PHEV phev);
// Drops one use of the handle; the last one unmaps it (and frees the name for its creator).
// ERROR_INVALID_HANDLE, ERROR_SEM_BUSY (a thread of this process is waiting on it).
APIRET DosCloseEventSem(HEV hev);
// Sets the posted state and wakes every waiter (FUTEX_WAKE); the post count goes up by one.
// ERROR_INVALID_HANDLE, ERROR_ALREADY_POSTED (it was posted already; the count still goes up).
APIRET DosPostEventSem(HEV hev);
// Clears the posted state; *postCount receives the posts since the last reset.
// ERROR_INVALID_HANDLE, ERROR_ALREADY_RESET (it was not posted; *postCount is 0).
APIRET DosResetEventSem(HEV hev, PULONG postCount);
// Waits (FUTEX_WAIT) until the semaphore is posted, at most timeoutMs ms (SEM_INDEFINITE_WAIT:
// no limit; SEM_IMMEDIATE_RETURN: only look). ERROR_INVALID_HANDLE, ERROR_TIMEOUT.
APIRET DosWaitEventSem(HEV hev, ULONG timeoutMs);
// The posts since the last reset (0 when reset). ERROR_INVALID_HANDLE.
APIRET DosQueryEventSem(HEV hev, PULONG postCount);

// Creates a mutex semaphore (owned by the calling thread when fState is TRUE); a null name makes
// an anonymous one. Named: a robust, recursive, process-shared pthread mutex in the name file.
// Errors as DosCreateEventSem.
APIRET DosCreateMutexSem(PCSZ name, PHMTX phmtx, ULONG flAttr, BOOL32 fState);
// As DosOpenEventSem, for mutex semaphores.
APIRET DosOpenMutexSem(PCSZ name, PHMTX phmtx);
// Drops one use of the handle. ERROR_INVALID_HANDLE, ERROR_SEM_BUSY (the caller owns it).
APIRET DosCloseMutexSem(HMTX hmtx);
// Takes ownership, at most `timeout` ms (SEM_INDEFINITE_WAIT, SEM_IMMEDIATE_RETURN); the owner
// may request again and must release as often. When the owner died holding it the caller gets
// it and NO_ERROR, so a crashed holder never blocks the next one.
// ERROR_INVALID_HANDLE, ERROR_TIMEOUT.
APIRET DosRequestMutexSem(HMTX hmtx, ULONG timeout);
// Releases one request of the owning thread. ERROR_INVALID_HANDLE, ERROR_NOT_OWNER.
APIRET DosReleaseMutexSem(HMTX hmtx);
