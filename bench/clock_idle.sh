#!/bin/sh
# Idle cost of the running clock under Xvfb, Tockley analog and digital beside xclock in the same run:
# instructions per one-second redraw (callgrind), wake-ups per second and peak memory.
# Usage: bench/clock_idle.sh [build dir] [seconds measured, default 20]
set -eu
BUILD=${1:-build}
SECONDS_MEASURED=${2:-20}
PROGRAM=$(cd "$BUILD/bin" && pwd)/tockley
for tool in Xvfb xdotool valgrind callgrind_control xclock python3; do
  command -v "$tool" >/dev/null || { echo "clock_idle: $tool is needed" >&2; exit 1; }
done
[ -x "$PROGRAM" ] || { echo "clock_idle: no program at $PROGRAM" >&2; exit 1; }

. "$(dirname "$0")/lib/xvfb_session.sh"
start_xvfb

# Wake-ups of process $1 so far: the voluntary context switches of all its threads (each is a sleep
# that something ended; switches forced by other load on the machine are not counted).
switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n + 0 }'
}

# measure NAME COMMAND...: wake-ups per second and peak memory of a plain run, then instructions
# per second (one redraw a second) of a callgrind run whose counters are zeroed once it runs.
measure() {
  name=$1
  shift
  "$@" >/dev/null 2>&1 &
  pid=$!
  sleep 5
  before=$(switches "$pid")
  sleep "$SECONDS_MEASURED"
  after=$(switches "$pid")
  peak=$(awk '/VmHWM/ { print $2 }' /proc/"$pid"/status)
  kill "$pid"; wait "$pid" 2>/dev/null || true

  valgrind --tool=callgrind --callgrind-out-file="$WORK/cg.%p" "$@" >/dev/null 2>&1 &
  vpid=$!
  sleep 40  # start-up under callgrind is slow; the counters are zeroed once the clock runs
  callgrind_control -z "$vpid" >/dev/null 2>&1
  sleep "$SECONDS_MEASURED"
  callgrind_control -d "$vpid" >/dev/null 2>&1
  sleep 1
  kill "$vpid"; wait "$vpid" 2>/dev/null || true
  # The dump asked for above is cg.<pid>.1; cg.<pid> is written at exit and holds only the last moments.
  ir=$(grep -h '^summary:' "$WORK"/cg."$vpid".1 2>/dev/null | awk '{ print $2 }' | head -1)
  rm -f "$WORK"/cg."$vpid"*
  awk -v n="$name" -v ir="${ir:-0}" -v s="$SECONDS_MEASURED" -v b="$before" -v a="$after" -v kb="$peak" \
    'BEGIN { printf "%-24s %14.0f %10.2f %10.1f\n", n, ir / s, (a - b) / s, kb / 1024 }'
}

printf "%-24s %14s %10s %10s\n" "clock" "Ir/redraw" "wakeups/s" "peak MiB"
export XDG_CONFIG_HOME="$WORK/analog"
write_profile 1
measure "tockley analog" "$PROGRAM"
export XDG_CONFIG_HOME="$WORK/digital"
write_profile 0
measure "tockley digital" "$PROGRAM"
measure "xclock -update 1" xclock -update 1
measure "xclock -digital -update 1" xclock -digital -update 1
