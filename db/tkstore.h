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
  char name[20];    /* 1-10 characters, NUL-terminated; kept upper case in the file */
  uint8_t type;     /* 'C', 'N', 'D', 'L' or 'M' (either case when creating) */
  uint8_t pad;      /* not significant */
  uint16_t length;  /* field length in bytes */
  uint16_t decimal; /* decimals of an 'N' field, else 0 */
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

/* Result codes. Every operation returns 0 (or a handle, a count, a flag) on success and one of
 * these on failure; each function's comment below lists the ones it can give, by number. */
enum {
  /* Index files. */
  TK_ERR_NO_INDEX_SLOT = -1, /* all 40 index slots are open */
  TK_ERR_INDEX_HANDLE = -2,  /* index handle out of range or not open */
  TK_ERR_INDEX_OPEN = -5,    /* the index file cannot be opened or created, or no usable name */
  TK_ERR_NO_KEY_FORM = -11,  /* no key can be built: field type 'L' or 'M', bad field, record
                                unreadable, or an index type other than 'C', 'D', 'N' */
  TK_ERR_NOT_FOUND = -12,    /* key not found, index empty, or no current key */
  TK_ERR_DUPLICATE = -14,    /* the key is already in a unique index */
  TK_ERR_KEY_LENGTH = -15,   /* key length outside 1-80 (cbkey outside 0-80) */
  TK_ERR_INDEX_READ = -21,   /* the index file cannot be read, or is not a sound index */
  TK_ERR_INDEX_SEEK = -22,   /* seek failed in the index file */
  TK_ERR_INDEX_WRITE = -23,  /* write failed in the index file (also on a read-only handle) */
  TK_ERR_NO_NEXT = -26,      /* NEXTKEY at the last key */
  TK_ERR_NO_PREV = -27,      /* PREVKEY at (or before) the first key */

  /* Record files (and -126 for index files too). */
  TK_ERR_OPEN = -100,            /* cannot open or create: missing, sharing, name too long, ... */
  TK_ERR_NO_DB_SLOT = -101,      /* all 30 database slots are open */
  TK_ERR_DB_HANDLE = -102,       /* database handle out of range or not open */
  TK_ERR_ACCESS = -104,          /* cannot open: access denied */
  TK_ERR_READ_ONLY = -107,       /* the handle was opened for reading only */
  TK_ERR_HEADER = -108,          /* the header cannot be read or written, or is not sound */
  TK_ERR_NO_NAME = -109,         /* no file name given */
  TK_ERR_NO_MEMORY = -110,       /* out of memory */
  TK_ERR_RECORD_TOO_LONG = -114, /* record longer than 4000 bytes */
  TK_ERR_NOT_DELETED = -115,     /* RECOVERREC on a record that is not deleted */
  TK_ERR_READ = -121,            /* read failed (record, header refresh, field descriptors) */
  TK_ERR_SEEK = -122,            /* seek failed, or the file is shorter than its header */
  TK_ERR_WRITE = -123,           /* write failed */
  TK_ERR_LOCK = -126,            /* a lock not had within 2000 ms; index files: another process
                                    held the index that long */
  TK_ERR_UNLOCK = -127,          /* an unlock failed */
  TK_ERR_RECORD_RANGE = -128,    /* record number outside 0 .. maxrec - 1 */
  TK_ERR_FIELD_TYPE = -130,      /* unknown field type, or field number outside the schema (or of
                                    an 'M' field where text is asked for) */
  TK_ERR_DECIMALS = -132,        /* decimals of an 'N' field above 15 or above length - 2 */
  TK_ERR_FIELD_LENGTH = -133,    /* field length out of range, or text longer than its field */
  TK_ERR_FIELD_NAME = -134,      /* field name empty or longer than 10 characters */
  TK_ERR_TOO_MANY_FIELDS = -135, /* field count above 128 or negative */
  TK_ERR_DATE_TEXT = -136,       /* date text not 8 or 10 characters long */
  TK_ERR_NUMBER_FIT = -137       /* the number does not fit its field */
};

