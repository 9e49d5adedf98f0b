// Where the six fields of the date and time dialog sit within its two areas, and how an area is drawn.
#pragma once
#include "datetime/date_time_fields.h"
#include "pm_gpi.h"

// Rectangles in the coordinates of the area a field belongs to (the time area for fields 0-2,
// the date area for 3-5). Both areas have the same three places: left, middle and right, with a
// separator between each two; the time area has the am/pm text after them.
typedef struct DATETIMELAYOUT {
  RECTL field[6];
  RECTL separator[2];
  RECTL amPm;
} DATETIMELAYOUT;

// The rectangles from their places in the dialog's units (x from the area's left edge: 4-16
// field, 16-20 separator, 20-32, 32-36, 36-48, am/pm from 50; y 3-15), converted by the dialog's
// font; the date fields take the places of the date order.
void LayOutDateTimeFields(HWND hwndDlg, LONG dateOrder, DATETIMELAYOUT *layout);

// The field of the time area (time TRUE) or the date area under a point of that area, or DTF_NONE.
SHORT FieldAtPoint(const DATETIMELAYOUT *layout, BOOL32 time, POINTL point);

// Draws an area whole: the window colour, each field's text and the separators centred in their
// places in the window-text colour, the am/pm text in 12-hour form, and the selected field
// inverted. The texts follow the national settings.
void DrawDateTimeArea(HPS hps, const RECTL *area, const DATETIMELAYOUT *layout, const DATETIMEFIELDS *f, BOOL32 time);
