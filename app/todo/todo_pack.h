// Maintenance of a to-do pair: the pack, and the move of past items into the archive pair.
#pragma once
#include "os2def.h"

// Rebuilds the pair without its deleted records and without finished items dated before today,
// through a temporary pair "TMPTD.TDD"/"TMPTD.TDT" in the to-do file's folder. Every copy is
// checked: the first failure is reported, the temporary pair removed and the original kept. A
// failed replacement posts 5101 or 5102 and keeps the old pair whole. Returns 0 or 1 (failed).
// Any thread; the caller's copy of the names is used throughout.
int PackTodoFile(const CHAR *recordFile, const CHAR *indexFile);

// Copies every live item dated before today into the archive pair (ArchiveFileNames; created when
// its record file does not exist), and removes the finished ones from the to-do pair, each only
// after its copy and its key are in the archive. Unfinished past items stay (they are carried into
// today's list) and are copied again by every later move. The first failure is reported and ends
// the move. Returns 0 or 1 (failed). Any thread.
int ArchiveTodoItems(const CHAR *recordFile, const CHAR *indexFile);
