#!/bin/sh
# Screen lock latency and memory: Tockley's hot key (Ctrl+Alt+k) to a black screen and its password
# plus Enter to the screen shown again (the password's hash checked on the way), beside i3lock
# started by xss-lock when the screen saver is activated; then the memory of each while locked (and
# Tockley's before it first locked: the whole organiser is resident, not only its lock).
# Each runs alone on a fresh Xvfb; figures are the median and range of the runs.
# Usage: bench/lock_latency.sh [build dir] [runs, default 10]
# LOCK_BENCH_SEED sets the random pauses before the triggers (printed).
set -eu
BUILD=${1:-build}
RUNS=${2:-10}
PASSWORD=pw1
PROGRAM=$(cd "$BUILD/bin" && pwd)/tockley
. "$(dirname "$0")/lib/xvfb_session.sh"
install_lock_peers
for tool in Xvfb xdotool xsetroot python3; do
  command -v "$tool" >/dev/null || { echo "lock_latency: $tool is needed" >&2; exit 1; }
done
for file in "$PROGRAM" "$BUILD/bin/libtockley.so" "$BUILD/bin/libtkprint.so"; do
  [ -e "$file" ] || { echo "lock_latency: no $file (build tockley, tockley_res and tkprint)" >&2; exit 1; }
done
start_logind_stand_in
SEED=${LOCK_BENCH_SEED:-$(date +%s)}
echo "seed $SEED (LOCK_BENCH_SEED), $RUNS runs"
PROBE="$BENCH_LIB/lock_probe.py"

# lock_once N ARGS...: the probe's lock timing for run N (its own random pause).
lock_once() {
  run=$1
  shift
  LOCK_BENCH_SEED=$((SEED + run)) python3 "$PROBE" lock "$@"
}

# Median, lowest and highest of the numbers in file $1 ("timeout" lines counted apart).
summary() {
  timeouts=$(grep -c timeout "$1" || true)
  grep -v timeout "$1" | sort -n | awk -v t="$timeouts" '
    { v[NR] = $1 }
    END {
      if (NR == 0) { printf "%10s %10s %10s", "-", "-", "-" }
      else { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%10.1f %10.1f %10.1f", m, v[1], v[NR] }
      printf "  (%d runs%s)\n", NR, t ? ", " t " timed out" : ""
    }'
}

# Resident and proportional set size in MiB of process $1 (all its mappings).
memory() {
  awk '/^Rss:/ { r = $2 } /^Pss:/ { p = $2 } END { printf "%.1f %.1f", r / 1024, p / 1024 }' /proc/"$1"/smaps_rollup
}

printf "%-40s %10s %10s %10s   (ms)\n" "" "median" "lowest" "highest"

# Tockley: a profile with the lock on, hot key k and a password, the program started and given
# time to install its input hook; one lock and unlock first that is not counted (a key before the
# hook is installed reaches nobody, so it is pressed until the screen locks).
start_xvfb
xsetroot -solid grey  # Xvfb's root is black: the probe needs the unlocked corner not to be
write_profile 1 30 k "$PASSWORD"
"$PROGRAM" >"$WORK/tockley.log" 2>&1 &
pid=$!
BENCH_PIDS="$BENCH_PIDS $pid"
for _ in $(seq 100); do [ -n "$(xdotool search --onlyvisible --class tockley 2>/dev/null)" ] && break; sleep 0.2; done
sleep 3
unlocked=$(memory "$pid")
warm=timeout
for attempt in 1 2 3 4 5; do
  warm=$(lock_once "-$attempt" hotkey k)
  [ "$warm" != timeout ] && break
done
[ "$warm" != timeout ] || { echo "lock_latency: Tockley's hot key never locked" >&2; exit 1; }
python3 "$PROBE" unlock "$PASSWORD" >/dev/null
: >"$WORK/lock.ms"
: >"$WORK/unlock.ms"
ours="- -"
for run in $(seq "$RUNS"); do
  took=$(lock_once "$run" hotkey k || echo timeout)
  echo "$took" >>"$WORK/lock.ms"
  [ "$took" != timeout ] || continue
  sleep 0.5
  ours=$(memory "$pid")
  python3 "$PROBE" unlock "$PASSWORD" >>"$WORK/unlock.ms" || break  # still locked: no more runs
  sleep 0.5
done
printf "%-40s %s\n" "tockley: hot key to black" "$(summary "$WORK/lock.ms")"
printf "%-40s %s\n" "tockley: password + Enter to unlocked" "$(summary "$WORK/unlock.ms")"
kill "$pid"
wait "$pid" 2>/dev/null || true

# i3lock, started by xss-lock when the screen saver activates. Its password is checked through PAM
# against the user's account, which a container's root account usually lacks: it is not unlocked
# by typing but ended, and the screen saver reset before the next run. xss-lock asks logind (here
# the stand-in) for its session.
start_xvfb
xsetroot -solid grey
xss-lock -- i3lock -n -c 000000 >"$WORK/xss-lock.log" 2>&1 &
xss=$!
BENCH_PIDS="$BENCH_PIDS $xss"
sleep 2
: >"$WORK/i3lock.ms"
theirs="- -"
for run in $(seq "$RUNS"); do
  lock_once "$run" activate >>"$WORK/i3lock.ms" || echo timeout >>"$WORK/i3lock.ms"
  sleep 0.5
  locker=$(cat /proc/"$xss"/task/*/children 2>/dev/null | awk '{ print $1 }')
  [ -n "$locker" ] || { echo "lock_latency: xss-lock started no i3lock" >&2; cat "$WORK/xss-lock.log" >&2; exit 1; }
  theirs=$(memory "$locker")
  kill "$locker"
  python3 "$PROBE" cleared
  xset s reset
  sleep 0.5
done
printf "%-40s %s\n" "i3lock via xss-lock: activate to black" "$(summary "$WORK/i3lock.ms")"
kill "$xss"
wait "$xss" 2>/dev/null || true

echo
printf "%-40s %10s %10s\n" "memory while locked" "RSS MiB" "PSS MiB"
printf "%-40s %10s %10s\n" "tockley" ${ours}
printf "%-40s %10s %10s\n" "tockley before its first lock" ${unlocked}
printf "%-40s %10s %10s\n" "i3lock" ${theirs}
