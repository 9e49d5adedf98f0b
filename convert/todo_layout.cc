// Replacing a to-do pair by a rebuilt one, for the converter and the to-do pack.
#include "todo_layout.h"

#include "dos_file.h"

int ReplaceTodoPair(const char *tempData, const char *tempIndex, const char *data, const char *index,
                    const char *backup) {
  if (DosCopy(data, backup, DCPY_EXISTING) != NO_ERROR || DosCopy(tempData, data, DCPY_EXISTING) != NO_ERROR) {
    DosDelete(backup);
    return 1;
  }
  DosDelete(tempData);
  if (DosCopy(tempIndex, index, DCPY_EXISTING) != NO_ERROR) {
    if (DosCopy(backup, data, DCPY_EXISTING) == NO_ERROR) DosDelete(backup);
    return 2;
  }
  DosDelete(tempIndex);
  DosDelete(backup);
  return 0;
}