/* Record files.
 *
 * A record file holds a header, one descriptor per field and fixed-length records numbered from
 * 0 (layout: record_format.h). A database handle is a slot 0-29 of this process's table. Every
 * operation holds the engine lock for its whole length (any thread may call; calls are
 * serialised). Between processes the file is shared: each operation re-reads the header first,
 * an append holds the whole file locked, and LOCKREC locks single records. While another open
 * holds bytes an operation needs, the operation fails at once with the read or write code
 * (-121, -123; -108 or -121 from DBOPEN) and may be retried; lock requests wait up to 2000 ms.
 * File names get ".DB" when the part after the last '\' or '/' has no '.'; names longer than
 * 255 characters are refused (-100).
 *
 * Codes of every operation that takes a database handle, besides those listed with it:
 *   -102 handle out of range or not open
 *   -121 the header cannot be read, or no longer fits the file (truncated or damaged) */

/* Creates a record file with fldcount fields described by info, replacing any file of that
 * name; does not open it. Changes info in place: type letters to upper case, the lengths and
 * decimals that a type fixes ('D' 8, 'L' 1, 'M' 8; decimals 0 but for 'N').
 * 0; -109 no name; -100 name longer than 255 characters, or the file cannot be created;
 * -104 access denied; -135 fldcount above 128 or negative; -134 a name empty or longer than 10;
 * -130 unknown type letter; -133 'C' length outside 1-257 or 'N' length outside 1-19;
 * -132 'N' decimals above 15 or above length - 2; -114 record longer than 4000 bytes;
 * -123 the file could not be written (it is removed). Nothing is written unless all fields are
 * sound. */
int16_t DBCREATE(const char *file, int16_t fldcount, FLDDATA *info);
/* Opens a record file in the lowest free slot; readwrite 0: reading only, else reading and
 * writing. Handle 0-29; -101 all 30 slots open; -100 the file cannot be opened (missing,
 * name too long, sharing); -104 access denied; -108 the header cannot be read or does not
 * describe a sound file (bad lengths, unknown field types, maxrec beyond the file's end);
 * -110 out of memory; -122, -121 the field descriptors cannot be read. The slot stays free on
 * failure. */
int16_t DBOPEN(const char *file, int16_t readwrite);
/* Closes the slot (its record locks go with it). 0; -102. */
int16_t DBCLOSE(int16_t dbhndl);
/* Fills *info from a freshly read header. 0 or a common code. */
int16_t DBINFO(int16_t hndl, DBREPORT *info);
/* Copies field fldnum's descriptor (from 0): the first 11 bytes of the name, type, length,
 * decimals; the rest of fldinfo->name and fldinfo->pad are left as they were.
 * 0; -102; -130 fldnum negative or not below the field count. */
int16_t FLDINFO(int16_t hndl2, int16_t fldnum, FLDDATA *fldinfo);
/* Marks the file as password-protected in the header's reserved bytes: a null or empty password
 * clears all 20; otherwise its first 19 characters go, each ORed with 0xFF, to reserved bytes
 * 1.. (byte 0 and the bytes after the password are kept). Only the fact and the length are kept;
 * the engine never reads the marker. 0; -108 the header lock or write failed (also on a
 * read-only handle); common codes. */
int16_t DBPASSPROTECT(int16_t handle, const char *password);

