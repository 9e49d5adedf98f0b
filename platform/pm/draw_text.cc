// Text: GpiCharStringAt, GpiCharString, GpiQueryTextBox and WinDrawText on QPainter::drawText.
#include <QFontMetricsF>
#include <cmath>
#include <cstring>

#include "font_logical.h"

namespace {

QString textOf(PCSZ chars, LONG count) { return QString::fromUtf8(chars, int(count)); }

// Width and vertical extent of a string in device pels, character box scale applied.
struct TextExtent {
  double width;
  int ascent;
  int descent;
};

// Measuring shapes the whole string, and a clock measures the same few strings every second, so
// the last extents measured are kept by font and text (callers hold the drawing lock).
TextExtent extentOf(const TextFont &tf, const QString &text) {
  struct Measured {
    bool used = false;
    QFont font;
    QString text;
    TextExtent unscaled;
  };
  static Measured recent[32];
  static size_t next = 0;
  for (const Measured &m : recent)
    if (m.used && m.text == text && m.font == tf.font)
      return {m.unscaled.width * tf.scaleX, m.unscaled.ascent, m.unscaled.descent};
  QFontMetricsF fm(tf.font);
  TextExtent unscaled = {fm.horizontalAdvance(text), int(std::ceil(fm.ascent())), int(std::ceil(fm.descent()))};
  recent[next] = {true, tf.font, text, unscaled};
  next = (next + 1) % std::size(recent);
  return {unscaled.width * tf.scaleX, unscaled.ascent, unscaled.descent};
}

// Draws text with its baseline's left end at a device point (y up), in rgb and the space's mix;
// under an exclusive-or mix the glyphs are drawn without smoothing so a second draw removes them.
// mnemonic is the index of a character to underline, or -1. With a back colour the text cell is
// filled first.
void drawTextAt(PresSpace &ps, const TextFont &tf, QPointF device, const QString &text, QRgb rgb, const QRgb *back,
                int mnemonic, const QRect *within, bool halftone) {
  Surface surface = psSurface(ps);
  if (!surface.device || text.isEmpty() || ps.mix == FM_LEAVEALONE) return;
  TextExtent extent = extentOf(tf, text);
  QPointF baseline(std::round(device.x()), surface.height - std::round(device.y()));
  QFontMetricsF fm(tf.font);
  bool combining = isCombiningMix(ps.mix);
  QFont font = tf.font;
  if (combining) font.setStyleStrategy(QFont::NoAntialias);

  QRegion clip = within ? surface.clip & *within : surface.clip;
  auto paint = [&](QPainter &p, QColor color, QPointF origin) {
    p.setClipRegion(clip.translated(-(baseline - origin).toPoint()));
    if (halftone) p.setOpacity(0.5);
    p.translate(origin);
    p.scale(tf.scaleX, 1.0);
    if (tf.hollow) {
      QPainterPath glyphs;
      glyphs.addText(QPointF(0, 0), font, text);
      p.strokePath(glyphs, QPen(color, 0));
    } else {
      p.setFont(font);
      p.setPen(color);
      p.drawText(QPointF(0, 0), text);
    }
    if (mnemonic >= 0 && mnemonic < text.size()) {
      double x0 = fm.horizontalAdvance(text.left(mnemonic));
      double x1 = x0 + fm.horizontalAdvance(text.mid(mnemonic, 1));
      double y = std::max(1.0, fm.underlinePos());
      p.fillRect(QRectF(x0, y, x1 - x0, std::max(1.0, fm.lineWidth())), color);
    }
  };

  if (back) {
    SurfacePainter p(surface);
    p->setClipRegion(clip);
    p->fillRect(QRectF(baseline.x(), baseline.y() - extent.ascent, extent.width, extent.ascent + extent.descent),
                QColor::fromRgb(*back));
  }
  if (!combining) {
    SurfacePainter p(surface);
    paint(*p, QColor::fromRgb(rgb), baseline);
  } else {
    // Glyph coverage into a mask, then combined pel by pel as shapes are.
    QRect bounds(int(baseline.x()) - 1, int(baseline.y()) - extent.ascent - 1, int(std::ceil(extent.width)) + 2,
                 extent.ascent + extent.descent + 2);
    QImage mask(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
      QPainter m(&mask);
      paint(m, Qt::white, baseline - bounds.topLeft());
    }
    psCombineMask(ps, surface, mask, bounds.topLeft(), rgb);
  }
  // Glyphs may reach past their advance (italics, overhangs): half the line height either side.
  int lineHeight = extent.ascent + extent.descent;
  QRect reach(int(baseline.x()) - lineHeight / 2 - 2, int(baseline.y()) - extent.ascent - 2,
              int(std::ceil(extent.width)) + lineHeight + 4, lineHeight + 4);
  psNotifyDrawn(ps, reach & clip.boundingRect());
}

// A string at a world point in the space's colours, each character at its own advance when
// advances are given (world units), clipped to `within` (Qt pixels) when set; answers where the
// next string would start.
POINTL charStringAt(PresSpace &ps, const TextFont &tf, POINTL start, const QString &text, const LONG *advances,
                    const QRect *within) {
  QRgb back = QRgb(psBackgroundRgb(ps));
  const QRgb *cell = ps.backMix == BM_OVERPAINT ? &back : nullptr;
  QRgb fore = QRgb(psForegroundRgb(ps));
  if (!advances) {
    drawTextAt(ps, tf, psWorldToDevice(ps, start.x, start.y), text, fore, cell, -1, within, false);
    return {start.x + LONG(std::lround(psDeviceToPageX(ps, extentOf(tf, text).width))), start.y};
  }
  POINTL at = start;
  for (int i = 0; i < text.size(); ++i) {
    drawTextAt(ps, tf, psWorldToDevice(ps, at.x, at.y), text.mid(i, 1), fore, cell, -1, within, false);
    at.x += advances[i];
  }
  return at;
}

// Removes the '~' marks of a mnemonic text; answers the index of the marked character or -1.
int stripMnemonic(QString &text) {
  int marked = -1;
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] != QLatin1Char('~')) continue;
    text.remove(i, 1);
    if (i < text.size() && text[i] == QLatin1Char('~')) continue;  // "~~" is a plain '~'
    if (marked < 0) marked = i;
  }
  return marked;
}

}  // namespace

