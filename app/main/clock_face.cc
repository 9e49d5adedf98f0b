// The clock face of the main window: drawing resources, geometry, paint and the per-second update.
#include "main/clock_face.h"

#include "common/main_state.h"
#include "common/preferences.h"
#include "main/analog_face.h"
#include "main/digital_display.h"
#include "pm_win.h"

namespace {

// The long-lived drawing resources: made by ClockCreateResources, the bitmap remade by ClockSize,
// all released by ClockReleaseResources. 0 while not made.
struct ClockResources {
  HDC windowDc;
  HPS windowPs;  // the client window, page 200 × 200
  HDC memoryDc;
  HPS memoryPs;  // the off-screen face, page 200 × 200
  HBITMAP bitmap;
  LONG horizontalResolution, verticalResolution, colourPlanes, colourBitCount;
} res;

FACECOLOURS colours;  // the shades as last derived; the five colours are read afresh each draw
ULONG fullRedraw;     // the next paint composes the whole face again
ULONG minimized;      // the frame was minimized at the last size change
DATETIME savedTime;   // the last analog drawing: hours holds the hour-hand position (0-59)

const ULONG kFaceOptions = PU_ARBITRARY | GPIT_MICRO | GPIA_ASSOC;

const FACECOLOURS *currentColours() {
  colours.background = Preferences.colours[COLOUR_BACKGROUND];
  colours.face = Preferences.colours[COLOUR_FACE];
  colours.hourHand = Preferences.colours[COLOUR_HOUR_HAND];
  colours.minuteHand = Preferences.colours[COLOUR_MINUTE_HAND];
  colours.marks = Preferences.colours[COLOUR_HOUR_MARKS];
  return &colours;
}

void setRgbMode(HPS hps) { GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr); }

// The date and time now, with the hour replaced by the hour hand's position.
DATETIME analogTimeNow() {
  DATETIME now = {};
  DosGetDateTime(&now);
  now.hours = (UCHAR)HourHandPosition(now.hours, now.minutes);
  return now;
}

void setTitleToDate(HWND hwndClient) {
  CHAR date[DATE_TEXT_SIZE];
  ClockDateText(date);
  WinSetWindowText(WinQueryWindow(hwndClient, QW_PARENT), date);
}

void composeFullFace(HWND hwndClient) {
  RECTL client;
  WinQueryWindowRect(hwndClient, &client);
  setTitleToDate(hwndClient);
  AnalogComposeFace(res.memoryPs, &client, &savedTime, currentColours(), minimized);
  fullRedraw = 0;
}

// Copies `area` (device pels) of the composed face to the window.
void copyToWindow(const RECTL &area) {
  POINTL points[3] = {{area.xLeft, area.yBottom}, {area.xRight, area.yTop}, {area.xLeft, area.yBottom}};
  GpiBitBlt(res.windowPs, res.memoryPs, 3, points, ROP_SRCCOPY, BBO_IGNORE);
}

void analogTick(HWND hwndClient) {
  DATETIME now = analogTimeNow();
  if (fullRedraw || now.minutes != savedTime.minutes) {
    if (fullRedraw) {
      // A size change whose paint has not come yet: the new bitmap holds no face so far.
      savedTime = now;
      composeFullFace(hwndClient);
    } else {
      // The disc covers the old hands; the background and the marks outside it stay as they are.
      setTitleToDate(hwndClient);
      AnalogFaceDisc(res.memoryPs, currentColours());
      AnalogHands(res.memoryPs, &now, &colours, TRUE, !minimized);
    }
    RECTL client;
    WinQueryWindowRect(hwndClient, &client);
    copyToWindow(client);
  } else {
    AnalogSecondHand(res.windowPs, savedTime.seconds);
  }
  AnalogSecondHand(res.windowPs, now.seconds);
  savedTime = now;
}

void analogPaint(HWND hwndClient) {
  RECTL update;
  HPS paint = WinBeginPaint(hwndClient, res.windowPs, &update);
  setRgbMode(res.windowPs);
  WinFillRect(res.windowPs, &update, Preferences.colours[COLOUR_BACKGROUND]);
  if (fullRedraw) composeFullFace(hwndClient);
  copyToWindow(update);
  AnalogSecondHand(res.windowPs, savedTime.seconds);
  WinEndPaint(paint);
}

}  // namespace

