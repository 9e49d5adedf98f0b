// Which screen lock this session allows: our curtain with the desktop's input, or only the session's locker.
#include <QGuiApplication>
#include <QProcessEnvironment>

#include "win_internal.h"

ULONG pmLockKindFor(const char *platformName, bool waylandSession) {
  const QString platform = QString::fromUtf8(platformName);
  if (platform == "xcb") return LOCKKIND_CURTAIN;
  if (platform.startsWith("wayland")) return LOCKKIND_SESSION;
  // Off-screen drawing and the like see only this program's own input either way; inside a
  // Wayland session that is all there is.
  return waylandSession ? LOCKKIND_SESSION : LOCKKIND_CURTAIN;
}

ULONG WinQueryLockKind(void) {
  if (!pmEnsureApp()) return LOCKKIND_SESSION;
  const bool wayland = !QProcessEnvironment::systemEnvironment().value("WAYLAND_DISPLAY").isEmpty();
  return pmLockKindFor(QGuiApplication::platformName().toUtf8().constData(), wayland);
}
