// Colours of the drawing services: the default colour table, RGB mode, system colours from the Qt palette, and the
// colour and mix attributes.
#include "color_table.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>

#include "gpi_space.h"

namespace {

// RGB of the default colour indices 0..15 (CLR_BACKGROUND .. CLR_PALEGRAY).
constexpr LONG kDefaultTable[16] = {
    0xFFFFFF,  // CLR_BACKGROUND
    0x0000FF,  // CLR_BLUE
    0xFF0000,  // CLR_RED
    0xFF00FF,  // CLR_PINK
    0x00FF00,  // CLR_GREEN
    0x00FFFF,  // CLR_CYAN
    0xFFFF00,  // CLR_YELLOW
    0x000000,  // CLR_NEUTRAL
    0x808080,  // CLR_DARKGRAY
    0x000080,  // CLR_DARKBLUE
    0x800000,  // CLR_DARKRED
    0x800080,  // CLR_DARKPINK
    0x008000,  // CLR_DARKGREEN
    0x008080,  // CLR_DARKCYAN
    0x808000,  // CLR_BROWN
    0xCCCCCC,  // CLR_PALEGRAY
};

struct SysColorRole {
  LONG sysColor;
  QPalette::ColorRole role;
  LONG fallback;  // without an application palette
};

constexpr SysColorRole kSysColorRoles[] = {
    {SYSCLR_BUTTONDARK, QPalette::Dark, 0x808080},
    {SYSCLR_BUTTONLIGHT, QPalette::Light, 0xFFFFFF},
    {SYSCLR_BUTTONMIDDLE, QPalette::Button, 0xEFEFEF},
    {SYSCLR_HILITEFOREGROUND, QPalette::HighlightedText, 0xFFFFFF},
    {SYSCLR_HILITEBACKGROUND, QPalette::Highlight, 0x308CC6},
    {SYSCLR_WINDOWSTATICTEXT, QPalette::WindowText, 0x000000},
    {SYSCLR_WINDOWTEXT, QPalette::Text, 0x000000},
    {SYSCLR_DIALOGBACKGROUND, QPalette::Window, 0xEFEFEF},
    {SYSCLR_MENUTEXT, QPalette::ButtonText, 0x000000},
    {SYSCLR_WINDOW, QPalette::Base, 0xFFFFFF},
    {SYSCLR_WINDOWFRAME, QPalette::Shadow, 0x767676},
    {SYSCLR_MENU, QPalette::Window, 0xEFEFEF},
    {SYSCLR_BACKGROUND, QPalette::Window, 0xEFEFEF},
    {SYSCLR_ENTRYFIELD, QPalette::Base, 0xFFFFFF},
};

constexpr LONG kFirstSysColor = -SYSCLR_CSYSCOLORS;
constexpr LONG kLastSysColor = -6;

LONG distanceSquared(LONG a, LONG b) {
  LONG dr = ((a >> 16) & 0xFF) - ((b >> 16) & 0xFF);
  LONG dg = ((a >> 8) & 0xFF) - ((b >> 8) & 0xFF);
  LONG db = (a & 0xFF) - (b & 0xFF);
  return dr * dr + dg * dg + db * db;
}

bool validMix(LONG mix) {
  return mix == FM_DEFAULT || mix == FM_OR || mix == FM_OVERPAINT || mix == FM_XOR || mix == FM_LEAVEALONE ||
         mix == FM_AND || mix == FM_INVERT;
}

}  // namespace

bool defaultColorRgb(LONG index, LONG *rgb) {
  if (index == CLR_WHITE)
    *rgb = 0xFFFFFF;
  else if (index == CLR_BLACK)
    *rgb = 0x000000;
  else if (index >= 0 && index < 16)
    *rgb = kDefaultTable[index];
  else
    return false;
  return true;
}

bool sysColorRgb(LONG sysColor, LONG *rgb) {
  if (sysColor < kFirstSysColor || sysColor > kLastSysColor) return false;
  // A system colour without a role of its own reads as the window background.
  SysColorRole chosen = {sysColor, QPalette::Window, 0xEFEFEF};
  for (const SysColorRole &r : kSysColorRoles)
    if (r.sysColor == sysColor) chosen = r;
  *rgb = qGuiApp ? LONG(QGuiApplication::palette().color(chosen.role).rgb() & 0xFFFFFF) : chosen.fallback;
  return true;
}

bool indexColorRgb(LONG index, LONG *rgb) {
  if (index == CLR_DEFAULT) return defaultColorRgb(CLR_NEUTRAL, rgb);
  if (index == CLR_TRUE) return defaultColorRgb(CLR_WHITE, rgb);
  if (index == CLR_FALSE) return defaultColorRgb(CLR_BLACK, rgb);
  return defaultColorRgb(index, rgb) || sysColorRgb(index, rgb);
}

void psResetColorTable(PresSpace &ps) {
  ps.rgbMode = false;
  for (LONG i = 0; i < 16; ++i) defaultColorRgb(i, &ps.logTable[i]);
  std::fill(ps.logTable + 16, ps.logTable + 256, ps.logTable[CLR_NEUTRAL]);  // every space gets one: kept cheap
}

