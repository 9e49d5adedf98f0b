// The tune player: tunes sounded one after another on a thread of their own, so no caller waits.
#pragma once
#include "os2def.h"
#include "tone_hook.h"

// The longest tune the player takes, in tones.
static const ULONG kTkTuneMaxTones = 64;

// Any thread; returns at once. Queues the tune (its tones in order) for the player thread, which
// sounds them through DosBeep: on the device, into $TOCKLEY_TONE_FILE, or into the test recorder.
// A tune equal to one still queued or playing is merged with it, so a burst of the same request
// sounds once. ERROR_INVALID_PARAMETER (no tones, more than kTkTuneMaxTones), ERROR_INVALID_FREQUENCY
// (a tone outside 37-32767 Hz; nothing is queued).
APIRET TkPlayTune(const TkTone *tones, ULONG count);
