// Inside the drawing services: the 16 default colours and the system colours as RGB values, shared with the window half
// for presentation parameters.
#pragma once
#include "pmdef.h"

// The RGB value (0xRRGGBB) of a default colour index CLR_WHITE..CLR_PALEGRAY (-2..15); false
// for any other value.
bool defaultColorRgb(LONG index, LONG *rgb);
// The RGB value of a system colour (SYSCLR_*) from the application palette; false for a value
// that is not a system colour. Any thread (reads the palette of QGuiApplication when there is one).
bool sysColorRgb(LONG sysColor, LONG *rgb);
// Any colour index outside a presentation space: default index or system colour.
bool indexColorRgb(LONG index, LONG *rgb);
