// The font dialog's rules: point-size text, the face list's filter and the font a face and size choose.
#include "font_choice.h"

#include <ctype.h>
#include <string.h>

BOOL ParsePointSize(PCSZ text, ULONG *decipoints) {
  if (!text || !decipoints) return FALSE;
  while (*text == ' ') text++;
  if (!isdigit((unsigned char)*text)) return FALSE;
  ULONG value = 0;
  for (; isdigit((unsigned char)*text); text++) {
    value = value * 10 + ULONG(*text - '0');
    if (value > 65535) return FALSE;
  }
  value *= 10;
  if (*text == '.' && isdigit((unsigned char)text[1])) value += ULONG(text[1] - '0');
  if (value < 1 || value > 65535) return FALSE;
  *decipoints = value;
  return TRUE;
}

BOOL ListsFamily(const FONTMETRICS *font, BOOL outlineOnly) {
  char family[FACESIZE + 1] = {0};
  memcpy(family, font->szFamilyname, FACESIZE);
  if (strstr(family, "BOLD") || strstr(family, "ITALIC")) return FALSE;
  return !outlineOnly || (font->fsDefn & FM_DEFN_OUTLINE);
}

// A name field (FACESIZE bytes, maybe unterminated) equals the face without regard to ASCII case.
static BOOL NameIs(const CHAR *field, PCSZ face) {
  for (size_t i = 0; i < FACESIZE; i++) {
    if (tolower((unsigned char)field[i]) != tolower((unsigned char)face[i])) return FALSE;
    if (!field[i]) return TRUE;
  }
  return face[FACESIZE] == '\0';
}

static LONG FirstFit(const FONTMETRICS *fonts, LONG count, PCSZ face, ULONG decipoints, BOOL byFamily) {
  for (LONG i = 0; i < count; i++) {
    const FONTMETRICS &f = fonts[i];
    if (!NameIs(byFamily ? f.szFamilyname : f.szFacename, face)) continue;
    if ((f.fsDefn & FM_DEFN_OUTLINE) || (ULONG)f.sNominalPointSize >= decipoints) return i;
  }
  return -1;
}

// Linux faces are a family and a style ("DejaVu Sans Bold"); a family without a face of its own
// name is found by its family name.
LONG PickFont(const FONTMETRICS *fonts, LONG count, PCSZ face, ULONG decipoints) {
  if (!fonts || !face) return -1;
  LONG found = FirstFit(fonts, count, face, decipoints, FALSE);
  if (found >= 0) return found;
  for (LONG i = 0; i < count; i++)
    if (NameIs(fonts[i].szFacename, face)) return -1;  // the face exists, only too small
  return FirstFit(fonts, count, face, decipoints, TRUE);
}
