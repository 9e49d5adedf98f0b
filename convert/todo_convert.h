// Converting to-do record files of the earlier layout, with their indexes, to the current layout.
#pragma once
#include <stdio.h>

// Converts every "*.TDD" file of the current directory through the temporary pair
// "TMPTD.TDD"/"TMPTD.TDT", printing each step's message to `out`. A file already in the current
// layout is left alone. The first failure ends the run; the file it happened on keeps its old pair.
// Returns 0 when every file was converted or already current, 1 when a file failed.
int ConvertTodoFiles(FILE *out);
