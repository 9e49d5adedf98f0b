// The to-do record layout shared by the converter and the program's to-do list (the schema of
// schemas/todo_schema.h), and replacing a to-do pair.
#pragma once
#include "todo_schema.h"

// Copies a rebuilt pair (tempData, tempIndex) over a to-do pair (data, index). Each copy is atomic
// (the file layer copies to a temporary name and renames). The old record file is kept under
// backup until the index is replaced too, so a failed index copy puts it back and never leaves a
// new record file with an old index. Returns 0 (the temporary pair and the backup are gone), 1 when
// the record file could not be replaced, 2 when the index could not (the old pair is then whole
// again); on failure the temporary pair is left for the caller.
int ReplaceTodoPair(const char *tempData, const char *tempIndex, const char *data, const char *index,
                    const char *backup);
