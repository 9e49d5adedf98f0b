// Setting the system clock: systemd-timedated's SetTime on the system bus, asynchronously, with
// interactive authorisation; clock_settime only when no timedated answers on the bus.
#include <errno.h>
#include <time.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include "win_internal.h"

namespace {

// Long enough for the desktop's polkit agent to ask for a password.
const int kSetTimeTimeoutMs = 120000;

ULONG resultOfErrno(int error) {
  if (error == 0) return CLOCKSET_DONE;
  if (error == EPERM || error == EACCES) return CLOCKSET_NOT_PERMITTED;
  if (error == EINVAL) return CLOCKSET_INVALID;
  return CLOCKSET_FAILED;
}

ULONG setDirectly(int64_t utcMicroseconds) {
  const struct timespec at = {(time_t)(utcMicroseconds / 1000000), (long)(utcMicroseconds % 1000000) * 1000};
  return resultOfErrno(clock_settime(CLOCK_REALTIME, &at) == 0 ? 0 : errno);
}

// What a D-Bus error of SetTime means to the user.
ULONG resultOfError(const QString &name) {
  if (name == "org.freedesktop.timedate1.AutomaticTimeSyncEnabled") return CLOCKSET_AUTOMATIC;
  if (name == "org.freedesktop.DBus.Error.AccessDenied" ||
      name == "org.freedesktop.DBus.Error.InteractiveAuthorizationRequired" ||
      name == "org.freedesktop.PolicyKit1.Error.NotAuthorized" || name == "org.freedesktop.PolicyKit1.Error.Cancelled")
    return CLOCKSET_NOT_PERMITTED;
  if (name == "org.freedesktop.DBus.Error.InvalidArgs") return CLOCKSET_INVALID;
  return CLOCKSET_FAILED;
}

// No timedated to ask: no bus, or no owner of its name.
bool timedatedAbsent(const QString &name) {
  return name == "org.freedesktop.DBus.Error.ServiceUnknown" || name == "org.freedesktop.DBus.Error.NameHasNoOwner";
}

}  // namespace

BOOL WinSetSystemClock(HWND hwndNotify, ULONG msg, int64_t utcMicroseconds) {
  if (!pmEnsureApp()) return FALSE;
  QDBusConnection bus = pmSystemBus();
  if (!bus.isConnected()) return WinPostMsg(hwndNotify, msg, MPFROMLONG(setDirectly(utcMicroseconds)), MPVOID);
  QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.timedate1", "/org/freedesktop/timedate1",
                                                     "org.freedesktop.timedate1", "SetTime");
  call << (qint64)utcMicroseconds << false << true;  // absolute time, interactive
  call.setInteractiveAuthorizationAllowed(true);
  auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kSetTimeTimeoutMs));
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [=](QDBusPendingCallWatcher *done) {
    QDBusPendingReply<> reply = *done;
    ULONG result = CLOCKSET_DONE;
    if (reply.isError()) {
      const QString name = reply.error().name();
      result = timedatedAbsent(name) ? setDirectly(utcMicroseconds) : resultOfError(name);
    }
    WinPostMsg(hwndNotify, msg, MPFROMLONG(result), MPVOID);
    done->deleteLater();
  });
  return TRUE;
}
