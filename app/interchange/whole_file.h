// Reading and writing an interchange file whole.
#pragma once
#include <string>

#include "os2def.h"

// Appends the whole file to *text; false when it cannot be opened or read.
bool ReadWholeFile(PCSZ path, std::string *text);

// Writes text beside path and renames it over path, so a failed write never leaves half a file.
// Answers 0, or the errno of the step that failed (the staged file is then removed).
int WriteWholeFile(PCSZ path, const std::string &text);