/* Packing. Both write a new record file, packedFile (replacing any file of that name; ".DB" added
 * as DBCREATE adds it), in large writes flushed once at the end, and leave no file behind on
 * failure. Neither changes the file it reads.
 *
 * DBPACK: packedFile gets the schema and the header's reserved bytes of the open file dbhndl and
 * its live records in their order, deleted ones dropped; *kept receives their number. The
 * records are read a chunk at a time, so a chunk holding bytes another open has locked fails.
 * 0; -102; -121 the header or a record cannot be read (changed or locked by another process);
 * -122; -110; DBCREATE's codes for packedFile; -123 a write of packedFile failed.
 *
 * DBSALVAGE: rescues the records of a damaged record file that DBOPEN refuses (a header that is
 * wrong, a file cut short). file is read without trusting its header: its records are taken to
 * lie where the caller's schema (fldcount fields of info, which is normalised as by DBCREATE)
 * puts them, up to the count of a header that otherwise fits the schema, else to the end of the
 * file. packedFile gets the schema and every live record whose status byte and fields are as
 * the engine writes them ('N' decimal text, 'D' eight digits or blanks, 'C' and 'L' without
 * control characters); *kept receives their number, *lost the number of records that could not
 * be taken: unsound ones, a piece of a record at the end, and records the header counts beyond
 * the end of the file. Deleted records are dropped without being counted.
 * 0; -109 no name; -100 file cannot be opened; -104 access denied; -121 a read failed;
 * -110; DBCREATE's codes for the schema and packedFile; -123 a write of packedFile failed. */
int16_t DBPACK(int16_t dbhndl, const char *packedFile, int32_t *kept);
int16_t DBSALVAGE(const char *file, int16_t fldcount, FLDDATA *info, const char *packedFile, int32_t *kept,
                  int32_t *lost);

/* Records and fields.
 *
 * Codes of every record operation, besides the common ones and those listed with it:
 *   -107 the handle was opened read-only (writing operations, LOCKREC, UNLOCKREC)
 *   -128 recnum outside 0 .. maxrec - 1
 *   -122 seek failed   -121 read failed   -123 write failed
 * A record locked through another open reads as -121 and writes as -123. */

/* Appends a copy of recdata (reclngth bytes, status byte included), or a live blank record when
 * recdata is null, and stores its number in *recnum. No two appenders, in any processes, get the
 * same number. A non-zero lockstatus leaves the new record locked for this handle (UNLOCKREC).
 * 0; -107; -110 out of memory; -122 the file is shorter than its header; -126 the file could not
 * be locked within 2000 ms (another open holds a record or appends); -108 the header cannot be
 * read, written, or no longer fits the file; -123 the record write failed; -126 with the record
 * appended when lockstatus asked for a lock that could not be had. */
int16_t ADDREC(int16_t dbhndl1, void *recdata, int32_t *recnum, int16_t lockstatus);
/* Overwrites record recnum with reclngth bytes from recdata. 0; -107; -128; -123. */
int16_t PUTREC(int16_t dbhndl2, void *recdata, int32_t recnum);
/* Reads record recnum, deleted or not, into recdata (reclngth bytes). 0; -128; -121. */
int16_t GETREC(int16_t dbhndl3, void *recdata, int32_t recnum);
/* Sets the status byte to '*' (again on a deleted record). 0; -128; -107; -122; -123. */
int16_t DELETEREC(int16_t dbhndl4, int32_t recnum);
/* Sets the status byte back to ' '. 0; -107; -128; -122; -121; -115 the record is not deleted
 * (its status byte is ' '); -123. */
int16_t RECOVERREC(int16_t dbhndl5, int32_t recnum);
/* 1 when the record is live (any status byte but '*'), 0 when deleted; -128; -122; -121. */
int16_t CHECKREC(int16_t dbhndl6, int32_t recnum);
/* Locks / unlocks the record's bytes for this handle until UNLOCKREC or DBCLOSE.
 * 0; -107; -128; -122; -126 not obtained within 2000 ms; -127 the unlock failed. */
int16_t LOCKREC(int16_t dbhndl7, int32_t recnum);
int16_t UNLOCKREC(int16_t dbhndl8, int32_t recnum);
/* Writes field fldnm (from 0) of record recnum as text into buff, which holds the field length
 * + 1 characters: 'C' without trailing blanks, 'N' without leading blanks, 'D' as MM/DD/YY,
 * 'L' its one character. 0; -128; -121; -130 an 'M' field or fldnm outside the schema. */
