// Whether reminders and failed program starts are also shown as desktop notifications.
#pragma once
#include "os2def.h"

// The setting as the profile holds it (key "NOTIFICATIONS" of the program's entries); TRUE when
// the key is absent or unreadable. Any thread.
BOOL QueryNotificationsOn(void);

// Stores the setting in the profile at once. Main thread.
void SetNotificationsOn(BOOL on);
