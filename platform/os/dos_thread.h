// Thread services: start a thread with a given stack, wait for it to end.
#pragma once
#include <stdint.h>

#include "os2def.h"

typedef ULONG TID;  // 1 is the main thread; threads started here count from 2
typedef TID *PTID;
typedef void (*PFNTHREAD)(uintptr_t);

#define CREATE_READY 0
#define CREATE_SUSPENDED 1  // not supported: answered with ERROR_INVALID_PARAMETER
#define STACK_SPARSE 0
#define STACK_COMMITTED 2
#define DCWW_WAIT 0
#define DCWW_NOWAIT 1

// The smallest stack a thread gets, whatever was asked: Linux code (C library, locale, Qt,
// ALSA) needs far more stack than the old platform's threads were given.
static const ULONG kTkMinThreadStack = 256 * 1024;

// Any thread. pthread_create of a detached thread running pfn(param) with a stack of
// max(stacksize, 256 KiB) rounded up to whole pages. ERROR_INVALID_PARAMETER (null pointer or
// CREATE_SUSPENDED), ERROR_NOT_ENOUGH_MEMORY (the thread could not be started).
APIRET DosCreateThread(PTID ptid, PFNTHREAD pfn, uintptr_t param, ULONG flags, ULONG stacksize);
// Any thread. Waits (condition variable) until thread *ptid has returned; *ptid 0 waits for any
// thread started by DosCreateThread and not yet waited for, and receives its id. A thread can be
// waited for once. ERROR_INVALID_THREADID (unknown, already waited for, or the caller itself),
// ERROR_THREAD_NOT_TERMINATED (DCWW_NOWAIT and still running), ERROR_INVALID_PARAMETER.
APIRET DosWaitThread(PTID ptid, ULONG option);
// Any thread. The caller's id: 1 for the main thread or any thread not started here.
TID TkCurrentThreadId(void);
