// The font dialog's rules (no windows): reading a point-size text, which faces the list shows, and which font a face
// and size choose.
#pragma once
#include "tkprint.h"

// Reads a size text as decipoints: whole points and at most one decimal ("12" 120, "10.5" 105,
// "10." 100, "9.75" 97); blanks before it and anything after the number are ignored. FALSE when
// there is no number or it is outside 1-65535 decipoints, so the caller keeps its previous size.
BOOL ParsePointSize(PCSZ text, ULONG *decipoints);

// Whether a font adds its family to the face list: a family name (upper case) without BOLD or
// ITALIC, and an outline font when only those are wanted.
BOOL ListsFamily(const FONTMETRICS *font, BOOL outlineOnly);

// The font a face and a requested size choose: the first font whose face name (or, when no font
// has that face name, family name) equals the face without regard to case and which is an outline
// font or a bitmap font at least as large as the request. Its index, or -1 when none qualifies.
LONG PickFont(const FONTMETRICS *fonts, LONG count, PCSZ face, ULONG decipoints);
