// Tests of WinSetSystemClock against a stand-in systemd-timedated on a private system bus: the call
// it gets, and what each of its answers is reported as.
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include "pm_win.h"
#include "test_temp_dir.h"
#include "win_test_util.h"

namespace {

// Answers SetTime with the D-Bus error named in argv[3] (none: success) and notes each call's
// arguments in argv[1].
const char kTimedatedStandIn[] = R"(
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

const ULONG kClockSet = WM_USER + 40;

class SystemClockTest : public PmTest {
 protected:
  void SetUp() override {
    PmTest::SetUp();
    if (system(
            "/usr/bin/python3 -c 'from gi.repository import Gio' 2>/dev/null && command -v dbus-daemon >/dev/null") !=
        0)
      GTEST_SKIP() << "needs python3-gi and dbus-daemon";
    dir.write("timedated.py", kTimedatedStandIn);
    FILE *daemon = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
    ASSERT_NE(daemon, nullptr);
    char address[512] = {}, pid[32] = {};
    ASSERT_NE(fgets(address, sizeof address, daemon), nullptr);
    ASSERT_NE(fgets(pid, sizeof pid, daemon), nullptr);
    pclose(daemon);
    address[strcspn(address, "\n")] = 0;
    busAddress = address;
    busPid = atoi(pid);
    setenv("DBUS_SYSTEM_BUS_ADDRESS", address, 1);
    notify = makeRecorder();
  }
  void TearDown() override {
    stopTimedated();
    if (busPid > 0) kill(busPid, SIGTERM);
    unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
    PmTest::TearDown();
  }
  // Starts the stand-in answering with `error` and waits until it owns its name.
  bool startTimedated(const std::string &error) {
    timedated = fork();
    if (timedated == 0) {
      execl("/usr/bin/python3", "python3", dir.file("timedated.py").c_str(), dir.file("calls").c_str(),
            busAddress.c_str(), error.c_str(), nullptr);
      _exit(127);
    }
    const std::string owned =
        "dbus-send --bus='" + busAddress +
        "' --print-reply --dest=org.freedesktop.DBus / "
        "org.freedesktop.DBus.NameHasOwner string:org.freedesktop.timedate1 2>/dev/null | grep -q true";
    return PmTestPumpUntil([&] { return system(owned.c_str()) == 0; });
  }
  void stopTimedated() {
    if (timedated <= 0) return;
    kill(timedated, SIGTERM);
    waitpid(timedated, nullptr, 0);
    timedated = -1;
  }
  // Asks for the clock to be set and answers the result posted, or -1 when none came.
  long setClock(int64_t utcMicroseconds) {
    seenMessages().clear();
    if (!WinSetSystemClock(notify, kClockSet, utcMicroseconds)) return -2;
    if (!PmTestPumpUntil([] { return !seenOf(kClockSet).empty(); }, 10000)) return -1;
    return (long)LONGFROMMP(seenOf(kClockSet)[0].mp1);
  }

  TempDir dir;
  std::string busAddress;
  pid_t busPid = -1, timedated = -1;
  HWND notify = 0;
};

TEST_F(SystemClockTest, TimedatedGetsTheUtcTimeInteractivelyAndItsRefusalsAreNamed) {
  struct Case {
    const char *error;
    long result;
  } cases[] = {
      {"", CLOCKSET_DONE},
      {"org.freedesktop.timedate1.AutomaticTimeSyncEnabled", CLOCKSET_AUTOMATIC},
      {"org.freedesktop.DBus.Error.AccessDenied", CLOCKSET_NOT_PERMITTED},
      {"org.freedesktop.DBus.Error.InteractiveAuthorizationRequired", CLOCKSET_NOT_PERMITTED},
      {"org.freedesktop.DBus.Error.InvalidArgs", CLOCKSET_INVALID},
      {"org.freedesktop.DBus.Error.Failed", CLOCKSET_FAILED},
  };
  const int64_t at = 1797235200LL * 1000000 + 250000;  // 2026-12-14 08:00:00.25 UTC
  for (const Case &c : cases) {
    SCOPED_TRACE(c.error);
    dir.write("calls", "");
    ASSERT_TRUE(startTimedated(c.error)) << "the stand-in did not start";
    EXPECT_EQ(setClock(at), c.result);
    EXPECT_EQ(dir.read("calls"), "SetTime (1797235200250000, False, True)\n");
    stopTimedated();
  }
}

// Without timedated the clock is set directly. A time the kernel refuses before any right is
// checked (a negative fraction of a second) shows that path without moving the machine's clock.
TEST_F(SystemClockTest, WithoutTimedatedTheClockIsSetDirectly) { EXPECT_EQ(setClock(-1), CLOCKSET_INVALID); }

}  // namespace
