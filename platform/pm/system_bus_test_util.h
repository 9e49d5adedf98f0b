// Test helper: a stand-in system service (a Python script) on a private bus that this process
// takes as its system bus, so tests never touch the machine's services.
#pragma once
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "pm_test_hooks.h"
#include "test_temp_dir.h"

class SystemBusStandIn {
 public:
  // `script` is run as: python3 script <calls file> <bus address> <argument of start()>; it
  // notes what it receives in the calls file and owns `service` on the bus.
  SystemBusStandIn(const char *service, const char *script) : service_(service) {
    dir_.write("stand_in.py", script);
  }
  ~SystemBusStandIn() { stopBus(); }

  // Whether this machine can run a stand-in (python3-gi and dbus-daemon).
  static bool available() {
    return system(
               "/usr/bin/python3 -c 'from gi.repository import Gio' 2>/dev/null && command -v dbus-daemon "
               ">/dev/null") == 0;
  }
  // Starts a private bus and makes it the system bus of this process.
  bool startBus() {
    dir_.write("calls", "");
    FILE *daemon = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
    if (!daemon) return false;
    char address[512] = {}, pid[32] = {};
    const bool read = fgets(address, sizeof address, daemon) && fgets(pid, sizeof pid, daemon);
    pclose(daemon);
    if (!read) return false;
    address[strcspn(address, "\n")] = 0;
    busAddress_ = address;
    busPid_ = atoi(pid);
    setenv("DBUS_SYSTEM_BUS_ADDRESS", address, 1);
    return true;
  }
  // Starts the stand-in with `argument` and waits until it owns its name.
  bool start(const std::string &argument = "") {
    standIn_ = fork();
    if (standIn_ == 0) {
      execl("/usr/bin/python3", "python3", dir_.file("stand_in.py").c_str(), dir_.file("calls").c_str(),
            busAddress_.c_str(), argument.c_str(), nullptr);
      _exit(127);
    }
    const std::string owned = "dbus-send --bus='" + busAddress_ +
                              "' --print-reply --dest=org.freedesktop.DBus / "
                              "org.freedesktop.DBus.NameHasOwner string:" +
                              service_ + " 2>/dev/null | grep -q true";
    return PmTestPumpUntil([&] { return system(owned.c_str()) == 0; });
  }
  // Sends the stand-in a signal (what it does on it is the script's).
  void signal(int number) const {
    if (standIn_ > 0) kill(standIn_, number);
  }
  void stop() {
    if (standIn_ <= 0) return;
    kill(standIn_, SIGTERM);
    waitpid(standIn_, nullptr, 0);
    standIn_ = -1;
  }
  void stopBus() {
    stop();
    if (busPid_ > 0) kill(busPid_, SIGTERM);
    busPid_ = -1;
    unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
  }
  const std::string &busAddress() const { return busAddress_; }
  // The calls received so far, one line each.
  std::string calls() const { return dir_.read("calls"); }
  void clearCalls() const { dir_.write("calls", ""); }

 private:
  TempDir dir_;
  std::string service_, busAddress_;
  pid_t busPid_ = -1, standIn_ = -1;
};
