// File services: open, read, write, seek, locks, copy, delete, find, current directory.
#pragma once
#include "os2def.h"

typedef ULONG HFILE;  // never 0 for an open file
typedef HFILE *PHFILE;
typedef ULONG HDIR;
typedef HDIR *PHDIR;

// DosOpen open flags (what to do when the file exists / does not).
#define OPEN_ACTION_FAIL_IF_EXISTS 0x0000
#define OPEN_ACTION_OPEN_IF_EXISTS 0x0001
#define OPEN_ACTION_REPLACE_IF_EXISTS 0x0002
#define OPEN_ACTION_FAIL_IF_NEW 0x0000
#define OPEN_ACTION_CREATE_IF_NEW 0x0010
// DosOpen open mode.
#define OPEN_ACCESS_READONLY 0x0000
#define OPEN_ACCESS_WRITEONLY 0x0001
#define OPEN_ACCESS_READWRITE 0x0002
#define OPEN_SHARE_DENYREADWRITE 0x0010
#define OPEN_SHARE_DENYWRITE 0x0020
#define OPEN_SHARE_DENYREAD 0x0030
#define OPEN_SHARE_DENYNONE 0x0040
#define OPEN_FLAGS_NOINHERIT 0x0080
#define OPEN_FLAGS_NO_CACHE 0x1000
#define OPEN_FLAGS_FAIL_ON_ERROR 0x2000
#define OPEN_FLAGS_WRITE_THROUGH 0x4000
// DosOpen action taken.
#define FILE_EXISTED 1
#define FILE_CREATED 2
#define FILE_TRUNCATED 3
// File attributes.
#define FILE_NORMAL 0x0000
#define FILE_READONLY 0x0001
#define FILE_HIDDEN 0x0002
#define FILE_SYSTEM 0x0004
#define FILE_DIRECTORY 0x0010
#define FILE_ARCHIVED 0x0020
// DosSetFilePtr origins.
#define FILE_BEGIN 0
#define FILE_CURRENT 1
#define FILE_END 2
// DosCopy options.
#define DCPY_EXISTING 1
// DosFindFirst handle asking for a new search handle.
#define HDIR_CREATE ((HDIR)-1)
#define HDIR_SYSTEM ((HDIR)1)
#define FIL_STANDARD 1

typedef struct _FILELOCK {
  LONG lOffset;  // first byte of the range
  LONG lRange;   // number of bytes; 0 = no range
} FILELOCK, *PFILELOCK;

typedef struct _FDATE {
  USHORT day : 5, month : 4, year : 7;  // year counts from 1980
} FDATE;
typedef struct _FTIME {
  USHORT twosecs : 5, minutes : 6, hours : 5;
} FTIME;

typedef struct _FILEFINDBUF3 {
  ULONG oNextEntryOffset;  // 0: one entry per call here
  FDATE fdateCreation;
  FTIME ftimeCreation;
  FDATE fdateLastAccess;
  FTIME ftimeLastAccess;
  FDATE fdateLastWrite;
  FTIME ftimeLastWrite;
  ULONG cbFile;  // size in bytes
  ULONG cbFileAlloc;
  ULONG attrFile;     // FILE_* attributes
  UCHAR cchName;      // length of achName
  CHAR achName[256];  // name without its directory
} FILEFINDBUF3, *PFILEFINDBUF3;

// The old platform's drives do not exist here: the current disk always reads as 3 (C) and
// setting a disk is accepted and does nothing. Paths use '/'.
static const ULONG kTkCurrentDisk = 3;

// Every function may be called from any thread; handles are shared by all threads of the process.
// Files are never inherited by started programs.

// open(2) with O_CLOEXEC (O_DSYNC for OPEN_FLAGS_WRITE_THROUGH); share modes are
// open-file-description locks on bytes beyond 2^40, so they hold between opens of one process
// and between processes; replacing truncates only after the share check passed.
// *phf is never 0. Returns NO_ERROR, ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND,
// ERROR_ACCESS_DENIED, ERROR_INVALID_ACCESS, ERROR_SHARING_VIOLATION, ERROR_OPEN_FAILED (exists
// and FAIL_IF_EXISTS), ERROR_INVALID_PARAMETER, ERROR_TOO_MANY_OPEN_FILES, ERROR_DISK_FULL.
APIRET DosOpen(PCSZ name, PHFILE phf, PULONG pulAction, ULONG cbFile, ULONG ulAttribute, ULONG fsOpenFlags,
               ULONG fsOpenMode, PVOID peaop2);
