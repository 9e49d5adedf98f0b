#!/usr/bin/env python3
"""Times a screen lock from the X client side: sends keys through XTest (or activates the screen
saver) and watches a block of pixels in the screen's bottom-right corner until it turns black
(locked) or stops being black (unlocked). Prints the milliseconds, or "timeout".

Usage: lock_probe.py lock hotkey CHAR   Ctrl+Alt+CHAR, after a random pause of up to a second
       lock_probe.py lock activate      activates the screen saver (what xss-lock answers), likewise
       lock_probe.py unlock PASSWORD    types PASSWORD, then times Enter until the screen shows again
       lock_probe.py cleared            waits until the screen is no longer black (no timing)

The random pause spreads the triggers over a second, so a program that looks at its hot key once a
second is met at every phase; its seed comes from LOCK_BENCH_SEED (the
caller varies and prints it). The corner must not be black before a lock (the caller paints the root window grey). Polling
sleeps 2 ms between looks, so figures are good to about 2 ms and the probe takes little CPU.
"""
import ctypes
import os
import random
import sys
import time

x = ctypes.CDLL('libX11.so.6')
xtst = ctypes.CDLL('libXtst.so.6')
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XGetImage.restype = ctypes.c_void_p
x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                        ctypes.c_ulong, ctypes.c_int]
x.XStringToKeysym.restype = ctypes.c_ulong
x.XStringToKeysym.argtypes = [ctypes.c_char_p]
x.XKeysymToKeycode.restype = ctypes.c_ubyte
x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
for name in ('XFlush', 'XActivateScreenSaver'):
    getattr(x, name).argtypes = [ctypes.c_void_p]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x.XFree.argtypes = [ctypes.c_void_p]
x.XDisplayWidth.argtypes = x.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]


class XImage(ctypes.Structure):  # the leading fields of Xlib's XImage
    _fields_ = [('width', ctypes.c_int), ('height', ctypes.c_int), ('xoffset', ctypes.c_int),
                ('format', ctypes.c_int), ('data', ctypes.c_void_p), ('byte_order', ctypes.c_int),
                ('bitmap_unit', ctypes.c_int), ('bitmap_bit_order', ctypes.c_int), ('bitmap_pad', ctypes.c_int),
                ('depth', ctypes.c_int), ('bytes_per_line', ctypes.c_int), ('bits_per_pixel', ctypes.c_int)]


ALL_PLANES, Z_PIXMAP, BLOCK = 0xFFFFFF, 2, 8
display = x.XOpenDisplay(None)
if not display:
    sys.exit('lock_probe: no X display')
root = x.XDefaultRootWindow(display)
corner = (x.XDisplayWidth(display, 0) - 2 * BLOCK, x.XDisplayHeight(display, 0) - 2 * BLOCK)


def black():
    """True when every pixel of the corner block is black (24-bit colour, masked)."""
    address = x.XGetImage(display, root, corner[0], corner[1], BLOCK, BLOCK, ALL_PLANES, Z_PIXMAP)
    if not address:
        return False
    image = XImage.from_address(address)
    data = ctypes.string_at(image.data, image.bytes_per_line * image.height)
    x.XFree(image.data)
    x.XFree(address)
    return not any(data)


def wait_until(want_black, timeout=5.0):
    end = time.monotonic() + timeout
    while black() != want_black:
        if time.monotonic() > end:
            return False
        time.sleep(0.002)
    return True


def key(name, press):
    code = x.XKeysymToKeycode(display, x.XStringToKeysym(name.encode()))
    xtst.XTestFakeKeyEvent(display, code, press, 0)


def tap(name):
    key(name, 1)
    key(name, 0)


def report(start, done):
    print('%.1f' % ((time.monotonic() - start) * 1000) if done else 'timeout')


def lock(how, character=None):
    time.sleep(random.Random(os.environ.get('LOCK_BENCH_SEED')).random())
    if black():
        sys.exit('lock_probe: the screen is black before the lock')
    start = time.monotonic()
    if how == 'activate':
        x.XActivateScreenSaver(display)
    else:
        key('Control_L', 1)
        key('Alt_L', 1)
        tap(character)
        key('Alt_L', 0)
        key('Control_L', 0)
    x.XFlush(display)
    report(start, wait_until(True))


def unlock(password):
    if not black():
        sys.exit('lock_probe: the screen is not locked')
    for character in password:
        tap(character)
    x.XSync(display, 0)
    time.sleep(0.2)  # the typed characters reach the locker before Enter starts the clock
    start = time.monotonic()
    tap('Return')
    x.XFlush(display)
    report(start, wait_until(False))


def main():
    action = sys.argv[1] if len(sys.argv) > 1 else ''
    if action == 'lock' and len(sys.argv) > 2:
        lock(sys.argv[2], sys.argv[3] if len(sys.argv) > 3 else None)
    elif action == 'unlock' and len(sys.argv) > 2:
        unlock(sys.argv[2])
    elif action == 'cleared':
        sys.exit(0 if wait_until(False) else 'lock_probe: still black')
    else:
        sys.exit(__doc__)


main()
