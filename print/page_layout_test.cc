// The page layout rule, as a table of pages, sizes and margins.
#include "page_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(PageLayout, LinesPerPageFollowTheFontAndMarginsAndAreNeverFewerThanOne) {
  const SIZEL letter = {12240, 15840}, a4 = {11906, 16838};
  struct Case {
    SIZEL page;
    USHORT pointSize;
    USHORT marginLeft, marginRight, marginTop, marginBottom;
    LONG charBox, pitch, top, lines;
  } cases[] = {
      {letter, 120, 1, 1, 1, 1, 240, 280, 14400, 46},  // 51 - 5
      {letter, 105, 1, 1, 1, 1, 200, 240, 14400, 54},  // 10.5 points print as 10
      {letter, 100, 0, 0, 0, 0, 200, 240, 15840, 66},
      {a4, 120, 1, 1, 1, 1, 240, 280, 15398, 49},             // 54 - 5: the two divisions round down apart
      {letter, 120, 1, 1, 20, 1, 240, 280, -12960, 1},        // the top margin is below the page
      {letter, 65535, 1, 1, 1, 1, 131060, 131100, 14400, 1},  // one line is taller than the page
      {letter, 9, 1, 1, 1, 1, 0, 40, 14400, 324},             // under a point: no character box (the job refuses it)
  };
  for (const Case &c : cases) {
    PRINTJOB job = {};
    job.usLeft = c.marginLeft;
    job.usRight = c.marginRight;
    job.usTop = c.marginTop;
    job.usBottom = c.marginBottom;
    PAGELAYOUT layout;
    LayOutPage(c.page, c.pointSize, &job, &layout);
    SCOPED_TRACE(testing::Message() << c.pointSize << " decipoints, top margin " << c.marginTop);
    EXPECT_EQ(layout.charBox, c.charBox);
    EXPECT_EQ(layout.pitch, c.pitch);
    EXPECT_EQ(layout.top, c.top);
    EXPECT_EQ(layout.linesPerPage, c.lines);
    EXPECT_EQ(layout.left, c.marginLeft * 1440);
    EXPECT_EQ(layout.right, c.page.cx - c.marginRight * 1440);
  }
}

}  // namespace
