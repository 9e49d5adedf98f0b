// Test helper: a stand-in systemd-timedated on a private system bus, so tests that set the clock
// see the call timedated would get and never touch the machine's clock.
#pragma once
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "pm_test_hooks.h"
#include "test_temp_dir.h"

class TimedatedStandIn {
 public:
  // Answers SetTime with the D-Bus error named in argv[3] (none: success) and notes each call's
  // arguments in argv[1].
  static constexpr const char *kScript = R"(
import sys
from gi.repository import Gio, GLib
XML = """<node><interface name='org.freedesktop.timedate1'><method name='SetTime'>
<arg type='x' direction='in'/><arg type='b' direction='in'/><arg type='b' direction='in'/></method></interface></node>"""
def call(conn, sender, path, iface, method, params, invocation):
    with open(sys.argv[1], 'a') as f:
        f.write(method + ' ' + repr(params.unpack()) + '\n')
    if len(sys.argv) > 3 and sys.argv[3]:
        invocation.return_dbus_error(sys.argv[3], 'refused')
    else:
        invocation.return_value(None)
bus = Gio.DBusConnection.new_for_address_sync(sys.argv[2],
    Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
bus.register_object('/org/freedesktop/timedate1', Gio.DBusNodeInfo.new_for_xml(XML).interfaces[0], call, None, None)
bus.call_sync('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus', 'RequestName',
              GLib.Variant('(su)', ('org.freedesktop.timedate1', 4)), None, 0, -1, None)
GLib.MainLoop().run()
)";

  ~TimedatedStandIn() { stopBus(); }

  // Whether this machine can run the stand-in (python3-gi and dbus-daemon).
  static bool available() {
    return system(
               "/usr/bin/python3 -c 'from gi.repository import Gio' 2>/dev/null && command -v dbus-daemon "
               ">/dev/null") == 0;
  }
  // Starts a private bus and makes it the system bus of this process.
  bool startBus() {
    dir_.write("timedated.py", kScript);
    dir_.write("calls", "");
    FILE *daemon = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
    if (!daemon) return false;
    char address[512] = {}, pid[32] = {};
    const bool read = fgets(address, sizeof address, daemon) && fgets(pid, sizeof pid, daemon);
    pclose(daemon);
    if (!read) return false;
    address[strcspn(address, "\n")] = 0;
    busAddress_ = address;
    busPid_ = atoi(pid);
    setenv("DBUS_SYSTEM_BUS_ADDRESS", address, 1);
    return true;
  }
  // Starts the stand-in answering with `error` and waits until it owns its name.
  bool start(const std::string &error) {
    timedated_ = fork();
    if (timedated_ == 0) {
      execl("/usr/bin/python3", "python3", dir_.file("timedated.py").c_str(), dir_.file("calls").c_str(),
            busAddress_.c_str(), error.c_str(), nullptr);
      _exit(127);
    }
    const std::string owned =
        "dbus-send --bus='" + busAddress_ +
        "' --print-reply --dest=org.freedesktop.DBus / "
        "org.freedesktop.DBus.NameHasOwner string:org.freedesktop.timedate1 2>/dev/null | grep -q true";
    return PmTestPumpUntil([&] { return system(owned.c_str()) == 0; });
  }
  void stop() {
    if (timedated_ <= 0) return;
    kill(timedated_, SIGTERM);
    waitpid(timedated_, nullptr, 0);
    timedated_ = -1;
  }
  void stopBus() {
    stop();
    if (busPid_ > 0) kill(busPid_, SIGTERM);
    busPid_ = -1;
    unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
  }
  // The calls received so far, one line each: "SetTime (usec, relative, interactive)".
  std::string calls() const { return dir_.read("calls"); }
  void clearCalls() const { dir_.write("calls", ""); }

 private:
  TempDir dir_;
  std::string busAddress_;
  pid_t busPid_ = -1, timedated_ = -1;
};
