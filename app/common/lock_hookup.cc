// Storage of the screen lock's hookup record.
#include "common/lock_hookup.h"

LOCKHOOKUP LockHookup;
