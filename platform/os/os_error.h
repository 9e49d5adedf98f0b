// Internal: turning errno values into the layer's error numbers.
#pragma once
#include "os2def.h"

// Maps errno to an error number; `otherwise` is answered for values with no closer match.
// ENOENT answers ERROR_FILE_NOT_FOUND; callers that know a directory is missing say so themselves.
APIRET TkErrorFromErrno(int err, APIRET otherwise);

// A failure to reach a directory: ENOENT and ENOTDIR answer ERROR_PATH_NOT_FOUND, the rest as
// TkErrorFromErrno with ERROR_ACCESS_DENIED.
APIRET TkDirectoryError(int err);

// ENOENT for `path`: ERROR_PATH_NOT_FOUND when its directory is missing, else ERROR_FILE_NOT_FOUND.
APIRET TkNotFoundError(const char *path);
