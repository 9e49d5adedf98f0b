// Events delivered today whose files could not be changed afterwards (a read-only or shared file).
#pragma once
#include "os2def.h"

// An event that fired but could not be deleted or moved on stays in its file dated today. It is
// remembered here for the rest of that day, so that it is neither reported again, nor delivered
// again (but for a snooze), nor counted or listed as missed; the next day it is missed like any
// other. Up to ALARM_QUEUE_SIZE events are kept, the oldest making way. Written by the scheduler
// thread, read by the scans; callers hold HmtxQueue (or tried to for its time-out).
void NoteUnmovedEvent(const CHAR *file, LONG record);
BOOL32 IsUnmovedToday(const CHAR *file, LONG record);