// close(2); releases this open's locks and share mode. ERROR_INVALID_HANDLE.
APIRET DosClose(HFILE hf);
// read(2) at the file position after F_OFD_GETLK finds no other open's exclusive lock on the
// range. *pcbActual < cb only at the end of the file. ERROR_INVALID_HANDLE, ERROR_ACCESS_DENIED
// (no read access), ERROR_LOCK_VIOLATION, ERROR_READ_FAULT.
APIRET DosRead(HFILE hf, PVOID buffer, ULONG cb, PULONG pcbActual);
// write(2) at the file position after F_OFD_GETLK finds no other open's lock on the range.
// ERROR_INVALID_HANDLE, ERROR_ACCESS_DENIED, ERROR_LOCK_VIOLATION, ERROR_DISK_FULL, ERROR_WRITE_FAULT.
APIRET DosWrite(HFILE hf, const void *buffer, ULONG cb, PULONG pcbActual);
// lseek(2); positions stay within 32 bits. ERROR_INVALID_HANDLE, ERROR_INVALID_FUNCTION (method),
// ERROR_NEGATIVE_SEEK, ERROR_INVALID_PARAMETER (beyond 4 GiB).
APIRET DosSetFilePtr(HFILE hf, LONG ib, ULONG method, PULONG ibActual);
// fdatasync(2) (nothing to do for a write-through open, whose writes are already on disk): what
// was written is on disk on return. ERROR_INVALID_HANDLE, ERROR_WRITE_FAULT.
APIRET DosResetBuffer(HFILE hf);
// ftruncate(2). ERROR_INVALID_HANDLE, ERROR_ACCESS_DENIED, ERROR_WRITE_FAULT, ERROR_DISK_FULL.
APIRET DosSetFileSize(HFILE hf, ULONG cbSize);
// F_OFD_SETLK: unlocks pflUnlock's range (always succeeds), then locks pflLock's range, exclusive
// (flags bit 0 clear) or shared (bit 0 set), retried every few ms until `timeout` ms have passed.
// A range of 0 bytes means no range. ERROR_INVALID_HANDLE, ERROR_INVALID_PARAMETER (negative
// offset or range), ERROR_LOCK_VIOLATION (still held by another open at the time-out).
APIRET DosSetFileLocks(HFILE hf, PFILELOCK pflUnlock, PFILELOCK pflLock, ULONG timeout, ULONG flags);
// unlink(2) of a file (not a directory). ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND, ERROR_ACCESS_DENIED.
APIRET DosDelete(PCSZ name);
// Reads the source under a deny-write open into a temporary file beside the target, fsync,
// rename(2) over the target: a failure at any point leaves the target as it was. Without
// DCPY_EXISTING an existing target is refused. ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND,
// ERROR_ACCESS_DENIED, ERROR_SHARING_VIOLATION, ERROR_LOCK_VIOLATION, ERROR_DISK_FULL, ERROR_WRITE_FAULT.
APIRET DosCopy(PCSZ source, PCSZ target, ULONG option);
// renameat2(2) without replacing an existing name. ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND,
// ERROR_ACCESS_DENIED (target exists or no right), ERROR_NOT_SAME_DEVICE.
APIRET DosMove(PCSZ oldName, PCSZ newName);
// opendir(3)/readdir(3): the matches of the last path component ('*' and '?', case as written;
// "*.*" is every name) taken when the search starts, one entry per call. Hidden (name starting
// with '.'), system and directory entries only when flAttribute has their bit; bits 8-15 are
// attributes an entry must have. *phdir: HDIR_CREATE for a new handle, HDIR_SYSTEM or an open
// handle to reuse. ERROR_NO_MORE_FILES (nothing found; no handle stays open), ERROR_PATH_NOT_FOUND,
// ERROR_INVALID_HANDLE, ERROR_INVALID_PARAMETER, ERROR_INSUFFICIENT_BUFFER.
APIRET DosFindFirst(PCSZ fileSpec, PHDIR phdir, ULONG flAttribute, PVOID pfindbuf, ULONG cbBuf, PULONG pcFileNames,
                    ULONG ulInfoLevel);
// The next entry of the search. ERROR_NO_MORE_FILES, ERROR_INVALID_HANDLE, ERROR_INSUFFICIENT_BUFFER.
APIRET DosFindNext(HDIR hDir, PVOID pfindbuf, ULONG cbfindbuf, PULONG pcFilenames);
// Ends a search. ERROR_INVALID_HANDLE.
APIRET DosFindClose(HDIR hDir);
// getcwd(3) without its leading '/' (disk 0 or 3). *pcbBuf receives the size needed, NUL
// included. ERROR_INVALID_DRIVE, ERROR_INSUFFICIENT_BUFFER.
APIRET DosQueryCurrentDir(ULONG disknum, PBYTE pBuf, PULONG pcbBuf);
// chdir(2) for the whole process. ERROR_PATH_NOT_FOUND, ERROR_ACCESS_DENIED.
APIRET DosSetCurrentDir(PCSZ dir);
// Always disk 3 (C), the only one in the logical-drive map. ERROR_INVALID_PARAMETER.
APIRET DosQueryCurrentDisk(PULONG pdisknum, PULONG plogical);
// No operation for disks 1-26. ERROR_INVALID_DRIVE otherwise.
APIRET DosSetDefaultDisk(ULONG disknum);
// mkdir(2), mode 0700: the program's folders hold one person's own data. ERROR_PATH_NOT_FOUND,
// ERROR_ACCESS_DENIED (exists or no right).
APIRET DosCreateDir(PCSZ dir, PVOID peaop2);
