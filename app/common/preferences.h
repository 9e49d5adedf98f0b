// The settings records kept in the user profile under "TOCKLEY": Preferences and lock settings.
#pragma once
#include "pmdef.h"

// Profile application name and keys of the records.
#define PROFILE_APP "TOCKLEY"
#define PREFERENCES_SIZE 340   // bytes of the "Preferences" record
#define LOCK_SETTINGS_SIZE 28  // bytes of the "LOCK" record
#define DIG_FONT_SIZE 56       // bytes of the "DIG_FONT" record (a font attributes record)
#define PATH_SIZE 260          // every file name and directory buffer of the program

// Colour slots of the Preferences record.
#define COLOUR_BACKGROUND 0
#define COLOUR_FACE 1
#define COLOUR_HOUR_HAND 2  // also the digital text
#define COLOUR_MINUTE_HAND 3
#define COLOUR_HOUR_MARKS 4

// The main window's saved position: the fields of a window position record, in its stored order.
typedef struct SAVEDPOS {
  ULONG fl;               // SWP_* flags; only SWP_MINIMIZE/SWP_MAXIMIZE are honoured on restore
  LONG cy;                // height in pixels
  LONG cx;                // width in pixels
  LONG y;                 // bottom edge, from the bottom of the screen
  LONG x;                 // left edge
  HWND hwndInsertBehind;  // stored, ignored on restore
  HWND hwnd;              // stored, replaced by the frame on restore
  ULONG reserved1;        // written as 0
  ULONG reserved2;        // written as 0
} SAVEDPOS;

// In-memory form of the "Preferences" record. On disk (340 bytes, little-endian):
//   off size field
//     0  4*5 colours 0-4 (RGB 0x00RRGGBB): background, face, hour hand/digital text, minute hand, marks
//    20   4  frame-control mode 0, 1 or 2
//    24  36  window position: fl, cy, cx, y, x, insert-behind, hwnd, reserved, reserved (4 bytes each)
//    60   2  24-hour flag (0 = 12-hour, 1 = 24-hour)
//    62   2  analog flag (0 = digital, 1 = analog)
//    64   2  date style 0-4
//    66   2  unused
//    68   4  hourly chime on (0/1)
//    72   2  chime frequency, Hz
//    74   2  chime tone duration, ms
//    76   2  chime tone count
//    78 260  data directory, zero-terminated
//   338   1  snooze minutes
//   339   1  unused
typedef struct PREFERENCES {
  LONG colours[5];
  ULONG frameMode;
  SAVEDPOS position;
  USHORT use24Hour;
  USHORT analog;
  USHORT dateStyle;
  USHORT unused66;
  ULONG chimeOn;
  USHORT chimeFrequency;
  USHORT chimeDuration;
  USHORT chimeCount;
  CHAR dataDirectory[PATH_SIZE];
  UCHAR snoozeMinutes;
  UCHAR unused339;
} PREFERENCES;

// In-memory form of the "LOCK" record. On disk (28 bytes, little-endian):
//   off size field
//     0   2  idle minutes before the screen locks (signed)
//     2   2  unused
//     4   4  lock enabled (0/1)
//     8  12  zero (older records: the password, each character shifted left one bit, which
//            loading moves into a salted hash under its own key)
//    20   2  password length in characters (at most 10)
//    22   2  password required (0/1)
//    24   1  hot-key character, lower case (Ctrl+Alt+key locks)
//    25   3  unused
typedef struct LOCKSETTINGS {
  SHORT idleMinutes;
  USHORT unused2;
  ULONG enabled;
  UCHAR password[12];
  USHORT passwordLength;
  USHORT passwordRequired;
  CHAR hotKey;
  UCHAR unused25[3];
} LOCKSETTINGS;

// The process-wide records: read once by the main window's initialisation, changed in memory by
// the settings dialogs, written by SaveSettings. Main thread writes; the scheduler thread reads the
// chime fields without a lock.
extern PREFERENCES Preferences;
extern LOCKSETTINGS LockSettings;
extern BYTE DigitalFontRecord[DIG_FONT_SIZE];  // as stored; all zero = no font chosen

// Record codecs: field by field, little-endian, whatever the in-memory layout. Decoding always
// zero-terminates the data directory and the password.
void EncodePreferences(const PREFERENCES *prefs, BYTE out[PREFERENCES_SIZE]);
void DecodePreferences(const BYTE in[PREFERENCES_SIZE], PREFERENCES *prefs);
void EncodeLockSettings(const LOCKSETTINGS *lock, BYTE out[LOCK_SETTINGS_SIZE]);
void DecodeLockSettings(const BYTE in[LOCK_SETTINGS_SIZE], LOCKSETTINGS *lock);

// Smallest width and height the main window is given back from the profile, in pixels (a
// smaller work area gives its own size).
#define MIN_FRAME_SIZE 120

// Bring records read from the profile into what their fields can mean, before anything uses them.
// Preferences: colours to 24 bits; the frame-control mode to 0-2 and the date style to 0-4 (else
// 0); the flags to 0/1; the chime as the alarm settings correct it (frequency outside 37-3000 gives
// 454, a duration of 0 gives 500, a count of 0 gives 2) and fewer tones when they would not end
// within a minute; the window position into workArea, its size between MIN_FRAME_SIZE and the
// area's. Lock: negative idle minutes to 0, the flags to 0/1, the password length to at
// most 10, a hot key that is not a printable character to "l", others to lower case.
void ClampPreferences(PREFERENCES *prefs, const RECTL *workArea);
void ClampLockSettings(LOCKSETTINGS *lock);

// The defaults of a first start: colours as given (the default colour table's dark cyan, dark
// cyan, blue, red, pale grey), mode 0, position zeroed (the caller stores the frame's), 12-hour
// analog clock, date style 0, chime off at 454 Hz for 500 ms twice, snooze 5 minutes.
void DefaultPreferences(PREFERENCES *prefs, const LONG colours[5], PCSZ dataDirectory);
// Lock defaults: disabled, idle minutes 0, no password, not required, hot key "l".
void DefaultLockSettings(LOCKSETTINGS *lock);
