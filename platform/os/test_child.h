// Test helpers: a check run in a forked child, optionally with a file size limit, so what the
// child's limits or failures do stays out of the test process.
#pragma once
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// Runs `body` in a forked child and returns its exit code: 255 when it did not exit normally,
// -1 when there is no child.
inline int InChild(const std::function<int()> &body) {
  pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) _exit(body());
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}

// InChild with writes that would take a file past `bytes` failing (EFBIG, no SIGXFSZ).
inline int InChildWithFileSizeLimit(rlim_t bytes, const std::function<int()> &body) {
  return InChild([&] {
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit;
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0) return 254;
    limit.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 254;
    return body();
  });
}