// QPainter::drawText at the mapped start point; the current position moves past the text.
LONG GpiCharStringAt(HPS hps, PPOINTL pptlStart, LONG lCount, PCSZ pchString) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || !pptlStart || lCount < 0 || (lCount > 0 && !pchString)) return GPI_ERROR;
  ps->current = charStringAt(*ps, psTextFont(*ps), *pptlStart, textOf(pchString, lCount), nullptr, nullptr);
  return GPI_OK;
}

LONG GpiCharString(HPS hps, LONG lCount, PCSZ pchString) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps) return GPI_ERROR;
  POINTL start = ps->current;
  return GpiCharStringAt(hps, &start, lCount, pchString);
}

// GpiCharStringAt with a world rectangle to fill first (CHS_OPAQUE) or clip to (CHS_CLIP), and
// per-character advances (CHS_VECTOR).
LONG GpiCharStringPosAt(HPS hps, PPOINTL pptlStart, PRECTL prclRect, ULONG flOptions, LONG lCount, PCSZ pchString,
                        PLONG alAdx) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || lCount < 0 || (lCount > 0 && !pchString) || ((flOptions & (CHS_OPAQUE | CHS_CLIP)) && !prclRect) ||
      ((flOptions & CHS_VECTOR) && !alAdx))
    return GPI_ERROR;
  POINTL start = pptlStart ? *pptlStart : ps->current;
  QString text = textOf(pchString, lCount);
  TextFont tf = psTextFont(*ps);
  if (flOptions & CHS_UNDERSCORE) tf.font.setUnderline(true);
  if (flOptions & CHS_STRIKEOUT) tf.font.setStrikeOut(true);
  Surface surface = psSurface(*ps);
  QRect box;
  if (prclRect && surface.device) {
    QRectF r = psWorldToDeviceTransform(*ps).mapRect(
        QRectF(QPointF(prclRect->xLeft, prclRect->yBottom), QPointF(prclRect->xRight, prclRect->yTop)));
    QPointF low = toPel(r.topLeft()), high = toPel(r.bottomRight());  // y up: top() is the lower edge
    RECTL device = {LONG(low.x()), LONG(low.y()), LONG(high.x()), LONG(high.y())};
    box = deviceRectToQt(device, surface.height);
  }
  if ((flOptions & CHS_OPAQUE) && surface.device) {
    SurfacePainter(surface)->fillRect(box, QColor::fromRgb(QRgb(psBackgroundRgb(*ps))));
    psNotifyDrawn(*ps, box);
  }
  POINTL end = charStringAt(*ps, tf, start, text, (flOptions & CHS_VECTOR) ? alAdx : nullptr,
                            (flOptions & CHS_CLIP) ? &box : nullptr);
  if (!(flOptions & CHS_LEAVEPOS)) ps->current = end;
  return GPI_OK;
}

