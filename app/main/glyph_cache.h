// Character images for the digital clock: drawn once per font, size and colours, then copied into place.
#pragma once
#include "pm_gpi.h"

// Everything that changes how a character cell looks. Compared byte by byte (no padding), so
// start from a zeroed value.
struct GlyphStyle {
  FATTRS font;      // usRecordLength 0: the default font
  SIZEF charBox;    // in pels
  LONG charMode;    // CM_MODE*
  LONG colour;      // text, RGB
  LONG background;  // RGB
};
static_assert(sizeof(GlyphStyle) == sizeof(FATTRS) + sizeof(SIZEF) + 3 * sizeof(LONG), "GlyphStyle has padding");

// The images live in bitmaps of a memory space of the cache's own, one bitmap for each character
// and cell size asked for; the space draws in the style's font, so the cache also answers that
// font's advances and text extents. Main thread only.
class GlyphCache {
 public:
  // Keeps the images when `style` is the style they were drawn in; otherwise forgets them all and
  // sets the space up for the new style. False when the space cannot be made.
  BOOL32 use(const GlyphStyle &style);
  // The advance of `ch` in the style's font, in pels.
  LONG advance(CHAR ch);
  // The rectangle WinDrawText answers for text centred in `box` (DT_QUERYEXTENT) in the style's font.
  void measure(const CHAR *text, LONG count, RECTL *box);
  // Copies into `cell` (device pels of `target`) the image of `ch` centred in a cell of that size
  // on the background and clipped to it, as WinDrawText draws it there; the image is drawn first
  // when the cache has none for this character and cell size. A character 0 gives the background.
  BOOL32 draw(HPS target, CHAR ch, const RECTL &cell);
  // Frees the images and the space (before the window system ends); the next use makes them again.
  void release();
  // Counts the changes of style: a caller keeping metrics of the style compares it.
  ULONG styleChanges() const { return styleChanges_; }

 private:
  struct Glyph {
    CHAR ch;
    LONG width, height;
    HBITMAP bitmap;
  };
  HBITMAP render(CHAR ch, LONG width, LONG height);
  void forget();  // frees the images

  static const int kMaxGlyphs = 48;  // more images than a clock needs: start afresh
  GlyphStyle style_ = {};
  BOOL32 ready_ = FALSE;
  HDC hdc_ = 0;
  HPS hps_ = 0;
  Glyph glyphs_[kMaxGlyphs] = {};
  int count_ = 0;
  LONG advances_[256] = {};  // 0: not measured yet
  ULONG styleChanges_ = 0;
};
