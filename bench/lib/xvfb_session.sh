# Sourced by the benchmarks that run programs on a private Xvfb (the clock's and the lock's): a work directory and the
# processes named in BENCH_PIDS, both removed at exit; the display; the profile writer; the peers
# of the screen lock and a stand-in logind.
# Sets WORK and BENCH_LIB and exports the variables that keep everything inside WORK.
BENCH_LIB=$(cd "$(dirname "$0")/lib" && pwd)
WORK=$(mktemp -d /tmp/tockley-bench-XXXXXX)
BENCH_PIDS=
XVFB_PID=
bench_cleanup() {
  for pid in $BENCH_PIDS $XVFB_PID; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$WORK"
}
trap bench_cleanup EXIT
trap 'exit 1' INT TERM
export XDG_RUNTIME_DIR="$WORK" HOME="$WORK" XDG_DATA_HOME="$WORK/data" XDG_CONFIG_HOME="$WORK/config"
export TOCKLEY_TONE_FILE="$WORK/tones.wav" DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/no-session-bus"

# A fresh private display, the previous one (if any) stopped: Xvfb picks a free number and writes
# it to the pipe. -noreset keeps the server as it is when its last client leaves.
start_xvfb() {
  stop_xvfb
  : >"$WORK/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$WORK/display" 2>/dev/null &
  XVFB_PID=$!
  for _ in $(seq 50); do [ -s "$WORK/display" ] && break; sleep 0.1; done
  DISPLAY=:$(cat "$WORK/display")
  export DISPLAY
}

stop_xvfb() {
  [ -n "$XVFB_PID" ] || return 0
  kill "$XVFB_PID" 2>/dev/null || true
  wait "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=
}

# write_profile ANALOG [IDLE_MINUTES HOT_KEY PASSWORD]: a profile with the Preferences record
# (1 analog clock, 0 digital) and, when given, the lock settings and the password's hash.
write_profile() {
  mkdir -p "$XDG_CONFIG_HOME/tockley" "$XDG_DATA_HOME/tockley"
  python3 "$BENCH_LIB/profile.py" "$XDG_CONFIG_HOME/tockley/user.profile" "$XDG_DATA_HOME/tockley" "$@"
}

# The peers the lock benchmarks compare with, and xset and xsetroot for the screen saver and the
# root window's colour, installed when missing.
install_lock_peers() {
  for tool in i3lock xss-lock xautolock xset xsetroot; do
    command -v "$tool" >/dev/null && continue
    apt-get install -y i3lock xss-lock xautolock x11-xserver-utils >/dev/null 2>&1 ||
      { echo "could not install i3lock, xss-lock, xautolock and x11-xserver-utils" >&2; return 1; }
    return 0
  done
}

# A private bus with a stand-in logind (xss-lock asks logind for its session and takes a sleep
# inhibitor), made the system bus of what runs after; its processes join BENCH_PIDS.
start_logind_stand_in() {
  bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) ||
    { echo "no private bus (dbus-daemon)" >&2; return 1; }
  DBUS_SYSTEM_BUS_ADDRESS=$(echo "$bus" | sed -n 1p)
  export DBUS_SYSTEM_BUS_ADDRESS
  BENCH_PIDS="$BENCH_PIDS $(echo "$bus" | sed -n 2p)"
  /usr/bin/python3 "$BENCH_LIB/logind_stand_in.py" "$DBUS_SYSTEM_BUS_ADDRESS" &
  BENCH_PIDS="$BENCH_PIDS $!"
  for _ in $(seq 50); do
    dbus-send --bus="$DBUS_SYSTEM_BUS_ADDRESS" --print-reply --dest=org.freedesktop.DBus / \
      org.freedesktop.DBus.NameHasOwner string:org.freedesktop.login1 2>/dev/null | grep -q true && return 0
    sleep 0.1
  done
  echo "the stand-in logind did not start" >&2
  return 1
}
