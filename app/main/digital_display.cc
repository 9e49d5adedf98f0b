// The digital clock: time text, character cells, and the redraw of only what changed.
#include "main/digital_display.h"

#include <stdio.h>
#include <string.h>

#include "common/national_settings.h"
#include "common/preferences.h"
#include "main/clock_face.h"
#include "main/glyph_cache.h"
#include "pm_win.h"

namespace {

const LONG kFontId = 100;
const LONG kBlueBackground = 0x0000FF;

// What the display drew last: the time text and the AM/PM text. An empty time text and the AM/PM
// text "000" (which no national text equals) make the next display draw everything.
CHAR lastTime[9];
CHAR lastAmPm[4] = "000";
ULONG cellsRedrawn;
BOOL32 amPmRedrawn;

// The "DIG_FONT" record (56 bytes, little-endian) as font attributes:
//   off size field
//     0   2  record length (0: no font chosen)
//     2   2  selection bits        4  4  match number
//     8  32  face name             40 2  registry id      42 2  code page
//    44   4  maximum baseline extent                      48 4  average character width
//    52   2  type                  54 2  font use
USHORT u16(const BYTE *p) { return (USHORT)(p[0] | p[1] << 8); }
LONG s32(const BYTE *p) { return (LONG)((ULONG)p[0] | (ULONG)p[1] << 8 | (ULONG)p[2] << 16 | (ULONG)p[3] << 24); }
void put16(BYTE *p, USHORT v) { p[0] = (BYTE)v, p[1] = (BYTE)(v >> 8); }
void put32(BYTE *p, LONG v) { put16(p, (USHORT)v), put16(p + 2, (USHORT)((ULONG)v >> 16)); }

void decodeFontRecord(const BYTE *in, FATTRS *fat) {
  fat->usRecordLength = u16(in);
  fat->fsSelection = u16(in + 2);
  fat->lMatch = s32(in + 4);
  memcpy(fat->szFacename, in + 8, FACESIZE);
  fat->szFacename[FACESIZE - 1] = 0;
  fat->idRegistry = u16(in + 40);
  fat->usCodePage = u16(in + 42);
  fat->lMaxBaselineExt = s32(in + 44);
  fat->lAveCharWidth = s32(in + 48);
  fat->fsType = u16(in + 52);
  fat->fsFontUse = u16(in + 54);
}

}  // namespace

void EncodeDigitalFont(const FATTRS *fat, BYTE out[DIG_FONT_SIZE]) {
  memset(out, 0, DIG_FONT_SIZE);
  put16(out, DIG_FONT_SIZE);
  put16(out + 2, fat->fsSelection);
  put32(out + 4, fat->lMatch);
  memcpy(out + 8, fat->szFacename, FACESIZE - 1);
  put16(out + 40, fat->idRegistry);
  put16(out + 42, fat->usCodePage);
  put32(out + 44, fat->lMaxBaselineExt);
  put32(out + 48, fat->lAveCharWidth);
  put16(out + 52, fat->fsType);
  put16(out + 54, fat->fsFontUse);
}

