// The cascade of windows open at the same time: a pure rule and the move of a dialog by it.
#include "events/window_cascade.h"

#include <algorithm>

#include "pm_win.h"

POINTL CascadePosition(LONG index, LONG width, LONG height, LONG cx, LONG cy, LONG step) {
  step = std::max<LONG>(step, 1);
  POINTL centre = {(width - cx) / 2, (height - cy) / 2};
  // From the centre down and right while the window stays on the screen.
  LONG fromCentre = std::max<LONG>(1, std::min((width - cx - centre.x) / step, centre.y / step) + 1);
  if (index < fromCentre) return {centre.x + index * step, centre.y - index * step};
  index -= fromCentre;
  // Then runs down and right from the top edge, each starting half a step right of the one before
  // (again from the left when that leaves no room), so no two windows share a corner.
  LONG spareX = std::max<LONG>(0, width - cx), spareY = std::max<LONG>(0, height - cy);
  for (LONG run = 0;; run++) {
    LONG left = run * std::max<LONG>(1, step / 2) % (spareX + 1);
    LONG length = std::min((spareX - left) / step, spareY / step) + 1;
    if (index < length) return {left + index * step, std::max<LONG>(0, height - cy - index * step)};
    index -= length;
  }
}

void CascadeDialog(HWND hwnd, LONG index) {
  RECTL desktop, dialog;
  if (!WinQueryWindowRect(HWND_DESKTOP, &desktop) || !WinQueryWindowRect(hwnd, &dialog)) return;
  POINTL at = CascadePosition(index, desktop.xRight - desktop.xLeft, desktop.yTop - desktop.yBottom,
                              dialog.xRight - dialog.xLeft, dialog.yTop - dialog.yBottom,
                              WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR));
  WinSetWindowPos(hwnd, NULLHANDLE, at.x, at.y, 0, 0, SWP_MOVE);
}

void PlaceClearOf(HWND hwnd, HWND other) {
  SWP own, taken;
  RECTL desktop;
  if (!WinQueryWindowPos(hwnd, &own) || !WinQueryWindowPos(other, &taken) ||
      !WinQueryWindowRect(HWND_DESKTOP, &desktop))
    return;
  // A title bar's height apart: positions leave out the window manager's decorations.
  LONG gap = WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR) + 8;
  LONG below = taken.y - gap - own.cy, above = taken.y + taken.cy + gap;
  if (below >= 0)
    own.y = below;
  else if (above + own.cy <= desktop.yTop)
    own.y = above;
  else
    return;
  WinSetWindowPos(hwnd, NULLHANDLE, own.x, own.y, 0, 0, SWP_MOVE);
}
