// Dialog 3000, the alarm and lock settings: hourly chime with Test, data directory, snooze, screen lock, notifications.
#include "dlg_styles.h"
#include "main/alarm_settings_ids.h"

namespace {

using namespace dlg;

// The number fields take ES_AUTOSCROLL, so a value wider than the 20 to 28 units of the field
// scrolls instead of stopping at the edge.
const ULONG kNumber = kField | ES_AUTOSCROLL;

// Rows from the top: the chime group, the data directory, the snooze, the lock group, the desktop
// notifications, the buttons.
const TkDlgItem kItems[] = {
    {WC_STATIC, "Hourly chime", kGroupBox, 0, 8, 150, 292, 50},
    {WC_BUTTON, "Chime every hour", kCheck | WS_GROUP, ALARM_CHIME_ON_ID, 16, 176, 120, 10},
    {WC_STATIC, "Frequency (Hz):", kLabel | WS_GROUP, 0, 16, 157, 72, 10},
    {WC_ENTRYFIELD, "", kNumber, ALARM_CHIME_FREQUENCY_ID, 90, 156, 28, 12},
    {WC_STATIC, "Tone (ms):", kLabel | WS_GROUP, 0, 124, 157, 44, 10},
    {WC_ENTRYFIELD, "", kNumber, ALARM_CHIME_DURATION_ID, 168, 156, 28, 12},
    {WC_STATIC, "Tones:", kLabel | WS_GROUP, 0, 202, 157, 28, 10},
    {WC_ENTRYFIELD, "", kNumber, ALARM_CHIME_COUNT_ID, 232, 156, 20, 12},
    {WC_BUTTON, "Test", kButton, ALARM_CHIME_TEST_ID, 258, 155, 36, 14},
    {WC_STATIC, "Data directory:", kLabel | WS_GROUP, 0, 8, 133, 72, 10},
    {WC_ENTRYFIELD, "", kField | ES_AUTOSCROLL, ALARM_DATA_DIRECTORY_ID, 82, 132, 218, 12},
    {WC_STATIC, "Snooze minutes:", kLabel | WS_GROUP, 0, 8, 115, 72, 10},
    {WC_ENTRYFIELD, "", kNumber, ALARM_SNOOZE_ID, 82, 114, 28, 12},
    {WC_STATIC, "Screen lock", kGroupBox, 0, 8, 40, 292, 66},
    {WC_BUTTON, "Lock the screen when idle", kCheck | WS_GROUP, ALARM_LOCK_ENABLED_ID, 16, 84, 140, 10},
    {WC_STATIC, "Idle minutes:", kLabel | WS_GROUP, 0, 162, 84, 56, 10},
    {WC_ENTRYFIELD, "", kNumber, ALARM_IDLE_MINUTES_ID, 220, 83, 28, 12},
    {WC_STATIC, "New password:", kLabel | WS_GROUP, 0, 16, 66, 68, 10},
    {WC_ENTRYFIELD, "", kField | ES_AUTOSCROLL | ES_UNREADABLE, ALARM_PASSWORD_ID, 86, 65, 66, 12},
    {WC_BUTTON, "Password required to unlock", kCheck | WS_GROUP, ALARM_PASSWORD_REQUIRED_ID, 160, 66, 134, 10},
    {WC_STATIC, "Hot key: Ctrl+Alt+", kLabel | WS_GROUP, 0, 16, 48, 74, 10},
    {WC_ENTRYFIELD, "", kField, ALARM_HOT_KEY_ID, 92, 47, 16, 12},
    {WC_BUTTON, "Show reminders as desktop notifications", kCheck | WS_GROUP, ALARM_NOTIFICATIONS_ID, 8, 26, 200, 10},
    {WC_BUTTON, "OK", kDefault, DID_OK, 8, 8, 56, 14},
    {WC_BUTTON, "Cancel", kButton, DID_CANCEL, 70, 8, 56, 14},
};

}  // namespace

// Every label and check box carries WS_GROUP, so each control starts its own group and the arrow
// keys do not move from one setting to an unrelated one. ES_UNREADABLE makes the password field
// show placeholder characters instead of what is typed. The hot-key field is 16 wide, for the one
// key typed after Ctrl+Alt+. Both group boxes end at 300, 8 units inside the 308-wide frame; Test
// ends at 294, within the chime box.
extern "C" const TkDlgTemplate TkDialog3000 = {"Alarm and Lock Settings", kFrame, FS_DLGBORDER, 0, 0, 308, 206, nullptr,
                                               DLG_ITEMS(kItems)};
