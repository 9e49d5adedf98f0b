// Exporting the current event file to an iCalendar file and importing one into it.
#pragma once
#include <stdio.h>

#include "os2def.h"

// Writes every event of the current event file, in date order, to the iCalendar file path. Engine
// failures are reported; a file that cannot be written is reported on report. Answers TRUE when
// the file was written.
BOOL32 ExportIcs(PCSZ path, FILE *report);

// Adds the events of the iCalendar file path to the current event file, each through the checks of
// the new-event dialog (a once-only event already past, a date that does not exist … is skipped
// with the dialog's message); repeating events start at their next occurrence from now. Writes one
// line per skipped event and a last line with the counts to report. A running copy of the program
// queues the added events due today. Answers FALSE when the file itself was refused (named on
// report): nothing was added.
BOOL32 ImportIcs(PCSZ path, FILE *report);
