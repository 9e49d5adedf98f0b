// The display settings dialog (200): the five colours from the sixteen swatches, clock kind, hours,
// date style and the digital font.
#include <stdlib.h>
#include <string.h>

#include "common/main_state.h"
#include "common/messages.h"
#include "common/preferences.h"
#include "dos_module.h"
#include "main/digital_display.h"
#include "main/display_settings_ids.h"
#include "main/settings_dialogs.h"
#include "pm_gpi.h"
#include "pm_win.h"
#include "tkprint.h"

namespace {

// What the dialog edits: the five colours as indices 0-15 of the dialog's presentation space,
// the one being edited, and the swatch now checked (0 before the first).
struct DisplayDialog {
  HPS hps;
  LONG indices[5];
  LONG *editing;
  ULONG checkedSwatch;
};

// The swatches' accessible names: the default palette's colours by index.
const char *const kSwatchNames[16] = {"White",      "Blue",      "Red",       "Pink",      "Green",    "Cyan",
                                      "Yellow",     "Black",     "Dark grey", "Dark blue", "Dark red", "Dark pink",
                                      "Dark green", "Dark cyan", "Brown",     "Pale grey"};

// The colour slot each editing radio stands for (258 keeps the current choice: -1).
int colourOfRadio(USHORT id) {
  switch (id) {
    case DISPLAY_EDIT_BACKGROUND_ID:
      return COLOUR_BACKGROUND;
    case DISPLAY_EDIT_FACE_ID:
      return COLOUR_FACE;
    case DISPLAY_EDIT_HOUR_HAND_ID:
      return COLOUR_HOUR_HAND;
    case DISPLAY_EDIT_MINUTE_HAND_ID:
      return COLOUR_MINUTE_HAND;
    case DISPLAY_EDIT_MARKS_ID:
      return COLOUR_HOUR_MARKS;
    default:
      return -1;
  }
}

void initialise(HWND hwnd) {
  DisplayDialog *state = new DisplayDialog{WinGetPS(hwnd), {}, nullptr, 0};
  WinSetWindowPtr(hwnd, QWL_USER, state);
  CentreDialog(hwnd);
  for (int i = 0; i < 5; i++) state->indices[i] = GpiQueryColorIndex(state->hps, 0, Preferences.colours[i]);
  state->editing = &state->indices[COLOUR_BACKGROUND];
  for (int i = 0; i < 16; i++)
    WinSetAccessibleName(WinWindowFromID(hwnd, DISPLAY_SWATCH_FIRST_ID + i), kSwatchNames[i]);
  WinSendDlgItemMsg(hwnd, DISPLAY_EDIT_BACKGROUND_ID, BM_CLICK, MPFROMSHORT(TRUE), MPVOID);
  WinSendDlgItemMsg(hwnd, DISPLAY_DIGITAL_ID + (Preferences.analog != 0), BM_CLICK, MPFROMSHORT(TRUE), MPVOID);
  WinSendDlgItemMsg(hwnd, DISPLAY_12_HOUR_ID + (Preferences.use24Hour != 0), BM_CLICK, MPFROMSHORT(TRUE), MPVOID);
  WinSendDlgItemMsg(hwnd, DISPLAY_DATE_STYLE_ID + Preferences.dateStyle % 5, BM_CLICK, MPFROMSHORT(TRUE), MPVOID);
}

void inset(RECTL *rect, LONG by) { rect->xLeft += by, rect->yBottom += by, rect->xRight -= by, rect->yTop -= by; }

// A swatch: a frame in its colour, filled solid when it is the one checked.
void paintSwatch(USHORT id, const USERBUTTON *button) {
  RECTL rect;
  WinQueryWindowRect(button->hwnd, &rect);
  inset(&rect, 1);
  WinFillRect(button->hps, &rect, id - DISPLAY_SWATCH_FIRST_ID);
  if (WinSendMsg(button->hwnd, BM_QUERYCHECK, MPVOID, MPVOID)) return;
  inset(&rect, 4);
  WinFillRect(button->hps, &rect, SYSCLR_WINDOW);
}

void control(HWND hwnd, DisplayDialog *state, USHORT id, USHORT notify, MPARAM mp2) {
  if (id >= DISPLAY_EDIT_BACKGROUND_ID && id <= DISPLAY_EDIT_FACE_ID) {
    const int colour = colourOfRadio(id);
    if (colour >= 0) state->editing = &state->indices[colour];
    WinSendDlgItemMsg(hwnd, DISPLAY_SWATCH_FIRST_ID + *state->editing, BM_CLICK, MPFROMSHORT(TRUE), MPVOID);
  } else if (id >= DISPLAY_SWATCH_FIRST_ID && id <= DISPLAY_SWATCH_LAST_ID) {
    if (notify == BN_CLICKED) {
      *state->editing = id - DISPLAY_SWATCH_FIRST_ID;
      if (state->checkedSwatch) WinSendDlgItemMsg(hwnd, state->checkedSwatch, BM_SETCHECK, MPFROMSHORT(0), MPVOID);
      WinSendDlgItemMsg(hwnd, id, BM_SETCHECK, MPFROMSHORT(1), MPVOID);
      state->checkedSwatch = id;
    } else if (notify == BN_PAINT) {
      paintSwatch(id, (const USERBUTTON *)PVOIDFROMMP(mp2));
    }
  }
}

USHORT checkedIndex(HWND hwnd, ULONG firstId) {
  return (USHORT)SHORT1FROMMR(WinSendDlgItemMsg(hwnd, firstId, BM_QUERYCHECKINDEX, MPVOID, MPVOID));
}

void accept(HWND hwnd, DisplayDialog *state) {
  for (int i = 0; i < 5; i++) Preferences.colours[i] = GpiQueryRGBColor(state->hps, 0, state->indices[i]);
  WinInvalidateRect(HwndFrame, nullptr, TRUE);
  Preferences.dateStyle = checkedIndex(hwnd, DISPLAY_DATE_STYLE_ID);
  Preferences.analog = checkedIndex(hwnd, DISPLAY_DIGITAL_ID);
  Preferences.use24Hour = checkedIndex(hwnd, DISPLAY_12_HOUR_ID);
  WinDismissDlg(hwnd, DID_OK);
}

// The digital font through the print module's font dialog (outline fonts only). The font is
// taken at once, even when the dialog is then cancelled.
void chooseFont(HWND hwnd) {
  PFN proc = nullptr;
  if (!HmodPrint || DosQueryProcAddr(HmodPrint, 0, "GETFONTS", &proc) != NO_ERROR) {
    ErrorBox(5631);
    return;
  }
  PRINTSETUP setup;
  memset(&setup, 0, sizeof setup);
  // A routine of the module comes back as a generic pointer; void (*)(void) casts to any type.
  auto getFonts = reinterpret_cast<ULONG (*)(HWND, HWND, PPRINTSETUP, ULONG)>(reinterpret_cast<void (*)(void)>(proc));
  getFonts(HWND_DESKTOP, hwnd, &setup, 1);
  if (!setup.pFattrs) return;
  EncodeDigitalFont(setup.pFattrs, DigitalFontRecord);
  free(setup.pFattrs);
}

}  // namespace

MRESULT DisplaySettingsDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  DisplayDialog *state = (DisplayDialog *)WinQueryWindowPtr(hwnd, QWL_USER);
  switch (msg) {
    case WM_INITDLG:
      initialise(hwnd);
      return 0;
    case WM_CONTROL:
      control(hwnd, state, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1), mp2);
      return 0;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK:
          accept(hwnd, state);
          break;
        case DISPLAY_FONT_ID:
          chooseFont(hwnd);
          break;
        case DID_CANCEL:
          WinDismissDlg(hwnd, DID_CANCEL);
          break;
      }
      return 0;
    case WM_DESTROY:
      if (state) {
        WinReleasePS(state->hps);
        delete state;
        WinSetWindowPtr(hwnd, QWL_USER, nullptr);
      }
      break;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
