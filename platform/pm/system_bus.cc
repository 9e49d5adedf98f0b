// The system bus the layer talks to: the one DBUS_SYSTEM_BUS_ADDRESS names, or the machine's.
#include <QDBusConnection>
#include <QProcessEnvironment>

#include "win_internal.h"

// Qt's own system-bus connection does not follow DBUS_SYSTEM_BUS_ADDRESS once the program runs,
// so a named address gets a connection of its own.
QDBusConnection pmSystemBus() {
  const QString address = QProcessEnvironment::systemEnvironment().value("DBUS_SYSTEM_BUS_ADDRESS");
  if (address.isEmpty()) return QDBusConnection::systemBus();
  return QDBusConnection::connectToBus(address, "tockley-system-bus:" + address);
}
