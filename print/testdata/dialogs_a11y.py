#!/usr/bin/python3
"""Drives the print module's dialogs in the host program under a private Xvfb through the
accessibility tree (AT-SPI), as assistive technology would, and prints what the host answered.

Usage: dialogs_a11y.py HOST printers|fonts   (run inside dbus-run-session)
"""
import os
import subprocess
import sys
import time

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi


def start_xvfb():
    """A private X display on a number the server picks."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(['Xvfb', '-displayfd', str(write_end), '-screen', '0', '1024x768x24', '-nolisten', 'tcp', '-noreset'],
                              pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    os.environ['DISPLAY'] = ':' + os.read(read_end, 16).decode().strip()
    return server


def find(node, role, name):
    """The first accessible below node with that role and name, or None."""
    if node.get_role_name() == role and node.get_name() == name:
        return node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        found = child and find(child, role, name)
        if found:
            return found
    return None


def wait_for(host, role, name, seconds=30):
    """Polls the host's accessibility tree until the accessible shows up."""
    end = time.time() + seconds
    while time.time() < end:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app and app.get_process_id() == host.pid:
                found = find(app, role, name)
                if found:
                    return found
        time.sleep(0.2)
    raise SystemExit('no %s "%s" in the accessibility tree' % (role, name))


def act(accessible, action):
    names = [accessible.get_action_name(i) for i in range(accessible.get_n_actions())]
    accessible.do_action(names.index(action))


def drive_printers(host):
    act(wait_for(host, 'list item', 'Capture queue'), 'Toggle')
    act(wait_for(host, 'push button', 'OK'), 'Press')


def editable_combo(node):
    """The first combination box below node that has an entry field (on Linux a combination box's
    name is its text, and its label is a relation)."""
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if not child:
            continue
        if child.get_role_name() == 'combo box' and any(
                child.get_child_at_index(k).get_role_name() == 'text' for k in range(child.get_child_count())):
            return child
        found = editable_combo(child)
        if found:
            return found
    return None


def drive_fonts(host):
    dialog = wait_for(host, 'dialog', 'Fonts')
    size = editable_combo(dialog)
    entry = next(size.get_child_at_index(k) for k in range(size.get_child_count())
                 if size.get_child_at_index(k).get_role_name() == 'text')
    entry.set_text_contents('14')
    act(wait_for(host, 'check box', 'Bold'), 'Toggle')
    act(wait_for(host, 'push button', 'OK'), 'Press')


def main():
    host_program, dialog = sys.argv[1], sys.argv[2]
    server = start_xvfb()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1')
    env.pop('QT_QPA_PLATFORM', None)
    host = subprocess.Popen([host_program, dialog], stdout=subprocess.PIPE, text=True, env=env)
    try:
        (drive_printers if dialog == 'printers' else drive_fonts)(host)
        out, _ = host.communicate(timeout=30)
        print(out.strip())
    finally:
        if host.poll() is None:
            host.kill()
            host.wait()
        server.kill()
        server.wait()


if __name__ == '__main__':
    main()
