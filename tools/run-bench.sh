#!/bin/sh
# Runs the benchmarks of a build tree ($1, default "build"): the engine against SQLite side by side,
# the instructions per lookup of both under callgrind, then the benchmarks of the other parts.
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

# The other parts' benchmarks: programs built into bin/ and scripts in bench/; one that fails
# is reported and the rest still run.
HERE=$(cd "$(dirname "$0")/.." && pwd)
for program in "$BUILD"/bin/*_bench; do
  [ -x "$program" ] && [ "$program" != "$BENCH" ] || continue
  echo
  echo "== $(basename "$program")"
  "$program" || echo "$(basename "$program") failed"
done
for script in "$HERE"/bench/*.sh; do
  [ -x "$script" ] || continue
  echo
  echo "== $(basename "$script")"
  "$script" "$BUILD" || echo "$(basename "$script") failed"
done
