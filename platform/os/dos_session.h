// Session services: start a program in the background in a session of its own.
#pragma once
#include "os2def.h"

typedef ULONG PID;
typedef PID *PPID;

#define SSF_RELATED_INDEPENDENT 0
#define SSF_RELATED_CHILD 1
#define SSF_FGBG_FORE 0
#define SSF_FGBG_BACK 1
#define SSF_TRACEOPT_NONE 0
#define SSF_INHERTOPT_SHELL 0
#define SSF_INHERTOPT_PARENT 1
#define SSF_TYPE_DEFAULT 0
#define SSF_CONTROL_VISIBLE 0x0000
#define SSF_CONTROL_INVISIBLE 0x0001
#define SSF_CONTROL_MAXIMIZE 0x0002
#define SSF_CONTROL_MINIMIZE 0x0004
#define SSF_CONTROL_NOAUTOCLOSE 0x0008
#define SSF_CONTROL_SETPOS 0x8000

// What to start and how. Fields the Linux start has no use for (title, trace, termination
// queue, session type, icon, program handle, window control, position and size) are accepted
// and ignored.
typedef struct _STARTDATA {
  USHORT Length;       // sizeof(STARTDATA)
  USHORT Related;      // SSF_RELATED_*: either way the program runs in a session of its own
  USHORT FgBg;         // SSF_FGBG_*
  USHORT TraceOpt;     // SSF_TRACEOPT_NONE
  PSZ PgmTitle;        // NULL: the program name
  PSZ PgmName;         // the program: a path, or a file name looked for on $PATH
  PBYTE PgmInputs;     // parameters, split into words by shell-like quoting; NULL for none
  PBYTE TermQ;         // termination queue name; not supported, must be NULL
  PBYTE Environment;   // NULL: this process's environment; else "NAME=value\0...\0\0"
  USHORT InheritOpt;   // SSF_INHERTOPT_*
  USHORT SessionType;  // SSF_TYPE_DEFAULT
  PSZ IconFile;
  ULONG PgmHandle;
  USHORT PgmControl;  // SSF_CONTROL_*
  USHORT InitXPos;
  USHORT InitYPos;
  USHORT InitXSize;
  USHORT InitYSize;
  USHORT Reserved;
  PSZ ObjectBuffer;     // receives the program name when the start fails
  ULONG ObjectBuffLen;  // bytes in ObjectBuffer
  PCSZ WorkingDir;      // ours: the program's working directory; NULL or "" for this process's
} STARTDATA, *PSTARTDATA;

// Any thread. posix_spawn(p) with POSIX_SPAWN_SETSID, standard input, output and error on
// /dev/null, the working directory applied in the child only (never to this process), no shell:
// argv is PgmName followed by the words of PgmInputs. A reaper thread per program waits for it
// (waitpid on its pid only), so no zombie is left and no other wait in the process is disturbed.
// ERROR_INVALID_PARAMETER (no program, unterminated quote, a termination queue),
// ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND (program's or working directory missing),
// ERROR_ACCESS_DENIED (not executable), ERROR_BAD_EXE_FORMAT, ERROR_NOT_ENOUGH_MEMORY.
APIRET DosStartSession(PSTARTDATA psd, PULONG sessionId, PPID pid);
