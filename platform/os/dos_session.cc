// Starting programs with posix_spawn in a new session, never through a shell.
#include "dos_session.h"

#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "command_words.h"
#include "os_error.h"

extern char **environ;

namespace {

// Starts at 1, so the session ids handed out are nonzero (the first test expects that) until the
// counter wraps.
std::atomic<ULONG> nextSessionId{1};

// ENOENT, ENOTDIR and ENOEXEC get their own codes; any other errno goes to TkErrorFromErrno with
// ERROR_ACCESS_DENIED as its second argument.
APIRET spawnError(int err) {
  switch (err) {
    case ENOENT:
      return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
      return ERROR_PATH_NOT_FOUND;
    case ENOEXEC:
      return ERROR_BAD_EXE_FORMAT;
    default:
      return TkErrorFromErrno(err, ERROR_ACCESS_DENIED);
  }
}

// "NAME=value\0NAME=value\0\0" into the pointers execve wants.
std::vector<char *> environmentOf(PBYTE block) {
  std::vector<char *> env;
  // The loop stops at the empty string that the block's closing NUL makes: "A=1\0B=2\0\0" gives
  // {"A=1", "B=2", nullptr}. The pointers point into the caller's block, so it must stay valid
  // until the spawn returns.
  for (char *p = reinterpret_cast<char *>(block); *p; p += strlen(p) + 1) env.push_back(p);
  env.push_back(nullptr);
  return env;
}

void reportFailure(PSTARTDATA psd) {
  if (psd->ObjectBuffer && psd->ObjectBuffLen > 0) {
    // strncpy leaves the copy unterminated when it truncates, hence the next line; with
    // ObjectBuffLen 100 at most 99 characters are copied. A null PgmName writes "".
    strncpy(psd->ObjectBuffer, psd->PgmName ? psd->PgmName : "", psd->ObjectBuffLen - 1);
    psd->ObjectBuffer[psd->ObjectBuffLen - 1] = '\0';
  }
}

APIRET spawnProgram(PSTARTDATA psd, pid_t *child) {
  if (!psd->PgmName || !*psd->PgmName || psd->TermQ) return ERROR_INVALID_PARAMETER;
  std::vector<std::string> words;
  // The words own the strings that argv points into, so they must outlive the spawn call below.
  if (!TkSplitWords(reinterpret_cast<const char *>(psd->PgmInputs), &words)) return ERROR_INVALID_PARAMETER;
  std::vector<char *> argv;
  // argv[0] is the name as given, e.g. "sh" when the program is looked for on $PATH.
  argv.push_back(psd->PgmName);
  for (std::string &word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  bool hasDir = psd->WorkingDir && *psd->WorkingDir;
  if (hasDir) {
    struct stat st;
    // Checked before spawning so that a missing or non-directory working directory comes back as
    // ERROR_PATH_NOT_FOUND on its own, not as an error of the spawn.
    if (stat(psd->WorkingDir, &st) != 0 || !S_ISDIR(st.st_mode)) return ERROR_PATH_NOT_FOUND;
  }
  std::vector<char *> env = psd->Environment ? environmentOf(psd->Environment) : std::vector<char *>();

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attr);
  for (int fd = 0; fd <= 2; ++fd) {
    // Descriptor 0 is opened read-only and 1 and 2 write-only; the tests expect standard input to
    // read back as /dev/null.
    posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd ? O_WRONLY : O_RDONLY, 0);
  }
  // File actions run in order, so this follows the three opens and leaves only descriptors 0 to 2
  // in the program.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);  // descriptors of libraries that forgot O_CLOEXEC
  if (hasDir) posix_spawn_file_actions_addchdir_np(&actions, psd->WorkingDir);
  // A new session, default signal handling and an empty signal mask: the program is not ours.
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  char **envp = psd->Environment ? env.data() : environ;
  // A name with a slash is run as the path it is; one without goes through posix_spawnp's $PATH
  // search.
  int err = strchr(psd->PgmName, '/') ? posix_spawn(child, psd->PgmName, &actions, &attr, argv.data(), envp)
                                      : posix_spawnp(child, psd->PgmName, &actions, &attr, argv.data(), envp);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  // The tests expect this to tell a missing program (ERROR_FILE_NOT_FOUND) from a missing
  // directory on its path (ERROR_PATH_NOT_FOUND).
  if (err == ENOENT && strchr(psd->PgmName, '/')) return TkNotFoundError(psd->PgmName);
  return err ? spawnError(err) : NO_ERROR;
}

}  // namespace

APIRET DosStartSession(PSTARTDATA psd, PULONG sessionId, PPID pid) {
  if (!psd) return ERROR_INVALID_PARAMETER;
  pid_t child = 0;
  APIRET rc = spawnProgram(psd, &child);
  if (rc != NO_ERROR) {
    // Runs only after a failed spawn; a null psd has already returned, so no buffer is touched
    // then.
    reportFailure(psd);
    return rc;
  }
  try {
    // The pid is captured by value and only that child is waited for; the wait is repeated when a
    // signal interrupts it.
    std::thread([child] {
      while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (...) {
    // No thread to spare: the program still runs; it stays a zombie until this process ends.
  }
  // Ids are assigned only after a successful spawn, so failed starts use none.
  if (sessionId) *sessionId = nextSessionId++;
  if (pid) *pid = PID(child);
  return NO_ERROR;
}
