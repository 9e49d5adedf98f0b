// Ids of the alarm and lock settings dialog (template 3000).
#pragma once

#define ALARM_SETTINGS_DIALOG_ID 3000
#define ALARM_CHIME_ON_ID 272            // check box: hourly chime on
#define ALARM_CHIME_FREQUENCY_ID 273     // entry: chime frequency, Hz
#define ALARM_CHIME_DURATION_ID 274      // entry: tone duration, ms
#define ALARM_CHIME_COUNT_ID 275         // entry: tone count
#define ALARM_CHIME_TEST_ID 276          // push button: play the chime as entered
#define ALARM_DATA_DIRECTORY_ID 277      // entry: data directory
#define ALARM_SNOOZE_ID 278              // entry: snooze minutes
#define ALARM_LOCK_ENABLED_ID 3001       // check box: screen lock enabled
#define ALARM_IDLE_MINUTES_ID 3002       // entry: idle minutes before the lock
#define ALARM_PASSWORD_ID 3003           // entry: new password, always starts empty
#define ALARM_PASSWORD_REQUIRED_ID 3006  // check box: the password unlocks, nothing else
#define ALARM_HOT_KEY_ID 3007            // entry: the hot key used with Ctrl+Alt
#define ALARM_NOTIFICATIONS_ID 3008      // check box: reminders also as desktop notifications
