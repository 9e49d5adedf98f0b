/* TKSTORE: record files of fixed-length records and B-tree index files, for any C program. */
#ifndef TKSTORE_H
#define TKSTORE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A record address held in an index: the record number in the record file. */
typedef int32_t RPTR;

/* One field of a schema, laid out exactly as a field descriptor on disk (26 bytes). */
typedef struct FLDDATA {
  char name[20];     /* 1-10 characters, NUL-terminated; kept upper case in the file */
  uint8_t type;      /* 'C', 'N', 'D', 'L' or 'M' (either case when creating) */
  uint8_t pad;       /* not significant */
  uint16_t length;   /* field length in bytes */
  uint16_t decimal;  /* decimals of an 'N' field, else 0 */
} FLDDATA;

/* What DBINFO reports of a record file. */
typedef struct DBREPORT {
  uint8_t updatey, updatem, updated; /* date of the last header update: year-1900, month, day */
  int32_t maxrec;                    /* records in the file, deleted ones included */
  uint16_t reclngth;                 /* record length, status byte included */
  int16_t numflds;                   /* number of fields */
} DBREPORT;

/* What BTREEINFO reports of an index file. */
typedef struct TREEINFO {
  int32_t count;     /* keys in the index */
  int16_t unique;    /* non-zero: keys are unique */
  int16_t keylength; /* bytes per key */
  uint8_t type;      /* key type letter */
} TREEINFO;

/* Record files. */
int16_t DBCREATE(const char *file, int16_t fldcount, FLDDATA *info);
int16_t DBOPEN(const char *file, int16_t readwrite);
int16_t DBCLOSE(int16_t dbhndl);
int16_t DBINFO(int16_t hndl, DBREPORT *info);
int16_t FLDINFO(int16_t hndl2, int16_t fldnum, FLDDATA *fldinfo);
int16_t DBPASSPROTECT(int16_t handle, const char *password);

/* Records and fields. */
int16_t ADDREC(int16_t dbhndl1, void *recdata, int32_t *recnum, int16_t lockstatus);
int16_t PUTREC(int16_t dbhndl2, void *recdata, int32_t recnum);
int16_t GETREC(int16_t dbhndl3, void *recdata, int32_t recnum);
int16_t DELETEREC(int16_t dbhndl4, int32_t recnum);
int16_t RECOVERREC(int16_t dbhndl5, int32_t recnum);
int16_t CHECKREC(int16_t dbhndl6, int32_t recnum);
int16_t LOCKREC(int16_t dbhndl7, int32_t recnum);
int16_t UNLOCKREC(int16_t dbhndl8, int32_t recnum);
int16_t GETFIELD(int16_t dbhndl9, int32_t recnum, char *buff, int16_t fldnm);
int16_t PUTFIELD(int16_t dbhndl10, int32_t recnum, const char *buff, int16_t fldnm);

/* B-tree index files.
 *
 * An index is a disk B-tree of fixed-length keys (1-80 bytes, compared as unsigned bytes),
 * each carrying a record address. An index handle is a slot 0-39 of this process's table.
 * Every operation holds the engine lock for its whole length (any thread may call; calls are
 * serialised), and holds the index file itself for its whole length against other processes:
 * shared by the read-side operations, exclusive by INSERTKEY and DELETEKEY. Each open index has
 * a cursor (the current key), private to the handle.
 *
 * Codes of every operation that takes a handle, besides those listed with it:
 *   -2   handle out of range or not open
 *   -126 another process held the index for 2000 ms
 *   -21  the file cannot be read, or is not a sound index (truncated, corrupt header or node)
 *   -22  seek failed
 * Changing operations also give -23 (a write failed; on a read-only handle too). A change that
 * fails half-way leaves the nodes already written; the header's count is changed only on
 * success. */

/* Creates an empty index file, replacing any file of that name; does not open it.
 * name: file name; ".BTR" is appended when it has no extension. len: key length 1-80.
 * type: key type letter, stored for the caller ('C', 'D', 'N'). unique: non-zero refuses equal keys.
 * 0; -15 len outside 1-80; -5 name missing, too long, or the file cannot be created; -23 the file
 * could not be written (it is removed). */
int16_t BTREECREATE(const char *name, int16_t len, uint8_t type, int16_t unique);
/* Opens an index file (".BTR" appended when the name has no extension) in the lowest free slot.
 * accessmode 1: reading and writing; any other value: reading only. The header is not read here.
 * Handle 0-39; -1 all 40 slots open; -5 the file cannot be opened (the slot stays free). */
int16_t BTREEOPEN(const char *ndx_name, int16_t accessmode);
/* Closes an index handle. 0; -2. */
int16_t BTREECLOSE(int16_t tree);
/* Fills *info with the key count, unique flag, key length and type. 0 or a common code. */
int16_t BTREEINFO(int16_t tree, TREEINFO *info);
/* Looks up key (keylength bytes). 0 with *record set: the first equal key in key order, which
 * becomes the current key. -12 not present (or the index is empty): the current key becomes the
 * smallest greater key, or none when there is none (an empty index leaves the cursor alone). */
int16_t LOCATE(int16_t tree, const void *key, RPTR *record);
/* The walks copy keylength bytes (not NUL-terminated) into key and the record address into
 * *record, and make that key current.
 * FIRSTKEY, LASTKEY: 0; -12 the index is empty. */
int16_t FIRSTKEY(int16_t tree, void *key, RPTR *record);
int16_t LASTKEY(int16_t tree, void *key, RPTR *record);
/* NEXTKEY: the key after the current one, or FIRSTKEY when there is no current key.
 * 0; -26 the current key is the last (it stays current); -12 the index is empty. */
int16_t NEXTKEY(int16_t tree, void *key, RPTR *record);
/* PREVKEY: the key before the current one, or LASTKEY when there is no current key.
 * 0; -27 the current key is the first (or stands before the first); -12 the index is empty. */
int16_t PREVKEY(int16_t tree, void *key, RPTR *record);
/* CURRKEY: the current key. 0; -12 there is none. A cursor whose node another process has
 * since changed so that it names no key any more counts as none. */
int16_t CURRKEY(int16_t tree, void *key, RPTR *record);
/* Inserts key (cbkey bytes, zero-padded to the key length; extra bytes are ignored) with record
 * address ad; the new key becomes current. An equal key goes in front of the first equal one.
 * 0; -15 cbkey outside 0-80; -14 the index is unique and holds the key (nothing changed);
 * -23 (also for a read-only handle); common codes. */
int16_t INSERTKEY(int16_t tree3, const void *key, int16_t cbkey, RPTR ad);
/* Deletes the key equal to key (cbkey bytes as for INSERTKEY) whose record address is ad; the
 * key before it becomes current. 0, also when there is no such key; -15 cbkey outside 0-80;
 * -21 also when the header cannot be read; -23; common codes. */
int16_t DELETEKEY(int16_t tree2, const void *key, int16_t cbkey, RPTR ad);

/* Keyed record access: a record file tied to an index on one of its fields. */
int16_t ADDKEY(int16_t dbhndl, int16_t ndxhndl, int32_t recnum, int16_t fldnm);
int16_t REMOVEKEY(int16_t dbhndl, int16_t ndxhndl, int32_t recnum, int16_t fldnm);
int16_t NDXCREATE(int16_t dbhndl, int16_t *ndxhndl, const char *ndxname, int16_t fldnm, int16_t unique);
int16_t FIND(int16_t dbhndl, int16_t ndxhndl, const char *key, int32_t *recnum);

#ifdef __cplusplus
}
#endif

#endif /* TKSTORE_H */
