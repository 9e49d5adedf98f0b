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
  ULONG cbFile;            // size in bytes
  ULONG cbFileAlloc;
  ULONG attrFile;          // FILE_* attributes
  UCHAR cchName;           // length of achName
  CHAR achName[256];       // name without its directory
} FILEFINDBUF3, *PFILEFINDBUF3;

APIRET DosOpen(PCSZ name, PHFILE phf, PULONG pulAction, ULONG cbFile, ULONG ulAttribute, ULONG fsOpenFlags,
               ULONG fsOpenMode, PVOID peaop2);
APIRET DosClose(HFILE hf);
APIRET DosRead(HFILE hf, PVOID buffer, ULONG cb, PULONG pcbActual);
APIRET DosWrite(HFILE hf, const void *buffer, ULONG cb, PULONG pcbActual);
APIRET DosSetFilePtr(HFILE hf, LONG ib, ULONG method, PULONG ibActual);
APIRET DosResetBuffer(HFILE hf);
APIRET DosSetFileSize(HFILE hf, ULONG cbSize);
APIRET DosSetFileLocks(HFILE hf, PFILELOCK pflUnlock, PFILELOCK pflLock, ULONG timeout, ULONG flags);
APIRET DosDelete(PCSZ name);
APIRET DosCopy(PCSZ source, PCSZ target, ULONG option);
APIRET DosMove(PCSZ oldName, PCSZ newName);
APIRET DosFindFirst(PCSZ fileSpec, PHDIR phdir, ULONG flAttribute, PVOID pfindbuf, ULONG cbBuf, PULONG pcFileNames,
                    ULONG ulInfoLevel);
APIRET DosFindNext(HDIR hDir, PVOID pfindbuf, ULONG cbfindbuf, PULONG pcFilenames);
APIRET DosFindClose(HDIR hDir);
APIRET DosQueryCurrentDir(ULONG disknum, PBYTE pBuf, PULONG pcbBuf);
APIRET DosSetCurrentDir(PCSZ dir);
APIRET DosQueryCurrentDisk(PULONG pdisknum, PULONG plogical);
APIRET DosSetDefaultDisk(ULONG disknum);
APIRET DosCreateDir(PCSZ dir, PVOID peaop2);
