#!/bin/sh
# Idle cost of an armed screen lock: wake-ups per second of Tockley running with its idle lock on
# (the input hook reading the display's raw input) beside xss-lock with a locker that does nothing
# and xautolock, each alone on a fresh Xvfb with no input for the same period; the threads of
# Tockley that woke; Tockley with the lock off, so that the clock's own share shows. A stand-in
# logind on a private system bus serves all (xss-lock asks it for its session, Tockley for the
# suspend signal).
# Usage: bench/lock_idle.sh [build dir] [seconds measured, default 120]
set -eu
BUILD=${1:-build}
SECONDS_MEASURED=${2:-120}
IDLE_MINUTES=30  # longer than the run: nothing locks while it is measured
PROGRAM=$(cd "$BUILD/bin" && pwd)/tockley
. "$(dirname "$0")/lib/xvfb_session.sh"
install_lock_peers
for tool in Xvfb xset python3; do
  command -v "$tool" >/dev/null || { echo "lock_idle: $tool is needed" >&2; exit 1; }
done
for file in "$PROGRAM" "$BUILD/bin/libtockley.so" "$BUILD/bin/libtkprint.so"; do
  [ -e "$file" ] || { echo "lock_idle: no $file (build tockley, tockley_res and tkprint)" >&2; exit 1; }
done

# Wake-ups per thread of process $1 so far, as "id name switches" lines: the voluntary context
# switches (each is a sleep that something ended; switches forced by other load are not counted).
thread_switches() {
  for task in /proc/"$1"/task/*; do
    echo "${task##*/}" "$(cat "$task/comm" 2>/dev/null)" \
      "$(awk '/^voluntary_ctxt_switches/ { print $2 }' "$task/status" 2>/dev/null)"
  done
}

# measure NAME SETUP COMMAND...: on a fresh display, SETUP (a shell command) and then COMMAND,
# left alone 20 s (worker threads of start-up end), then its wake-ups over the measured seconds,
# by thread when it has more than one. A thread is counted from the first sample (or its start)
# to the last; one that ends in between loses what it did (a thread pool's idle worker).
measure() {
  name=$1
  setup=$2
  shift 2
  start_xvfb
  sh -c "$setup"
  "$@" >/dev/null 2>&1 &
  pid=$!
  keep=$BENCH_PIDS
  BENCH_PIDS="$BENCH_PIDS $pid"
  sleep 20
  thread_switches "$pid" >"$WORK/threads.before"
  sleep "$SECONDS_MEASURED"
  thread_switches "$pid" >"$WORK/threads.after"
  rss=$(awk '/^VmRSS/ { print $2 }' /proc/"$pid"/status)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  BENCH_PIDS=$keep
  awk -v n="$name" -v s="$SECONDS_MEASURED" -v kb="$rss" -v pid="$pid" '
    FNR == NR { before[$1] = $3; next }
    { woke = $3 - before[$1]; total += woke; byName[$1 == pid ? "main" : $2] += woke; threads++ }
    END {
      printf "%-34s %10.2f %10.1f\n", n, total / s, kb / 1024
      if (threads < 2) exit
      line = "    by thread:"
      for (t in byName) line = line sprintf(" %s %.2f", t, byName[t] / s)
      print line
    }' "$WORK/threads.before" "$WORK/threads.after"
}

start_logind_stand_in
printf "%-34s %10s %10s   (%s s without input)\n" "idle lock" "wakeups/s" "RSS MiB" "$SECONDS_MEASURED"
write_profile 1 "$IDLE_MINUTES" l ""
measure "tockley, idle lock $IDLE_MINUTES min" true "$PROGRAM"
write_profile 1
measure "tockley, lock off (the clock alone)" true "$PROGRAM"
measure "xss-lock -- true (saver $IDLE_MINUTES min)" "xset s $((IDLE_MINUTES * 60))" xss-lock -- true
measure "xautolock -time $IDLE_MINUTES" true xautolock -time "$IDLE_MINUTES" -locker true
