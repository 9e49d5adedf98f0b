// Path services: the full name of a file, and whether a file is the user's own to trust.
#pragma once
#include "os2def.h"

// DosQueryPathInfo information level: the fully qualified name.
#define FIL_QUERYFULLNAME 5

// Level FIL_QUERYFULLNAME only: writes the absolute name of path into pInfoBuf (cbInfoBuf bytes).
// Symbolic links are followed (realpath), so two names of one file give the same full name; a
// name that does not exist yet gets its folder resolved and its last part as written. Any thread.
// NO_ERROR; ERROR_INVALID_PARAMETER (another level, no name); ERROR_PATH_NOT_FOUND (the folder
// is missing); ERROR_ACCESS_DENIED; ERROR_BUFFER_OVERFLOW (the buffer is too small).
APIRET DosQueryPathInfo(PCSZ path, ULONG infoLevel, PVOID pInfoBuf, ULONG cbInfoBuf);

// TRUE when path (links followed) is a file that belongs to this user and that no one else may
// write: no write bit for others, and a group write bit only for the user's private group (the
// group of the user's name with no other members, which many systems give every file), as a
// scheduler trusts a table of commands to run as the user. FALSE for anything else, a missing
// file included. Any thread.
BOOL32 TkFileIsUsersOwn(PCSZ path);

// TRUE when path (links followed) is an existing file that another user may change: it is not
// this user's, or its group or others may write it. The files TkFileIsUsersOwn refuses, less the
// missing ones. Any thread.
BOOL32 TkFileOthersMayChange(PCSZ path);
