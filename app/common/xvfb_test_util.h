// Test helper: a private Xvfb server on a display number the server picks itself.
#pragma once
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

// Starts Xvfb with -displayfd, so tests running side by side never race for a display number.
// Stores the server's pid in *pid and answers its display number, -1 when it did not start.
// The server's messages go to logFile (or nowhere when it is empty).
inline int StartXvfb(pid_t *pid, const std::string &logFile = "") {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  *pid = fork();
  if (*pid == 0) {
    close(fds[0]);
    if (chdir("/") != 0) _exit(127);
    int log = open(logFile.empty() ? "/dev/null" : logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
           (char *)nullptr);
    _exit(127);
  }
  close(fds[1]);
  std::string number;
  char c;
  while (*pid > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  return number.empty() ? -1 : atoi(number.c_str());
}
