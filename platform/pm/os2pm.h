// Everything the windowing services offer the system's code: base types, windows, profile, the
// drawing services and the spooler.
#pragma once
#include "pmdef.h"
#include "pm_prf.h"
#include "pm_win.h"
#if __has_include("pm_gpi.h")
#include "pm_gpi.h"
#endif
#include "pm_spl.h"
