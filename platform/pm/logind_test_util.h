// Test helper: a stand-in logind on a private system bus: LockSession, the sleep delay inhibitor
// and PrepareForSleep, so tests of the screen lock never lock or suspend the machine.
#pragma once
#include "system_bus_test_util.h"

// Notes each LockSession and Inhibit call as "<method> <arguments>" and "released" when the last
// copy of the descriptor Inhibit handed out is closed. SIGUSR1 emits PrepareForSleep(true),
// SIGUSR2 PrepareForSleep(false).
class LogindStandIn : public SystemBusStandIn {
 public:
  static constexpr const char *kScript = R"(
import os, signal, sys
from gi.repository import Gio, GLib
XML = """<node><interface name='org.freedesktop.login1.Manager'>
<method name='LockSession'><arg type='s' direction='in'/></method>
<method name='Inhibit'><arg type='s' direction='in'/><arg type='s' direction='in'/><arg type='s' direction='in'/>
<arg type='s' direction='in'/><arg type='h' direction='out'/></method>
<signal name='PrepareForSleep'><arg type='b'/></signal></interface></node>"""
def note(text):
    with open(sys.argv[1], 'a') as f:
        f.write(text + '\n')
def released(fd, condition):
    note('released')
    os.close(fd)
    return False
def call(conn, sender, path, iface, method, params, invocation):
    note(method + ' ' + repr(params.unpack()))
    if method != 'Inhibit':
        invocation.return_value(None)
        return
    # As logind does: the caller gets the write end; the read end sees end of file once it is closed.
    r, w = os.pipe()
    fds = Gio.UnixFDList()
    fds.append(w)
    os.close(w)
    GLib.io_add_watch(r, GLib.IO_HUP | GLib.IO_IN, released)
    invocation.return_value_with_unix_fd_list(GLib.Variant('(h)', (0,)), fds)
bus = Gio.DBusConnection.new_for_address_sync(sys.argv[2],
    Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
bus.register_object('/org/freedesktop/login1', Gio.DBusNodeInfo.new_for_xml(XML).interfaces[0], call, None, None)
def sleep(start):
    bus.emit_signal(None, '/org/freedesktop/login1', 'org.freedesktop.login1.Manager', 'PrepareForSleep',
                    GLib.Variant('(b)', (start,)))
    return True
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR1, sleep, True)
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR2, sleep, False)
bus.call_sync('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus', 'RequestName',
              GLib.Variant('(su)', ('org.freedesktop.login1', 4)), None, 0, -1, None)
GLib.MainLoop().run()
)";

  LogindStandIn() : SystemBusStandIn("org.freedesktop.login1", kScript) {}
};
