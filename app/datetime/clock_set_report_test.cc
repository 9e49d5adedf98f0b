// Tests of the messages after setting the clock: every refusal has a text of its own.
#include "datetime/clock_set_report.h"

#include <gtest/gtest.h>

#include <set>

#include "pm_win.h"

namespace {

TEST(ClockSetMessage, EveryRefusalIsSaidAndSuccessIsQuiet) {
  EXPECT_EQ(ClockSetMessage(CLOCKSET_DONE), 0);
  std::set<USHORT> texts;
  for (ULONG result : {CLOCKSET_NOT_PERMITTED, CLOCKSET_AUTOMATIC, CLOCKSET_INVALID, CLOCKSET_FAILED, 99}) {
    EXPECT_NE(ClockSetMessage(result), 0) << result;
    texts.insert(ClockSetMessage(result));
  }
  EXPECT_EQ(texts.size(), 4u) << "an unknown result shares the text of a failure";
}

}  // namespace
