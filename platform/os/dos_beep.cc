// Tones on ALSA, into a WAV file, or into the test recorder.
#include "dos_beep.h"

#include <alsa/asoundlib.h>
#include <fcntl.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

#include <mutex>
#include <vector>

#include "dos_time.h"
#include "tone_hook.h"
#include "wav_file.h"

namespace {

constexpr unsigned kRate = 44100;
constexpr double kAmplitude = 0.5 * 32767;
constexpr unsigned kFadeSamples = kRate / 200;  // 5 ms in and out

std::mutex recordMutex;
bool recording = false;     // guarded by recordMutex
std::vector<TkTone> tones;  // guarded by recordMutex

std::mutex deviceMutex;  // one tone at a time on the device; guards device
snd_pcm_t *device = nullptr;

std::vector<int16_t> sineSamples(ULONG frequency, ULONG milliseconds) {
  size_t count = size_t(uint64_t(milliseconds) * kRate / 1000);
  std::vector<int16_t> samples(count);
  for (size_t i = 0; i < count; ++i) {
    double envelope = 1.0;
    if (i < kFadeSamples) envelope = double(i) / kFadeSamples;
    if (count - i < kFadeSamples) envelope = double(count - i) / kFadeSamples;
    samples[i] = int16_t(lround(kAmplitude * envelope * sin(2 * M_PI * frequency * double(i) / kRate)));
  }
  return samples;
}

// ALSA reports a missing device on stderr by default; a program without sound is normal here.
void quietAlsaError(const char *, int, const char *, int, const char *, ...) {}

bool openDevice() {
  if (device) return true;
  snd_lib_error_set_handler(quietAlsaError);
  if (snd_pcm_open(&device, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) {
    device = nullptr;
    return false;
  }
  if (snd_pcm_set_params(device, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kRate, 1, 100000) < 0) {
    snd_pcm_close(device);
    device = nullptr;
    return false;
  }
  return true;
}

// Plays the samples and waits until they have sounded; false when there is no working device.
bool play(const std::vector<int16_t> &samples) {
  std::lock_guard<std::mutex> lock(deviceMutex);
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!openDevice()) return false;
    snd_pcm_prepare(device);
    size_t done = 0;
    while (done < samples.size()) {
      snd_pcm_sframes_t n = snd_pcm_writei(device, samples.data() + done, samples.size() - done);
      if (n < 0) n = snd_pcm_recover(device, int(n), 1);
      if (n < 0) break;
      done += size_t(n);
    }
    if (done == samples.size() && snd_pcm_drain(device) >= 0) return true;
    snd_pcm_close(device);  // the device went away: open it afresh once
    device = nullptr;
  }
  return false;
}

}  // namespace

APIRET DosBeep(ULONG frequency, ULONG milliseconds) {
  if (frequency < kTkBeepMinFrequency || frequency > kTkBeepMaxFrequency) return ERROR_INVALID_FREQUENCY;
  {
    std::lock_guard<std::mutex> lock(recordMutex);
    if (recording) {
      tones.push_back(TkTone{frequency, milliseconds});
      return NO_ERROR;
    }
  }
  std::vector<int16_t> samples = sineSamples(frequency, milliseconds);
  const char *toneFile = getenv("TOCKLEY_TONE_FILE");
  if (toneFile && *toneFile) {
    APIRET rc = TkWavAppend(toneFile, kRate, samples.data(), samples.size()) ? NO_ERROR : ERROR_WRITE_FAULT;
    DosSleep(milliseconds);
    return rc;
  }
  if (!play(samples)) DosSleep(milliseconds);
  return NO_ERROR;
}

void TkToneRecordStart(void) {
  std::lock_guard<std::mutex> lock(recordMutex);
  recording = true;
  tones.clear();
}

void TkToneRecordStop(void) {
  std::lock_guard<std::mutex> lock(recordMutex);
  recording = false;
}

ULONG TkToneRecorded(TkTone *out, ULONG max) {
  std::lock_guard<std::mutex> lock(recordMutex);
  for (ULONG i = 0; i < max && i < tones.size(); ++i) out[i] = tones[i];
  return ULONG(tones.size());
}
