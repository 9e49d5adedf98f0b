// The alarm and lock settings dialog (3000): chime with Test, data directory, snooze, screen lock,
// desktop notifications.
#include <stdlib.h>
#include <string.h>

#include <string>

#include "common/main_state.h"
#include "common/messages.h"
#include "common/notification_setting.h"
#include "common/preferences.h"
#include "dos_beep.h"
#include "dos_thread.h"
#include "dos_time.h"
#include "lock/lock_hook.h"
#include "lock/lock_password.h"
#include "main/alarm_settings_form.h"
#include "main/alarm_settings_ids.h"
#include "main/settings_dialogs.h"
#include "pm_win.h"
#include "res/string_ids.h"

namespace {

// Longest text a field of the dialog is read with: more than the data directory holds, so an
// over-long one is seen and refused rather than cut.
const LONG kFieldTextSize = 2 * PATH_SIZE;

// The tones of one Test, handed to the worker that plays them.
struct ChimeTest {
  // The worker posts UM_CHIMEPLAYED to dialog once the last tone has played.
  HWND dialog;
  USHORT frequency, duration, count;
};

// The buffer is larger than PATH_SIZE, so an over-long data directory reaches
// ReadAlarmSettingsForm whole and is refused there.
std::string fieldText(HWND hwnd, ULONG id) {
  CHAR text[kFieldTextSize] = "";
  WinQueryDlgItemText(hwnd, id, sizeof text, text);
  return text;
}

bool checked(HWND hwnd, ULONG id) { return WinQueryButtonCheckstate(hwnd, id) != 0; }

void setCheck(HWND hwnd, ULONG id, bool on) { WinSendDlgItemMsg(hwnd, id, BM_SETCHECK, MPFROMSHORT(on), MPVOID); }

void setNumber(HWND hwnd, ULONG id, long value) { WinSetDlgItemText(hwnd, id, std::to_string(value).c_str()); }

// Fills the fields from the current records. The password field is never filled, so an empty field
// on OK means "keep the password".
void initialise(HWND hwnd) {
  CentreDialog(hwnd);
  // kFieldTextSize - 1 leaves room for the terminator in fieldText's buffer.
  WinSendDlgItemMsg(hwnd, ALARM_DATA_DIRECTORY_ID, EM_SETTEXTLIMIT, MPFROMSHORT(kFieldTextSize - 1), MPVOID);
  WinSetDlgItemText(hwnd, ALARM_DATA_DIRECTORY_ID, Preferences.dataDirectory);
  setNumber(hwnd, ALARM_SNOOZE_ID, Preferences.snoozeMinutes);
  setNumber(hwnd, ALARM_CHIME_FREQUENCY_ID, Preferences.chimeFrequency);
  setNumber(hwnd, ALARM_CHIME_DURATION_ID, Preferences.chimeDuration);
  setNumber(hwnd, ALARM_CHIME_COUNT_ID, Preferences.chimeCount);
  setCheck(hwnd, ALARM_CHIME_ON_ID, Preferences.chimeOn != 0);
  setCheck(hwnd, ALARM_LOCK_ENABLED_ID, LockSettings.enabled != 0);
  setCheck(hwnd, ALARM_PASSWORD_REQUIRED_ID, LockSettings.passwordRequired != 0);
  setNumber(hwnd, ALARM_IDLE_MINUTES_ID, LockSettings.idleMinutes);
  setCheck(hwnd, ALARM_NOTIFICATIONS_ID, QueryNotificationsOn() != FALSE);
  WinSendDlgItemMsg(hwnd, ALARM_PASSWORD_ID, EM_SETTEXTLIMIT, MPFROMSHORT(10), MPVOID);
  WinSendDlgItemMsg(hwnd, ALARM_HOT_KEY_ID, EM_SETTEXTLIMIT, MPFROMSHORT(1), MPVOID);
  // The key is stored in lower case and shown in upper case: a stored 'k' appears as "K".
  const CHAR hotKey[2] = {(CHAR)toupper((unsigned char)LockSettings.hotKey), '\0'};
  WinSetDlgItemText(hwnd, ALARM_HOT_KEY_ID, hotKey);
}

// Only raw texts and check states are read here. Parsing and clamping happen in
// ReadAlarmSettingsForm and ReadChime.
AlarmSettingsForm readForm(HWND hwnd) {
  AlarmSettingsForm form;
  form.chimeOn = checked(hwnd, ALARM_CHIME_ON_ID);
  form.frequency = fieldText(hwnd, ALARM_CHIME_FREQUENCY_ID);
  form.duration = fieldText(hwnd, ALARM_CHIME_DURATION_ID);
  form.count = fieldText(hwnd, ALARM_CHIME_COUNT_ID);
  form.dataDirectory = fieldText(hwnd, ALARM_DATA_DIRECTORY_ID);
  form.snooze = fieldText(hwnd, ALARM_SNOOZE_ID);
  form.lockEnabled = checked(hwnd, ALARM_LOCK_ENABLED_ID);
  form.idleMinutes = fieldText(hwnd, ALARM_IDLE_MINUTES_ID);
  form.password = fieldText(hwnd, ALARM_PASSWORD_ID);
  form.passwordRequired = checked(hwnd, ALARM_PASSWORD_REQUIRED_ID);
  form.hotKey = fieldText(hwnd, ALARM_HOT_KEY_ID);
  return form;
}

// Puts the corrected chime back into the fields whose value was changed.
void showChime(HWND hwnd, const AlarmSettingsForm &form, USHORT frequency, USHORT duration, USHORT count) {
  // Each field's typed text is parsed the way ReadChime parses it and compared with the corrected
  // value. Only a field whose value changed is rewritten, so "3001" becomes "454" while "040",
  // which parses to 40, stays as typed.
  const struct {
    ULONG id;
    const std::string &typed;
    USHORT value;
  } fields[] = {{ALARM_CHIME_FREQUENCY_ID, form.frequency, frequency},
                {ALARM_CHIME_DURATION_ID, form.duration, duration},
                {ALARM_CHIME_COUNT_ID, form.count, count}};
  for (const auto &field : fields)
    if (ParseSettingsNumber(field.typed, 0, 65535) != field.value) setNumber(hwnd, field.id, field.value);
}

// Runs on the worker thread and owns test from the start. The 100 ms sleep is the pause between
// tones that CorrectChime counts in its 30-second limit. The post re-enables the Test button, and
// test is deleted afterwards.
void playChime(uintptr_t param) {
  ChimeTest *test = (ChimeTest *)param;
  for (USHORT i = 0; i < test->count; i++) {
    DosBeep(test->frequency, test->duration);
    DosSleep(100);
  }
  WinPostMsg(test->dialog, UM_CHIMEPLAYED, MPVOID, MPVOID);
  delete test;
}

// Test: plays the chime as typed (corrected) on a worker, the button disabled until it ends.
void testChime(HWND hwnd) {
  const AlarmSettingsForm form = readForm(hwnd);
  // The object goes on the heap because the worker outlives this call. Ownership passes to
  // playChime once the thread starts.
  ChimeTest *test = new ChimeTest{hwnd, 0, 0, 0};
  ReadChime(form, &test->frequency, &test->duration, &test->count);
  showChime(hwnd, form, test->frequency, test->duration, test->count);
  TID tid;
  // The button is disabled before the thread starts, so a second press cannot start another chime.
  // If the thread fails, the object is freed here and the button is enabled again.
  WinEnableControl(hwnd, ALARM_CHIME_TEST_ID, FALSE);
  if (DosCreateThread(&tid, playChime, (uintptr_t)test, 0, 0) != NO_ERROR) {
    delete test;
    WinEnableControl(hwnd, ALARM_CHIME_TEST_ID, TRUE);
    ErrorBox(5617);
  }
}

// The message of a refused form; the field at fault gets the focus.
void refuse(HWND hwnd, AlarmSettingsCheck check) {
  // accept calls this only with a value other than Ok, so the default branch covers
  // PasswordTooLong.
  switch (check) {
    case AlarmSettingsCheck::DataDirectoryTooLong:
      ErrorBox(STR_DATA_DIRECTORY_TOO_LONG);
      WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, ALARM_DATA_DIRECTORY_ID));
      break;
    case AlarmSettingsCheck::HotKeyNotPrintable:
      ErrorBox(STR_HOT_KEY_NOT_PRINTABLE);
      WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, ALARM_HOT_KEY_ID));
      break;
    case AlarmSettingsCheck::PasswordMissing:
      // Clearing the box lets a second OK go through with no password required.
      setCheck(hwnd, ALARM_PASSWORD_REQUIRED_ID, false);
      ErrorBox(5632);
      break;
    default:
      ErrorBox(STR_NAME_TOO_LONG);
      WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, ALARM_PASSWORD_ID));
      break;
  }
}

