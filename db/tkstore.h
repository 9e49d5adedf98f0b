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

/* B-tree index files. */
int16_t BTREECREATE(const char *name, int16_t len, uint8_t type, int16_t unique);
int16_t BTREEOPEN(const char *ndx_name, int16_t accessmode);
int16_t BTREECLOSE(int16_t tree);
int16_t BTREEINFO(int16_t tree, TREEINFO *info);
int16_t LOCATE(int16_t tree, const void *key, RPTR *record);
int16_t FIRSTKEY(int16_t tree, void *key, RPTR *record);
int16_t LASTKEY(int16_t tree, void *key, RPTR *record);
int16_t NEXTKEY(int16_t tree, void *key, RPTR *record);
int16_t PREVKEY(int16_t tree, void *key, RPTR *record);
int16_t CURRKEY(int16_t tree, void *key, RPTR *record);
int16_t INSERTKEY(int16_t tree3, const void *key, int16_t cbkey, RPTR ad);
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
