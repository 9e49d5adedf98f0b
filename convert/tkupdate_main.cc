// tkupdate: converts the to-do files of the current directory to the current record layout.
#include <stdio.h>

#include "todo_convert.h"

int main() { return ConvertTodoFiles(stdout); }