namespace {

// The character images of the full-size display, drawn in its font, size and colours.
GlyphCache glyphs;

// Where the full-size display's cells lie: the extent of its time text, measured (text layout)
// only when the window, the glyphs' style or the sum of the characters' advances changed, so a
// second that changes digits of equal width costs no layout. `drawn` is the area its cells cover.
struct TimeLayout {
  BOOL32 valid;
  ULONG styleChanges;
  RECTL timeRect;
  LONG advanceSum;
  RECTL extent;
  RECTL drawn;
} layout;

// Selects the chosen digital font, if there is one; answers whether logical font 100 was made.
BOOL32 selectDigitalFont(HPS hps) {
  FATTRS fat;
  decodeFontRecord(DigitalFontRecord, &fat);
  if (fat.usRecordLength == 0) return FALSE;
  fat.usRecordLength = sizeof fat;  // the layer checks the length; the record was written with 56
  if (GpiCreateLogFont(hps, nullptr, kFontId, &fat) == GPI_ERROR) return FALSE;
  GpiSetCharSet(hps, kFontId);
  return TRUE;
}

// Text in black on a black background would be invisible: the background becomes blue (and
// stays so in the Preferences record).
void keepTextVisible() {
  if (Preferences.colours[COLOUR_HOUR_HAND] == 0 && Preferences.colours[COLOUR_BACKGROUND] == 0)
    Preferences.colours[COLOUR_BACKGROUND] = kBlueBackground;
}

LONG width(const RECTL &r) { return r.xRight - r.xLeft; }
LONG height(const RECTL &r) { return r.yTop - r.yBottom; }
bool sameRect(const RECTL &a, const RECTL &b) { return memcmp(&a, &b, sizeof a) == 0; }

// The character box: minimized, a third of the width and 1.4 times the height, in whole units;
// otherwise a sixth of the width (and a little) and two thirds of the height.
SIZEF charBoxFor(const RECTL &timeRect, BOOL32 minimized) {
  SIZEF box;
  if (minimized) {
    box.cx = MAKEFIXED(width(timeRect) / 3, 0);
    box.cy = MAKEFIXED(height(timeRect) * 1400 / 1000, 0);
  } else {
    box.cx = MAKEFIXED(width(timeRect) / 6, 0) + 8000;
    box.cy = MAKEFIXED(height(timeRect) * 1000 / 1500, 0);
  }
  return box;
}

// How the full-size display's characters look: its font, character box and colours.
GlyphStyle digitalStyle(const RECTL &timeRect, LONG colour, LONG background) {
  GlyphStyle style;
  memset(&style, 0, sizeof style);
  decodeFontRecord(DigitalFontRecord, &style.font);
  if (style.font.usRecordLength == 0) memset(&style.font, 0, sizeof style.font);
  style.charBox = charBoxFor(timeRect, FALSE);
  style.charMode = CM_MODE3;
  style.colour = colour;
  style.background = background;
  return style;
}

// Brings the layout up to date for `text`. When the cells moved while the display showed
// something, their old area is cleared and every cell counts as changed.
void updateLayout(HPS hps, const RECTL &timeRect, const CHAR text[9], LONG background) {
  LONG advanceSum = 0;
  for (int k = 0; k < 8; k++) advanceSum += glyphs.advance(text[k]);
  if (layout.valid && layout.styleChanges == glyphs.styleChanges() && layout.advanceSum == advanceSum &&
      sameRect(layout.timeRect, timeRect))
    return;
  RECTL extent = timeRect;
  glyphs.measure(text, 8, &extent);
  if (layout.valid && lastTime[0] && !sameRect(extent, layout.extent)) {
    WinFillRect(hps, &layout.drawn, background);
    memset(lastTime, 0, sizeof lastTime);
  }
  RECTL cells[8];
  DigitalCells(&extent, text, National.timeSeparator[0], cells);
  layout = {TRUE,     glyphs.styleChanges(),
            timeRect, advanceSum,
            extent,   {cells[0].xLeft, extent.yBottom, cells[7].xRight, extent.yTop}};
}

// Redraws the cells of the full-size display whose character changed, each a copy of its image;
// answers the cells that could not be drawn (bit k for cell k).
ULONG drawChangedCells(HPS hps, const RECTL &timeRect, const CHAR text[9], BOOL32 twelveHour, LONG colour,
                       LONG background) {
  if (!glyphs.use(digitalStyle(timeRect, colour, background))) return 0xFF;
  updateLayout(hps, timeRect, text, background);
  ULONG failed = 0;
  RECTL cells[8];
  DigitalCells(&layout.extent, text, National.timeSeparator[0], cells);
  for (int k = 0; k < 8; k++) {
    if (text[k] == lastTime[k]) continue;
    cells[k].yBottom = layout.extent.yBottom;
    cells[k].yTop = layout.extent.yTop;
    // 12-hour times have no leading zero: the cell shows the background only.
    const CHAR shown = twelveHour && k == 0 && text[0] == '0' ? 0 : text[k];
    if (glyphs.draw(hps, shown, cells[k]))
      cellsRedrawn |= 1u << k;
    else
      failed |= 1u << k;
  }
  return failed;
}

// Draws the texts laid out whole in the window's own font: the AM/PM field when it changed and,
// minimized, hours and minutes when they changed.
void drawWholeTexts(HPS hps, RECTL timeRect, RECTL amPmRect, const CHAR text[9], const CHAR *amPm, BOOL32 minimized,
                    LONG colour, LONG background) {
  BOOL32 amPmChanged = amPm[0] && strcmp(amPm, lastAmPm) != 0;
  BOOL32 timeChanged = minimized && strncmp(text, lastTime, 5) != 0;
  if (!amPmChanged && !timeChanged) return;
  GpiSetCharMode(hps, CM_MODE3);
  BOOL32 fontMade = selectDigitalFont(hps);
  SIZEF box = charBoxFor(timeRect, minimized);
  GpiSetCharBox(hps, &box);
  if (amPmChanged) {
    WinFillRect(hps, &amPmRect, background);
    WinDrawText(hps, -1, amPm, &amPmRect, colour, background, DT_CENTER | DT_VCENTER);
    amPmRedrawn = TRUE;
  }
  if (timeChanged) {
    WinFillRect(hps, &timeRect, background);
    WinDrawText(hps, 5, text, &timeRect, colour, background, DT_CENTER | DT_VCENTER);
    cellsRedrawn = 0x1F;
  }
  if (fontMade) GpiDeleteSetId(hps, kFontId);
}

}  // namespace