// QFontMetricsF ascent, descent and advance, turned into world units.
BOOL GpiQueryTextBox(HPS hps, LONG lCount1, PCSZ pchString, LONG lCount2, PPOINTL aptlPoints) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || lCount1 < 0 || (lCount1 > 0 && !pchString) || lCount2 < 0 || lCount2 > TXTBOX_COUNT ||
      (lCount2 > 0 && !aptlPoints))
    return FALSE;
  TextExtent e = extentOf(psTextFont(*ps), textOf(pchString, lCount1));
  LONG width = std::lround(psDeviceToPageX(*ps, e.width));
  LONG top = std::lround(psDeviceToPageY(*ps, e.ascent));
  LONG bottom = -std::lround(psDeviceToPageY(*ps, e.descent));
  const POINTL box[TXTBOX_COUNT] = {{0, top}, {0, bottom}, {width, top}, {width, bottom}, {width, 0}};
  memcpy(aptlPoints, box, sizeof(POINTL) * size_t(lCount2));
  return TRUE;
}

// One line of text aligned in a window rectangle: QFontMetricsF for the layout, drawText for
// the glyphs, clipped to the rectangle.
LONG WinDrawText(HPS hps, LONG cchText, PCSZ pchText, PRECTL prcl, LONG clrFore, LONG clrBack, ULONG flCmd) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || !prcl || !pchText || !rectInRange(*prcl)) return 0;
  LONG length = cchText < 0 ? LONG(strlen(pchText)) : LONG(strnlen(pchText, size_t(cchText)));
  // One line only: the text ends at a line end, which counts as drawn.
  LONG lineLength = 0;
  while (lineLength < length && pchText[lineLength] != '\r' && pchText[lineLength] != '\n') ++lineLength;
  LONG consumed = lineLength < length ? lineLength + 1 : lineLength;

  LONG fore = clrFore, back = clrBack;
  if (flCmd & DT_TEXTATTRS) fore = ps->color, back = ps->backColor;
  LONG foreRgb = 0, backRgb = 0;
  if (fore == CLR_DEFAULT)
    foreRgb = psForegroundRgb(*ps);
  else if (!psColorToRgb(*ps, fore, &foreRgb))
    return 0;
  if (back == CLR_DEFAULT)
    backRgb = psBackgroundRgb(*ps);
  else if (!psColorToRgb(*ps, back, &backRgb))
    return 0;

  TextFont tf = psTextFont(*ps);
  if (flCmd & DT_UNDERSCORE) tf.font.setUnderline(true);
  if (flCmd & DT_STRIKEOUT) tf.font.setStrikeOut(true);
  QString text = textOf(pchText, lineLength);
  int mnemonic = (flCmd & DT_MNEMONIC) ? stripMnemonic(text) : -1;
  double boxWidth = prcl->xRight - prcl->xLeft;

  // Word break: the longest run of whole words that fits, at least the first word; the blanks
  // after it count as drawn so the caller's next call starts at a word.
  if ((flCmd & DT_WORDBREAK) && extentOf(tf, text).width > boxWidth) {
    auto shown = [&](LONG bytes, int *marked) {
      QString part = textOf(pchText, bytes);
      *marked = (flCmd & DT_MNEMONIC) ? stripMnemonic(part) : -1;
      return part;
    };
    LONG fit = 0;
    for (LONG end = 1; end <= lineLength; ++end) {
      if (end < lineLength && pchText[end] != ' ') continue;
      int unused;
      if (fit > 0 && extentOf(tf, shown(end, &unused)).width > boxWidth) break;
      fit = end;
    }
    consumed = fit;
    while (consumed < length && pchText[consumed] == ' ') ++consumed;
    text = shown(fit, &mnemonic);
  }

  TextExtent e = extentOf(tf, text);
  double x = prcl->xLeft;
  if (flCmd & DT_CENTER)
    x = prcl->xLeft + (boxWidth - e.width) / 2;
  else if (flCmd & DT_RIGHT)
    x = prcl->xRight - e.width;
  double baseline = prcl->yTop - e.ascent;
  if (flCmd & DT_VCENTER)
    baseline = prcl->yBottom + (prcl->yTop - prcl->yBottom - (e.ascent + e.descent)) / 2.0 + e.descent;
  else if (flCmd & DT_BOTTOM)
    baseline = prcl->yBottom + e.descent;
  x = std::floor(x);
  baseline = std::floor(baseline);

  if (flCmd & DT_QUERYEXTENT) {
    *prcl = {LONG(x), LONG(baseline) - e.descent, LONG(std::ceil(x + e.width)), LONG(baseline) + e.ascent};
    return consumed;
  }
  Surface surface = psSurface(*ps);
  if (!surface.device) return consumed;
  QRect clip = deviceRectToQt(*prcl, surface.height);
  if (flCmd & DT_ERASERECT) {
    SurfacePainter(surface)->fillRect(clip, QColor::fromRgb(QRgb(backRgb)));
    psNotifyDrawn(*ps, clip);
  }
  QRgb cell = QRgb(backRgb);
  drawTextAt(*ps, tf, QPointF(x, baseline), text, QRgb(foreRgb), ps->backMix == BM_OVERPAINT ? &cell : nullptr,
             mnemonic, &clip, flCmd & DT_HALFTONE);
  return consumed;
}
