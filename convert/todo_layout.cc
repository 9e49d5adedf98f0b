// The current to-do schema, shared by the converter and the program, and replacing a to-do pair.
#include "todo_layout.h"

#include "dos_file.h"

const FLDDATA kTodoSchema[kTodoFieldCount] = {
    {"DATE", 'C', 0, 8, 0},     {"TIME", 'C', 0, 8, 0},   {"NOTE", 'C', 0, 256, 0},
    {"CUST", 'C', 0, 32, 0},    {"NOTIFY", 'C', 0, 32, 0}, {"ALL", 'C', 0, 1, 0},
    {"DONE", 'C', 0, 1, 0},     {"PRIORITY", 'C', 0, 1, 0}, {"FIN_DATE", 'C', 0, 8, 0},
};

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
