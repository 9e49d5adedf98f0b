// The engine's process-wide recursive mutex behind EngineGuard.
#include "engine_lock.h"

namespace {
// Function-local static: built on first use, so no exported call can run before it exists.
std::recursive_mutex &engineMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

thread_local int heldDepth = 0;  // EngineGuards of this thread now alive
}  // namespace

EngineGuard::EngineGuard() {
  engineMutex().lock();
  ++heldDepth;
}

EngineGuard::~EngineGuard() {
  --heldDepth;
  engineMutex().unlock();
}

bool EngineLockHeld() { return heldDepth > 0; }
