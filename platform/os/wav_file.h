// Internal: appending 16-bit mono samples to a WAV file that stays valid after every append.
#pragma once
#include <stddef.h>
#include <stdint.h>

// Creates `path` with a header when it is missing or empty, else checks that it is a 16-bit
// mono PCM WAV file of `rate` Hz as this function writes, appends the samples and updates the
// two sizes in the header. Appends from several threads or processes are serialised by flock().
// False when the file is another kind of file or cannot be written.
bool TkWavAppend(const char *path, uint32_t rate, const int16_t *samples, size_t count);
