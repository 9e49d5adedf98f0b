#!/bin/sh
# Flushes to disk per saved event: writes to files opened for synchronous writing (O_DSYNC) and
# fdatasync/fsync calls, counted with strace over N saves by AddEvent and by SQLite (an indexed
# insert at synchronous=FULL), each minus a run of no saves.
# Usage: bench/new_event_flushes.sh [build dir]
set -eu
BUILD=$(cd "${1:-build}" && pwd)
BENCH="$BUILD/bin/new_event_bench"
DATA="$BUILD/bench-data"
SAVES=50
command -v strace >/dev/null || { echo "new_event_flushes: strace is needed" >&2; exit 1; }
[ -x "$BENCH" ] || { echo "new_event_flushes: no program at $BENCH" >&2; exit 1; }
OUT=$(mktemp /tmp/new-event-flushes-XXXXXX)
trap 'rm -f "$OUT"' EXIT INT TERM

# Flushes of one process saving $1 events ($2: --peer for SQLite).
flushes() {
  strace -f -e trace=openat,open,close,write,pwrite64,pwritev,fsync,fdatasync -o "$OUT" \
    "$BENCH" --data="$DATA" --saves="$1" ${2:-} >/dev/null 2>&1
  awk '
    /openat\(|open\(/ { fd = $NF + 0; if (fd >= 0) dsync[fd] = ($0 ~ /O_DSYNC|O_SYNC/) }
    /close\(/ { match($0, /close\([0-9]+/); dsync[substr($0, RSTART + 6, RLENGTH - 6) + 0] = 0 }
    /(pwrite64|pwritev|write)\([0-9]+/ { match($0, /\([0-9]+/); if (dsync[substr($0, RSTART + 1, RLENGTH - 1) + 0]) n++ }
    /fsync\(|fdatasync\(/ { n++ }
    END { print n + 0 }' "$OUT"
}

printf "%-12s %16s\n" "saving with" "flushes/event"
for peer in "" --peer; do
  none=$(flushes 0 "$peer")
  many=$(flushes "$SAVES" "$peer")
  awk -v name="${peer:+SQLite}" -v a="$none" -v b="$many" -v n="$SAVES" \
    'BEGIN { printf "%-12s %16.1f\n", (name == "" ? "AddEvent" : name), (b - a) / n }'
done
