// The converter's own copy of the current to-do schema.
#include "todo_layout.h"

const FLDDATA kTodoSchema[kTodoFieldCount] = {
    {"DATE", 'C', 0, 8, 0},     {"TIME", 'C', 0, 8, 0},   {"NOTE", 'C', 0, 256, 0},
    {"CUST", 'C', 0, 32, 0},    {"NOTIFY", 'C', 0, 32, 0}, {"ALL", 'C', 0, 1, 0},
    {"DONE", 'C', 0, 1, 0},     {"PRIORITY", 'C', 0, 1, 0}, {"FIN_DATE", 'C', 0, 8, 0},
};