void DigitalTimeText(const DATETIME *time, BOOL32 use24Hour, CHAR separator, CHAR out[9]) {
  ULONG hours = time->hours % 24;
  if (!use24Hour) hours = hours % 12 == 0 ? 12 : hours % 12;
  out[0] = (CHAR)('0' + hours / 10);
  out[1] = (CHAR)('0' + hours % 10);
  out[2] = separator;
  out[3] = (CHAR)('0' + time->minutes % 60 / 10);
  out[4] = (CHAR)('0' + time->minutes % 10);
  out[5] = separator;
  out[6] = (CHAR)('0' + time->seconds % 60 / 10);
  out[7] = (CHAR)('0' + time->seconds % 10);
  out[8] = 0;
}

void DigitalCells(const RECTL *extent, const CHAR text[9], CHAR separator, RECTL cells[8]) {
  LONG q = width(*extent) / 8, r = width(*extent) % 8;
  LONG previousRight = extent->xLeft - 1;
  for (int k = 0; k < 8; k++) {
    cells[k].xLeft = previousRight + 1;
    cells[k].xRight = cells[k].xLeft + q;
    if (r > 0) {
      cells[k].xRight++;
      r--;
    }
    cells[k].xRight += text[k] == separator ? -3 : 1;
    previousRight = cells[k].xRight;
  }
}

void DigitalDisplay(HWND hwnd, BOOL32 minimized) {
  HPS hps = WinGetPS(hwnd);
  if (!hps) return;
  GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
  keepTextVisible();
  const LONG colour = Preferences.colours[COLOUR_HOUR_HAND];
  const LONG background = Preferences.colours[COLOUR_BACKGROUND];
  const BOOL32 twelveHour = !Preferences.use24Hour;

  DATETIME now = {};
  DosGetDateTime(&now);
  CHAR text[9];
  DigitalTimeText(&now, Preferences.use24Hour, National.timeSeparator[0], text);

  RECTL timeRect, amPmRect;
  WinQueryWindowRect(hwnd, &timeRect);
  amPmRect = timeRect;
  CHAR amPm[3] = "";
  if (twelveHour) {
    if (minimized) {
      timeRect.yBottom = amPmRect.yTop = height(timeRect) / 2;
    } else {
      timeRect.xRight = amPmRect.xLeft = width(timeRect) * 8 / 11;
    }
    // The field shows the first two characters of the national AM/PM text.
    snprintf(amPm, sizeof amPm, "%.2s", now.hours >= 12 ? National.pm : National.am);
  }

  cellsRedrawn = 0;
  amPmRedrawn = FALSE;
  drawWholeTexts(hps, timeRect, amPmRect, text, amPm, minimized, colour, background);
  ULONG failed = minimized ? 0 : drawChangedCells(hps, timeRect, text, twelveHour, colour, background);

  WinReleasePS(hps);
  memcpy(lastTime, text, sizeof lastTime);
  for (int k = 0; k < 8; k++)
    if (failed & 1u << k) lastTime[k] = 0;  // tried again next second
  memcpy(lastAmPm, amPm, sizeof amPm);
}

void DigitalPaint(HWND hwnd, BOOL32 minimized) {
  RECTL update;
  HPS hps = WinBeginPaint(hwnd, 0, &update);
  if (!hps) return;
  GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
  keepTextVisible();  // before the background is filled, so it is one colour throughout
  WinFillRect(hps, &update, Preferences.colours[COLOUR_BACKGROUND]);
  memset(lastTime, 0, sizeof lastTime);
  snprintf(lastAmPm, sizeof lastAmPm, "000");
  CHAR date[DATE_TEXT_SIZE];
  ClockDateText(date);
  WinSetWindowText(WinQueryWindow(hwnd, QW_PARENT), date);
  DigitalDisplay(hwnd, minimized);
  WinEndPaint(hps);
}

void DigitalReleaseGlyphs(void) {
  glyphs.release();
  layout.valid = FALSE;
}

ULONG DigitalCellsRedrawn(void) { return cellsRedrawn; }
BOOL32 DigitalAmPmRedrawn(void) { return amPmRedrawn; }
