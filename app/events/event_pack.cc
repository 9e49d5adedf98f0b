// The event pack: a temporary pair of the live (or rescued) events, put in place of the event file all at once.
#include "events/event_pack.h"

#include <ctype.h>
#include <stdio.h>
#include <string.h>

#include "common/current_files.h"
#include "common/messages.h"
#include "dos_file.h"
#include "dos_sem.h"
#include "events/alarm_queue.h"
#include "file_replace.h"
#include "pm_win.h"
#include "res/string_ids.h"
#include "tkstore.h"

namespace {

// Codes with which DBOPEN refuses a file whose header or length is not sound.
bool damaged(SHORT code) { return code == TK_ERR_HEADER || code == TK_ERR_READ || code == TK_ERR_SEEK; }

// A rescued record counts as an event when its time and date could have been written by the
// program: an hour and a minute of the clock, eight digits of a date with a month and a day.
bool plausibleEvent(const EVENTREC &event) {
  if (strlen(event.date) != EVENT_KEY_LENGTH) return false;
  for (const CHAR *c = event.date; *c; ++c)
    if (!isdigit((unsigned char)*c)) return false;
  return event.hour < 24 && event.minute < 60 && event.month >= 1 && event.month <= 12 && event.day >= 1 &&
         event.day <= 31;
}

// Deletes the rescued records that are no events; answers how many.
LONG dropImplausible(void) {
  SHORT db = DBOPEN(PACK_TEMP_NAME, 1);
  if (db < 0) return 0;
  DBREPORT info;
  LONG dropped = 0;
  if (DBINFO(db, &info) == 0) {
    for (LONG recnum = 0; recnum < info.maxrec; ++recnum) {
      EVENTREC event;
      if (ReadEvent(db, recnum, &event) != 0 || !plausibleEvent(event)) dropped += DELETEREC(db, recnum) == 0;
    }
  }
  DBCLOSE(db);
  return dropped;
}

// Rescues the events of a damaged file into the temporary record file.
USHORT salvage(const CHAR *file, SHORT openCode, PACKEDPAIR *pair) {
  FLDDATA schema[EVENT_FIELDS];
  CopyEventSchema(schema);
  SHORT rc = DBSALVAGE(file, EVENT_FIELDS, schema, PACK_TEMP_NAME, &pair->kept, &pair->lost);
  // The file opened a moment ago, so any other failure is the temporary file's.
  if (rc != 0) {
    ReportDbError(rc, rc == TK_ERR_READ ? file : PACK_TEMP_FILE_NAME);
    return PACK_FAILED;
  }
  const LONG dropped = dropImplausible();
  pair->kept -= dropped;
  pair->lost += dropped;
  pair->salvaged = TRUE;
  // Nothing readable: perhaps no event file at all. It is left as it is, and the damage reported.
  if (pair->kept == 0) {
    ReportDbError(openCode, file);
    return PACK_FAILED;
  }
  return PACK_DONE;
}

// Copies the live records of an open, sound event file into the temporary record file. A
// record that cannot be read now is held locked by a change under way in another process.
USHORT packLive(const CHAR *file, SHORT db, PACKEDPAIR *pair) {
  SHORT rc = CheckEventRecordLayout(db);
  DBREPORT info;
  if (rc == 0) rc = DBINFO(db, &info);
  if (rc != 0) {
    DBCLOSE(db);
    ReportDbError(rc, file);
    return PACK_FAILED;
  }
  pair->records = info.maxrec;
  rc = DBPACK(db, PACK_TEMP_NAME, &pair->kept);
  if (rc == 0) {
    pair->db = db;
    return PACK_DONE;
  }
  DBCLOSE(db);
  if (rc == TK_ERR_READ || rc == TK_ERR_SEEK) {
    PostErrorBoxWith(STR_PACK_CHANGED, file);
    return PACK_CHANGED;
  }
  ReportDbError(rc, PACK_TEMP_FILE_NAME);
  return PACK_FAILED;
}

// Indexes the temporary record file by date.
USHORT indexPacked(void) {
  SHORT db = DBOPEN(PACK_TEMP_NAME, 0);
  SHORT rc = db < 0 ? db : NDXBUILD(db, PACK_TEMP_NAME, EVF_DATE, 0);
  if (db >= 0) DBCLOSE(db);
  if (rc == 0) return PACK_DONE;
  ReportDbError(rc, db < 0 ? PACK_TEMP_FILE_NAME : PACK_TEMP_INDEX_NAME);
  return PACK_FAILED;
}

void closePair(PACKEDPAIR *pair) {
  if (pair->db >= 0) DBCLOSE(pair->db);
  pair->db = -1;
}

// TRUE when another process appended to the event file since the packed pair was made (or it
// cannot be read now: a change under way holds it locked).
bool changedMeanwhile(const PACKEDPAIR *pair) {
  if (pair->salvaged) return false;  // the engine opens a damaged file for nobody
  DBREPORT info;
  return DBINFO(pair->db, &info) != 0 || info.maxrec != pair->records;
}

void reportSalvage(const PACKEDPAIR *pair) {
  if (!pair->salvaged) return;
  if (pair->lost == 0) {
    PostWarningBox(STR_PACK_REPAIRED);
    return;
  }
  CHAR count[12];
  snprintf(count, sizeof count, "%ld", (long)pair->lost);
  PostErrorBoxWith(STR_PACK_SALVAGED, count);
}

}  // namespace

