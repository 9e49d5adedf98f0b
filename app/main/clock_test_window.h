// Test fixture of the clock face: a frame and client window drawn by the clock, a fake clock, and pel probes.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <vector>

#include "clock_hook.h"
#include "common/date_names_test_util.h"
#include "common/main_state.h"
#include "common/national_settings.h"
#include "common/preferences.h"
#include "main/clock_face.h"
#include "main/clock_geometry.h"
#include "pm_test_hooks.h"
#include "pm_win.h"
#include "res_format.h"
#include "test_temp_dir.h"

namespace clock_test {

// Five colours no drawing mixes up: background, face, hour hand, minute hand, marks.
const LONG kColours[5] = {0x204060, 0x60A0C0, 0xE01010, 0x10E010, 0xA0A0A0};

// The weekday and month names the clock reads from the resource module.
using date_names_test::kResources;
using date_names_test::kTestModule;

inline MRESULT clientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_SIZE:
      ClockSize(hwnd);
      return 0;
    case WM_PAINT:
      ClockPaint(hwnd);
      return 0;
    default:
      return WinDefWindowProc(hwnd, msg, mp1, mp2);
  }
}

class ClockWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_CONFIG_HOME", temp_.path().c_str(), 1);
    setenv("XDG_DATA_HOME", temp_.path().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", temp_.path().c_str(), 1);
    static HAB hab = WinInitialize(0);
    static BOOL registered = WinRegisterClass(hab, "TkClockFaceTest", clientProc, 0, 0);
    ASSERT_TRUE(registered);
    Hab = hab;
    PmTestRegisterResources(kTestModule, kResources);
    HmodResources = kTestModule;
    DefaultPreferences(&Preferences, kColours, temp_.path().c_str());
    memset(DigitalFontRecord, 0, sizeof DigitalFontRecord);
    National = {};
    strcpy(National.dateSeparator, "/");
    strcpy(National.timeSeparator, ":");
    strcpy(National.am, "AM");
    strcpy(National.pm, "PM");
    setTime(15, 0, 0);
    ULONG flags = FCF_TITLEBAR | FCF_SIZEBORDER;
    frame_ = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "TkClockFaceTest", "", 0, 0, 0, &client_);
    ASSERT_NE(frame_, 0u);
    ASSERT_TRUE(ClockCreateResources(client_));
    WinSetWindowPos(frame_, 0, 10, 10, 440, 460, SWP_SIZE | SWP_MOVE | SWP_SHOW);
    ClockDeriveColours();
    ClockSetSavedTime();
    ClockSize(client_);
  }

  void TearDown() override {
    ClockReleaseResources();
    if (frame_) WinDestroyWindow(frame_);
    TkFakeClockClear();
    PmTestRegisterResources(kTestModule, nullptr);
    HmodResources = 0;
  }

  void setTime(UCHAR h, UCHAR m, UCHAR s, USHORT year = 2026, UCHAR month = 12, UCHAR day = 10) {
    TkFakeClockSetTo(year, month, day, h, m, s);
  }
  void paintAt(UCHAR h, UCHAR m, UCHAR s) {
    setTime(h, m, s);
    ClockPaint(client_);
  }
  // A freshly composed analog face at the given time, as after a size change.
  void showAt(UCHAR h, UCHAR m, UCHAR s) {
    setTime(h, m, s);
    ClockSetSavedTime();
    ClockSize(client_);
    ClockPaint(client_);
  }
  void tickAt(UCHAR h, UCHAR m, UCHAR s) {
    setTime(h, m, s);
    ClockTick(client_);
  }

  RECTL clientRect() {
    RECTL r;
    WinQueryWindowRect(client_, &r);
    return r;
  }

  HPS rgbWindowPs() {
    HPS hps = WinGetPS(client_);
    GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
    return hps;
  }
  // Every pel of the client window, row by row from the bottom.
  std::vector<LONG> snapshot() {
    RECTL r = clientRect();
    HPS hps = rgbWindowPs();
    std::vector<LONG> pels;
    for (LONG y = r.yBottom; y < r.yTop; y++)
      for (LONG x = r.xLeft; x < r.xRight; x++) {
        POINTL p = {x, y};
        pels.push_back(GpiQueryPel(hps, &p));
      }
    WinReleasePS(hps);
    return pels;
  }
  LONG pel(LONG x, LONG y) {
    HPS hps = rgbWindowPs();
    POINTL p = {x, y};
    LONG colour = GpiQueryPel(hps, &p);
    WinReleasePS(hps);
    return colour;
  }

  // The colour at a point of the 200 × 200 face page, mapped as the clock maps it.
  LONG facePel(double pageX, double pageY) {
    HDC hdc = WinOpenWindowDC(client_);
    SIZEL page = {FACE_PAGE_SIZE, FACE_PAGE_SIZE};
    HPS hps = GpiCreatePS(Hab, hdc, &page, PU_ARBITRARY | GPIT_MICRO | GPIA_ASSOC);
    LONG caps[2] = {1, 1};
    DevQueryCaps(hdc, CAPS_VERTICAL_RESOLUTION, 2, caps);
    RECTL r = clientRect(), viewport;
    SIZEL bitmap;
    FaceGeometry(r.xRight, r.yTop, caps[1], caps[0], &bitmap, &viewport);
    GpiSetPageViewport(hps, &viewport);
    GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
    // Page points are whole units: scale the probe onto a page ten times finer.
    SIZEL fine = {FACE_PAGE_SIZE * 10, FACE_PAGE_SIZE * 10};
    GpiSetPS(hps, &fine, PU_ARBITRARY);
    GpiSetPageViewport(hps, &viewport);
    POINTL p = {(LONG)std::lround(pageX * 10), (LONG)std::lround(pageY * 10)};
    LONG colour = GpiQueryPel(hps, &p);
    GpiDestroyPS(hps);
    DevCloseDC(hdc);
    return colour;
  }
  // The face point `distance` units from the centre towards position p (0-59), moved `side`
  // units square to the right of that direction.
  LONG handPel(double p, double distance, double side) {
    double a = p * 6 * M_PI / 180;
    return facePel(FACE_CENTRE + distance * std::sin(a) + side * std::cos(a),
                   FACE_CENTRE + distance * std::cos(a) - side * std::sin(a));
  }

  TempDir temp_;
  HWND frame_ = 0, client_ = 0;
};

}  // namespace clock_test
