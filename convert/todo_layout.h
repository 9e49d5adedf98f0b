// The to-do record layout under its earlier name: the to-do schema of schemas/.
#pragma once
#include "todo_schema.h"