int16_t GETFIELD(int16_t dbhndl9, int32_t recnum, char *buff, int16_t fldnm);
/* Stores the text buff into field fldnm of record recnum: 'C' blank-padded; 'N' right-aligned
 * with the field's decimals (cut, not rounded); 'D' from MM/DD/YY (century 19) or MM/DD/YYYY;
 * 'L' the first character upper-cased. The record is unchanged on any failure before its write.
 * 0; -107; -128; -121; -130 an 'M' field or fldnm outside the schema; -133 text longer than a
 * 'C' field; -136 date text not 8 or 10 characters; -137 number does not fit; -122; -123. */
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
 * -23; common codes. */
int16_t DELETEKEY(int16_t tree2, const void *key, int16_t cbkey, RPTR ad);

/* Keyed record access: a record file tied to an index on one of its fields.
 *
 * The key of a record is taken from the record on disk: 'C' the field's bytes as stored
 * (blank-padded, case kept), 'D' its eight bytes YYYYMMDD, 'N' its text as an 8-byte double
 * in the machine's byte order; 'L' and 'M' fields have no key. Deleted records are keyed too. */

/* Inserts the key of record recnum's field fldnm into index ndxhndl with record address recnum.
 * 0; -11 the key cannot be built (bad database handle, recnum out of range, record unreadable,
 * 'L' or 'M' field, fldnm outside the schema); else INSERTKEY's result (-14 duplicate in a
 * unique index, -15 key longer than 80 bytes, -2, -21, -22, -23, -126). */
int16_t ADDKEY(int16_t dbhndl, int16_t ndxhndl, int32_t recnum, int16_t fldnm);
/* Removes the key of record recnum's field fldnm, as now on disk, with record address recnum.
 * 0, also when there is no such key; -11 as for ADDKEY; else DELETEKEY's result. */
int16_t REMOVEKEY(int16_t dbhndl, int16_t ndxhndl, int32_t recnum, int16_t fldnm);
/* Creates (replacing) an empty index file ndxname for field fldnm: key length the field length
 * for 'C', 8 for 'D' and 'N', key type the field's letter. Does not open or fill it; on success
 * stores 0 in *ndxhndl (open the index with BTREEOPEN).
 * 0; -102; -121; -11 'L' or 'M' field or fldnm outside the schema; else BTREECREATE's code
 * (-15 a 'C' field longer than 80, -5, -23). */
int16_t NDXCREATE(int16_t dbhndl, int16_t *ndxhndl, const char *ndxname, int16_t fldnm, int16_t unique);
/* Builds (replacing) index ndxname over field fldnm holding one key for every live record of the
 * open file dbhndl, key length and type as NDXCREATE gives them: the keys ADDKEY of each live
 * record would give, in key order, equal keys with the later record first. The keys are read in chunks, sorted, and the
 * tree written bottom-up in one pass and flushed once, far faster than keying record by record. Does not open the
 * index. 0; -102; -121; -11 'L' or 'M' field or fldnm outside the schema; -15 a 'C' field longer than 80; -14 unique
 * and two live records have equal keys (no file is written); -5; -110; -23. */
int16_t NDXBUILD(int16_t dbhndl, const char *ndxname, int16_t fldnm, int16_t unique);
/* Looks the text key up in index ndxhndl by the index's type: 'C' blank-padded to the key length
 * (a longer text is compared on its first keylength characters), 'D' MM/DD/YY (century 19) or
 * MM/DD/YYYY, 'N' decimal text (leading blanks, sign, fraction). The record file is only checked.
 * 0 with *recnum set; -12 not found; -102; -121; -21 the index cannot be described; -136 date
 * text not 8 or 10 characters; -11 index type other than 'C', 'D', 'N'; else LOCATE's code. */
int16_t FIND(int16_t dbhndl, int16_t ndxhndl, const char *key, int32_t *recnum);

#ifdef __cplusplus
}
#endif

#endif /* TKSTORE_H */
