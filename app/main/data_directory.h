// Finding and entering the program's data directory at start-up.
#pragma once
#include "os2def.h"

// Enters the data directory, $XDG_DATA_HOME/tockley (an absolute $XDG_DATA_HOME only), else
// ~/.local/share/tockley, making it and its missing parents (mode 0700: only its owner may read
// them); its name is kept in DataHome. When
// it cannot be made or entered (a file stands in its place, no right to create it, neither
// variable names one), the program stays where it is but opens no data file there: NoDataDirectory
// is set, and error STR_NO_DATA_DIRECTORY is posted for the main window to show once it exists.
// Answers whether the directory was entered. Main thread, before the main window is created.
BOOL32 EnterDataDirectory(void);
