// The tune player: one thread takes queued tunes in turn and sounds them with DosBeep.
#include "tone_player.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "dos_beep.h"

namespace {

typedef std::vector<TkTone> Tune;

// The four-iterator std::equal also compares lengths, so a tune that is a prefix of another does
// not match it.
bool sameTune(const Tune &a, const Tune &b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const TkTone &x, const TkTone &y) {
    return x.frequency == y.frequency && x.milliseconds == y.milliseconds;
  });
}

// Lives for the whole process (never destroyed: the thread may still wait on it at exit).
struct Player {
  std::mutex mutex;  // guards everything below
  // Notified when a tune is queued, a tune finishes or the hold changes; run and TkTuneWaitIdle
  // both wait on it.
  std::condition_variable changed;
  std::deque<Tune> queue;
  Tune playing;  // the tune being sounded, empty when none
  bool held = false;
  bool started = false;

  bool holds(const Tune &tune) const {
    // The tune being played counts too, so a request made while it sounds merges into it instead
    // of replaying it right after.
    if (!playing.empty() && sameTune(playing, tune)) return true;
    return std::any_of(queue.begin(), queue.end(), [&](const Tune &t) { return sameTune(t, tune); });
  }

  void run() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
      // Holding only stops the next tune from starting; a tune already taken plays to its end.
      changed.wait(lock, [this] { return !held && !queue.empty(); });
      playing = queue.front();
      queue.pop_front();
      // Unlocked while sounding, so TkPlayTune and TkTuneHold never wait on DosBeep; `playing`
      // stays set for merging meanwhile.
      lock.unlock();
      for (const TkTone &tone : playing) DosBeep(tone.frequency, tone.milliseconds);
      lock.lock();
      playing.clear();
      // Wakes TkTuneWaitIdle, which returns once both the queue and `playing` are empty.
      changed.notify_all();
    }
  }
};

Player &player() {
  static Player *the = new Player;
  return *the;
}

}  // namespace

APIRET TkPlayTune(const TkTone *tones, ULONG count) {
  // Every check runs before the lock is taken, so a refused tune leaves the queue unchanged.
  if (!tones || count == 0 || count > kTkTuneMaxTones) return ERROR_INVALID_PARAMETER;
  for (ULONG i = 0; i < count; i++)
    if (tones[i].frequency < kTkBeepMinFrequency || tones[i].frequency > kTkBeepMaxFrequency)
      return ERROR_INVALID_FREQUENCY;
  Tune tune(tones, tones + count);
  Player &p = player();
  std::lock_guard<std::mutex> lock(p.mutex);
  if (p.holds(tune)) return NO_ERROR;
  // The thread is started on the first accepted tune, under the mutex, so only one is started; it
  // is detached and never joined.
  if (!p.started) {
    std::thread([&p] { p.run(); }).detach();
    p.started = true;
  }
  p.queue.push_back(tune);
  p.changed.notify_all();
  return NO_ERROR;
}

void TkTuneWaitIdle(void) {
  Player &p = player();
  std::unique_lock<std::mutex> lock(p.mutex);
  // A held player starts nothing, so waiting for an empty queue could last for ever; holding ends
  // the wait.
  p.changed.wait(lock, [&p] { return p.held || (p.queue.empty() && p.playing.empty()); });
}

void TkTuneHold(BOOL32 hold) {
  Player &p = player();
  std::lock_guard<std::mutex> lock(p.mutex);
  p.held = hold != 0;
  p.changed.notify_all();
}
