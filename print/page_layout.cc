// The page layout of a print job: two separate integer divisions give the lines per page.
#include "page_layout.h"

void LayOutPage(SIZEL page, USHORT pointSize, const PRINTJOB *job, PAGELAYOUT *layout) {
  layout->charBox = (pointSize / 10) * 20;
  layout->pitch = layout->charBox + 40;
  layout->top = page.cy - (LONG)job->usTop * TWIPS_PER_INCH;
  LONG lines = layout->top / layout->pitch - ((LONG)job->usBottom * TWIPS_PER_INCH) / layout->pitch;
  layout->linesPerPage = lines >= 1 ? lines : 1;
  layout->left = (LONG)job->usLeft * TWIPS_PER_INCH;
  layout->right = page.cx - (LONG)job->usRight * TWIPS_PER_INCH;
}
