// Test helper: a private D-Bus session bus, and the accessibility bus it starts on demand, so a test
// can read the program's accessibility tree without touching the machine's own buses.
#pragma once
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

// The accessibility bus launcher that the session bus starts when a program asks for it.
inline bool AccessibilityBusInstalled() {
  return access("/usr/libexec/at-spi-bus-launcher", X_OK) == 0 ||
         access("/usr/lib/at-spi2-core/at-spi-bus-launcher", X_OK) == 0;
}

class PrivateSessionBus {
 public:
  // Starts dbus-daemon in a process group of its own (the services it starts join the group) and
  // points DBUS_SESSION_BUS_ADDRESS at it. XDG_RUNTIME_DIR must already be a private directory: the
  // accessibility bus puts its socket there.
  bool start() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid_ = fork();
    if (pid_ == 0) {
      setpgid(0, 0);
      close(fds[0]);
      std::string fd = std::to_string(fds[1]);
      execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", ("--print-address=" + fd).c_str(), (char *)nullptr);
      _exit(127);
    }
    close(fds[1]);
    std::string address;
    char c;
    while (pid_ > 0 && read(fds[0], &c, 1) == 1 && c != '\n') address += c;
    close(fds[0]);
    if (address.empty()) return false;
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    return true;
  }
  ~PrivateSessionBus() {
    if (pid_ <= 0) return;
    kill(-pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
  }

 private:
  pid_t pid_ = -1;
};