bool psColorToRgb(const PresSpace &ps, LONG color, LONG *rgb) {
  if (color == CLR_DEFAULT) {
    *rgb = ps.logTable[CLR_NEUTRAL];  // in either mode
    return true;
  }
  if (color < 0) return indexColorRgb(color, rgb);
  if (ps.rgbMode) {
    if (color > 0xFFFFFF) return false;
    *rgb = color;
    return true;
  }
  if (color > 255) return false;
  *rgb = ps.logTable[color];
  return true;
}

// Loads the colour table or switches to RGB mode; plain bookkeeping, Qt only sees RGB values.
BOOL GpiCreateLogColorTable(HPS hps, ULONG flOptions, LONG lFormat, LONG lStart, LONG lCount, PLONG alTable) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || lCount < 0 || (lCount > 0 && !alTable)) return FALSE;
  if (flOptions & LCOL_RESET) psResetColorTable(*ps);
  switch (lFormat) {
    case LCOLF_RGB:
      ps->rgbMode = true;
      return TRUE;
    case LCOLF_DEFAULT:
      ps->rgbMode = false;
      for (LONG i = 0; i < 16; ++i) defaultColorRgb(i, &ps->logTable[i]);
      return TRUE;
    case LCOLF_CONSECRGB:
      if (lStart < 0 || lStart + lCount > 256) return FALSE;
      ps->rgbMode = false;
      for (LONG i = 0; i < lCount; ++i) ps->logTable[lStart + i] = alTable[i] & 0xFFFFFF;
      return TRUE;
    case LCOLF_INDRGB:
      if (lCount % 2) return FALSE;
      for (LONG i = 0; i < lCount; i += 2)
        if (alTable[i] < 0 || alTable[i] > 255) return FALSE;
      ps->rgbMode = false;
      for (LONG i = 0; i < lCount; i += 2) ps->logTable[alTable[i]] = alTable[i + 1] & 0xFFFFFF;
      return TRUE;
    default:
      return FALSE;
  }
}

// Reads the colour table (or the palette for system colours).
LONG GpiQueryRGBColor(HPS hps, ULONG /*flOptions*/, LONG lColorIndex) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  LONG rgb = 0;
  if (!ps || !psColorToRgb(*ps, lColorIndex, &rgb)) return GPI_ALTERROR;
  return rgb;
}

// Nearest entry of the colour table by squared RGB distance; Qt is not involved.
LONG GpiQueryColorIndex(HPS hps, ULONG /*flOptions*/, LONG lRgbColor) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || lRgbColor < 0 || lRgbColor > 0xFFFFFF) return GPI_ALTERROR;
  if (ps->rgbMode) return lRgbColor;
  LONG best = 0;
  for (LONG i = 1; i < 16; ++i)
    if (distanceSquared(ps->logTable[i], lRgbColor) < distanceSquared(ps->logTable[best], lRgbColor)) best = i;
  return best;
}

// Colour attributes are kept on the space and turned into a QColor when a shape is drawn.
BOOL GpiSetColor(HPS hps, LONG lColor) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  LONG rgb;
  if (!ps || (lColor != CLR_DEFAULT && !psColorToRgb(*ps, lColor, &rgb))) return FALSE;
  ps->color = lColor;
  return TRUE;
}

LONG GpiQueryColor(HPS hps) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  return ps ? ps->color : CLR_NOINDEX;
}

BOOL GpiSetBackColor(HPS hps, LONG lColor) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  LONG rgb;
  if (!ps || (lColor != CLR_DEFAULT && !psColorToRgb(*ps, lColor, &rgb))) return FALSE;
  ps->backColor = lColor;
  return TRUE;
}

LONG GpiQueryBackColor(HPS hps) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  return ps ? ps->backColor : CLR_NOINDEX;
}

// Mixes are applied by psPaintShape: overpaint with QPainter, the combining mixes per pel.
BOOL GpiSetMix(HPS hps, LONG lMixMode) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || !validMix(lMixMode)) return FALSE;
  ps->mix = lMixMode == FM_DEFAULT ? FM_OVERPAINT : lMixMode;
  return TRUE;
}

LONG GpiQueryMix(HPS hps) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  return ps ? ps->mix : FM_ERROR;
}

// The back mix decides whether text cells get the background colour (BM_OVERPAINT) or not.
BOOL GpiSetBackMix(HPS hps, LONG lMixMode) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || (lMixMode != BM_DEFAULT && lMixMode != BM_OR && lMixMode != BM_OVERPAINT && lMixMode != BM_LEAVEALONE))
    return FALSE;
  ps->backMix = lMixMode == BM_DEFAULT ? BM_LEAVEALONE : lMixMode;
  return TRUE;
}

LONG GpiQueryBackMix(HPS hps) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  return ps ? ps->backMix : BM_ERROR;
}

// System colours from QGuiApplication::palette(); a value that is no system colour answers 0.
LONG WinQuerySysColor(HWND /*hwndDesktop*/, LONG clr, LONG /*lReserved*/) {
  LONG rgb = 0;
  return sysColorRgb(clr, &rgb) ? rgb : 0;
}
