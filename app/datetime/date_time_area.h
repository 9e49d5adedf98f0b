// The two areas of the date and time dialog: windows that take the focus and leave the drawing
// of their fields, and what a click in them means, to the dialog.
#pragma once
#include "pmdef.h"

#define DATE_TIME_AREA_CLASS "TkDateTimeArea"

// Registers the areas' window class (again is harmless). FALSE when it cannot be registered.
BOOL32 RegisterDateTimeArea(HAB hab);
