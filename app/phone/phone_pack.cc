// The phone book pack: copy of the live records into a temporary pair, which then replaces the book.
#include "phone/phone_pack.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "common/current_files.h"
#include "common/job_record.h"
#include "common/messages.h"
#include "common/file_exists.h"
#include "dos_file.h"
#include "phone/phone_links.h"
#include "phone/phone_state.h"
#include "phone/phone_store.h"
#include "pm_win.h"
#include "res/string_ids.h"
#include "tkstore.h"

namespace {

// The names the pack reports failures of its temporary files with.
const CHAR kTempDatabase[] = "Temporary Pack Database";
const CHAR kTempIndex[] = "Temporary Pack Index";

struct PACK {
  SHORT book;      // the phone book's record file, read only
  PHONEBOOK temp;  // the temporary pair
  PCSZ file;       // the phone book's record file name
  LONG *map;       // old record number -> new, -1 for a deleted record
  LONG count;      // records of the phone book, deleted ones included
};

// The temporary pair is scratch until it is copied over the book, and each copy reaches the disk
// before it replaces a file; so it is written where writing costs least, in the user's runtime
// folder (memory on a desktop), else beside the book. Every record written to it would otherwise
// wait for the disk.
BOOL32 tempNames(PCSZ file, PHONEBOOK *temp) {
  const CHAR *runtime = getenv("XDG_RUNTIME_DIR");
  const CHAR *slash = strrchr(file, '/');
  CHAR folder[PATH_SIZE];
  if (runtime && runtime[0] == '/' && strlen(runtime) < PATH_SIZE - 16)
    snprintf(folder, sizeof folder, "%s/", runtime);
  else
    snprintf(folder, sizeof folder, "%.*s", slash ? (int)(slash - file + 1) : 0, file);
  CHAR db[PATH_SIZE + 12], ndx[PATH_SIZE + 12];
  snprintf(db, sizeof db, "%sTMPBOOK.DB", folder);
  snprintf(ndx, sizeof ndx, "%sTMPBOOK.BTR", folder);
  InitPhoneBook(temp, db, ndx);
  return strlen(ndx) < PATH_SIZE;
}

SHORT fail(SHORT rc, PCSZ name) {
  ReportDbError(rc, name);
  return rc;
}

// Creates and opens the temporary pair.
SHORT openTemp(PACK *pack) {
  SHORT rc = CreatePhoneRecordFile(pack->temp.file);
  if (rc < 0) return fail(rc, kTempDatabase);
  if ((pack->temp.db = DBOPEN(pack->temp.file, 1)) < 0) return fail(pack->temp.db, kTempDatabase);
  if ((rc = BTREECREATE(pack->temp.index, PHONE_KEY_LENGTH, 'C', 0)) < 0) return fail(rc, kTempIndex);
  if ((pack->temp.ndx = BTREEOPEN(pack->temp.index, 1)) < 0) return fail(pack->temp.ndx, kTempIndex);
  return 0;
}

// Copies the live records in their order and keys them; fills the renumbering. The status byte
// read with each record tells a deleted one ('*'), as CHECKREC would, without a second read.
SHORT copyLive(PACK *pack) {
  BYTE record[PHONE_RECORD_LENGTH];
  LONG kept = 0;
  for (LONG i = 0; i < pack->count; ++i) {
    pack->map[i] = -1;
    SHORT rc = GETREC(pack->book, record, i);
    if (rc < 0) return fail(rc, pack->file);
    if (record[0] == '*') continue;
    LONG added;
    if ((rc = ADDREC(pack->temp.db, record, &added, 0)) < 0) return fail(rc, kTempDatabase);
    if ((rc = INSERTKEY(pack->temp.ndx, record + 1, PHONE_KEY_LENGTH, added)) < 0) return fail(rc, kTempIndex);
    pack->map[i] = kept++;
  }
  return 0;
}

// Puts the packed pair in the book's place. The old index goes aside first, so that at every
// moment the record file on disk has either its own index or none.
BOOL32 replaceBook(const PHONEBOOK *temp, PCSZ file, PCSZ index) {
  CHAR aside[PATH_SIZE + 4];
  snprintf(aside, sizeof aside, "%s.old", index);
  DosDelete(aside);
  if (DosMove(index, aside) != NO_ERROR && FileExists(index)) {
    PostErrorBox(STR_PACK_INDEX_FAILED);
    return FALSE;
  }
  if (DosCopy(temp->file, file, DCPY_EXISTING) != NO_ERROR) {
    DosMove(aside, index);
    PostErrorBox(STR_PACK_COPY_FAILED);
    return FALSE;
  }
  if (DosCopy(temp->index, index, DCPY_EXISTING) != NO_ERROR) PostErrorBox(STR_PACK_INDEX_FAILED);
  DosDelete(aside);
  return TRUE;
}

// TRUE when the pack changes no record number (nothing was deleted).
BOOL32 unchanged(const PACK *pack) {
  for (LONG i = 0; i < pack->count; ++i)
    if (pack->map[i] != i) return FALSE;
  return TRUE;
}

}  // namespace

BOOL32 PackPhoneBookFiles(PCSZ file, PCSZ index) {
  PACK pack = {-1, {}, file, nullptr, 0};
  if (!tempNames(file, &pack.temp)) {
    ReportDbError(TK_ERR_OPEN, kTempDatabase);  // the folder's name leaves no room for the file's
    return FALSE;
  }
  if ((pack.book = DBOPEN(file, 0)) < 0) {
    ReportDbError(pack.book, file);
    return FALSE;
  }
  DBREPORT info;
  SHORT rc = CheckPhoneRecordLayout(pack.book);
  if (rc == 0 && (rc = DBINFO(pack.book, &info)) < 0) ReportDbError(rc, file);
  if (rc == 0 && !(pack.map = (LONG *)malloc(sizeof(LONG) * (info.maxrec ? info.maxrec : 1)))) {
    PostErrorBox(STR_NO_MEMORY);
    rc = -110;
  }
  pack.count = rc == 0 ? info.maxrec : 0;
  if (rc == 0) rc = openTemp(&pack);
  if (rc == 0) rc = copyLive(&pack);
  ClosePhoneBookFiles(&pack.temp);
  DBCLOSE(pack.book);
  const BOOL32 replaced = rc == 0 && replaceBook(&pack.temp, file, index);
  DosDelete(pack.temp.file);
  DosDelete(pack.temp.index);
  if (replaced && !unchanged(&pack)) {
    PHONEMAP renumbering = {pack.map, pack.count};
    RemapPhoneLinks(file, &renumbering);
  }
  free(pack.map);
  return replaced;
}

void PackPhoneBook(uintptr_t jobRecord) {
  const JOBRECORD *job = (const JOBRECORD *)jobRecord;
  SetPhonePackRunning(TRUE);
  CHAR file[PATH_SIZE], index[PATH_SIZE];
  snprintf(file, sizeof file, "%s", PhoneBookFile);
  snprintf(index, sizeof index, "%s", PhoneBookIndex);
  PackPhoneBookFiles(file, index);
  SetPhonePackRunning(FALSE);
  WinPostMsg(job->hwndDialog, UM_JOBDONE, MPVOID, MPVOID);
}