BOOL32 ClockCreateResources(HWND hwndClient) {
  SIZEL page = {FACE_PAGE_SIZE, FACE_PAGE_SIZE};
  res.windowDc = WinOpenWindowDC(hwndClient);
  if (res.windowDc) res.windowPs = GpiCreatePS(Hab, res.windowDc, &page, kFaceOptions);
  if (res.windowPs) setRgbMode(res.windowPs);
  res.memoryDc = DevOpenDC(Hab, OD_MEMORY, "*", 0, nullptr, res.windowDc);
  if (res.memoryDc) res.memoryPs = GpiCreatePS(Hab, res.memoryDc, &page, kFaceOptions);
  if (res.memoryPs) setRgbMode(res.memoryPs);
  LONG caps[2] = {0, 0};
  if (res.windowDc && DevQueryCaps(res.windowDc, CAPS_VERTICAL_RESOLUTION, 2, caps)) {
    res.verticalResolution = caps[0];
    res.horizontalResolution = caps[1];
  }
  if (res.windowDc && DevQueryCaps(res.windowDc, CAPS_COLOR_PLANES, 2, caps)) {
    res.colourPlanes = caps[0];
    res.colourBitCount = caps[1];
  }
  if (res.windowPs && res.memoryPs) return TRUE;
  ClockReleaseResources();
  return FALSE;
}

void ClockReleaseResources(void) {
  if (res.memoryPs) GpiSetBitmap(res.memoryPs, 0);
  if (res.bitmap) GpiDeleteBitmap(res.bitmap);
  if (res.memoryPs) GpiDestroyPS(res.memoryPs);
  if (res.memoryDc) DevCloseDC(res.memoryDc);
  if (res.windowPs) GpiDestroyPS(res.windowPs);
  if (res.windowDc) DevCloseDC(res.windowDc);
  res = {};
  DigitalReleaseGlyphs();
}

void ClockSize(HWND hwndClient) {
  SWP frame = {};
  WinQueryWindowPos(WinQueryWindow(hwndClient, QW_PARENT), &frame);
  minimized = (frame.fl & SWP_MINIMIZE) ? 1 : 0;
  fullRedraw = 1;
  if (!res.memoryPs) return;
  GpiSetBitmap(res.memoryPs, 0);
  if (res.bitmap) GpiDeleteBitmap(res.bitmap);
  res.bitmap = 0;

  RECTL client;
  WinQueryWindowRect(hwndClient, &client);
  SIZEL size;
  RECTL viewport;
  FaceGeometry(client.xRight - client.xLeft, client.yTop - client.yBottom, res.horizontalResolution,
               res.verticalResolution, &size, &viewport);
  BITMAPINFOHEADER2 info = {};
  info.cbFix = sizeof info;
  info.cx = (ULONG)size.cx;
  info.cy = (ULONG)size.cy;
  info.cPlanes = (USHORT)res.colourPlanes;
  info.cBitCount = (USHORT)res.colourBitCount;
  res.bitmap = GpiCreateBitmap(res.memoryPs, &info, 0, nullptr, nullptr);
  if (res.bitmap) GpiSetBitmap(res.memoryPs, res.bitmap);
  GpiSetPageViewport(res.memoryPs, &viewport);
  GpiSetPageViewport(res.windowPs, &viewport);
}

void ClockPaint(HWND hwndClient) {
  if (!Preferences.analog) {
    DigitalPaint(hwndClient, minimized);
  } else if (res.windowPs) {
    analogPaint(hwndClient);
  } else {
    WinEndPaint(WinBeginPaint(hwndClient, 0, nullptr));  // no face: the paint is still answered
  }
}

void ClockTick(HWND hwndClient) {
  if (!Preferences.analog)
    DigitalDisplay(hwndClient, minimized);
  else if (res.windowPs)
    analogTick(hwndClient);
}

void ClockDeriveColours(void) { DeriveFaceColours(Preferences.colours, &colours); }

void ClockSetSavedTime(void) { savedTime = analogTimeNow(); }

void ClockForceFullRedraw(void) { savedTime.minutes = (UCHAR)(savedTime.minutes + 2); }
