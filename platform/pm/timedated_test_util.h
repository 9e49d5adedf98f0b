// Test helper: a stand-in systemd-timedated on a private system bus, so tests that set the clock
// see the call timedated would get and never touch the machine's clock.
#pragma once
#include "system_bus_test_util.h"

// Answers SetTime with the D-Bus error start() names (none: success) and notes each call as
// "SetTime (usec, relative, interactive)".
class TimedatedStandIn : public SystemBusStandIn {
 public:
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

  TimedatedStandIn() : SystemBusStandIn("org.freedesktop.timedate1", kScript) {}
};
