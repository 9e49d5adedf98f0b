// The page layout of a print job (no windows): character box, line pitch, the first baseline and the lines per page, in
// twips.
#pragma once
#include "tkprint.h"

#define TWIPS_PER_INCH 1440

typedef struct PAGELAYOUT {
  LONG charBox;       // both sides of the character box: whole points × 20 (tenths do not count)
  LONG pitch;         // P, from one baseline to the next: the character box + 40
  LONG top;           // T: the page height less the top margin; the first baseline is at T − P
  LONG linesPerPage;  // L = ⌊T ÷ P⌋ − ⌊bottom margin ÷ P⌋, but at least 1
  LONG left;          // where every line starts: the left margin
  LONG right;         // where the lines are cut off: the page width less the right margin
} PAGELAYOUT;

// The layout of a page of `page` twips for a font of pointSize decipoints and the job's margins
// (whole inches). At least one line fits every page, so margins or a font larger than the page
// still print every line (on a page of its own) and the job ends.
void LayOutPage(SIZEL page, USHORT pointSize, const PRINTJOB *job, PAGELAYOUT *layout);
