// Everything the windowing services offer the system's code: base types, windows, profile and,
// when present, the drawing services.
#pragma once
#include "pmdef.h"
#include "pm_prf.h"
#include "pm_win.h"
#if __has_include("pm_gpi.h")
#include "pm_gpi.h"
#endif
