// The places of the date and time dialog's fields and the drawing of its two areas.
#include "datetime/date_time_layout.h"

#include "common/national_settings.h"
#include "pm_win.h"

namespace {

// Left and right edges, in dialog units from an area's left edge, of its places: the left,
// middle and right field, the two separators and the am/pm text.
const LONG kPlaces[3][2] = {{4, 16}, {20, 32}, {36, 48}};
const LONG kSeparators[2][2] = {{16, 20}, {32, 36}};
const LONG kAmPm[2] = {50, 66};
const LONG kBottom = 3, kTop = 15;

// WinMapDlgPoints with TRUE converts the dialog units into window coordinates by the dialog's
// font. The result is the lower-left and upper-right corners.
RECTL place(HWND hwndDlg, const LONG edges[2]) {
  POINTL corners[2] = {{edges[0], kBottom}, {edges[1], kTop}};
  WinMapDlgPoints(hwndDlg, corners, 2, TRUE);
  return RECTL{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

// Left and bottom edges count as inside, right and top edges do not. A point on a shared edge,
// such as x 16 between a field and a separator, belongs to one place only.
BOOL32 inside(const RECTL &r, POINTL p) { return p.x >= r.xLeft && p.x < r.xRight && p.y >= r.yBottom && p.y < r.yTop; }

void centred(HPS hps, const char *text, RECTL rect) {
  WinDrawText(hps, -1, text, &rect, SYSCLR_WINDOWTEXT, SYSCLR_WINDOW, DT_CENTER | DT_VCENTER);
}

}  // namespace

void LayOutDateTimeFields(HWND hwndDlg, LONG dateOrder, DATETIMELAYOUT *layout) {
  SHORT dateFields[3];
  DateFieldOrder(dateOrder, dateFields);
  for (int at = 0; at < 3; ++at) {
    // Time fields always take the places in order: hours, minutes, seconds.
    layout->field[DTF_HOURS + at] = place(hwndDlg, kPlaces[at]);
    // Date fields take the places in the date order. For example, order 2 puts the year left, the
    // month in the middle and the day right.
    layout->field[dateFields[at]] = place(hwndDlg, kPlaces[at]);
  }
  for (int at = 0; at < 2; ++at) layout->separator[at] = place(hwndDlg, kSeparators[at]);
  layout->amPm = place(hwndDlg, kAmPm);
}

SHORT FieldAtPoint(const DATETIMELAYOUT *layout, BOOL32 time, POINTL point) {
  const SHORT first = time ? DTF_HOURS : DTF_MONTH;
  // Only this group's three rectangles are tested, since both groups use the same places.
  for (SHORT field = first; field < first + 3; ++field)
    if (inside(layout->field[field], point)) return field;
  return DTF_NONE;
}

void DrawDateTimeArea(HPS hps, const RECTL *area, const DATETIMELAYOUT *layout, const DATETIMEFIELDS *f, BOOL32 time) {
  RECTL all = *area;
  WinFillRect(hps, &all, SYSCLR_WINDOW);
  // Only the first character of the national separator is drawn.
  const char separator[2] = {time ? National.timeSeparator[0] : National.dateSeparator[0], 0};
  for (const RECTL &rect : layout->separator) centred(hps, separator, rect);
  const SHORT first = time ? DTF_HOURS : DTF_MONTH;
  for (SHORT field = first; field < first + 3; ++field) {
    CHAR text[3];
    FieldText(f, field, National.leadingZero != 0, text);
    centred(hps, text, layout->field[field]);
  }
  if (time && f->twelveHour) centred(hps, f->value[DTF_HOURS] >= 12 ? National.pm : National.am, layout->amPm);
  // The selected field is inverted only in the area of its own group.
  if (f->current != DTF_NONE && IsTimeField(f->current) == time) {
    RECTL selected = layout->field[f->current];
    WinInvertRect(hps, &selected);
  }
}
