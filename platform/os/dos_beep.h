// Tones: a sine of a given frequency and length on the sound device.
#pragma once
#include "os2def.h"

// The frequencies DosBeep accepts, in Hz.
static const ULONG kTkBeepMinFrequency = 37;
static const ULONG kTkBeepMaxFrequency = 32767;

// Any thread; calls are played one after another. A sine tone of `frequency` Hz for
// `milliseconds` on the ALSA device "default" (16-bit mono 44100 Hz, short fades against
// clicks), returning when it has sounded. Without a device it stays silent but still takes the
// tone's length. With $TOCKLEY_TONE_FILE set, the tone is appended to that WAV file (created when
// missing) instead of being played, and the call still takes its length. The recording hook of
// tone_hook.h takes precedence over both. ERROR_INVALID_FREQUENCY (outside 37-32767 Hz),
// ERROR_WRITE_FAULT (the tone file is not such a WAV file or cannot be written; the call still
// takes the tone's length).
APIRET DosBeep(ULONG frequency, ULONG milliseconds);
