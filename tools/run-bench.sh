#!/bin/sh
# Runs the benchmarks of a build tree ($1, default "build"): the side-by-side comparison, then the
# instructions per lookup of both engines under callgrind.
set -eu
BUILD=$(cd "${1:-build}" && pwd)
BENCH="$BUILD/bin/tk_bench"
DATA="$BUILD/bench-data"
LOOKUPS=2000

cmake --build "$BUILD" --target tk_bench -j2
"$BENCH" --data="$DATA"

# Instructions of N lookups minus those of none: what one lookup costs, start-up excluded.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$BENCH" --data="$DATA" --lookups="$1" --count="$2" 2>&1 \
    | sed -n 's/.*Collected : *\([0-9]*\).*/\1/p'
}
if command -v valgrind >/dev/null 2>&1; then
  echo
  echo "instructions per lookup (callgrind, $LOOKUPS lookups):"
  for engine in tk sqlite; do
    base=$(instructions "$engine" 0)
    many=$(instructions "$engine" "$LOOKUPS")
    echo "  $engine: $(( (many - base) / LOOKUPS ))"
  done
else
  echo "valgrind not installed: no instruction counts"
fi