USHORT MakePackedPair(const CHAR *file, PACKEDPAIR *pair) {
  ASSERT_QUEUE_HELD();
  memset(pair, 0, sizeof *pair);
  pair->db = -1;
  const SHORT db = DBOPEN(file, 1);
  USHORT rc;
  if (db >= 0) {
    rc = packLive(file, db, pair);
  } else if (damaged(db)) {
    rc = salvage(file, db, pair);
  } else {
    ReportDbError(db, file);
    rc = PACK_FAILED;
  }
  if (rc == PACK_DONE) rc = indexPacked();
  if (rc != PACK_DONE) closePair(pair);
  return rc;
}

USHORT ReplaceWithPackedPair(const CHAR *file, const CHAR *index, PACKEDPAIR *pair) {
  ASSERT_QUEUE_HELD();
  TKREPLACEMENT replace[2];
  USHORT rc = PACK_DONE;
  if (TkStageReplacement(PACK_TEMP_FILE, file, &replace[0]) != NO_ERROR) {
    PostErrorBox(STR_PACK_COPY_FAILED);
    rc = PACK_FAILED;
  } else if (TkStageReplacement(PACK_TEMP_INDEX, index, &replace[1]) != NO_ERROR) {
    TkDropReplacement(&replace[0]);
    PostErrorBox(STR_PACK_INDEX_FAILED);
    rc = PACK_FAILED;
  } else if (changedMeanwhile(pair)) {
    TkDropReplacement(&replace[0]);
    TkDropReplacement(&replace[1]);
    PostErrorBoxWith(STR_PACK_CHANGED, file);
    rc = PACK_CHANGED;
  } else {
    ULONG failed = 0;
    if (TkCommitReplacements(replace, 2, &failed) != NO_ERROR) {
      PostErrorBox(failed == 0 ? STR_PACK_COPY_FAILED : STR_PACK_INDEX_FAILED);
      rc = PACK_FAILED;
    }
  }
  closePair(pair);
  if (rc != PACK_DONE) return rc;
  DosDelete(PACK_TEMP_FILE);
  DosDelete(PACK_TEMP_INDEX);
  reportSalvage(pair);
  return PACK_DONE;
}

USHORT PackEventFile(const CHAR *file, const CHAR *index) {
  PACKEDPAIR pair;
  const USHORT rc = MakePackedPair(file, &pair);
  return rc == PACK_DONE ? ReplaceWithPackedPair(file, index, &pair) : rc;
}

void EventPackJob(uintptr_t job) {
  const HWND dialog = *reinterpret_cast<const HWND *>(job);
  // Held from the first read to the rebuilt queue: the scheduler and the catch-up thread change
  // event files only while they hold it, and the queue names record numbers the pack changes.
  const BOOL32 owned = RequestQueue(SEM_INDEFINITE_WAIT);
  CHAR file[EVENT_NAME_SIZE], index[EVENT_NAME_SIZE];
  snprintf(file, sizeof file, "%s", EventFile);
  snprintf(index, sizeof index, "%s", EventIndex);
  PackEventFile(file, index);
  BuildAlarmQueue();
  ReleaseQueue(owned);
  WinPostMsg(dialog, UM_JOBDONE, MPVOID, MPVOID);
}
