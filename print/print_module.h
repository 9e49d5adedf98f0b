// Inside the print module: its own module handle, texts kept for the life of the process, and text helpers the dialogs
// and jobs share.
#pragma once
#include <stddef.h>

#include "tkprint.h"

// The module's handle, found by name at every call (its dialog templates live in it).
// NO_ERROR or ERROR_MOD_NOT_FOUND.
APIRET QueryPrintModule(HMODULE *phmod);

// A copy of the bytes that lives as long as the process (equal contents share one copy); null
// when memory runs out. Any thread. Queue records handed to callers point at such copies.
const void *KeepBytes(const void *data, size_t size);
PSZ KeepText(PCSZ text);

// Copies text into a buffer of `size` bytes, cut at a whole UTF-8 character and terminated;
// nothing for size 0. Reads no more of text than its first `size` bytes. Answers the bytes copied.
size_t CopyText(char *buffer, size_t size, PCSZ text);
