// The Events and Phone book menus' interchange commands: a file chosen, the events exported or imported, the outcome
// shown.
#pragma once
#include "pmdef.h"

// Events > Export to iCalendar: asks for a file (a new name may be given) and writes the current
// event file's events to it; the outcome is shown in a message box. Main thread.
void ExportIcsCommand(HWND hwndOwner);

// Events > Import from iCalendar: asks for a file and adds its events to the current event file
// (those due today are queued at once); the counts and every skipped event are shown. Main thread.
void ImportIcsCommand(HWND hwndOwner);

// Phone book > Export to vCard and Import from vCard: as the two above, for the current phone book.
void ExportVcfCommand(HWND hwndOwner);
void ImportVcfCommand(HWND hwndOwner);
