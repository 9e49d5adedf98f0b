// Tests of the tune player: tunes sound in order off the caller's thread, a burst of one tune merges.
#include "tone_player.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<TkTone> recorded() {
  std::vector<TkTone> tones(TkToneRecorded(nullptr, 0));
  TkToneRecorded(tones.data(), ULONG(tones.size()));
  return tones;
}

std::vector<ULONG> frequencies(const std::vector<TkTone> &tones) {
  std::vector<ULONG> out;
  for (const TkTone &t : tones) out.push_back(t.frequency);
  return out;
}

class TunePlayerTest : public testing::Test {
 protected:
  void SetUp() override { TkToneRecordStart(); }
  void TearDown() override {
    TkTuneHold(FALSE);
    TkTuneWaitIdle();
    TkToneRecordStop();
  }
};

const TkTone kChime[] = {{1450, 25}, {100, 15}};
const TkTone kAlarm[] = {{600, 175}};

// A burst of one reminder tune used to play it once per window, one after another.
TEST_F(TunePlayerTest, ABurstOfTheSameTuneSoundsOnceAndOtherTunesKeepTheirTurn) {
  TkTuneHold(TRUE);
  for (int i = 0; i < 250; i++) ASSERT_EQ(TkPlayTune(kChime, 2), NO_ERROR);
  ASSERT_EQ(TkPlayTune(kAlarm, 1), NO_ERROR);
  ASSERT_EQ(TkPlayTune(kChime, 2), NO_ERROR);  // still queued: merged
  EXPECT_TRUE(recorded().empty()) << "nothing sounds while the player is held";
  TkTuneHold(FALSE);
  TkTuneWaitIdle();
  EXPECT_EQ(frequencies(recorded()), (std::vector<ULONG>{1450, 100, 600}));

  // Once sounded, the same tune plays again when asked.
  ASSERT_EQ(TkPlayTune(kChime, 2), NO_ERROR);
  TkTuneWaitIdle();
  EXPECT_EQ(frequencies(recorded()), (std::vector<ULONG>{1450, 100, 600, 1450, 100}));
}

TEST_F(TunePlayerTest, RefusesEmptyLongAndInaudibleTunes) {
  std::vector<TkTone> tooLong(kTkTuneMaxTones + 1, TkTone{440, 1});
  const TkTone inaudible[] = {{440, 10}, {20, 10}};
  struct Case {
    const TkTone *tones;
    ULONG count;
    APIRET rc;
  } cases[] = {{kChime, 0, ERROR_INVALID_PARAMETER},
               {nullptr, 2, ERROR_INVALID_PARAMETER},
               {tooLong.data(), ULONG(tooLong.size()), ERROR_INVALID_PARAMETER},
               {inaudible, 2, ERROR_INVALID_FREQUENCY}};
  for (const Case &c : cases) EXPECT_EQ(TkPlayTune(c.tones, c.count), c.rc) << c.count;
  TkTuneWaitIdle();
  EXPECT_TRUE(recorded().empty());
}

}  // namespace
