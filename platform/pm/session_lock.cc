// Asking the session's own locker (logind LockSession on the system bus) to lock the screen.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcessEnvironment>

#include "win_internal.h"

// The system bus; DBUS_SYSTEM_BUS_ADDRESS, when set, names it (Qt's own system-bus connection
// does not follow that variable once the program runs).
static QDBusConnection systemBus(const QProcessEnvironment &env) {
  QString address = env.value("DBUS_SYSTEM_BUS_ADDRESS");
  if (address.isEmpty()) return QDBusConnection::systemBus();
  return QDBusConnection::connectToBus(address, "tockley-system-bus");
}

BOOL WinLockSession(void) {
  if (!pmEnsureApp()) return FALSE;
  const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  QDBusConnection bus = systemBus(env);
  if (!bus.isConnected()) return FALSE;
  // An empty session name is the caller's own session.
  QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.login1", "/org/freedesktop/login1",
                                                     "org.freedesktop.login1.Manager", "LockSession");
  call << env.value("XDG_SESSION_ID");
  QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
  return reply.type() == QDBusMessage::ReplyMessage;
}
