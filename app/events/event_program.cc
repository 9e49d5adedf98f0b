// Starting a program event's program: script or program, parameters, working directory.
#include "events/event_program.h"

#include <ctype.h>
#include <stdio.h>
#include <string.h>

#include "common/messages.h"
#include "dos_path.h"
#include "dos_session.h"
#include "res/string_ids.h"

namespace {

// The script suffixes run through the shell.
const char *const kScriptSuffixes[] = {".CMD", ".BAT", ".SH"};

// Compares from the end of text, upper-casing only text's characters, so the suffix must already
// be upper case, as every entry of kScriptSuffixes is; "go.BAT" and "Backup.cmd" match, while
// "run.cmd.old" and "my.sharp" do not.
bool endsWithNoCase(const CHAR *text, const char *suffix) {
  const size_t length = strlen(text), suffixLength = strlen(suffix);
  if (length < suffixLength) return false;
  for (size_t i = 0; i < suffixLength; ++i)
    if (toupper((unsigned char)text[length - suffixLength + i]) != suffix[i]) return false;
  return true;
}

bool isScript(const CHAR *path) {
  for (const char *suffix : kScriptSuffixes)
    if (endsWithNoCase(path, suffix)) return true;
  return false;
}

// Appends text as one single-quoted word: every ' becomes '\'' (close, escaped quote, reopen).
void appendQuoted(CHAR *out, size_t size, const CHAR *text) {
  // Appends after whatever out already holds, so out must be a terminated string; PlanEventProgram
  // zeroes it first.
  size_t n = strlen(out);
  auto put = [&](char c) {
    // Leaves room for the terminator: once out is full, further characters are dropped silently
    // rather than overflowing.
    if (n + 1 < size) out[n++] = c;
  };
  put('\'');
  for (; *text; ++text) {
    if (*text == '\'') {
      put('\'');
      put('\\');
      put('\'');
      put('\'');
    } else {
      put(*text);
    }
  }
  put('\'');
  out[n] = '\0';
}

}  // namespace

// Zeroing start first makes parameters an empty string for appendQuoted to append to, and leaves
// directory empty when TEXT3 is.
void PlanEventProgram(const EVENTREC *event, PROGRAMSTART *start) {
  memset(start, 0, sizeof *start);
  // A script's name becomes the shell's first argument, quoted: "it's.sh" turns into 'it'\''s.sh',
  // and TEXT2 follows after one blank.
  if (isScript(event->text1)) {
    snprintf(start->program, sizeof start->program, "/bin/sh");
    appendQuoted(start->parameters, sizeof start->parameters, event->text1);
    if (event->text2[0] != '\0') {
      const size_t used = strlen(start->parameters);
      snprintf(start->parameters + used, sizeof start->parameters - used, " %s", event->text2);
    }
  } else {
    snprintf(start->program, sizeof start->program, "%s", event->text1);
    snprintf(start->parameters, sizeof start->parameters, "%s", event->text2);
  }
  const CHAR *directory = event->text3;
  // Only the two characters of the drive are dropped, so "D:/work" becomes "/work" and "D:"
  // becomes empty; reading directory[1] is in bounds because directory[0] is not the terminator.
  if (directory[0] != '\0' && directory[1] == ':') directory += 2;
  snprintf(start->directory, sizeof start->directory, "%s", directory);
}

void StartEventProgram(EVENTREC event) {
  PROGRAMSTART plan;
  PlanEventProgram(&event, &plan);
  STARTDATA data;
  memset(&data, 0, sizeof data);
  data.Length = sizeof data;
  data.Related = SSF_RELATED_INDEPENDENT;
  data.FgBg = SSF_FGBG_BACK;
  data.TraceOpt = SSF_TRACEOPT_NONE;
  data.PgmName = plan.program;
  data.PgmInputs = reinterpret_cast<PBYTE>(plan.parameters);
  data.InheritOpt = SSF_INHERTOPT_SHELL;
  data.SessionType = SSF_TYPE_DEFAULT;
  data.PgmControl = SSF_CONTROL_VISIBLE | SSF_CONTROL_SETPOS;
  data.InitXPos = 30;
  data.InitYPos = 40;
  data.InitXSize = 200;
  data.InitYSize = 140;
  CHAR failedObject[100];
  data.ObjectBuffer = failedObject;
  data.ObjectBuffLen = sizeof failedObject;
  // An empty planned directory passes no working directory, so the session starts in ours.
  data.WorkingDir = plan.directory[0] ? plan.directory : nullptr;
  ULONG session = 0;
  PID pid = 0;
  APIRET rc = DosStartSession(&data, &session, &pid);
  // A working directory that cannot be entered is passed over, as a failed change of directory
  // would be: the program still starts, in ours.
  if (rc == ERROR_PATH_NOT_FOUND && data.WorkingDir) {
    data.WorkingDir = nullptr;
    rc = DosStartSession(&data, &session, &pid);
  }
  if (rc != NO_ERROR) PostErrorBox(STR_PROGRAM_NOT_STARTED);
}

// The ownership check comes before anything is planned, so nothing is started from a file that
// fails it.
void StartEventProgramFrom(const CHAR *file, EVENTREC event) {
  if (!TkFileIsUsersOwn(file)) {
    PostErrorBoxWith(STR_PROGRAM_FILE_UNSAFE, file);
    return;
  }
  StartEventProgram(event);
}
