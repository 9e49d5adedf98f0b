// Taking an event's entries out of the day's alarm queue when the event is changed or deleted.
#pragma once
#include "os2def.h"

// Removes every queue entry of record `record` of event file `file`; the file names are compared
// as full names with links followed, so one file reached by two names is one file. The entries
// after a removed one move up a place; when none is left, all slots are cleared. Answers the
// number removed. The caller holds HmtxQueue (or tried to for 2000 ms). Main thread.
USHORT RemoveQueuedEvent(LONG record, PCSZ file);
