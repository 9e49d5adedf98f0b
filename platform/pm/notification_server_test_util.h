// Test helper: a stand-in for the desktop's notification server, speaking org.freedesktop.Notifications on a private
// bus.
#pragma once
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QStringList>
#include <QThread>
#include <mutex>
#include <vector>

// Owns the server's name on the bus at `address` and answers Notify, CloseNotification,
// GetCapabilities and GetServerInformation on a thread of its own, so a caller blocked in a call on
// the main thread is still answered. Records what it was asked; invoke() sends ActionInvoked as a
// server does when the person picks an action.
class StandInNotificationServer {
 public:
  struct Shown {
    uint id;
    QString summary, body;
    QStringList actions;  // key, label, key, label …
  };

  bool start(const QString &address) {
    bus_ = QDBusConnection::connectToBus(address, QStringLiteral("stand-in-notification-server"));
    if (!bus_.isConnected() || !bus_.registerService(QStringLiteral("org.freedesktop.Notifications"))) return false;
    handler_.owner = this;
    handler_.moveToThread(&thread_);
    thread_.start();
    return bus_.registerVirtualObject(QStringLiteral("/org/freedesktop/Notifications"), &handler_);
  }

  ~StandInNotificationServer() {
    if (bus_.isConnected()) {
      bus_.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
      QDBusConnection::disconnectFromBus(QStringLiteral("stand-in-notification-server"));
    }
    thread_.quit();
    thread_.wait();
  }

  std::vector<Shown> shown() {
    std::lock_guard<std::mutex> hold(lock_);
    return shown_;
  }
  std::vector<uint> closed() {
    std::lock_guard<std::mutex> hold(lock_);
    return closed_;
  }

  // The person picked the action with `key`: ActionInvoked, then the notification closes (reason 2).
  void invoke(uint id, const QString &key) {
    emitSignal(QStringLiteral("ActionInvoked"), {QVariant::fromValue(id), QVariant::fromValue(key)});
    emitSignal(QStringLiteral("NotificationClosed"), {QVariant::fromValue(id), QVariant::fromValue(uint(2))});
  }

  void emitSignal(const QString &name, const QList<QVariant> &arguments) {
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                     QStringLiteral("org.freedesktop.Notifications"), name);
    signal.setArguments(arguments);
    bus_.send(signal);
  }

 private:
  struct Handler : QDBusVirtualObject {
    StandInNotificationServer *owner = nullptr;
    QString introspect(const QString &) const override { return QString(); }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override {
      return owner->answer(message, connection);
    }
  };

  bool answer(const QDBusMessage &message, const QDBusConnection &connection) {
    const QList<QVariant> args = message.arguments();
    QDBusConnection bus(connection);
    if (message.member() == "Notify" && args.size() == 8) {
      uint id;
      {
        std::lock_guard<std::mutex> hold(lock_);
        id = ++lastId_;
        shown_.push_back({id, args[3].toString(), args[4].toString(), args[5].toStringList()});
      }
      bus.send(message.createReply(QVariant::fromValue(id)));
    } else if (message.member() == "CloseNotification" && args.size() == 1) {
      const uint id = args[0].toUInt();
      {
        std::lock_guard<std::mutex> hold(lock_);
        closed_.push_back(id);
      }
      bus.send(message.createReply());
      emitSignal(QStringLiteral("NotificationClosed"), {QVariant::fromValue(id), QVariant::fromValue(uint(3))});
    } else if (message.member() == "GetCapabilities") {
      bus.send(message.createReply(QVariant::fromValue(QStringList{"actions", "body"})));
    } else if (message.member() == "GetServerInformation") {
      bus.send(message.createReply(QList<QVariant>{"stand-in", "tests", "1", "1.2"}));
    } else {
      return false;
    }
    return true;
  }

  QDBusConnection bus_{QStringLiteral("unset")};
  Handler handler_;
  QThread thread_;
  std::mutex lock_;
  uint lastId_ = 0;
  std::vector<Shown> shown_;
  std::vector<uint> closed_;
};
