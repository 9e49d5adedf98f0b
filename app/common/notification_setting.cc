// The desktop-notification setting in the profile.
#include "common/notification_setting.h"

#include "common/preferences.h"
#include "pm_prf.h"

// Stored as the text "1" or "0", so the profile stays readable.
static const char kKey[] = "NOTIFICATIONS";

BOOL QueryNotificationsOn(void) {
  return PrfQueryProfileInt(HINI_USERPROFILE, PROFILE_APP, kKey, 1) != 0 ? TRUE : FALSE;
}

void SetNotificationsOn(BOOL on) { PrfWriteProfileString(HINI_USERPROFILE, PROFILE_APP, kKey, on ? "1" : "0"); }
