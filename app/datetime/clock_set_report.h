// What the user is told after the date and time were set: one message for each result of setting
// the system clock, so a refusal is never silent.
#pragma once
#include "pmdef.h"

// The string id of the message for a CLOCKSET_* result; 0 for CLOCKSET_DONE (nothing to say).
USHORT ClockSetMessage(ULONG result);
