// The machine's fonts from QFontDatabase as FONTMETRICS records: GpiQueryFonts.
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <cstring>

#include "font_logical.h"

namespace {

// Decipoints (tenths of a point) given as the nominal size of every outline font: 120 is 12
// points.
constexpr int kOutlineNominalDecipoints = 120;

// Whether a style counts as the plain one, so the face name gets no style suffix; compared without
// regard to case, so "BOOK" counts too.
bool isRegularStyle(const QString &style) {
  static const char *const kRegular[] = {"Regular", "Normal", "Book", "Roman", "Medium", "Plain", ""};
  for (const char *r : kRegular)
    if (style.compare(QLatin1String(r), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Writes a name as UTF-8 into a FACESIZE field, cut at a whole character so it stays readable.
void copyName(CHAR *out, const QString &name) {
  QByteArray bytes;
  for (int i = 0; i < name.size();) {
    int units = name.at(i).isHighSurrogate() ? 2 : 1;
    QByteArray character = name.mid(i, units).toUtf8();
    // Copies whole characters only, taking a surrogate pair together, and never more than FACESIZE
    // - 1 bytes so the last byte stays zero; a three-byte character with two bytes left ends the
    // copy.
    if (bytes.size() + character.size() > FACESIZE - 1) break;
    bytes += character;
    i += units;
  }
  memset(out, 0, FACESIZE);
  memcpy(out, bytes.constData(), size_t(bytes.size()));
}

// A family as people know it: Qt names a family that several foundries make "Family [Foundry]".
QString withoutFoundry(const QString &family) {
  int bracket = family.indexOf(QLatin1String(" ["));
  // Only a " [" after the first character with "]" at the end counts: "Serif [X]" gives "Serif",
  // while "[X]" stays as it is.
  return bracket > 0 && family.endsWith(QLatin1Char(']')) ? family.left(bracket) : family;
}

std::vector<FontEntry> buildFontList() {
  std::vector<FontEntry> list;
  if (!qGuiApp) return list;
  for (const QString &family : QFontDatabase::families()) {
    if (QFontDatabase::isPrivateFamily(family)) continue;
    QString shown = withoutFoundry(family);
    for (const QString &style : QFontDatabase::styles(family)) {
      FontEntry e;
      e.family = family;
      e.shownFamily = shown;
      e.style = style;
      e.face = isRegularStyle(style) ? shown : shown + QLatin1Char(' ') + style;
      e.bold = QFontDatabase::bold(family, style);
      e.italic = QFontDatabase::italic(family, style);
      e.scalable = QFontDatabase::isScalable(family, style);
      if (e.scalable) {
        e.pointSize = kOutlineNominalDecipoints;
        // The match number is the entry's 1-based place in the list, so match n sits at list[n -
        // 1], which entryFor relies on.
        e.match = LONG(list.size()) + 1;
        list.push_back(e);
      } else {
        // A bitmap font gets one entry per listed size, each with its own match number; 12 points
        // becomes 120.
        for (int points : QFontDatabase::pointSizes(family, style)) {
          e.pointSize = points * 10;
          e.match = LONG(list.size()) + 1;
          list.push_back(e);
        }
      }
    }
  }
  return list;
}

// The metrics of one font at its nominal size, in pels of the display.
FONTMETRICS metricsOf(const FontEntry &e) {
  QFont font(e.family);
  font.setStyleName(e.style);
  font.setPointSizeF(e.pointSize / 10.0);
  FONTMETRICS m = fontMetricsOf(font, e.shownFamily, e.face, 1.0, 1.0);
  // fontMetricsOf derives the size fields from the pixel size; the entry's own decipoints replace
  // them.
  m.sNominalPointSize = SHORT(e.pointSize);
  // An outline font claims 10 to 32000 decipoints; a bitmap font only its one size.
  m.sMinimumPointSize = SHORT(e.scalable ? 10 : e.pointSize);
  m.sMaximumPointSize = SHORT(e.scalable ? 32000 : e.pointSize);
  m.fsDefn = e.scalable ? FM_DEFN_OUTLINE : 0;
  m.lMatch = e.match;
  return m;
}

bool nameMatches(const FontEntry &e, PCSZ name) {
  // A null or empty name matches every font, so GpiQueryFonts lists them all.
  if (!name || !*name) return true;
  QString wanted = QString::fromUtf8(name);
  return e.family.compare(wanted, Qt::CaseInsensitive) == 0 ||
         e.shownFamily.compare(wanted, Qt::CaseInsensitive) == 0 || e.face.compare(wanted, Qt::CaseInsensitive) == 0;
}

}  // namespace

FONTMETRICS fontMetricsOf(const QFont &font, const QString &family, const QString &face, double worldPerPelX,
                          double worldPerPelY) {
  QFontMetricsF fm(font);
  QFontInfo info(font);
  auto wx = [&](double pels) { return LONG(std::lround(pels * worldPerPelX)); };
  auto wy = [&](double pels) { return LONG(std::lround(pels * worldPerPelY)); };
  FONTMETRICS m;
  memset(&m, 0, sizeof m);
  copyName(m.szFamilyname, family);
  copyName(m.szFacename, face);
  m.usCodePage = 850;
  m.lEmHeight = wy(info.pixelSize());
  m.lXHeight = wy(fm.xHeight());
  m.lMaxAscender = wy(fm.ascent());
  m.lMaxDescender = wy(fm.descent());
  m.lLowerCaseAscent = m.lMaxAscender;
  m.lLowerCaseDescent = m.lMaxDescender;
  m.lMaxBaselineExt = m.lMaxAscender + m.lMaxDescender;
  // The part of the line height above the em, never negative: ascent 15 and descent 4 with em 16
  // give 3.
  m.lInternalLeading = std::max<LONG>(0, m.lMaxBaselineExt - m.lEmHeight);
  m.lExternalLeading = wy(fm.leading());
  m.lAveCharWidth = wx(fm.averageCharWidth());
  m.lMaxCharInc = wx(fm.maxWidth());
  m.lEmInc = wx(fm.horizontalAdvance(QLatin1Char('M')));
  m.usWeightClass = info.bold() ? 7 : 5;
  m.usWidthClass = 5;
  // Pels per metre times 0.0254 gives pels per inch: 3780 gives 96.
  m.sXDeviceRes = SHORT(std::lround(displayPelsPerMetreX() * 0.0254));
  m.sYDeviceRes = SHORT(std::lround(displayPelsPerMetreY() * 0.0254));
  m.sFirstChar = 32;
  m.sLastChar = 255;
  m.sDefaultChar = '?' - 32;
  // Decipoints from pixels: 16 pels at 96 pels per inch give 16 * 720 / 96 = 120; the divisor is
  // kept at least 1 so a zero resolution cannot divide by zero.
  m.sNominalPointSize = SHORT(std::lround(info.pixelSize() * 720.0 / std::max<SHORT>(1, m.sYDeviceRes)));
  m.sMinimumPointSize = m.sMaximumPointSize = m.sNominalPointSize;
  m.fsType = info.fixedPitch() ? FM_TYPE_FIXED : 0;
  m.fsDefn = FM_DEFN_OUTLINE;
  m.fsSelection = (info.italic() ? FM_SEL_ITALIC : 0) | (info.bold() ? FM_SEL_BOLD : 0) |
                  (font.underline() ? FM_SEL_UNDERSCORE : 0);
  m.lUnderscoreSize = wy(fm.lineWidth());
  m.lUnderscorePosition = wy(fm.underlinePos());
  m.lStrikeoutSize = m.lUnderscoreSize;
  m.lStrikeoutPosition = wy(fm.strikeOutPos());
  return m;
}

const std::vector<FontEntry> &fontList() {
  // Built once on the first call and kept; that call must come after the QGuiApplication exists,
  // or the list stays empty.
  static std::vector<FontEntry> list = buildFontList();
  return list;
}

// QFontDatabase families and styles as public fonts (the layer has no private ones).
LONG GpiQueryFonts(HPS hps, ULONG flOptions, PCSZ pszFacename, PLONG plReqFonts, LONG lMetricsLength,
                   PFONTMETRICS afmMetrics) {
  GPI_LOCKED;
  // A positive count needs an array and a record length; a count of zero with no array asks only
  // how many fonts there are.
  if (!psFromHandle(hps) || !plReqFonts || *plReqFonts < 0 || lMetricsLength < 0 ||
      (*plReqFonts > 0 && (!afmMetrics || lMetricsLength == 0)))
    return GPI_ALTERROR;
  std::vector<const FontEntry *> found;
  if (flOptions & QF_PUBLIC)
    for (const FontEntry &e : fontList())
      if (nameMatches(e, pszFacename)) found.push_back(&e);
  LONG wanted = std::min<LONG>(*plReqFonts, LONG(found.size()));
  // Records lie lMetricsLength bytes apart in the caller's array, and at most one FONTMETRICS is
  // copied into each, so shorter records get a cut copy.
  size_t length = std::min<size_t>(size_t(lMetricsLength), sizeof(FONTMETRICS));
  for (LONG i = 0; i < wanted; ++i) {
    FONTMETRICS m = metricsOf(*found[size_t(i)]);
    memcpy(reinterpret_cast<BYTE *>(afmMetrics) + size_t(i) * size_t(lMetricsLength), &m, length);
  }
  *plReqFonts = wanted;
  // The matching fonts not returned: 10 found and 2 asked copies 2 and answers 8.
  return LONG(found.size()) - wanted;
}
