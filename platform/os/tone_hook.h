// Test hook: record the tones DosBeep is asked for instead of sounding them.
#pragma once
#include "os2def.h"

typedef struct TkTone {
  ULONG frequency;     // Hz
  ULONG milliseconds;  // length
} TkTone;

// Any thread. While recording, every DosBeep appends its tone (refused frequencies excepted) to
// the list and returns at once, without sound, file or wait. Starting clears the list.
void TkToneRecordStart(void);
// Stops recording; DosBeep sounds again. The list stays readable.
void TkToneRecordStop(void);
// Copies up to `max` recorded tones, oldest first, and answers how many were recorded in all.
ULONG TkToneRecorded(TkTone *tones, ULONG max);

// Any thread. Waits until the tune player (tone_player.h) has sounded every tune queued so far
// (returns at once while the player is held).
void TkTuneWaitIdle(void);
// Any thread. While held the player starts no tune, so a test sees what the queue merged; letting
// go plays what waits.
void TkTuneHold(BOOL32 hold);
