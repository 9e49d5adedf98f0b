// Logical fonts of a presentation space: FATTRS to QFont, the character box and mode, and the current font's metrics.
#include "font_logical.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <cstring>

namespace {

QFont systemFont() { return qGuiApp ? QGuiApplication::font() : QFont(); }

double systemFontPels() {
  QFontInfo info(systemFont());
  return info.pixelSize() > 0 ? info.pixelSize() : 13;
}

// The font entry a FATTRS names: its match number when that font has the face name, else the
// first font with the face name (either without regard to case); null when none has it.
const FontEntry *entryFor(const FATTRS &fat) {
  QString face = QString::fromUtf8(fat.szFacename, int(strnlen(fat.szFacename, FACESIZE)));
  const std::vector<FontEntry> &list = fontList();
  if (fat.lMatch > 0 && size_t(fat.lMatch) <= list.size()) {
    const FontEntry &e = list[size_t(fat.lMatch) - 1];
    if (face.isEmpty() || e.face.compare(face, Qt::CaseInsensitive) == 0) return &e;
  }
  for (const FontEntry &e : list)
    if (e.face.compare(face, Qt::CaseInsensitive) == 0 || e.family.compare(face, Qt::CaseInsensitive) == 0 ||
        e.shownFamily.compare(face, Qt::CaseInsensitive) == 0)
      return &e;
  return nullptr;
}

QFont fontFor(const FATTRS &fat) {
  QFont font = systemFont();
  if (const FontEntry *e = entryFor(fat)) {
    font.setFamily(e->family);
    font.setStyleName(e->style);
  } else if (fat.szFacename[0]) {
    font.setFamily(QString::fromUtf8(fat.szFacename, int(strnlen(fat.szFacename, FACESIZE))));  // Qt substitutes
  }
  if (fat.fsSelection & FATTR_SEL_BOLD) font.setBold(true);
  if (fat.fsSelection & FATTR_SEL_ITALIC) font.setItalic(true);
  font.setUnderline(fat.fsSelection & FATTR_SEL_UNDERSCORE);
  font.setStrikeOut(fat.fsSelection & FATTR_SEL_STRIKEOUT);
  return font;
}

// The pixel size whose line height (ascent + descent) is `pels`.
int pixelSizeForHeight(QFont font, LONG pels) {
  font.setPixelSize(std::max<LONG>(1, pels));
  QFontMetricsF fm(font);
  double height = fm.ascent() + fm.descent();
  return std::max(1, int(std::lround(pels * pels / std::max(1.0, height))));
}

// The character box in world units: as set, else the system font's em in pels.
QSizeF charBoxWorld(const PresSpace &ps) {
  if (ps.charBoxSet) return QSizeF(ps.charBox.cx / 65536.0, ps.charBox.cy / 65536.0);
  double pels = systemFontPels();
  return QSizeF(psDeviceToPageX(ps, pels), psDeviceToPageY(ps, pels));
}

}  // namespace

// Sized by the character box (mapped through the transforms) for outline use, when the record
// gives no height, or when a box was set; otherwise by the record's maximum baseline extent, and
// widths by its average character width.
TextFont psTextFont(const PresSpace &ps) {
  TextFont result;
  auto it = ps.logFonts.find(ps.charSet);
  bool logical = it != ps.logFonts.end();
  bool byBox =
      logical ? ((it->second.fsFontUse & FATTR_FONTUSE_OUTLINE) || it->second.lMaxBaselineExt == 0 || ps.charBoxSet)
              : (ps.charMode == CM_MODE3 && ps.charBoxSet);
  result.font = logical ? fontFor(it->second) : systemFont();
  if (byBox) {
    QSizeF box = charBoxWorld(ps);
    QTransform toDevice = psWorldToDeviceTransform(ps);
    double height = QLineF(toDevice.map(QPointF(0, 0)), toDevice.map(QPointF(0, box.height()))).length();
    double width = QLineF(toDevice.map(QPointF(0, 0)), toDevice.map(QPointF(box.width(), 0))).length();
    result.font.setPixelSize(std::max(1, int(std::lround(height))));
    if (height > 0 && width > 0) result.scaleX = width / height;
  } else if (logical) {
    result.font.setPixelSize(pixelSizeForHeight(result.font, it->second.lMaxBaselineExt));
    double average = QFontMetricsF(result.font).averageCharWidth();
    if (it->second.lAveCharWidth > 0 && average > 0) result.scaleX = it->second.lAveCharWidth / average;
  }
  result.hollow = logical && (it->second.fsSelection & FATTR_SEL_OUTLINE);
  return result;
}

