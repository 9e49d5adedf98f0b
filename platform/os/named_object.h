// Internal: where the per-user named objects (semaphores, shared memory) live, and their names.
#pragma once
#include <string>

#include "os2def.h"

// The per-user directory of named objects: $XDG_RUNTIME_DIR/tockley when that is set and exists,
// else /tmp/tockley-<uid>; created with mode 0700. A directory owned by another user or open to
// others is refused (ERROR_ACCESS_DENIED), so nobody can plant or watch another user's objects.
APIRET TkObjectDir(std::string *dir);

// The leaf of a system object name after its name-space directory `space` ("sem32",
// "sharemem"): the prefix is matched without regard to case or slash direction, the leaf is
// lower-cased (names are case-insensitive) and any further slashes become '!'.
// ERROR_INVALID_NAME (wrong space, empty leaf, "." or ".."), ERROR_FILENAME_EXCED_RANGE.
APIRET TkObjectLeaf(const char *name, const char *space, std::string *leaf);

// The private directory of one name space inside the object directory ("<dir>/sem32"), created
// like the object directory itself.
APIRET TkObjectSpaceDir(const char *space, std::string *dir);

// The file that holds the object `name` of name space `space`: "<dir>/<space>/<leaf>". Every kind
// of object lives under the same per-session directory, so two sessions (or two test runs with
// their own XDG_RUNTIME_DIR) never see each other's objects.
APIRET TkObjectPath(const char *name, const char *space, std::string *path);
