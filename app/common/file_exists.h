// Whether a file exists, whatever may keep it from being opened.
#pragma once
#include "os2def.h"

// TRUE when a file of that name exists (read-only, hidden and system files too). Any thread.
BOOL32 FileExists(PCSZ name);
