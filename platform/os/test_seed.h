// Test helper: the seed of a random test, from one variable so any run can be replayed.
#pragma once
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include <random>

// TK_TEST_SEED when it is set (to replay a run), else a fresh seed; printed either way, with
// the line that replays it.
inline uint32_t TestSeed() {
  const char *fixed = getenv("TK_TEST_SEED");
  uint32_t seed = fixed && *fixed ? (uint32_t)strtoul(fixed, nullptr, 10) : std::random_device{}();
  printf("seed %u (replay with TK_TEST_SEED=%u)\n", seed, seed);
  fflush(stdout);
  return seed;
}
