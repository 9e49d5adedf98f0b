// The program's data directory: its name from the environment, made and entered at start-up.
#include "main/data_directory.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "common/current_files.h"
#include "common/messages.h"
#include "dos_file.h"
#include "res/string_ids.h"

// Makes directory path and its missing parents (path is changed and restored on the way).
static void createDirectories(CHAR *path) {
  for (CHAR *slash = strchr(path + 1, '/'); slash; slash = strchr(slash + 1, '/')) {
    *slash = '\0';
    DosCreateDir(path, 0);
    *slash = '/';
  }
  DosCreateDir(path, 0);
}

// The name of the data directory into path; FALSE when neither variable gives an absolute one.
static BOOL32 dataDirectoryName(CHAR *path) {
  const char *dataHome = getenv("XDG_DATA_HOME");
  const char *home = getenv("HOME");
  if (dataHome && dataHome[0] == '/')
    snprintf(path, PATH_SIZE, "%s/tockley", dataHome);
  else if (home && home[0] == '/')
    snprintf(path, PATH_SIZE, "%s/.local/share/tockley", home);
  else
    return FALSE;
  return TRUE;
}

BOOL32 EnterDataDirectory(void) {
  DataHome[0] = '\0';
  CHAR path[PATH_SIZE];
  if (dataDirectoryName(path)) {
    snprintf(DataHome, sizeof DataHome, "%s", path);
    createDirectories(path);
    if (DosSetCurrentDir(path) == NO_ERROR) {
      NoDataDirectory = FALSE;
      return TRUE;
    }
  }
  NoDataDirectory = TRUE;
  PostErrorBox(STR_NO_DATA_DIRECTORY);
  return FALSE;
}
