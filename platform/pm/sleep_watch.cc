// Acting before the machine sleeps: logind's PrepareForSleep signal and a "delay" inhibitor held meanwhile.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QObject>

#include "win_internal.h"

namespace {

const char kService[] = "org.freedesktop.login1";
const char kPath[] = "/org/freedesktop/login1";
const char kInterface[] = "org.freedesktop.login1.Manager";

// Receives PrepareForSleep. Connected with logind's well-known name, so QtDBus delivers only
// signals whose sender owns that name: another program on the bus cannot start our lock.
class SleepWatch : public QObject {
  Q_OBJECT

 public:
  QDBusConnection bus{QString()};
  HWND hwnd = 0;
  ULONG msg = 0;
  // logind holds a sleep back until every delay descriptor taken before it began is closed (or
  // its delay limit passes). At most one, and only while watching.
  QDBusUnixFileDescriptor delay;
  bool sleeping = false;
  unsigned takes = 0;  // numbers the Inhibit calls: an answer to one made before a stop is dropped

  void takeDelay() {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, "Inhibit");
    call << QStringLiteral("sleep") << QStringLiteral("Tockley") << QStringLiteral("Lock the screen before sleep")
         << QStringLiteral("delay");
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    const unsigned take = ++takes;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, take](QDBusPendingCallWatcher *w) {
      QDBusPendingReply<QDBusUnixFileDescriptor> reply = *w;
      if (take == takes && hwnd && !reply.isError() && reply.value().isValid()) delay = reply.value();
      w->deleteLater();
    });
  }

 public slots:
  void prepareForSleep(bool start) {
    sleeping = start;
    if (!start && !delay.isValid()) takeDelay();
    WinPostMsg(hwnd, msg, MPFROMLONG(start ? TRUE : FALSE), MPVOID);
  }
};

SleepWatch *watch() {
  static SleepWatch *receiver = new SleepWatch;
  return receiver;
}

}  // namespace

BOOL WinWatchSleep(HWND hwnd, ULONG msg) {
  if (!pmEnsureApp()) return FALSE;
  SleepWatch *w = watch();
  if (w->hwnd) {
    w->hwnd = hwnd;
    w->msg = msg;
    return TRUE;
  }
  QDBusConnection bus = pmSystemBus();
  if (!bus.isConnected() || !bus.connect(kService, kPath, kInterface, "PrepareForSleep", w, SLOT(prepareForSleep(bool))))
    return FALSE;
  w->bus = bus;
  w->hwnd = hwnd;
  w->msg = msg;
  w->sleeping = false;
  w->takeDelay();
  return TRUE;
}

void WinAllowSleep(void) {
  SleepWatch *w = watch();
  if (w->sleeping) w->delay = QDBusUnixFileDescriptor();
}

void WinStopSleepWatch(void) {
  SleepWatch *w = watch();
  if (!w->hwnd) return;
  w->bus.disconnect(kService, kPath, kInterface, "PrepareForSleep", w, SLOT(prepareForSleep(bool)));
  w->hwnd = 0;
  w->takes++;
  w->sleeping = false;
  w->delay = QDBusUnixFileDescriptor();
}

#include "sleep_watch.moc"