// Records the FATTRS; the QFont is made when text is drawn.
LONG GpiCreateLogFont(HPS hps, PVOID /*pName*/, LONG lLcid, PFATTRS pfat) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || !pfat || lLcid < 1 || lLcid > 254 || ps->logFonts.count(lLcid) || pfat->usRecordLength < sizeof(FATTRS))
    return GPI_ERROR;
  ps->logFonts[lLcid] = *pfat;
  return entryFor(*pfat) ? FONT_MATCH : FONT_DEFAULT;
}

BOOL GpiSetCharSet(HPS hps, LONG lLcid) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || (lLcid != LCID_DEFAULT && !ps->logFonts.count(lLcid))) return FALSE;
  ps->charSet = lLcid;
  return TRUE;
}

LONG GpiQueryCharSet(HPS hps) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  return ps ? ps->charSet : GPI_ALTERROR;
}

BOOL GpiDeleteSetId(HPS hps, LONG lLcid) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps) return FALSE;
  if (lLcid == LCID_ALL)
    ps->logFonts.clear();
  else if (!ps->logFonts.erase(lLcid))
    return FALSE;
  if (!ps->logFonts.count(ps->charSet)) ps->charSet = LCID_DEFAULT;
  return TRUE;
}

BOOL GpiSetCharBox(HPS hps, PSIZEF psizfxBox) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || !psizfxBox) return FALSE;
  ps->charBox = *psizfxBox;
  ps->charBoxSet = true;
  return TRUE;
}

BOOL GpiQueryCharBox(HPS hps, PSIZEF psizfxSize) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || !psizfxSize) return FALSE;
  QSizeF box = charBoxWorld(*ps);
  *psizfxSize = {FIXED(std::lround(box.width() * 65536)), FIXED(std::lround(box.height() * 65536))};
  return TRUE;
}

BOOL GpiSetCharMode(HPS hps, LONG lMode) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || lMode < CM_DEFAULT || lMode > CM_MODE3) return FALSE;
  ps->charMode = lMode == CM_DEFAULT ? CM_MODE1 : lMode;
  return TRUE;
}

LONG GpiQueryCharMode(HPS hps) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  return ps ? ps->charMode : GPI_ALTERROR;
}

// QFontMetricsF of the current font, turned from device pels into world units.
BOOL GpiQueryFontMetrics(HPS hps, LONG lMetricsLength, PFONTMETRICS pfmMetrics) {
  GPI_LOCKED;
  PresSpace *ps = psFromHandle(hps);
  if (!ps || !pfmMetrics || lMetricsLength < 0) return FALSE;
  TextFont text = psTextFont(*ps);
  QString family = QFontInfo(text.font).family();
  FONTMETRICS m =
      fontMetricsOf(text.font, family, family, psDeviceToPageX(*ps, text.scaleX), psDeviceToPageY(*ps, 1.0));
  auto it = ps->logFonts.find(ps->charSet);
  m.lMatch = it != ps->logFonts.end() ? it->second.lMatch : 0;
  memcpy(pfmMetrics, &m, std::min<size_t>(size_t(lMetricsLength), sizeof m));
  return TRUE;
}
