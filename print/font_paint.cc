// Painting of the font dialog: its background, the style labels each in its own style beside its box, and the sample in
// the chosen attributes.
#include <stdlib.h>
#include <string.h>

#include "font_dlg.h"
#include "print_ids.h"

#define PAINT_LCID 1         // the logical font each piece of text is drawn in
#define LABEL_BOX_TWIPS 520  // the labels' character box: 26 points

// A control's rectangle in the dialog's device pels.
static RECTL ControlRect(HWND hwnd, USHORT id) {
  SWP swp = {};
  WinQueryWindowPos(WinWindowFromID(hwnd, id), &swp);
  return {swp.x, swp.y, swp.x + swp.cx, swp.y + swp.cy};
}

// Text whose baseline starts at a device point, in a logical font made from *fat with a square
// character box of `twips`.
static void DrawText(HPS hps, const FATTRS *fat, LONG twips, POINTL device, PCSZ text) {
  FATTRS font = *fat;
  if (GpiCreateLogFont(hps, NULL, PAINT_LCID, &font) == GPI_ERROR) return;
  GpiSetCharSet(hps, PAINT_LCID);
  SIZEF box = {MAKEFIXED(twips, 0), MAKEFIXED(twips, 0)};
  GpiSetCharBox(hps, &box);
  GpiConvert(hps, CVTC_DEVICE, CVTC_WORLD, 1, &device);
  GpiCharStringAt(hps, &device, (LONG)strlen(text), text);
  GpiSetCharSet(hps, LCID_DEFAULT);
  GpiDeleteSetId(hps, PAINT_LCID);
}

// Each box's name in the style it stands for, from the box's right edge on its bottom line.
static void DrawLabels(HWND hwnd, HPS hps, const FONTDLG *dlg) {
  static const struct {
    USHORT id;
    USHORT selection;
    const char *text;
  } kLabels[] = {{FONTS_BOLD, FATTR_SEL_BOLD, "BOLD"},
                 {FONTS_ITALIC, FATTR_SEL_ITALIC, "Italic"},
                 {FONTS_UNDERSCORE, FATTR_SEL_UNDERSCORE, "Underscore"},
                 {FONTS_STRIKEOUT, FATTR_SEL_STRIKEOUT, "Strikeout"},
                 {FONTS_OUTLINE, FATTR_SEL_OUTLINE, "Outline"}};
  FATTRS fat = {};
  fat.usRecordLength = sizeof fat;
  memcpy(fat.szFacename, dlg->labelFont.szFacename, FACESIZE);
  fat.lMatch = dlg->labelFont.lMatch;
  fat.fsFontUse = FATTR_FONTUSE_OUTLINE;
  GpiSetColor(hps, SYSCLR_WINDOWSTATICTEXT);
  for (const auto &label : kLabels) {
    RECTL box = ControlRect(hwnd, label.id);
    fat.fsSelection = label.selection;
    DrawText(hps, &fat, LABEL_BOX_TWIPS, {box.xRight, box.yBottom}, label.text);
  }
}

// "abcdABCD" in black on white inside the sample box, clipped to it less its frame and title.
static void DrawSample(HWND hwnd, HPS hps, const FONTDLG *dlg) {
  RECTL box = ControlRect(hwnd, FONTS_SAMPLE);
  RECTL inner = {box.xLeft + 4, box.yBottom + 4, box.xRight - 4, box.yTop - 16};
  HRGN region = GpiCreateRegion(hps, 1, &inner);
  HRGN previous = 0;
  GpiSetClipRegion(hps, region, &previous);
  WinFillRect(hps, &inner, CLR_WHITE);
  LONG twips = (LONG)(dlg->requested / 10) * 20;
  POINTL height[2] = {{0, 0}, {0, twips}};
  GpiConvert(hps, CVTC_WORLD, CVTC_DEVICE, 2, height);
  LONG charHeight = height[1].y - height[0].y;
  GpiSetColor(hps, CLR_BLACK);
  DrawText(hps, &dlg->fat, twips, {inner.xLeft, LONG(labs(box.yTop - charHeight) / 2)}, "abcdABCD");
  GpiSetClipRegion(hps, previous, NULL);
  GpiDestroyRegion(hps, region);
}

// The page is in twips, as the character boxes are given.
void PaintFontDialog(HWND hwnd, const FONTDLG *dlg) {
  RECTL all;
  HPS hps = WinBeginPaint(hwnd, 0, &all);
  if (!hps) return;
  WinFillRect(hps, &all, SYSCLR_DIALOGBACKGROUND);
  if (dlg) {
    SIZEL page = {0, 0};
    GpiSetPS(hps, &page, PU_TWIPS);
    DrawLabels(hwnd, hps, dlg);
    DrawSample(hwnd, hps, dlg);
  }
  WinEndPaint(hps);
}
