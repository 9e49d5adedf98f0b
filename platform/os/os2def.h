// Base types and error numbers shared by every layer of the system.
#pragma once
#include <stdint.h>

typedef uint32_t ULONG;  // 32-bit unsigned, as records and messages expect
typedef int32_t LONG;
typedef uint16_t USHORT;
typedef int16_t SHORT;
typedef uint8_t UCHAR;
typedef uint8_t BYTE;
typedef char CHAR;
typedef uint32_t BOOL32;
typedef uint32_t BOOL;
typedef ULONG APIRET;
typedef char *PSZ;
typedef const char *PCSZ;
typedef void *PVOID;
typedef void **PPVOID;
typedef ULONG *PULONG;
typedef LONG *PLONG;
typedef USHORT *PUSHORT;
typedef BYTE *PBYTE;

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

// Error numbers keep the old platform's values wherever the system's code tests them.
#define NO_ERROR 0
#define ERROR_INVALID_FUNCTION 1
#define ERROR_FILE_NOT_FOUND 2
#define ERROR_PATH_NOT_FOUND 3
#define ERROR_TOO_MANY_OPEN_FILES 4
#define ERROR_ACCESS_DENIED 5
#define ERROR_INVALID_HANDLE 6
#define ERROR_NOT_ENOUGH_MEMORY 8
#define ERROR_INVALID_ACCESS 12
#define ERROR_INVALID_DRIVE 15
#define ERROR_NOT_SAME_DEVICE 17
#define ERROR_NO_MORE_FILES 18
#define ERROR_WRITE_FAULT 29
#define ERROR_READ_FAULT 30
#define ERROR_SHARING_VIOLATION 32
#define ERROR_LOCK_VIOLATION 33
#define ERROR_FILE_EXISTS 80
#define ERROR_INVALID_PARAMETER 87
#define ERROR_OPEN_FAILED 110
#define ERROR_BUFFER_OVERFLOW 111
#define ERROR_DISK_FULL 112
#define ERROR_SEM_TIMEOUT 121
#define ERROR_INSUFFICIENT_BUFFER 122
#define ERROR_INVALID_NAME 123
#define ERROR_NEGATIVE_SEEK 131
#define ERROR_ALREADY_EXISTS 183
#define ERROR_FILENAME_EXCED_RANGE 206
#define ERROR_SEM_NOT_FOUND 187
#define ERROR_FILE_NOT_FOUND_MOD 2
#define ERROR_MOD_NOT_FOUND 126
#define ERROR_PROC_NOT_FOUND 127
#define ERROR_DUPLICATE_NAME 285
#define ERROR_TOO_MANY_HANDLES 290
#define ERROR_NOT_OWNER 288
#define ERROR_ALREADY_POSTED 299
#define ERROR_ALREADY_RESET 300
#define ERROR_SEM_BUSY 301
#define ERROR_TIMEOUT 640
#define ERROR_SMG_INVALID_PROGRAM_TYPE 460
#define ERROR_SEM_OWNER_DIED 105
#define ERROR_BAD_EXE_FORMAT 193
#define ERROR_THREAD_NOT_TERMINATED 294
#define ERROR_INVALID_THREADID 309
#define ERROR_INVALID_FREQUENCY 395
#define ERROR_NLS_NO_CTRY_CODE 397
#define ERROR_INVALID_ADDRESS 487
#define ERROR_INVALID_DATETIME 1000  // no old value is tested; ours
#define ERROR_PRIVILEGE 1001         // setting the clock without the right; ours