// OK: every field is read into copies and checked; only then are the records changed, the
// password hashed and the hook put in or out.
void accept(HWND hwnd) {
  // Everything is read into copies, so a refusal or a failed hash returns with Preferences and
  // LockSettings untouched.
  AlarmSettingsForm form = readForm(hwnd);
  PREFERENCES prefs = Preferences;
  LOCKSETTINGS lock = LockSettings;
  // A password counts as set only when a length is recorded and a hash is held. A length left
  // without a hash does not satisfy "required".
  const AlarmSettingsCheck check =
      ReadAlarmSettingsForm(form, LockSettings.passwordLength > 0 && !LockPasswordHash().empty(), &prefs, &lock);
  if (check != AlarmSettingsCheck::Ok) {
    refuse(hwnd, check);
    return;
  }
  // An empty field keeps the password set before. Otherwise the hash and the length in characters
  // go into the copy lock.
  if (!form.password.empty() && !SetLockPassword(&lock, form.password)) {
    ErrorBox(STR_PASSWORD_NOT_SET);
    return;
  }
  // The typed password is wiped from the field and from the form's buffer before the dialog goes.
  WinSetDlgItemText(hwnd, ALARM_PASSWORD_ID, "");
  memset(&form.password[0], 0, form.password.size());
  // The enabled state is taken before LockSettings is overwritten, because a post goes to the
  // owner only when that state changes.
  const bool wasEnabled = LockSettings.enabled != 0;
  Preferences = prefs;
  LockSettings = lock;
  SetLockHotKey(LockSettings.hotKey);
  SetNotificationsOn(checked(hwnd, ALARM_NOTIFICATIONS_ID));
  // The owner is told through UM_HOOKON or UM_HOOKOFF, which also make the sleep watch follow the
  // setting.
  if (wasEnabled != (LockSettings.enabled != 0))
    WinPostMsg(WinQueryWindow(hwnd, QW_OWNER), LockSettings.enabled ? UM_HOOKON : UM_HOOKOFF, MPVOID, MPVOID);
  WinDismissDlg(hwnd, DID_OK);
}

}  // namespace

// Routes dialog messages: OK checks and stores, Test plays the chime, and Cancel leaves without
// storing anything. The notifications box is stored only by accept.
MRESULT AlarmSettingsDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      initialise(hwnd);
      return 0;
    // The worker's post after the last tone re-enables the Test button.
    case UM_CHIMEPLAYED:
      WinEnableControl(hwnd, ALARM_CHIME_TEST_ID, TRUE);
      return 0;
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK:
          accept(hwnd);
          break;
        case ALARM_CHIME_TEST_ID:
          testChime(hwnd);
          break;
        case DID_CANCEL:
          WinDismissDlg(hwnd, DID_CANCEL);
          break;
      }
      return 0;
  }
  return WinDefDlgProc(hwnd, msg, mp1, mp2);
}
