// The engine's process-wide recursive mutex behind EngineGuard.
#include "engine_lock.h"

namespace {
// Function-local static: built on first use, so no exported call can run before it exists.
std::recursive_mutex &engineMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}
}  // namespace

EngineGuard::EngineGuard() { engineMutex().lock(); }

EngineGuard::~EngineGuard() { engineMutex().unlock(); }
