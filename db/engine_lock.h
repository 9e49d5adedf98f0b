// The one lock of the engine: every exported operation holds it from entry to return.
#pragma once

#include <mutex>

// The handle tables, the index node buffer and the index error variable are process-wide
// state, so two threads of one process must never run engine operations at the same time.
// Every exported function (record files and index files alike) starts with
//   EngineGuard guard;
// which holds a process-wide recursive mutex until the function returns. It is recursive
// because exported operations call one another (the keyed operations call the index
// operations). Any thread may take it; it is never held between calls.
class EngineGuard {
 public:
  EngineGuard();
  ~EngineGuard();
  EngineGuard(const EngineGuard &) = delete;
  EngineGuard &operator=(const EngineGuard &) = delete;
};

// True while this thread holds the engine lock (inside an EngineGuard). For asserts of the
// routines that touch the process-wide state.
bool EngineLockHeld();
