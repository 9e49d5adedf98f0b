// The digital clock: time text, character cells, and the redraw of only what changed.
#include "main/digital_display.h"

#include <stdio.h>
#include <string.h>

#include "common/national_settings.h"
#include "common/preferences.h"
#include "main/clock_face.h"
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

// The character box: minimized, a third of the width and 1.4 times the height, in whole units;
// otherwise a sixth of the width (and a little) and two thirds of the height.
void setCharBox(HPS hps, const RECTL &timeRect, BOOL32 minimized) {
  SIZEF box;
  if (minimized) {
    box.cx = MAKEFIXED(width(timeRect) / 3, 0);
    box.cy = MAKEFIXED(height(timeRect) * 1400 / 1000, 0);
  } else {
    box.cx = MAKEFIXED(width(timeRect) / 6, 0) + 8000;
    box.cy = MAKEFIXED(height(timeRect) * 1000 / 1500, 0);
  }
  GpiSetCharBox(hps, &box);
}

// The advance of one character in the current font; 0 for the end of a text.
LONG advanceOf(HPS hps, CHAR ch) {
  if (!ch) return 0;
  POINTL box[TXTBOX_COUNT];
  if (!GpiQueryTextBox(hps, 1, &ch, TXTBOX_COUNT, box)) return 0;
  return box[TXTBOX_CONCAT].x;
}

LONG halfRoundedUp(LONG d) { return d >= 0 ? (d + 1) / 2 : d / 2; }

// Redraws the cells of the full-size display whose character changed.
void drawChangedCells(HPS hps, RECTL timeRect, const CHAR text[9], BOOL32 twelveHour, LONG colour, LONG background) {
  RECTL extent = timeRect;
  WinDrawText(hps, 8, text, &extent, colour, background, DT_QUERYEXTENT | DT_CENTER | DT_VCENTER);
  RECTL cells[8];
  DigitalCells(&extent, text, National.timeSeparator[0], cells);
  for (int k = 0; k < 8; k++) {
    if (text[k] == lastTime[k]) continue;
    cells[k].yBottom = extent.yBottom;
    cells[k].yTop = extent.yTop;
    // Erase the old character: it sat centred in the cell, so its right edge is about half the
    // spare width plus its advance from the cell's start.
    LONG advance = advanceOf(hps, lastTime[k]);
    RECTL erase = cells[k];
    erase.xRight = cells[k].xLeft + halfRoundedUp(width(cells[k]) - advance) + advance + 2;
    WinFillRect(hps, &erase, background);
    cellsRedrawn |= 1u << k;
    if (twelveHour && k == 0 && text[0] == '0') continue;  // 12-hour times have no leading zero
    WinDrawText(hps, 1, &text[k], &cells[k], colour, background, DT_CENTER | DT_VCENTER);
  }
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

  GpiSetCharMode(hps, CM_MODE3);
  BOOL32 fontMade = selectDigitalFont(hps);
  setCharBox(hps, timeRect, minimized);

  cellsRedrawn = 0;
  amPmRedrawn = FALSE;
  if (twelveHour && strcmp(amPm, lastAmPm) != 0) {
    WinFillRect(hps, &amPmRect, background);
    WinDrawText(hps, -1, amPm, &amPmRect, colour, background, DT_CENTER | DT_VCENTER);
    amPmRedrawn = TRUE;
  }
  if (minimized) {
    if (strncmp(text, lastTime, 5) != 0) {
      WinFillRect(hps, &timeRect, background);
      WinDrawText(hps, 5, text, &timeRect, colour, background, DT_CENTER | DT_VCENTER);
      cellsRedrawn = 0x1F;
    }
  } else {
    drawChangedCells(hps, timeRect, text, twelveHour, colour, background);
  }

  if (fontMade) GpiDeleteSetId(hps, kFontId);
  WinReleasePS(hps);
  memcpy(lastTime, text, sizeof lastTime);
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

ULONG DigitalCellsRedrawn(void) { return cellsRedrawn; }
BOOL32 DigitalAmPmRedrawn(void) { return amPmRedrawn; }
