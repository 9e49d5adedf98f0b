#!/usr/bin/python3
"""A stand-in systemd-logind on a private bus, enough for xss-lock: the manager finds one session
(GetSession, GetSessionByPID) and hands out sleep inhibitors (Inhibit: the read end of a pipe); the
session takes SetLockedHint. Nothing else of the machine is touched.

Usage: logind_stand_in.py BUS_ADDRESS
"""
import os
import sys

from gi.repository import Gio, GLib

MANAGER = """<node><interface name='org.freedesktop.login1.Manager'>
<method name='GetSession'><arg type='s' direction='in'/><arg type='o' direction='out'/></method>
<method name='GetSessionByPID'><arg type='u' direction='in'/><arg type='o' direction='out'/></method>
<method name='Inhibit'><arg type='s' direction='in'/><arg type='s' direction='in'/><arg type='s' direction='in'/>
<arg type='s' direction='in'/><arg type='h' direction='out'/></method>
<signal name='PrepareForSleep'><arg type='b'/></signal>
</interface></node>"""
SESSION = """<node><interface name='org.freedesktop.login1.Session'>
<method name='SetLockedHint'><arg type='b' direction='in'/></method>
<signal name='Lock'/><signal name='Unlock'/>
</interface></node>"""
SESSION_PATH = '/org/freedesktop/login1/session/bench'
inhibitors = []  # the write ends: an inhibitor lasts while its read end is open


def manager_call(conn, sender, path, iface, method, params, invocation):
    if method == 'Inhibit':
        read_end, write_end = os.pipe()
        inhibitors.append(write_end)
        invocation.return_value_with_unix_fd_list(GLib.Variant('(h)', (0,)), Gio.UnixFDList.new_from_array([read_end]))
    else:
        invocation.return_value(GLib.Variant('(o)', (SESSION_PATH,)))


def session_call(conn, sender, path, iface, method, params, invocation):
    invocation.return_value(None)


bus = Gio.DBusConnection.new_for_address_sync(
    sys.argv[1], Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
    None, None)
bus.register_object('/org/freedesktop/login1', Gio.DBusNodeInfo.new_for_xml(MANAGER).interfaces[0], manager_call,
                    None, None)
bus.register_object(SESSION_PATH, Gio.DBusNodeInfo.new_for_xml(SESSION).interfaces[0], session_call, None, None)
bus.call_sync('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus', 'RequestName',
              GLib.Variant('(su)', ('org.freedesktop.login1', 4)), None, 0, -1, None)
GLib.MainLoop().run()
