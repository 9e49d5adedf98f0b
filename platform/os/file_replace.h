// Replacing files with new versions together: copies staged beside the real files, then moved over them all or none.
#pragma once
#include "os2def.h"

// Longest path a replacement handles, NUL included.
#define TK_REPLACE_PATH 4096

// One file about to be replaced.
typedef struct _TKREPLACEMENT {
  CHAR target[TK_REPLACE_PATH];  // the real file: the target with its symbolic links resolved
  CHAR staged[TK_REPLACE_PATH];  // the complete new file waiting beside it, "" when there is none
  BOOL32 existed;                // the target was there when the copy was staged
} TKREPLACEMENT;

// Copies source into a new hidden file beside the real file of target (a symbolic link is
// followed, so that it stays a link to the file it names, which may be shared), gives the copy
// the target's permission bits and group (as far as this user may set them), and puts it on
// disk. A target that does not exist yet is made with the source's permission bits. Nothing
// is replaced yet. Any thread. NO_ERROR; ERROR_FILE_NOT_FOUND or ERROR_PATH_NOT_FOUND (source,
// or the target's folder, or a link that names nothing); ERROR_ACCESS_DENIED (no right to write
// beside the target, or to give the copy the target's group); ERROR_SHARING_VIOLATION;
// ERROR_DISK_FULL; ERROR_WRITE_FAULT; ERROR_FILENAME_EXCED_RANGE (path too long). On failure nothing
// stays behind and r->staged is "".
APIRET TkStageReplacement(PCSZ source, PCSZ target, TKREPLACEMENT *r);

// Moves the staged copies over their targets, in order. When one cannot be moved, the targets
// replaced before it get their old files back (through a hard link of each old file made just
// before its move; on a file system without hard links that step cannot be undone), so the
// targets are either all new or all as they were. The staged copies are removed either way.
// Any thread. NO_ERROR, or the error of the move that failed with its position in *failed.
APIRET TkCommitReplacements(TKREPLACEMENT *r, ULONG count, PULONG failed);

// Removes a staged copy that will not be used.
void TkDropReplacement(TKREPLACEMENT *r);
