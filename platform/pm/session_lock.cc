// Asking the session's own locker (logind LockSession on the system bus) to lock the screen.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcessEnvironment>

#include "win_internal.h"

BOOL WinLockSession(void) {
  if (!pmEnsureApp()) return FALSE;
  QDBusConnection bus = pmSystemBus();
  if (!bus.isConnected()) return FALSE;
  // An empty session name is the caller's own session.
  QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.login1", "/org/freedesktop/login1",
                                                     "org.freedesktop.login1.Manager", "LockSession");
  call << QProcessEnvironment::systemEnvironment().value("XDG_SESSION_ID");
  QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
  return reply.type() == QDBusMessage::ReplyMessage;
}
