// Tests of tones: the recording hook, and tones written to a WAV file whose pitch is measured.
#include "dos_beep.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <string>
#include <vector>

#include "test_temp_dir.h"
#include "tone_hook.h"

namespace {

// While recording, tones are only listed, neither played nor waited for.
TEST(DosBeep, RecorderKeepsTonesInOrder) {
  TkToneRecordStart();
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(DosBeep(1450, 25), NO_ERROR);
    EXPECT_EQ(DosBeep(100, 15), NO_ERROR);
  }
  EXPECT_EQ(DosBeep(36, 10), ERROR_INVALID_FREQUENCY);
  EXPECT_EQ(DosBeep(32768, 10), ERROR_INVALID_FREQUENCY);
  TkTone tones[32];
  // The 20 valid calls are listed; the two frequencies just outside 37-32767 are rejected before
  // the recorder sees them.
  ASSERT_EQ(TkToneRecorded(tones, 32), 20u);
  for (int i = 0; i < 20; i += 2) {
    EXPECT_EQ(tones[i].frequency, 1450u);
    EXPECT_EQ(tones[i].milliseconds, 25u);
    EXPECT_EQ(tones[i + 1].frequency, 100u);
    EXPECT_EQ(tones[i + 1].milliseconds, 15u);
  }
  TkToneRecordStart();  // starts a fresh list
  // A max of 0 copies nothing, but the list size is still returned, here 0 after the restart.
  EXPECT_EQ(TkToneRecorded(tones, 0), 0u);
  TkToneRecordStop();
}

// WAV header fields are little-endian 32-bit values.
uint32_t le32(const std::string &bytes, size_t at) {
  return uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8 | uint32_t(uint8_t(bytes[at + 2])) << 16 |
         uint32_t(uint8_t(bytes[at + 3])) << 24;
}

// The pitch of a run of samples, from the number of rising zero crossings.
double measuredFrequency(const std::vector<int16_t> &samples, size_t from, size_t count, double rate) {
  // Each period has one rising crossing, so 440 Hz over 8820 samples gives about 88, and 88 *
  // 44100 / 8820 = 440.
  int rising = 0;
  for (size_t i = from + 1; i < from + count; ++i) rising += samples[i - 1] < 0 && samples[i] >= 0;
  return rising * rate / double(count);
}

TEST(DosBeep, ToneFileIsOneValidWavWithTheRightPitches) {
  TempDir dir;
  setenv("TOCKLEY_TONE_FILE", dir.file("tones.wav").c_str(), 1);
  struct Tone {
    ULONG frequency, ms;
  } tones[] = {{440, 200}, {1450, 100}, {100, 300}};
  for (const Tone &tone : tones) ASSERT_EQ(DosBeep(tone.frequency, tone.ms), NO_ERROR);
  unsetenv("TOCKLEY_TONE_FILE");

  std::string wav = dir.read("tones.wav");
  // The 44-byte header: the RIFF size at 4 is the file size minus 8, the rate is at 24, and the
  // data size at 40 is the file size minus 44.
  ASSERT_GE(wav.size(), 44u);
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(wav.substr(36, 4), "data");
  uint32_t rate = le32(wav, 24);
  EXPECT_EQ(rate, 44100u);
  EXPECT_EQ(le32(wav, 4), wav.size() - 8);
  EXPECT_EQ(le32(wav, 40), wav.size() - 44);
  std::vector<int16_t> samples((wav.size() - 44) / 2);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = int16_t(uint8_t(wav[44 + 2 * i]) | uint8_t(wav[45 + 2 * i]) << 8);
  size_t start = 0;
  for (const Tone &tone : tones) {
    // This is the same sample count as the tone generator, e.g. 100 ms gives 4410, so the tones
    // lie back to back.
    size_t count = size_t(tone.ms) * rate / 1000;
    ASSERT_LE(start + count, samples.size());
    // The tolerance of 3% plus 10 Hz allows 13 Hz at 100 Hz, where a missed crossing over 300 ms
    // costs about 3.3 Hz.
    EXPECT_NEAR(measuredFrequency(samples, start, count, rate), tone.frequency, tone.frequency * 0.03 + 10)
        << tone.frequency << " Hz";
    start += count;
  }
  // The file holds exactly the three tones, appended in order.
  EXPECT_EQ(start, samples.size());
}

// Passes with or without a sound device; without one the call just waits the tone's length.
TEST(DosBeep, PlaysOnTheDeviceOrStaysSilent) {
  unsetenv("TOCKLEY_TONE_FILE");
  TkToneRecordStop();
  EXPECT_EQ(DosBeep(440, 20), NO_ERROR);
  EXPECT_EQ(DosBeep(880, 20), NO_ERROR);  // the device, if any, is used again
}

// A file that is not a WAV file fails with ERROR_WRITE_FAULT and keeps its content.
TEST(DosBeep, ForeignToneFileIsLeftAlone) {
  TempDir dir;
  dir.write("notes.txt", "my notes, not a sound file at all .....................");
  setenv("TOCKLEY_TONE_FILE", dir.file("notes.txt").c_str(), 1);
  EXPECT_EQ(DosBeep(440, 10), ERROR_WRITE_FAULT);
  unsetenv("TOCKLEY_TONE_FILE");
  EXPECT_EQ(dir.read("notes.txt"), "my notes, not a sound file at all .....................");
}

}  // namespace
