#!/usr/bin/env python3
"""Writes a Tockley user profile for the benchmarks: the Preferences record (analog or digital
clock, a data directory), no start-up logo and, when asked, the "LOCK" record with its password hash.

Usage: profile.py PROFILE_FILE DATA_DIR ANALOG [IDLE_MINUTES HOT_KEY PASSWORD]

The file format: magic "TKPRF001", then applications and keys with length-prefixed names and
values (little-endian 32-bit lengths), in byte order of their names. The lock's password is kept
as a yescrypt hash (libxcrypt) under its own key; the 28-byte record holds only its length.
"""
import ctypes
import struct
import sys


def preferences(analog, data):
    prefs = struct.pack('<5I I 9I HHHH I HHH', 0x008080, 0x008080, 0x0000FF, 0xFF0000, 0xCCCCCC, 0,
                        0, 200, 200, 300, 100, 0, 0, 0, 0, 0, analog, 0, 0, 0, 454, 500, 2)
    prefs += data.ljust(260, b'\0')[:259] + b'\0' + bytes([5, 0])
    assert len(prefs) == 340
    return prefs


def lock_record(idle_minutes, hot_key, password_length):
    # idle minutes, unused, enabled, 12 zero bytes, password length, required, hot key, unused
    record = struct.pack('<hHI12sHHc3s', idle_minutes, 0, 1, b'', password_length,
                         1 if password_length else 0, hot_key.encode(), b'')
    assert len(record) == 28
    return record


def yescrypt(password):
    crypt = ctypes.CDLL('libcrypt.so.1')
    crypt.crypt_gensalt.restype = ctypes.c_char_p
    crypt.crypt_gensalt.argtypes = [ctypes.c_char_p, ctypes.c_ulong, ctypes.c_char_p, ctypes.c_int]
    crypt.crypt.restype = ctypes.c_char_p
    crypt.crypt.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
    salt = crypt.crypt_gensalt(b'$y$', 0, None, 0)
    hashed = crypt.crypt(password.encode(), salt)
    assert salt and hashed and hashed.startswith(b'$y$'), 'libxcrypt could not hash'
    return hashed


def main():
    path, data, analog = sys.argv[1], sys.argv[2].encode(), int(sys.argv[3])
    keys = {b'Preferences': preferences(analog, data)}
    if len(sys.argv) > 4:
        idle_minutes, hot_key, password = int(sys.argv[4]), sys.argv[5], sys.argv[6]
        keys[b'LOCK'] = lock_record(idle_minutes, hot_key, len(password))
        if password:
            keys[b'LOCK PASSWORD'] = yescrypt(password)
    # No start-up logo: it would close (and redraw) in the middle of a measurement.
    applications = {b'PM_ControlPanel': {b'LogoDisplayTime': b'0\0'}, b'TOCKLEY': keys}

    def named(name):
        return struct.pack('<I', len(name)) + name

    out = b'TKPRF001' + struct.pack('<I', len(applications))
    for application in sorted(applications):
        out += named(application) + struct.pack('<I', len(applications[application]))
        for name, value in sorted(applications[application].items()):
            out += named(name) + named(value)
    with open(path, 'wb') as f:
        f.write(out)


main()
