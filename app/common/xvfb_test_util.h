// Test helper: a private Xvfb server on a display number the server picks itself.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

// Whether a client can connect to `display` and read its root window.
inline bool DisplayAnswers(const std::string &display) {
  std::string check = "DISPLAY=" + display + " xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1";
  return system(check.c_str()) == 0;
}

// Starts Xvfb with -displayfd, so tests running side by side never race for a display number,
// and -noreset: by default the server starts over whenever its last client leaves, and a client
// that connects meanwhile (the program, just as a test's xdotool exits) is cut off. Waits up to
// ten seconds until a client can connect; a server that does not answer by then is stopped and
// started again, three times at most. Stores the server's pid in *pid and answers its display
// number, -1 when it did not start. The server's messages go to logFile (or nowhere).
inline int StartXvfb(pid_t *pid, const std::string &logFile = "") {
  for (int attempt = 0; attempt < 3; attempt++) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    *pid = fork();
    if (*pid == 0) {
      close(fds[0]);
      if (chdir("/") != 0) _exit(127);
      int log = open(logFile.empty() ? "/dev/null" : logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
      dup2(log, STDOUT_FILENO);
      dup2(log, STDERR_FILENO);
      std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset",
             (char *)nullptr);
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c;
    while (*pid > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) return -1;
    for (int i = 0; i < 100; i++) {
      if (DisplayAnswers(":" + number)) return atoi(number.c_str());
      usleep(100 * 1000);
    }
    kill(*pid, SIGTERM);
    waitpid(*pid, nullptr, 0);
  }
  *pid = -1;
  return -1;
}

// Starts openbox on `display` (its messages go to logFile, or nowhere) and waits up to twenty
// seconds until it manages the screen: the root window then names a supporting window manager. A
// window manager that ends before that (it lost a race with the server's start) is started again.
// Stores its pid in *pid; answers false when it did not come up.
inline bool StartOpenbox(pid_t *pid, const std::string &display, const std::string &logFile = "") {
  std::string check = "DISPLAY=" + display + " xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'";
  for (int attempt = 0; attempt < 3; attempt++) {
    *pid = fork();
    if (*pid == 0) {
      int log = open(logFile.empty() ? "/dev/null" : logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
      dup2(log, STDOUT_FILENO);
      dup2(log, STDERR_FILENO);
      setenv("DISPLAY", display.c_str(), 1);
      execlp("openbox", "openbox", "--sm-disable", (char *)nullptr);
      _exit(127);
    }
    if (*pid < 0) return false;
    bool ended = false;
    for (int i = 0; i < 200 && !ended; i++) {
      if (system(check.c_str()) == 0) return true;
      ended = waitpid(*pid, nullptr, WNOHANG) == *pid;
      if (!ended) usleep(100 * 1000);
    }
    if (!ended) {
      kill(*pid, SIGTERM);
      waitpid(*pid, nullptr, 0);
    }
  }
  *pid = -1;
  return false;
}
