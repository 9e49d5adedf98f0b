// Inside the drawing services: the font list from QFontDatabase and the QFont a presentation space draws text with.
#pragma once
#include <QFont>
#include <QString>
#include <vector>

#include "gpi_space.h"

// One font of the list GpiQueryFonts answers: a family and style of QFontDatabase.
struct FontEntry {
  QString family;       // Qt's name, with " [Foundry]" when several foundries make it
  QString shownFamily;  // the family without its foundry: the name callers see
  QString style;
  QString face;  // shownFamily, plus the style unless it is the regular one
  bool bold = false;
  bool italic = false;
  bool scalable = true;  // outline font; otherwise one entry per available size
  int pointSize = 0;     // decipoints: the size of a bitmap font, 120 for outline fonts
  LONG match = 0;        // 1-based position in the list, the FATTRS match number
};

// The fonts of the machine in a stable order; empty without a QGuiApplication. Built on first use.
const std::vector<FontEntry> &fontList();

// The metrics of a Qt font under the given names, lengths turned from pels into world units by
// the factors (1 for pels). Match number 0; nominal size from the pixel size.
FONTMETRICS fontMetricsOf(const QFont &font, const QString &family, const QString &face, double worldPerPelX,
                          double worldPerPelY);

// The font text is drawn with now in a space: sized in device pels, and the horizontal scale the
// character box (or a fixed-size font's average width) asks for, 1 when none does.
struct TextFont {
  QFont font;
  double scaleX = 1.0;
  bool hollow = false;  // FATTR_SEL_OUTLINE: glyph outlines only
};
TextFont psTextFont(const PresSpace &ps);
