#!/usr/bin/python3
"""Drives a program's windows through the accessibility tree (AT-SPI on the session bus), as a
screen reader would: lists a window's controls with their roles and names, sets a text field
found by its name, presses a button found by its name.

  atspi_driver.py controls TITLE          one "role<TAB>name" line per control of window TITLE
  atspi_driver.py set TITLE NAME TEXT     sets the text of the field called NAME
  atspi_driver.py press TITLE NAME        does the first action (press, toggle) of control NAME

Exit status 2 when the window or the control is not there (yet)."""
import sys

import dbus

ACCESSIBLE = 'org.a11y.atspi.Accessible'
# Roles that only hold or frame other things; everything else a person can meet is a control.
CONTAINERS = {'application', 'frame', 'dialog', 'window', 'filler', 'panel', 'label', 'grouping',
              'menu bar', 'menu', 'menu item', 'popup menu', 'separator', 'unknown'}


def a11y_bus():
    session = dbus.SessionBus()
    address = session.get_object('org.a11y.Bus', '/org/a11y/bus').GetAddress(dbus_interface='org.a11y.Bus')
    return dbus.bus.BusConnection(str(address))


class Node:
    def __init__(self, bus, name, path):
        self.bus, self.name, self.path = bus, str(name), str(path)
        self.obj = bus.get_object(self.name, self.path)

    def prop(self, prop):
        return self.obj.Get(ACCESSIBLE, prop, dbus_interface='org.freedesktop.DBus.Properties')

    def children(self):
        return [Node(self.bus, n, p) for n, p in self.obj.GetChildren(dbus_interface=ACCESSIBLE)]

    def role(self):
        return str(self.obj.GetRoleName(dbus_interface=ACCESSIBLE))

    def label(self):
        return str(self.prop('Name'))

    def walk(self):
        yield self
        for child in self.children():
            yield from child.walk()


def window(title):
    root = Node(a11y_bus(), 'org.a11y.atspi.Registry', '/org/a11y/atspi/accessible/root')
    for app in root.children():
        for top in app.children():
            if top.label() == title:
                return top
    sys.exit(2)


def control(title, name):
    for node in window(title).walk():
        if node.role() not in CONTAINERS and node.label() == name:
            return node
    sys.exit(2)


def main(args):
    command, title = args[0], args[1]
    if command == 'controls':
        for node in window(title).walk():
            if node.role() not in CONTAINERS:
                print(f'{node.role()}\t{node.label()}')
    elif command == 'set':
        control(title, args[2]).obj.SetTextContents(args[3], dbus_interface='org.a11y.atspi.EditableText')
    elif command == 'press':
        control(title, args[2]).obj.DoAction(0, dbus_interface='org.a11y.atspi.Action')


if __name__ == '__main__':
    main(sys.argv[1:])
