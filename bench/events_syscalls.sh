#!/bin/sh
# System calls of one run of each scheduler benchmark. strace counts a process that runs a
# benchmark once and one that runs it eleven times; the difference over ten repetitions is what the
# runs themselves cost, without start-up and the fixture.
# Usage: bench/events_syscalls.sh [build dir]
set -eu
BENCH=$(cd "${1:-build}/bin" && pwd)/events_bench
command -v strace >/dev/null || { echo "events_syscalls: strace is needed" >&2; exit 1; }
[ -x "$BENCH" ] || { echo "events_syscalls: no program at $BENCH" >&2; exit 1; }
OUT=$(mktemp /tmp/events-syscalls-XXXXXX)
trap 'rm -f "$OUT"' EXIT INT TERM

# Total system calls of one process running benchmark $1 with $2 repetitions.
calls() {
  strace -f -c -o "$OUT" "$BENCH" --benchmark_filter="^$1(/|\$)" --benchmark_min_time=0 \
    --benchmark_repetitions="$2" >/dev/null 2>&1
  awk '$NF == "total" { print $4 }' "$OUT"
}

# name and the runs one repetition makes (min_time 0 gives one, unless the benchmark fixes more)
printf "%-24s %14s\n" "benchmark" "calls/run"
for entry in BM_BuildAlarmQueue:1 BM_SqliteQueueBuild:1 BM_WakeUpNothingDue:1 BM_WakeUpOneFires:20; do
  name=${entry%%:*}
  runs=${entry##*:}
  once=$(calls "$name" 1)
  eleven=$(calls "$name" 11)
  awk -v n="$name" -v a="$once" -v b="$eleven" -v r="$runs" 'BEGIN { printf "%-24s %14.1f\n", n, (b - a) / (10 * r) }'
done
