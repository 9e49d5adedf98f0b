// Desktop notifications through QtDBus: the Notify call, and the server's answers turned into posted messages.
#include "pm_notify.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <map>

#include "pm_win.h"

namespace {

const char kService[] = "org.freedesktop.Notifications";
const char kPath[] = "/org/freedesktop/Notifications";
const char kInterface[] = "org.freedesktop.Notifications";
constexpr int kCallTimeoutMs = 2000;
constexpr ULONG kMaxActions = 4;

// Where the answer to a shown notification goes.
struct Answer {
  HWND hwnd;
  ULONG msg;
};

// Receives the server's signals. Connected with the server's well-known name, so QtDBus delivers
// only signals whose sender owns that name now: another program on the bus cannot answer for it.
class NotificationAnswers : public QObject {
  Q_OBJECT

 public:
  std::map<uint, Answer> waiting;  // main thread only

 public slots:
  void actionInvoked(uint id, const QString &key) {
    bool number = false;
    const uint index = key.toUInt(&number);
    if (number && index < kMaxActions) answer(id, index);
  }
  void notificationClosed(uint id, uint) { answer(id, TK_NOTIFY_CLOSED); }

 private:
  void answer(uint id, uint value) {
    auto found = waiting.find(id);
    if (found == waiting.end()) return;
    const Answer to = found->second;
    waiting.erase(found);
    WinPostMsg(to.hwnd, to.msg, MPFROMLONG(id), MPFROMLONG(value));
  }
};

// The receiver of every shown notification's answer. Main thread.
NotificationAnswers *answers() {
  static NotificationAnswers *receiver = new NotificationAnswers;
  return receiver;
}

// A connection of its own to the session bus, with the server's signals connected to the
// receiver. It is made again, under a new name, when the session's bus address changed (a new
// session: a connection to a bus that went away is not always seen as closed at once, and Qt
// keeps its own session connection to the first address) or when the last attempt found no bus.
QDBusConnection notificationBus() {
  static QString name;
  static QByteArray address;
  static int made = 0;
  const QByteArray current = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  if (!name.isEmpty()) {
    QDBusConnection bus(name);
    if (bus.isConnected() && current == address) return bus;
    QDBusConnection::disconnectFromBus(name);
  }
  answers()->waiting.clear();
  address = current;
  name = QStringLiteral("tockley-notifications-%1").arg(++made);
  QDBusConnection bus = current.isEmpty() ? QDBusConnection::connectToBus(QDBusConnection::SessionBus, name)
                                          : QDBusConnection::connectToBus(QString::fromUtf8(current), name);
  if (!bus.isConnected()) return bus;
  bus.connect(kService, kPath, kInterface, "ActionInvoked", answers(), SLOT(actionInvoked(uint, QString)));
  bus.connect(kService, kPath, kInterface, "NotificationClosed", answers(), SLOT(notificationClosed(uint, uint)));
  return bus;
}

}  // namespace

ULONG TkShowNotification(PCSZ summary, PCSZ body, PCSZ const *actionLabels, ULONG actionCount, HWND hwnd, ULONG msg) {
  QDBusConnection bus = notificationBus();
  if (!bus.isConnected()) return 0;
  // Actions are pairs of key and label; the key is the action's index.
  QStringList actions;
  for (ULONG i = 0; i < actionCount && i < kMaxActions; ++i)
    actions << QString::number(i) << QString::fromUtf8(actionLabels[i]);
  QVariantMap hints;
  hints["desktop-entry"] = QStringLiteral("tockley");
  hints["urgency"] = QVariant::fromValue<uchar>(2);  // critical: stays until answered
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, "Notify");
  call << QStringLiteral("Tockley") << uint(0) << QStringLiteral("tockley") << QString::fromUtf8(summary)
       << QString::fromUtf8(body) << actions << hints << int(0);
  const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return 0;
  const uint id = reply.arguments().first().toUInt();
  if (id == 0) return 0;
  if (hwnd) answers()->waiting[id] = {hwnd, msg};
  return id;
}

void TkCloseNotification(ULONG id) {
  if (id == 0) return;
  answers()->waiting.erase(id);
  QDBusConnection bus = notificationBus();
  if (!bus.isConnected()) return;
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, "CloseNotification");
  call << uint(id);
  bus.call(call, QDBus::Block, kCallTimeoutMs);
}

#include "notify.moc"
