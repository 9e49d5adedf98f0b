// Debug-build checks of the thread rules the headers state ("Main thread only").
#pragma once
#include <assert.h>

#include "dos_thread.h"

// The main thread is thread 1, as is any thread not started with DosCreateThread.
#define ASSERT_MAIN_THREAD() assert(TkCurrentThreadId() == 1)
