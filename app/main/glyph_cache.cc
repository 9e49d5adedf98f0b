// Character images for the digital clock, drawn once per style into bitmaps and copied into place.
#include "main/glyph_cache.h"

#include <string.h>

#include "pm_win.h"

namespace {

// The local font identifier used for the style's font in the cache's own space. It is deleted and
// created again on each change of style.
const LONG kFontId = 100;

}  // namespace

BOOL32 GlyphCache::use(const GlyphStyle &style) {
  // The style is compared as raw bytes, which is why GlyphStyle must carry no padding. A cache
  // that is not ready always sets itself up again, so a failed setup is retried on the next call.
  if (ready_ && memcmp(&style, &style_, sizeof style) == 0) return TRUE;
  forget();
  // Zeroed advances are measured again in the new font. The count tells callers that any metrics
  // they keep for the old style are stale.
  memset(advances_, 0, sizeof advances_);
  styleChanges_++;
  ready_ = FALSE;
  style_ = style;
  // The memory device and its space are made once and kept across changes of style. Only release
  // destroys them.
  if (!hps_) {
    hdc_ = DevOpenDC(0, OD_MEMORY, "*", 0, nullptr, 0);
    SIZEL page = {0, 0};
    if (hdc_) hps_ = GpiCreatePS(0, hdc_, &page, PU_PELS | GPIT_MICRO | GPIA_ASSOC);
    if (!hps_) {
      // Closes a device that opened when the space could not be made, so that the next use tries
      // both again.
      release();
      return FALSE;
    }
  }
  // RGB mode, so that the style's colour and background are used directly as RGB values.
  GpiCreateLogColorTable(hps_, 0, LCOLF_RGB, 0, 0, nullptr);
  GpiSetCharSet(hps_, LCID_DEFAULT);
  GpiDeleteSetId(hps_, kFontId);
  FATTRS font = style.font;
  // A record length of 0 keeps LCID_DEFAULT. A font that cannot be created also leaves the default
  // set.
  if (font.usRecordLength != 0) {
    font.usRecordLength = sizeof font;
    if (GpiCreateLogFont(hps_, nullptr, kFontId, &font) != GPI_ERROR) GpiSetCharSet(hps_, kFontId);
  }
  GpiSetCharMode(hps_, style.charMode);
  SIZEF box = style.charBox;
  GpiSetCharBox(hps_, &box);
  ready_ = TRUE;
  return TRUE;
}

LONG GlyphCache::advance(CHAR ch) {
  // Indexed through UCHAR so that characters above 127 land in 128–255 and not at a negative
  // index. A result of 0, whether from a width of 0 or a failed query, is queried again on the
  // next call.
  LONG &known = advances_[(UCHAR)ch];
  if (known == 0 && ready_) {
    POINTL box[TXTBOX_COUNT];
    known = GpiQueryTextBox(hps_, 1, &ch, TXTBOX_COUNT, box) ? box[TXTBOX_CONCAT].x : 0;
  }
  return known;
}

void GlyphCache::measure(const CHAR *text, LONG count, RECTL *box) {
  if (ready_)
    WinDrawText(hps_, count, text, box, style_.colour, style_.background, DT_QUERYEXTENT | DT_CENTER | DT_VCENTER);
}

// Images are matched by character and by exact cell size. The same character in a cell of another
// size gets an image of its own.
BOOL32 GlyphCache::draw(HPS target, CHAR ch, const RECTL &cell) {
  const LONG width = cell.xRight - cell.xLeft, height = cell.yTop - cell.yBottom;
  if (!ready_ || width <= 0 || height <= 0) return FALSE;
  HBITMAP bitmap = 0;
  for (int k = 0; k < count_ && !bitmap; k++)
    if (glyphs_[k].ch == ch && glyphs_[k].width == width && glyphs_[k].height == height) bitmap = glyphs_[k].bitmap;
  if (!bitmap) bitmap = render(ch, width, height);
  if (!bitmap || GpiSetBitmap(hps_, bitmap) == HBM_ERROR) return FALSE;
  // The corners of the target cell and the source's lower-left corner: the bitmap, which is as
  // large as the cell, is copied unscaled.
  POINTL points[3] = {{cell.xLeft, cell.yBottom}, {cell.xRight, cell.yTop}, {0, 0}};
  return GpiBitBlt(target, hps_, 3, points, ROP_SRCCOPY, BBO_IGNORE) == GPI_OK;
}

// Draws `ch` as WinDrawText centres it in a cell of that size on the background; the text is
// clipped to the cell there too, so the image holds every pel the character changes.
HBITMAP GlyphCache::render(CHAR ch, LONG width, LONG height) {
  // A full table is emptied completely instead of being evicted one image at a time. The new image
  // then becomes entry 0.
  if (count_ == kMaxGlyphs) forget();
  BITMAPINFOHEADER2 info = {};
  info.cbFix = sizeof info;
  info.cx = (ULONG)width;
  info.cy = (ULONG)height;
  info.cPlanes = 1;
  info.cBitCount = 24;
  HBITMAP bitmap = GpiCreateBitmap(hps_, &info, 0, nullptr, nullptr);
  if (!bitmap) return 0;
  if (GpiSetBitmap(hps_, bitmap) == HBM_ERROR) {
    GpiDeleteBitmap(bitmap);
    return 0;
  }
  RECTL cell = {0, 0, width, height};
  // The fill comes first so that pels the character does not touch hold the background. A
  // character 0 therefore yields a plain background image.
  WinFillRect(hps_, &cell, style_.background);
  WinDrawText(hps_, 1, &ch, &cell, style_.colour, style_.background, DT_CENTER | DT_VCENTER);
  glyphs_[count_++] = {ch, width, height, bitmap};
  return bitmap;
}

void GlyphCache::forget() {
  // Unsets the bitmap from the space before the images are deleted, so none of them is still set
  // there.
  if (hps_) GpiSetBitmap(hps_, 0);
  for (int k = 0; k < count_; k++) GpiDeleteBitmap(glyphs_[k].bitmap);
  count_ = 0;
}

void GlyphCache::release() {
  forget();
  if (hps_) GpiDestroyPS(hps_);
  if (hdc_) DevCloseDC(hdc_);
  // Zeroed so that the next use opens a new device and space.
  hps_ = 0;
  hdc_ = 0;
  ready_ = FALSE;
}
